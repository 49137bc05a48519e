/*
 * Writes entries and categories in a binary format of our own and wraps it in OwnMimeData, which
 * also makes text/uri-list and text/plain from that format, only when someone asks. Reading goes
 * the other way: OwnData walks the bytes with a cursor after the start mark and stops where they
 * are cut short. Text from other programs is split into lines, and each line is classed as a link,
 * an existing file or neither. Read and OfferOf check category data first, then entries data, then
 * text, so the first usable form wins.
 */
#include "views/EntryTransfer.h"

#include "model/EntryLocation.h"
#include "model/Library.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QtEndian>

#include <utility>

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
// Our own data: this start, then texts as a count of UTF-16 units (32 bits) and
// the units, and a byte for a hyperlink, all little-endian.
const QByteArray kMagic = QByteArrayLiteral("KVLE\x01");

void WriteText(QByteArray& out, std::u16string_view text)
{
    // A text is a 4-byte little-endian unit count followed by 2 bytes per unit; for example, a
    // three-unit name takes 4 + 6 = 10 bytes.
    const quint32 size = quint32(text.size());
    char count[4];
    qToLittleEndian(size, count);
    out.append(count, 4);
    const qsizetype at = out.size();
    out.resize(at + qsizetype(text.size() * 2));
    qToLittleEndian<char16_t>(text.data(), qsizetype(text.size()), out.data() + at);
}

void WriteEntry(QByteArray& out, const kvl::FileEntry& entry)
{
    // The order is name, location, artist, description, then a flag byte; OwnData::Entry reads
    // them in exactly this order.
    for (const kvl::StoredText* text : {&entry.name, &entry.location, &entry.artist, &entry.description})
        WriteText(out, text->view());
    out.append(entry.isUrl ? '\1' : '\0');
}

// Reads our data from its start on; false at its end or where it is cut short.
class OwnData {
public:
    // The cursor starts past the start mark, but the constructor does not check the mark; callers
    // call Valid for that.
    explicit OwnData(const QByteArray& data) : m_data(data), m_at(kMagic.size()) {}
    bool Valid() const { return m_data.startsWith(kMagic); }
    bool AtEnd() const { return m_at >= m_data.size(); }

    bool Text(kvl::Text* text)
    {
        if (m_data.size() - m_at < 4)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(m_data.constData() + m_at);
        // The check is done in 64 bits so that a huge count cannot overflow. For example, with 10
        // bytes left a count of 4 needs 8 bytes after the count's 4 and only 6 remain, so the read
        // fails instead of running past the end.
        if (quint64(m_data.size() - m_at - 4) < quint64(size) * 2)
            return false;
        text->resize(size);
        qFromLittleEndian<char16_t>(m_data.constData() + m_at + 4, qsizetype(size), text->data());
        m_at += 4 + qsizetype(size) * 2;
        return true;
    }

    bool Entry(EntryFields* entry)
    {
        if (!Text(&entry->name) || !Text(&entry->location) || !Text(&entry->artist) || !Text(&entry->description)
            || AtEnd())
            return false;
        // The flag byte follows the four texts; reaching the end before it means the record was
        // cut short.
        entry->isUrl = m_data[m_at++] != '\0';
        return true;
    }

    // Entries up to the end; one cut short is left out.
    std::vector<EntryFields> Entries()
    {
        std::vector<EntryFields> entries;
        // Reusing the moved-from variable is harmless: Text resizes and fills every field, and
        // Entry sets isUrl.
        for (EntryFields entry; !AtEnd() && Entry(&entry);)
            entries.push_back(std::move(entry));
        return entries;
    }

private:
    const QByteArray m_data;
    qsizetype m_at;
};

QString ToQString(const kvl::Text& text)
{
    return QString::fromStdU16String(text);
}

// A file entry's file, as other programs take a path: one separator between
// its folder and its name.
QString FilePath(const EntryFields& entry)
{
    // A separator is added only when the location lacks one: "C:\Docs" or "C:\Docs\" with "a.txt"
    // both give "C:\Docs\a.txt".
    QString path = ToQString(entry.location);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + ToQString(entry.name);
}

// A file:// URL of the path, its characters other than letters, digits, "-._~",
// "/" and ":" percent-encoded.
QByteArray FileUrl(const QString& path)
{
    const QString slashed = QDir::fromNativeSeparators(path);
    QByteArray url = slashed.startsWith(QLatin1Char('/')) ? "file://" : "file:///";
    url += slashed.toUtf8().toPercentEncoding("/:");
    return url;
}

// Our data, and beside it what other programs take: a URL and a line of text
// for each entry, made from our data only when some program asks for them.
class OwnMimeData : public QMimeData {
public:
    OwnMimeData(const QString& type, QByteArray ours, bool withName)
        : m_type(type), m_ours(std::move(ours)), m_withName(withName)
    {
    }

    // Whatever was set besides (setData) comes after ours.
    QStringList formats() const override
    {
        // Our type is listed first so that readers in this program prefer it.
        return QStringList{m_type, kUriList, QStringLiteral("text/plain")} + QMimeData::formats();
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType == m_type)
            return m_ours;
        if (mimeType != kUriList && mimeType != QLatin1String("text/plain"))
            return QMimeData::retrieveData(mimeType, type);
        // Both formats come from one pass and are kept in the mutable members, so repeated
        // requests cost nothing more.
        MakeForOthers();
        return mimeType == kUriList ? QVariant(m_uris) : QVariant(m_text);
    }

private:
    void MakeForOthers() const
    {
        if (m_madeForOthers)
            return;
        m_madeForOthers = true;
        OwnData in(m_ours);
        kvl::Text name;
        // Category data starts with the name, which is skipped here; if it cannot be read, both
        // formats stay empty.
        if (m_withName && !in.Text(&name))
            return;
        QStringList lines;
        for (const EntryFields& entry : in.Entries()) {
            if (entry.isUrl) {
                const std::string url = kvl::EntryLinkAddress(entry.location).url;
                // A link whose address yields no URL is left out of the uri-list but still gets a
                // text line.
                if (!url.empty())
                    m_uris += QByteArray::fromStdString(url) + "\r\n";
                lines.append(ToQString(entry.location));
            } else {
                const QString path = FilePath(entry);
                // uri-list lines end in CR LF, while the text lines are joined with LF alone.
                m_uris += FileUrl(path) + "\r\n";
                lines.append(path);
            }
        }
        m_text = lines.join(QLatin1Char('\n'));
    }

    QString m_type;
    QByteArray m_ours;
    bool m_withName;
    mutable bool m_madeForOthers = false;
    mutable QByteArray m_uris;
    mutable QString m_text;
};

enum class LineKind { Blank, Link, File, Neither };

struct Line {
    LineKind kind;
    QString text;  // the address, or the file's path
};

bool StartsLink(const QString& line)
{
    for (const char* start : {"http://", "https://", "ftp://", "www."}) {
        if (line.startsWith(QLatin1String(start), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Line Classify(const QString& raw)
{
    // Trimming also removes the CR left over when CR LF text is split on LF.
    const QString line = raw.trimmed();
    if (line.isEmpty())
        return {LineKind::Blank, {}};
    if (StartsLink(line))
        return {LineKind::Link, line};
    QString path;
    // A file: URL must name a local file and a plain path must be absolute. Either must name an
    // existing regular file, so a folder or a missing file counts as Neither.
    if (line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(line);
        if (url.isLocalFile())
            path = url.toLocalFile();
    } else if (QDir::isAbsolutePath(line)) {
        path = line;
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {LineKind::Neither, {}};
    return {LineKind::File, path};
}

// The lines of a uri-list or of plain text; a uri-list's comments are no lines.
QStringList LinesOf(const QMimeData* data)
{
    if (!data->hasFormat(kUriList))
        return data->text().split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(data->data(kUriList)).split(QLatin1Char('\n'))) {
        // Lines starting with '#' are uri-list comments and are dropped.
        if (!line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

bool HasOurs(const QMimeData* data, const QString& type)
{
    // The start mark must be present as well as the format, so a type of the same name with other
    // content offers nothing.
    return data->hasFormat(type) && OwnData(data->data(type)).Valid();
}

} // namespace

namespace EntryTransfer {

QString EntriesType()
{
    return QStringLiteral("application/x-karvello-entries");
}

QString CategoryType()
{
    return QStringLiteral("application/x-karvello-category");
}

QMimeData* EntriesData(const std::vector<const kvl::FileEntry*>& entries)
{
    QByteArray ours = kMagic;
    for (const kvl::FileEntry* entry : entries)
        WriteEntry(ours, *entry);
    return new OwnMimeData(EntriesType(), std::move(ours), false);
}

QMimeData* CategoryData(const kvl::Category& category)
{
    QByteArray ours = kMagic;
    WriteText(ours, category.name.view());
    for (const kvl::FileEntry* entry = category.entries.head; entry; entry = entry->next)
        WriteEntry(ours, *entry);
    return new OwnMimeData(CategoryType(), std::move(ours), true);
}

Taken Read(const QMimeData* data)
{
    Taken taken;
    if (!data)
        return taken;
    // If the category's name cannot be read, reading goes on to the entries type and then to text.
    if (data->hasFormat(CategoryType())) {
        OwnData in(data->data(CategoryType()));
        kvl::Text name;
        if (in.Valid() && in.Text(&name)) {
            taken.categories.push_back({std::move(name), in.Entries()});
            return taken;
        }
    }
    if (data->hasFormat(EntriesType())) {
        OwnData in(data->data(EntriesType()));
        if (in.Valid()) {
            taken.entries = in.Entries();
            return taken;
        }
    }
    // Having neither a uri-list nor text means nothing is taken.
    if (!data->hasFormat(kUriList) && !data->hasText())
        return taken;
    std::vector<Line> lines;
    int files = 0;
    // The first pass counts files, because a file's folder keeps its trailing separator only when
    // it is the single file named.
    for (const QString& text : LinesOf(data)) {
        const Line line = Classify(text);
        if (line.kind == LineKind::Blank)
            continue;
        files += line.kind == LineKind::File;
        taken.unrecognised += line.kind == LineKind::Neither;
        if (line.kind != LineKind::Neither)
            lines.push_back(line);
    }
    for (const Line& line : lines) {
        if (line.kind == LineKind::Link) {
            const kvl::Text address = line.text.toStdU16String();
            // A link becomes an entry named and located at its address, with no author or
            // description, flagged as a hyperlink.
            taken.entries.push_back({address, address, {}, {}, true});
        } else {
            taken.entries.push_back(FileEntryFields(line.text, files == 1));
        }
    }
    return taken;
}

Offer OfferOf(const QMimeData* data)
{
    Offer offer;
    if (!data)
        return offer;
    if (HasOurs(data, CategoryType())) {
        // Category data offers entries too: a paste into a category takes the entries it carries.
        offer.entries = offer.categories = true;
        return offer;
    }
    if (HasOurs(data, EntriesType())) {
        offer.entries = true;
        return offer;
    }
    if (!data->hasFormat(kUriList) && !data->hasText())
        return offer;
    for (const QString& text : LinesOf(data)) {
        const LineKind kind = Classify(text).kind;
        // Stops at the first link or file, so a long list is classed only as far as it takes to
        // tell.
        if (kind == LineKind::Link || kind == LineKind::File) {
            offer.entries = true;
            break;
        }
    }
    return offer;
}

EntryFields FileEntryFields(const QString& path, bool alone)
{
    const QFileInfo file(path);
    // For example, "/home/u/a.txt" alone gives folder "/home/u/" and name "a.txt"; as one of
    // several files it gives folder "/home/u".
    QString folder = QDir::toNativeSeparators(file.path());
    if (alone && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return {file.fileName().toStdU16String(), folder.toStdU16String(), {}, {}, false};
}

} // namespace EntryTransfer
