#include "model/LibraryFile.h"

#include "model/AtomicFile.h"
#include "model/Encoding.h"
#include "model/Escaping.h"
#include "model/PageMemory.h"

#include <algorithm>

#include <new>

namespace kvl {

namespace {

constexpr std::size_t kPiece = 1 << 18;  // code units collected before they are handed on

// Hands the file's bytes to `sink` piece by piece.
template <class Sink>
void WriteLibrary(const Library& library, Sink&& sink)
{
    Text text;
    std::string room;
    const auto flush = [&] {
        sink(AsUtf16Le(text, room));
        text.clear();
    };

    text += u"\uFEFF<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n<library name=\"";
    AppendEscaped(library.name, u'"', text);
    text += u"\">\r\n";
    for (const Category* category = library.categories.head; category; category = category->next) {
        text += u"<category name=\"";
        AppendEscaped(category->name, u'"', text);
        text += u"\">\r\n";
        for (const FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            text += entry->isUrl ? u"<file url>\r\n<name>" : u"<file>\r\n<name>";
            AppendEscaped(entry->name, u'<', text);
            text += u"</name>\r\n<artist>";
            AppendEscaped(entry->artist, u'<', text);
            text += u"</artist>\r\n<discreption>";
            AppendEscaped(entry->description, u'<', text);
            text += u"</discreption>\r\n<location>";
            AppendEscaped(entry->location, u'<', text);
            text += u"</location>\r\n</file>\r\n";
            if (text.size() >= kPiece)
                flush();
        }
        text += u"</category>\r\n";
    }
    text += u"</library>";
    flush();
}

} // namespace

std::string LibraryToBytes(const Library& library)
{
    std::string out;
    WriteLibrary(library, [&out](std::string_view bytes) {
        // Grown by hand, so that each larger buffer asks for huge pages before
        // anything is copied into it: filling 90 MB of small pages faults some
        // 20,000 times, and every larger buffer as many again.
        if (out.size() + bytes.size() > out.capacity()) {
            std::string larger;
            larger.reserve(std::max(2 * out.capacity(), out.size() + bytes.size()));
            AdviseHugePages(larger.data(), larger.capacity());
            larger += out;
            out.swap(larger);
        }
        out += bytes;
    });
    return out;
}

WriteResult WriteLibraryFile(const std::filesystem::path& path, const Library& library)
{
    WriteResult result;
    AtomicFile file(path);
    try {
        if (file.Open()) {
            WriteLibrary(library, [&file](std::string_view bytes) { file.Write(bytes); });
            result.ok = file.Commit();
        }
        result.error = file.Error();
    } catch (const std::bad_alloc&) {
        result.error = {SaveFailure::OutOfMemory, path, {}};
    }
    return result;
}

} // namespace kvl
