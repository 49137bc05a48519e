#include "model/LibraryFile.h"

#include "model/Escaping.h"
#include "model/Fingerprint.h"
#include "model/OpenFile.h"
#include "model/Search.h"
#include "model/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

namespace kvl {

namespace {

using View = std::u16string_view;
constexpr auto npos = View::npos;

// Compared without regard to case. Lowercasing ASCII is enough: no other
// character lowercases to one of the letters of "<?xml".
bool HasXmlDeclaration(View line)
{
    constexpr View declaration = u"<?xml";
    for (std::size_t i = 0; i + declaration.size() <= line.size(); ++i) {
        std::size_t k = 0;
        for (; k < declaration.size(); ++k) {
            char16_t c = line[i + k];
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != declaration[k])
                break;
        }
        if (k == declaration.size())
            return true;
    }
    return false;
}

// The text between the first double quote after the start of `attribute`
// (searched from `from`) and the next double quote.
std::optional<View> QuotedAttribute(View line, std::size_t from, View attribute)
{
    const std::size_t start = FindText(line, attribute, from);
    if (start == npos)
        return std::nullopt;
    const std::size_t open = FindUnit(line, u'"', start + 1);
    if (open == npos)
        return std::nullopt;
    const std::size_t close = FindUnit(line, u'"', open + 1);
    if (close == npos)
        return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

// A value as it stands in its line, and whether reserved sequences may be in it.
struct RawValue {
    View text;
    bool escaped = false;
};

// The name of a library or a category, "Untitled" when it is blank. White space
// is trimmed before the reserved sequences are turned back, so an escaped line
// break at either end survives.
RawValue NameValue(View quoted)
{
    const View name = TrimmedView(quoted);
    return name.empty() ? RawValue{u"Untitled"} : RawValue{name, Contains(name, u"&")};
}

// The value of an entry line: behind the line's first ">" up to the next "<".
// A name or location cannot be taken without both; an artist or description
// then is the text before the first "<", or empty. The reserved sequences are
// turned back after the value has been cut at its "<".
std::optional<RawValue> EntryValue(View line, bool required)
{
    const std::size_t gt = FindUnit(line, u'>');
    const std::size_t start = gt == npos ? 0 : gt + 1;
    std::size_t lt = start;
    bool escaped = false;
    for (; lt < line.size() && line[lt] != u'<'; ++lt)
        escaped |= line[lt] == u'&';
    if (lt == line.size())
        return required ? std::nullopt : std::optional<RawValue>(RawValue());
    if (required && gt == npos)
        return std::nullopt;
    return RawValue{line.substr(start, lt - start), escaped};
}

class FileSource : public ByteSource {
public:
    using Seen = std::function<void(std::string_view)>;

    FileSource(std::FILE* file, const Seen* seen) : m_file(file), m_seen(seen) {}
    ~FileSource() override { std::fclose(m_file); }

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t got = std::fread(buffer, 1, size, m_file);
        if (got == 0 && std::ferror(m_file) && m_error == 0)
            m_error = errno ? errno : EIO;
        if (m_seen && got > 0)
            (*m_seen)(std::string_view(buffer, got));
        return got;
    }

    // Reads what is left of the file, for the bytes to be seen.
    void ReadToEnd()
    {
        if (!m_seen)
            return;
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[kRestPiece]);
        while (buffer && Read(buffer.get(), kRestPiece) > 0) {
        }
    }

    bool Failed() const override { return m_error != 0; }

    std::string SystemError() const { return m_error ? std::generic_category().message(m_error) : std::string(); }

private:
    static constexpr std::size_t kRestPiece = 1 << 16;
    std::FILE* m_file;
    const Seen* m_seen;
    int m_error = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min(size, m_bytes.size());
        if (n > 0)
            std::memcpy(buffer, m_bytes.data(), n);
        m_bytes.remove_prefix(n);
        return n;
    }

private:
    std::string_view m_bytes;
};

// What a reading makes of what it meets; failures are returned.
class ReadTarget {
public:
    virtual ~ReadTarget() = default;
    // The header was read: from here on the target holds what is read.
    virtual void Take(Text name) = 0;
    // False without memory.
    virtual bool AddCategory(const RawValue& name) = 0;
    virtual void EndCategory() noexcept = 0;
    // False without memory.
    virtual bool AddEntry(const RawValue& name, const RawValue& artist, const RawValue& description,
                                 const RawValue& location, bool isUrl) = 0;
    // Links in whatever was kept back.
    virtual void LinkPending() = 0;
};

// Builds the records of a library.
class LibraryTarget : public ReadTarget {
public:
    explicit LibraryTarget(Library& library) : m_library(library) {}

    void Take(Text name) override
    {
        m_library.Clear();
        m_library.name = std::move(name);
        m_library.isNew = false;
    }

    // A new category, in the list or kept back as entries are.
    bool AddCategory(const RawValue& name) override
    {
        Category* category = nullptr;
        try {
            category = m_library.memory.Make<Category>();
            category->name = Stored(name);
            const Category* last = m_library.categories.tail;
            if (m_pendingCategories.empty() && (!last || last->name < category->name))
                m_library.categories.InsertSorted(category);
            else
                m_pendingCategories.Add(category);
        } catch (const std::bad_alloc&) {
            if (category)
                category->~Category();  // its memory goes with the library's
            return false;
        }
        m_category = category;
        return true;
    }

    void EndCategory() noexcept override
    {
        LinkPendingEntries();
        m_category = nullptr;
    }

    bool AddEntry(const RawValue& name, const RawValue& artist, const RawValue& description,
                         const RawValue& location, bool isUrl) override
    {
        FileEntry* entry = nullptr;
        try {
            entry = m_library.memory.Make<FileEntry>();
            entry->name = Stored(name);
            entry->artist = Stored(artist);
            entry->description = Stored(description);
            entry->location = Stored(location);
            entry->isUrl = isUrl;
        } catch (const std::bad_alloc&) {
            if (entry)
                entry->~FileEntry();  // its memory goes with the library's
            return false;
        }
        try {
            Link(entry);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void LinkPending() override
    {
        LinkPendingEntries();
        if (!m_pendingCategories.empty())
            m_library.categories.InsertAllSortedInMemoryOrder(m_pendingCategories);
    }

private:
    // While entries come in ascending order, as a saved file has them, each
    // simply goes at the end; from the first one that does not, the rest are
    // kept back and linked in at once. Throws std::bad_alloc, with the entry
    // destroyed.
    void Link(FileEntry* entry)
    {
        const FileEntry* last = m_category->entries.tail;
        if (m_pending.empty() && (!last || last->name < entry->name)) {
            m_category->entries.InsertSorted(entry);
            return;
        }
        try {
            m_pending.Add(entry);
        } catch (const std::bad_alloc&) {
            entry->~FileEntry();  // its memory goes with the library's
            throw;
        }
        m_pendingCategory = m_category;
    }

    // Linking the kept-back entries in at once ends as inserting each in turn
    // would, at the cost of one sort instead of a search each.
    void LinkPendingEntries() noexcept
    {
        if (!m_pending.empty()) {
            try {
                m_pendingCategory->entries.InsertAllSortedInMemoryOrder(m_pending);
            } catch (const std::bad_alloc&) {
                // They are gone, and the category keeps what it held.
            }
        }
    }

    // A value's text in the library's memory, the reserved sequences turned back.
    StoredText Stored(const RawValue& value)
    {
        return m_library.memory.Keep(value.escaped ? View(Unescaped(value.text)) : value.text);
    }

    Library& m_library;
    Category* m_category = nullptr;
    RecordBatch<FileEntry> m_pending;  // read, owned, not yet in m_pendingCategory
    Category* m_pendingCategory = nullptr;
    RecordBatch<Category> m_pendingCategories;  // read, owned, not yet in the library
};

// Makes only the fingerprint of what a library target would hold.
class FingerprintTarget : public ReadTarget {
public:
    void Take(Text name) override
    {
        m_builder = FingerprintBuilder();
        m_builder.Name(name);
    }

    bool AddCategory(const RawValue& name) override
    {
        try {
            m_builder.AddCategory(Plain(name, m_texts[0]));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void EndCategory() noexcept override {}

    bool AddEntry(const RawValue& name, const RawValue& artist, const RawValue& description,
                         const RawValue& location, bool isUrl) override
    {
        try {
            m_builder.AddEntry(Plain(name, m_texts[0]), Plain(location, m_texts[1]), isUrl, Plain(artist, m_texts[2]),
                               Plain(description, m_texts[3]));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void LinkPending() override {}

    // Throws std::bad_alloc.
    LibraryFingerprint Finish() { return m_builder.Finish(); }

private:
    // A value's text, the reserved sequences turned back (into `room` where any are).
    static View Plain(const RawValue& value, Text& room)
    {
        if (!value.escaped)
            return value.text;
        room = Unescaped(value.text);
        return room;
    }

    FingerprintBuilder m_builder;
    Text m_texts[4];
};

// Reads one library file, line by line, handing what it holds to a target.
class Reader {
public:
    Reader(ByteSource& source, ReadTarget& target) : m_source(source), m_target(target) {}

    ReadResult Run()
    {
        try {
            return ReadFile();
        } catch (const std::bad_alloc&) {
            return End(ReadEnding::OutOfMemory, m_lines ? m_lines->LineNumber() : 0,
                       ReadStop::OutOfMemory);
        }
    }

private:
    ReadResult ReadFile()
    {
        m_lines.emplace(m_source);
        if (m_lines->Encoding() == FileEncoding::Utf16Be)
            return End(ReadEnding::BadEncoding, 0, ReadStop::BigEndian);
        View line;
        if (!NextLine(line))
            return CannotContinue(1, m_lines->DroppedBytes() ? ReadStop::NoWholeCharacter : ReadStop::Empty);
        if (!HasXmlDeclaration(line))
            return End(ReadEnding::HeaderFailed, 1, ReadStop::NoXmlDeclaration);
        if (!NextLine(line))
            return CannotContinue(2, ReadStop::NoLibraryLine);
        const std::size_t tag = FindText(line, u"<library");
        if (tag == npos)
            return End(ReadEnding::HeaderFailed, 2, ReadStop::NoLibraryTag);
        const std::optional<View> quoted = QuotedAttribute(line, tag + 8, u"name=");
        if (!quoted)
            return End(ReadEnding::HeaderFailed, 2, ReadStop::NoLibraryName);

        m_target.Take(Unescaped(NameValue(*quoted).text));
        m_taken = true;
        return ReadBody();
    }

    ReadResult ReadBody()
    {
        bool inCategory = false;
        View line;
        for (;;) {
            if (!NextLine(line))
                return CannotContinue(0, ReadStop::EndOfFile);
            const std::size_t number = m_lines->LineNumber();
            if (!inCategory) {
                const std::size_t tag = FindText(line, u"<category");
                if (tag == npos)
                    return End(ReadEnding::Finished, number, ReadStop::NotCategoryLine);
                const std::optional<View> quoted = QuotedAttribute(line, tag + 9, u"name");
                if (!quoted)
                    return End(ReadEnding::BodyFailed, number, ReadStop::NoCategoryName);
                if (!m_target.AddCategory(NameValue(*quoted)))
                    return End(ReadEnding::OutOfMemory, number, ReadStop::NoMemoryForCategory);
                inCategory = true;
            } else if (Contains(line, u"</category")) {
                m_target.EndCategory();
                inCategory = false;
            } else if (!Contains(line, u"<file")) {
                return End(ReadEnding::Finished, number, ReadStop::NotEntryLine);
            } else {
                std::optional<ReadResult> stop = ReadEntry(line);
                if (stop)
                    return *stop;
            }
        }
    }

    // The entry block that starts with `fileLine`; a result when reading ends there.
    std::optional<ReadResult> ReadEntry(View fileLine)
    {
        static constexpr View kTags[] = {u"<name", u"<artist", u"<discreption", u"<location", u"</file"};
        static constexpr ReadStop kMissingTag[] = {ReadStop::NoNameTag, ReadStop::NoArtistTag,
                                                   ReadStop::NoDiscreptionTag, ReadStop::NoLocationTag,
                                                   ReadStop::NoFileEndTag};
        const bool isUrl = Contains(fileLine, u"url");
        const std::size_t first = m_lines->LineNumber();
        View block[std::size(kTags)];
        if (!m_lines->Next(block, std::size(kTags)))
            return m_lines->Failed() ? CannotContinue(0, ReadStop::CannotRead)
                                     : End(ReadEnding::BodyFailed, first, ReadStop::EndsInsideEntry);
        for (std::size_t i = 0; i < std::size(kTags); ++i)
            if (!Contains(block[i], kTags[i]))
                return End(ReadEnding::BodyFailed, first + 1 + i, kMissingTag[i]);

        const std::optional<RawValue> name = EntryValue(block[0], true);
        const std::optional<RawValue> artist = EntryValue(block[1], false);
        const std::optional<RawValue> description = EntryValue(block[2], false);
        const std::optional<RawValue> location = EntryValue(block[3], true);
        // An empty name is kept: hyperlinks may have one.
        if (!name)
            return End(ReadEnding::StoppedQuietly, first + 1, ReadStop::NameCannotBeTaken);
        if (!location || location->text.empty())
            return End(ReadEnding::StoppedQuietly, first + 4, ReadStop::NoLocation);
        if (!m_target.AddEntry(*name, *artist, *description, *location, isUrl))
            return End(ReadEnding::StoppedQuietly, first, ReadStop::NoMemoryForEntry);
        return std::nullopt;
    }

    bool NextLine(View& line) { return m_lines->Next(line); }

    // The end of the lines: the end of the file, or a failure to read on.
    ReadResult CannotContinue(std::size_t line, ReadStop stop)
    {
        if (!m_lines->Failed())
            return End(m_taken ? ReadEnding::Finished : ReadEnding::HeaderFailed, line, stop);
        // What was taken stays, and the user learns that it is not all.
        return End(m_taken ? ReadEnding::BodyFailed : ReadEnding::CannotOpen, m_lines->LineNumber() + 1,
                   ReadStop::CannotRead);
    }

    // Builds the result; allocates nothing that could fail it.
    ReadResult End(ReadEnding ending, std::size_t line, ReadStop stop)
    {
        m_target.LinkPending();
        ReadResult result;
        result.ending = ending;
        result.line = line;
        result.stop = stop;
        switch (ending) {
        case ReadEnding::HeaderFailed:
        case ReadEnding::BodyFailed:
            result.message = ReadMessage::ParsingFailed;
            break;
        case ReadEnding::OutOfMemory:
            result.message = ReadMessage::InsufficientMemory;
            break;
        default:
            break;
        }
        result.taken = m_taken;
        result.unreadLines = line != 0 && HasMoreLines();
        if (!result.unreadLines && m_lines)
            result.droppedBytes = m_lines->DroppedBytes();
        return result;
    }

    bool HasMoreLines()
    {
        try {
            View rest;
            return m_lines && m_lines->Next(rest);
        } catch (const std::bad_alloc&) {
            return true;
        }
    }

    ByteSource& m_source;
    ReadTarget& m_target;
    std::optional<TextLines> m_lines;
    bool m_taken = false;
};

} // namespace

bool ReadCompletely(const ReadResult& result)
{
    return result.ending == ReadEnding::Finished && !result.unreadLines && result.droppedBytes == 0;
}

LibraryCounts CountsOf(const Library& library)
{
    // The lists keep their counts: a check of a large library walks no entry here.
    LibraryCounts counts;
    counts.categories = library.categories.Count();
    for (const Category* category = library.categories.head; category; category = category->next)
        counts.entries += category->entries.Count();
    return counts;
}

namespace {

ReadResult ReadFile(const std::filesystem::path& path, ReadTarget& target, const FileSource::Seen* seen)
{
    std::FILE* file = OpenFile(path, "rb");
    if (!file) {
        const int error = errno;
        ReadResult result;
        result.systemError = std::generic_category().message(error);
        return result;
    }
    FileSource source(file, seen);
    ReadResult result = Reader(source, target).Run();
    try {
        result.systemError = source.SystemError();
    } catch (const std::bad_alloc&) {
    }
    source.ReadToEnd();
    return result;
}

ReadResult ReadFile(const std::filesystem::path& path, Library& library, const FileSource::Seen* seen)
{
    LibraryTarget target(library);
    return ReadFile(path, target, seen);
}

// The fingerprint of what was read, where anything was.
ReadResult Fingerprint(FingerprintTarget& target, ReadResult result, LibraryFingerprint& print)
{
    if (result.taken) {
        try {
            print = target.Finish();
        } catch (const std::bad_alloc&) {
            result.ending = ReadEnding::OutOfMemory;
            result.message = ReadMessage::InsufficientMemory;
            result.stop = ReadStop::OutOfMemory;
        }
    }
    return result;
}

} // namespace

ReadResult ReadLibraryFile(const std::filesystem::path& path, Library& library)
{
    return ReadFile(path, library, nullptr);
}

ReadResult ReadLibraryFile(const std::filesystem::path& path, Library& library,
                           const std::function<void(std::string_view)>& seen)
{
    return ReadFile(path, library, &seen);
}

ReadResult ReadLibraryBytes(std::string_view bytes, Library& library)
{
    MemorySource source(bytes);
    LibraryTarget target(library);
    return Reader(source, target).Run();
}

ReadResult ReadLibraryFingerprint(const std::filesystem::path& path, LibraryFingerprint& print)
{
    FingerprintTarget target;
    return Fingerprint(target, ReadFile(path, target, nullptr), print);
}

ReadResult ReadLibraryFingerprintBytes(std::string_view bytes, LibraryFingerprint& print)
{
    MemorySource source(bytes);
    FingerprintTarget target;
    return Fingerprint(target, Reader(source, target).Run(), print);
}

} // namespace kvl
