// An entry's location taken as opening takes it: the file's path, the address's URL.
#include "model/EntryLocation.h"

#include <gtest/gtest.h>

namespace kvl {
namespace {

TEST(EntryLocation, AddressesAsOpeningTakesThem)
{
    struct Case {
        Text location;
        std::string url;
        std::string scheme;
    };
    const Case cases[] = {
        {u"https://example.org/a?b=1#c", "https://example.org/a?b=1#c", "https"},
        {u"  HTTP://Example.org/  ", "HTTP://Example.org/", "http"},
        {u"www.example.org", "http://www.example.org", "http"},
        {u"example.org/page", "http://example.org/page", "http"},
        {u"ftp.example.org/pub", "ftp://ftp.example.org/pub", "ftp"},
        {u"FTP.example.org", "ftp://FTP.example.org", "ftp"},
        {u"ftpx.example.org", "http://ftpx.example.org", "http"},
        // A host and a port, not a scheme and a path.
        {u"localhost:8080", "http://localhost:8080", "http"},
        {u"127.0.0.1:8080/ok", "http://127.0.0.1:8080/ok", "http"},
        {u"mailto:ann@example.org", "mailto:ann@example.org", "mailto"},
        {u"news:comp.lang", "news:comp.lang", "news"},
        // What a URL cannot carry is encoded after the host; escapes stay.
        {u"www.example.org/a b/\u00e9?q=\"x\"", "http://www.example.org/a%20b/%C3%A9?q=%22x%22", "http"},
        {u"http://ex.org/%7Efoo%zz", "http://ex.org/%7Efoo%25zz", "http"},
        {u"http://b\u00fccher.example/", "http://b\xC3\xBC" "cher.example/", "http"},
        {u"/home/ann/notes.txt", "/home/ann/notes.txt", "file"},
        {u"C:\\Books\\a.pdf", "C:\\Books\\a.pdf", "file"},
        {u"\\\\server\\share", "\\\\server\\share", "file"},
        {u" \t", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const LinkAddress address = EntryLinkAddress(c.location);
        EXPECT_EQ(address.url, c.url);
        EXPECT_EQ(address.scheme, c.scheme);
    }
}

TEST(EntryLocation, FilePathJoinsLocationAndNameAsTheyStand)
{
    // The location already ends in a separator.
    FileEntry entry;
    entry.location = u"/home/ann/Books/";
    entry.name = u"Dune \u00e9.pdf";
#ifdef _WIN32
    // A separator is added even so: "/\" on Windows, and "//" elsewhere, where the name's "é"
    // becomes the UTF-8 bytes C3 A9.
    EXPECT_EQ(EntryFilePath(entry), std::filesystem::path(L"/home/ann/Books/\\Dune \u00e9.pdf"));
#else
    EXPECT_EQ(EntryFilePath(entry).native(), "/home/ann/Books//Dune \xC3\xA9.pdf");
#endif
}

} // namespace
} // namespace kvl
