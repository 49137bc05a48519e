#include "views/EntryTransfer.h"

#include "model/EntryLocation.h"
#include "model/Library.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
// The start of our own data, and its version.
constexpr quint32 kMagic = 0x4B564C45;  // "KVLE"
constexpr quint16 kVersion = 1;

QString ToQString(const kvl::StoredText& text)
{
    return QString::fromStdU16String(std::u16string(text.view()));
}

// A file entry's file, as other programs take a path: one separator between
// its folder and its name.
QString FilePath(const kvl::FileEntry& entry)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(ToQString(entry.location) + QDir::separator()
                                                      + ToQString(entry.name)));
}

QDataStream& operator<<(QDataStream& out, const kvl::FileEntry& entry)
{
    return out << ToQString(entry.name) << ToQString(entry.location) << ToQString(entry.artist)
               << ToQString(entry.description) << entry.isUrl;
}

void WriteHeader(QDataStream& out)
{
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion;
}

bool ReadHeader(QDataStream& in)
{
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    return in.status() == QDataStream::Ok && magic == kMagic && version == kVersion;
}

// Entries up to the end of the data; a record cut short is left out.
std::vector<EntryFields> ReadEntries(QDataStream& in)
{
    std::vector<EntryFields> entries;
    while (!in.atEnd()) {
        QString name, location, artist, description;
        bool isUrl = false;
        in >> name >> location >> artist >> description >> isUrl;
        if (in.status() != QDataStream::Ok)
            break;
        entries.push_back({name.toStdU16String(), location.toStdU16String(), artist.toStdU16String(),
                           description.toStdU16String(), isUrl});
    }
    return entries;
}

// What other programs take: a URL and a line of text for each entry.
void AddForOthers(QMimeData* data, const std::vector<const kvl::FileEntry*>& entries)
{
    QByteArray uris;
    QStringList lines;
    for (const kvl::FileEntry* entry : entries) {
        if (entry->isUrl) {
            const std::string url = kvl::EntryLinkAddress(entry->location).url;
            if (!url.empty())
                uris += QByteArray::fromStdString(url) + "\r\n";
            lines.append(ToQString(entry->location));
        } else {
            const QString path = FilePath(*entry);
            uris += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
            lines.append(QDir::toNativeSeparators(path));
        }
    }
    data->setData(kUriList, uris);
    data->setText(lines.join(QLatin1Char('\n')));
}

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
    const QString line = raw.trimmed();
    if (line.isEmpty())
        return {LineKind::Blank, {}};
    if (StartsLink(line))
        return {LineKind::Link, line};
    QString path;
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
        if (!line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

bool HasOurs(const QMimeData* data, const QString& type)
{
    if (!data->hasFormat(type))
        return false;
    QDataStream in(data->data(type));
    return ReadHeader(in);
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
    QByteArray ours;
    QDataStream out(&ours, QIODevice::WriteOnly);
    WriteHeader(out);
    for (const kvl::FileEntry* entry : entries)
        out << *entry;
    auto* data = new QMimeData;
    data->setData(EntriesType(), ours);
    AddForOthers(data, entries);
    return data;
}

QMimeData* CategoryData(const kvl::Category& category)
{
    QByteArray ours;
    QDataStream out(&ours, QIODevice::WriteOnly);
    WriteHeader(out);
    out << ToQString(category.name);
    std::vector<const kvl::FileEntry*> entries;
    entries.reserve(category.entries.Count());
    for (const kvl::FileEntry* entry = category.entries.head; entry; entry = entry->next) {
        out << *entry;
        entries.push_back(entry);
    }
    auto* data = new QMimeData;
    data->setData(CategoryType(), ours);
    AddForOthers(data, entries);
    return data;
}

Taken Read(const QMimeData* data)
{
    Taken taken;
    if (!data)
        return taken;
    if (data->hasFormat(CategoryType())) {
        QDataStream in(data->data(CategoryType()));
        QString name;
        if (ReadHeader(in) && (in >> name, in.status() == QDataStream::Ok)) {
            taken.categories.push_back({name.toStdU16String(), ReadEntries(in)});
            return taken;
        }
    }
    if (data->hasFormat(EntriesType())) {
        QDataStream in(data->data(EntriesType()));
        if (ReadHeader(in)) {
            taken.entries = ReadEntries(in);
            return taken;
        }
    }
    if (!data->hasFormat(kUriList) && !data->hasText())
        return taken;
    std::vector<Line> lines;
    int files = 0;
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
    QString folder = QDir::toNativeSeparators(file.path());
    if (alone && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return {file.fileName().toStdU16String(), folder.toStdU16String(), {}, {}, false};
}

} // namespace EntryTransfer
