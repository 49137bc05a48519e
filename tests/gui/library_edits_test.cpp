// Every edit of a library, done, undone and redone through the document's undo
// stack: undone, the library is as it was byte for byte, its own records back in
// their places; redone, as the edit left it.
#include "doc/CKarvelloDoc.h"
#include "model/LibraryFile.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// isUrl defaults to false, so the table in Fill spells it out only for the hyperlink.
struct EntrySpec {
    const char16_t* name;
    const char16_t* location;
    bool isUrl = false;
};

// Twin names among categories and entries: only a record put back exactly where
// it stood gives the same file.
void Fill(kvl::Library& library)
{
    // The table puts three entries named "a" in Books and two categories named Music. A record put
    // back in the wrong twin's place would change the bytes.
    const struct {
        const char16_t* name;
        std::vector<EntrySpec> entries;
    } categories[] = {
        {u"Books", {{u"a", u"/x"}, {u"a", u"/y"}, {u"a", u"/z"}, {u"b", u"/x"}}},
        {u"Music", {{u"song", u"/m"}, {u"Site", u"https://s.example", true}}},
        {u"Music", {{u"other", u"/o"}}},
        {u"Zed", {}},
    };
    // Each category and entry goes in through InsertSorted, as the library itself places records.
    for (const auto& spec : categories) {
        auto* category = new kvl::Category;
        category->name = spec.name;
        library.categories.InsertSorted(category);
        for (const EntrySpec& e : spec.entries) {
            auto* entry = new kvl::FileEntry;
            entry->name = e.name;
            entry->location = e.location;
            entry->isUrl = e.isUrl;
            // Every entry gets the same artist, so only the edit under test changes an artist.
            entry->artist = u"someone";
            category->entries.InsertSorted(entry);
        }
    }
    library.name = u"Home";
}

// Every record in list order, categories and entries.
std::vector<const void*> Records(const kvl::Library& library)
{
    // Records holds raw addresses, so equal vectors mean the same objects back in the same order,
    // not copies with equal contents.
    std::vector<const void*> records;
    for (const kvl::Category* c = library.categories.head; c; c = c->next) {
        records.push_back(c);
        for (const kvl::FileEntry* e = c->entries.head; e; e = e->next)
            records.push_back(e);
    }
    return records;
}

// Names repeat, so an entry is found by its location and name together. For example, three entries
// in Books are named "a".
kvl::FileEntry* EntryOf(kvl::Category* category, std::u16string_view location, std::u16string_view name)
{
    return category->entries.FindByLocationAndName(location, name);
}

// The entry is returned as a unique_ptr, which AddEntry takes over.
std::unique_ptr<kvl::FileEntry> NewEntry(const char16_t* name, const char16_t* location, bool isUrl)
{
    auto entry = std::make_unique<kvl::FileEntry>();
    entry->name = name;
    entry->location = location;
    entry->isUrl = isUrl;
    return entry;
}

// undoText must match the undo stack's text for the edit exactly, quotes included.
struct EditCase {
    const char* undoText;
    std::function<void(CKarvelloDoc&, kvl::Library&)> edit;
};

// The edits run against the library as the test leaves it: Books renamed to Xylo, two Music
// categories, and an empty Zed.
const EditCase kEdits[] = {
    {"Add Category \"Category1\"", [](CKarvelloDoc& d, kvl::Library&) { d.AddCategory(u"Category1"); }},
    {"Rename Category \"Xylo\"",
     [](CKarvelloDoc& d, kvl::Library& l) { d.RenameCategory(l.categories.FindByName(u"Xylo"), u"Books"); }},
    {"Delete Category \"Music\"", [](CKarvelloDoc& d, kvl::Library&) { d.RemoveCategory(u"Music"); }},
    {"Delete Category \"Xylo\"", [](CKarvelloDoc& d, kvl::Library&) { d.RemoveCategory(u"Xylo"); }},
    {"Add Files",
     [](CKarvelloDoc& d, kvl::Library& l) {
         // The EditGroup lives until the lambda returns, so both AddEntry calls become one undo
         // step named "Add Files". The test checks that count() is 1.
         const CKarvelloDoc::EditGroup group(&d, "Add Files");
         // "/y" with the name "a" already exists in Xylo, so the second added entry twins an
         // existing record.
         for (const char16_t* location : {u"/w", u"/y"})
             d.AddEntry(l.categories.FindByName(u"Xylo"), NewEntry(u"a", location, false));
     }},
    {"Add Hyperlink \"a\"",
     [](CKarvelloDoc& d, kvl::Library& l) {
         d.AddEntry(l.categories.FindByName(u"Zed"), NewEntry(u"a", u"https://a.example", true));
     }},
    {"Edit Authors of \"a\"",
     [](CKarvelloDoc& d, kvl::Library& l) {
         kvl::Category* c = l.categories.FindByName(u"Xylo");
         d.SetEntryText(c, EntryOf(c, u"/y", u"a"), &kvl::FileEntry::artist, u"Ann & Bo");
     }},
    {"Edit Description of \"song\"",
     [](CKarvelloDoc& d, kvl::Library& l) {
         kvl::Category* c = l.categories.FindByName(u"Music");
         d.SetEntryText(c, EntryOf(c, u"/m", u"song"), &kvl::FileEntry::description, u"loud");
     }},
    {"Delete Entry \"a\"",
     [](CKarvelloDoc& d, kvl::Library& l) { d.RemoveEntry(l.categories.FindByName(u"Xylo"), u"/y", u"a"); }},
    {"Move Entries",
     [](CKarvelloDoc& d, kvl::Library& l) {
         kvl::Category* c = l.categories.FindByName(u"Xylo");
         // Three entries from Xylo, among them twins by name, go into the empty Zed.
         d.MoveEntries(c, {EntryOf(c, u"/z", u"a"), EntryOf(c, u"/x", u"a"), EntryOf(c, u"/x", u"b")},
                       l.categories.FindByName(u"Zed"));
     }},
    {"Cut",
     [](CKarvelloDoc& d, kvl::Library& l) {
         kvl::Category* c = l.categories.FindByName(u"Xylo");
         // The last argument becomes the undo text, here "Cut".
         d.RemoveEntries(c, {EntryOf(c, u"/y", u"a"), EntryOf(c, u"/x", u"b")}, "Cut");
     }},
    {"Paste Entries",
     [](CKarvelloDoc& d, kvl::Library& l) {
         d.AddEntries(l.categories.FindByName(u"Music"),
                      {{u"song", u"/m", u"", u"", false}, {u"a", u"/n", u"Ann", u"two\nlines", false}},
                      "Paste Entries");
     }},
    {"Paste Categories",
     [](CKarvelloDoc& d, kvl::Library&) {
         // One pasted category shares its name with the existing Zed; the other is new.
         d.AddCategories({{u"Zed", {{u"a", u"https://a.example", u"", u"", true}}}, {u"New", {}}},
                         "Paste Categories");
     }},
    {"Rename Library \"Home\"", [](CKarvelloDoc& d, kvl::Library&) { d.RenameLibrary(u"Away"); }},
    {"Relink",
     [](CKarvelloDoc& d, kvl::Library& l) {
         // Both location changes form one undo step, "Relink".
         const CKarvelloDoc::EditGroup group(&d, "Relink");
         kvl::Category* c = l.categories.FindByName(u"Xylo");
         d.SetEntryText(c, EntryOf(c, u"/x", u"a"), &kvl::FileEntry::location, u"/new");
         d.SetEntryText(c, EntryOf(c, u"/x", u"b"), &kvl::FileEntry::location, u"/new");
     }},
};

// Every edit in kEdits, undone, gives back the same bytes and the same record objects; redone, it
// gives the bytes it first made. Each edit starts from a new document.
TEST(LibraryEdits, UndoneTheyLeaveTheLibraryAsItWasRedoneAsTheyMadeIt)
{
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.undoText);
        // A new document for each edit, so its undo stack starts empty and count() == 1 shows a
        // single step.
        CKarvelloDoc doc;
        {
            // Read from a file, as the program reads it: the records in the library's memory.
            kvl::Library made;
            Fill(made);
            // The library goes through its byte form, so the document holds records laid out as a
            // read file lays them out. made is destroyed at the closing brace.
            ASSERT_TRUE(kvl::ReadLibraryBytes(kvl::LibraryToBytes(made), doc.m_library).taken);
        }
        kvl::Library& library = doc.m_library;
        // Out of order, as a tree names a category read without a name.
        library.categories.Rename(library.categories.FindByName(u"Books"), u"Xylo");
        const std::string before = kvl::LibraryToBytes(library);
        const std::vector<const void*> records = Records(library);
        QUndoStack& stack = *doc.UndoStack();

        c.edit(doc, library);
        const std::string after = kvl::LibraryToBytes(library);
        // An edit that left the bytes unchanged would make the undo checks prove nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(stack.count(), 1);
        EXPECT_EQ(stack.undoText(), c.undoText);
        EXPECT_TRUE(doc.IsModified());
        // Two undo and redo rounds catch commands that restore correctly only the first time.
        for (int round = 0; round < 2; ++round) {
            stack.undo();
            EXPECT_EQ(kvl::LibraryToBytes(library), before);
            EXPECT_EQ(Records(library), records);
            // Undo back to the state the document was read in clears the modified flag.
            EXPECT_FALSE(doc.IsModified());
            stack.redo();
            EXPECT_EQ(kvl::LibraryToBytes(library), after);
            EXPECT_TRUE(doc.IsModified());
        }
        // Lookups answer as before (the lists' indexes follow the records back).
        stack.undo();
        for (const kvl::Category* cat = library.categories.head; cat; cat = cat->next) {
            EXPECT_NE(library.categories.FindByName(cat->name), nullptr);
            for (const kvl::FileEntry* e = cat->entries.head; e; e = e->next)
                EXPECT_NE(cat->entries.FindByLocationAndName(e->location, e->name), nullptr);
        }
    }
}

} // namespace
