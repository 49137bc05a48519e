#include "platform/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <utility>
#endif

namespace {
const QString kProgId = QStringLiteral("Karvello.Document");

#ifdef Q_OS_WIN

bool Register(const QString& executablePath, const FileTypeRegistrationOptions&)
{
    // The merged view of the user's and the machine's classes tells who owns .kvl.
    const QSettings merged(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
    const QString owner = merged.value(QStringLiteral(".kvl/Default")).toString();
    if (!owner.isEmpty() && owner != kProgId)
        return false;

    const QString exe = QDir::toNativeSeparators(QFileInfo(executablePath).absoluteFilePath());
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    const auto put = [&classes](const QString& key, const QString& value) {
        if (classes.value(key).toString() != value)
            classes.setValue(key, value);
    };
    put(QStringLiteral(".kvl/Default"), kProgId);
    put(kProgId + QStringLiteral("/Default"), kProgId);
    // The document icon is the program's second icon resource, after its own.
    put(kProgId + QStringLiteral("/DefaultIcon/Default"), exe + QStringLiteral(",1"));
    put(kProgId + QStringLiteral("/shell/open/command/Default"),
        QLatin1Char('"') + exe + QStringLiteral("\" \"%1\""));
    classes.sync();
    return classes.status() == QSettings::NoError;
}

#else

const QString kMimeType = QStringLiteral("application/x-karvello");
const QString kPackageFile = QStringLiteral("mime/packages/karvello.xml");
const QString kDesktopFile = QStringLiteral("applications/karvello.desktop");

bool IsKvlGlob(QStringView pattern)
{
    // Globs match without regard to case unless marked otherwise.
    return pattern.compare(u"*.kvl", Qt::CaseInsensitive) == 0;
}

// A compiled mime database lists "weight:type:pattern[:flags]" per line.
bool Globs2OwnedByOther(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read at every start, so only the lines that could hold the pattern are parsed:
    // in any letter case it ends in "vl".
    const QByteArray content = file.readAll();
    for (qsizetype at = 0; at + 1 < content.size(); ++at) {
        if ((content[at] | 0x20) != 'v' || (content[at + 1] | 0x20) != 'l')
            continue;
        const qsizetype begin = content.lastIndexOf('\n', at) + 1;
        qsizetype end = content.indexOf('\n', at);
        if (end < 0)
            end = content.size();
        const QList<QByteArray> fields = content.mid(begin, end - begin).trimmed().split(':');
        if (fields.size() >= 3 && !fields[0].startsWith('#')
            && IsKvlGlob(QString::fromUtf8(fields[2])) && QString::fromUtf8(fields[1]) != kMimeType)
            return true;
        at = end;
    }
    return false;
}

bool PackageOwnedByOther(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == u"glob" && IsKvlGlob(xml.attributes().value(QLatin1String("pattern"))) && type != kMimeType)
            return true;
    }
    return false;
}

bool PackageDefinesOnlyOurs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    bool ours = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"mime-type")
            continue;
        if (xml.attributes().value(QLatin1String("type")) != kMimeType)
            return false;
        ours = true;
    }
    return ours && !xml.hasError();
}

bool OwnedByOther(const QString& dataHome, const QStringList& systemDirs)
{
    // The user's own packages count even before their database is rebuilt; the
    // system's are read from the compiled database, which is what is in force.
    const QDir packages(QDir(dataHome).filePath(QStringLiteral("mime/packages")));
    for (const QFileInfo& package : packages.entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        if (package.fileName() != QFileInfo(kPackageFile).fileName() && PackageOwnedByOther(package.filePath()))
            return true;
    }
    for (const QString& dir : QStringList(dataHome) + systemDirs) {
        if (Globs2OwnedByOther(QDir(dir).filePath(QStringLiteral("mime/globs2"))))
            return true;
    }
    return false;
}

// One argument of a desktop entry's Exec key: quoted, with the quoting escapes,
// then the escapes of the string value itself.
QString ExecArgument(const QString& path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

// Marks a per-user entry as written here, so an installed program knows it for ours.
const QByteArray kRegisteredMark = "X-Karvello-Registered=true";

// The installation's entry with its Exec line naming the program; empty without one.
QByteArray DesktopEntry(const QByteArray& installed, const QString& executablePath, bool marked = true)
{
    QList<QByteArray> lines;
    bool replaced = false;
    for (const QByteArray& line : installed.split('\n')) {
        if (!line.startsWith("Exec=")) {
            lines.append(line);
            continue;
        }
        lines.append("Exec=" + ExecArgument(executablePath).toUtf8() + " %F");
        if (marked)
            lines.append(kRegisteredMark);
        replaced = true;
    }
    return replaced ? lines.join('\n') : QByteArray();
}

// The program an entry's Exec line starts: the escapes of the value undone, then
// the first argument's quoting. Empty without one.
QString ExecProgram(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        if (!line.startsWith("Exec="))
            continue;
        const QString value = QString::fromUtf8(line.mid(5));
        QString command;
        for (qsizetype at = 0; at < value.size(); ++at) {
            QChar c = value[at];
            if (c == u'\\' && at + 1 < value.size()) {
                c = value[++at];
                c = c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
            }
            command += c;
        }
        command.replace(QStringLiteral("%%"), QStringLiteral("%"));
        if (!command.startsWith(u'"'))
            return command.section(u' ', 0, 0);
        QString program;
        for (qsizetype at = 1; at < command.size(); ++at) {
            if (command[at] == u'"')
                return program;
            if (command[at] == u'\\' && at + 1 < command.size())
                ++at;
            program += command[at];
        }
        return QString();
    }
    return QString();
}

enum class WriteResult { Unchanged, Written, Failed };

WriteResult WriteIfChanged(const QString& path, const QByteArray& content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return WriteResult::Unchanged;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return WriteResult::Failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return WriteResult::Failed;
    return WriteResult::Written;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user's data folder, where the entries are written; empty without one.
QString DataHome(const FileTypeRegistrationOptions& options)
{
    return options.dataHome.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        : options.dataHome;
}

// Where the icons go in the user's data folder, and what they hold.
QList<std::pair<QString, QByteArray>> Icons(const FileTypeRegistrationOptions& options, const QDir& home)
{
    QList<std::pair<QString, QByteArray>> icons;
    for (const auto& [icon, target] : {
             std::pair{options.appIcon, QStringLiteral("icons/hicolor/scalable/apps/karvello.svg")},
             std::pair{options.documentIcon,
                       QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-karvello.svg")}}) {
        const QByteArray image = ReadAll(icon);
        if (!image.isEmpty())
            icons.append({home.filePath(target), image});
    }
    return icons;
}

void StartTool(const QString& program, const QString& folder)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty())
        QProcess::startDetached(path, {folder});
}

bool Register(const QString& executablePath, const FileTypeRegistrationOptions& options)
{
    const QString exe = QFileInfo(executablePath).absoluteFilePath();
    // A line break cannot be written into the entry's command.
    for (const QChar c : exe) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    const QString dataHome = DataHome(options);
    if (dataHome.isEmpty())
        return false;
    QStringList systemDirs = options.systemDataDirs;
    if (systemDirs.isEmpty()) {
        // The standard folders begin with the user's own.
        systemDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        if (!systemDirs.isEmpty())
            systemDirs.removeFirst();
    }

    const QDir home(dataHome);
    const QString packagePath = home.filePath(kPackageFile);
    const QString desktopPath = home.filePath(kDesktopFile);
    const QByteArray package = ReadAll(options.mimePackage);
    const QByteArray entry = DesktopEntry(ReadAll(options.desktopEntry), exe);
    if (package.isEmpty() || entry.isEmpty())
        return false;
    const QList<std::pair<QString, QByteArray>> icons = Icons(options, home);
    // Ours in place and up to date, as at every start but the first: nothing would
    // be written, so who else claims the type need not be read.
    bool current = ReadAll(packagePath) == package && ReadAll(desktopPath) == entry;
    for (const auto& [path, image] : icons)
        current = current && ReadAll(path) == image;
    if (current)
        return true;
    if (OwnedByOther(dataHome, systemDirs))
        return false;

    const WriteResult mime = WriteIfChanged(packagePath, package);
    const WriteResult desktop = WriteIfChanged(desktopPath, entry);
    bool written = true;
    for (const auto& [path, image] : icons)
        written = WriteIfChanged(path, image) != WriteResult::Failed && written;
    if (options.updateDatabases) {
        if (mime == WriteResult::Written)
            StartTool(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
        if (desktop == WriteResult::Written)
            StartTool(QStringLiteral("update-desktop-database"), home.filePath(QStringLiteral("applications")));
    }
    return written && mime != WriteResult::Failed && desktop != WriteResult::Failed;
}

bool SameProgram(const QString& named, const QString& executablePath)
{
    const QFileInfo a(named), b(executablePath);
    if (a.absoluteFilePath() == b.absoluteFilePath())
        return true;
    const QString canonical = a.canonicalFilePath();
    return !canonical.isEmpty() && canonical == b.canonicalFilePath();
}

bool RemoveStale(const QString& executablePath, const FileTypeRegistrationOptions& options)
{
    const QString dataHome = DataHome(options);
    if (dataHome.isEmpty())
        return false;
    const QDir home(dataHome);
    const QString desktopPath = home.filePath(kDesktopFile);
    // At nearly every start there is none.
    if (!QFileInfo::exists(desktopPath))
        return false;
    // Ours carry the mark; before the mark, ours were the installation's entry with
    // only the Exec line changed. An entry someone else wrote is neither.
    const QByteArray entry = ReadAll(desktopPath);
    const QString program = ExecProgram(entry);
    const bool ours = entry.split('\n').contains(kRegisteredMark)
        || (!program.isEmpty() && entry == DesktopEntry(ReadAll(options.desktopEntry), program, false));
    if (!ours || SameProgram(program, executablePath) || !QFile::remove(desktopPath))
        return false;

    // The type and icons written with it, where they are still only ours.
    const QString packagePath = home.filePath(kPackageFile);
    const bool packageRemoved = PackageDefinesOnlyOurs(packagePath) && QFile::remove(packagePath);
    for (const auto& [path, image] : Icons(options, home)) {
        if (ReadAll(path) == image)
            QFile::remove(path);
    }
    if (options.updateDatabases) {
        if (packageRemoved)
            StartTool(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
        StartTool(QStringLiteral("update-desktop-database"), home.filePath(QStringLiteral("applications")));
    }
    return true;
}

#endif
} // namespace

bool InstalledWithFileType(const QString& executablePath)
{
    const QDir programFolder = QFileInfo(executablePath).absoluteDir();
    return QFileInfo::exists(programFolder.filePath(QStringLiteral(KARVELLO_DATA_DIR_FROM_PROGRAM "/applications/karvello.desktop")));
}

bool RegisterFileType(const QString& executablePath)
{
    return RegisterFileType(executablePath, FileTypeRegistrationOptions());
}

bool RegisterFileType(const QString& executablePath, const FileTypeRegistrationOptions& options)
{
    return Register(executablePath, options);
}

bool RemoveStaleFileType(const QString& executablePath)
{
    return RemoveStaleFileType(executablePath, FileTypeRegistrationOptions());
}

bool RemoveStaleFileType(const QString& executablePath, const FileTypeRegistrationOptions& options)
{
#ifdef Q_OS_WIN
    Q_UNUSED(executablePath);
    Q_UNUSED(options);
    return false;
#else
    return RemoveStale(executablePath, options);
#endif
}
