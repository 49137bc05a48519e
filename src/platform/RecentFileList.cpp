/*
 * Keeps a newest-first list of absolute paths, capped at the size given. Every change is written
 * straight to the settings group, and each read, add or remove emits changed. Until ReadList runs,
 * the list is empty.
 */
#include "platform/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryName(int index)
{
    // Entries are numbered from 1, so index 0 is File1.
    return QStringLiteral("File%1").arg(index + 1);
}

// No path is longer: a longer entry is damaged and dropped.
constexpr qsizetype kMaxPathLength = 32767;

// Long paths keep their first folder and the file name: /home/.../name.kvl; a long
// name keeps its start and its end.
QString Shortened(const QString& path)
{
    constexpr int kMaxLength = 48;
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= kMaxLength)
        return native;
    const QChar sep = QDir::separator();
    // Searching from 1 skips a leading separator. Example:
    // "/home/user/a/very/deep/folder/structure/that/runs/on/notes.kvl" keeps up to index 5 and
    // becomes "/home/.../notes.kvl". A long name keeps its first 24 and last 24 characters.
    const int firstEnd = int(native.indexOf(sep, 1));
    QString name = QFileInfo(path).fileName();
    if (name.size() > kMaxLength)
        name = name.left(kMaxLength / 2) + QStringLiteral("...") + name.right(kMaxLength / 2);
    if (firstEnd < 0)
        return name;
    return native.left(firstEnd + 1) + QStringLiteral("...") + sep + name;
}

} // namespace

RecentFileList::RecentFileList(int size, QObject* parent) : QObject(parent), m_size(size)
{
}

void RecentFileList::ReadList()
{
    QSettings settings;
    settings.beginGroup(kSection);
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const QString path = settings.value(EntryName(i)).toString();
        // Empty, overlong and repeated entries are dropped and later ones move up, so a gap among
        // File1..FileN leaves no hole in the list.
        if (!path.isEmpty() && path.size() <= kMaxPathLength && !m_files.contains(path))
            m_files.append(path);
    }
    emit changed();
}

void RecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Reopening the latest file changes nothing: the settings file is not rewritten.
    if (!m_files.isEmpty() && m_files.first() == absolute)
        return;
    // An entry already in the list is moved to the front rather than added twice.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
    WriteList();
    emit changed();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    WriteList();
    emit changed();
}

QString RecentFileList::GetDisplayName(int index) const
{
    QString shown = Shortened(m_files.value(index));
    // "&" marks a menu mnemonic. Doubling it shows a literal ampersand, while the "&N" prefix
    // makes the entry's number its shortcut.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::WriteList() const
{
    QSettings settings;
    settings.beginGroup(kSection);
    // An empty key clears the whole group, so an entry such as File5 does not linger after the
    // list shrinks to four.
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(EntryName(i), m_files.at(i));
}
