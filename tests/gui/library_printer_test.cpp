/*
 * Tests the library printout by printing into a QPrinter whose paint engine records each drawn
 * text run with its page and position instead of drawing it. RecordingPrinter supplies that
 * engine, advances its page counter on newPage and returns the texts trimmed. OnPage and Find then
 * select texts by page, top to bottom, or by exact content. The fixture's library spans several
 * pages with 150 short books, a long description and location, a two-line name, an empty category
 * and a link. The tests check page numbers, repeated headings, wrapping, page ranges, the page
 * count of a PDF, and a printer that cannot start.
 */
#include "views/LibraryPrinter.h"

#include "model/Library.h"

#include <QFile>
#include <QPaintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// page counts from 0 as newPage calls advance it. position is where the run starts and width is
// its advance, so position.x() + width is where it ends.
struct DrawnText {
    int page;
    QPointF position;
    qreal width;
    QString text;
};

// Keeps the texts a printout draws, page by page, instead of printing them.
class RecordingEngine : public QPaintEngine {
public:
    // The engine claims every feature, so QPainter hands drawing to it rather than emulating
    // features the engine lacks.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Runs drawn side by side on one line are kept as one text.
    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        // A run is joined to the previous one when it is on the same page, on the same baseline y,
        // and starts within 1 unit of where the previous run ends. For example, a run at x=100
        // with width 50 ends at 150; a run at 150.4 is joined, one at 152 starts a new text.
        if (!texts.empty()) {
            DrawnText& last = texts.back();
            if (last.page == page && last.position.y() == position.y()
                && qAbs(last.position.x() + last.width - position.x()) < 1) {
                last.text += item.text();
                last.width += item.width();
                return;
            }
        }
        // The first run, or one that does not continue the last, starts a new recorded text.
        texts.push_back({page, position, item.width(), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    // page is the page current while texts are drawn; RecordingPrinter::newPage increments it.
    int page = 0;
    std::vector<DrawnText> texts;
};

class RecordingPrinter : public QPrinter {
public:
    // The PDF format at high resolution gives the printer a page layout. No output file is set,
    // and all drawing goes to the overridden paintEngine.
    RecordingPrinter() : QPrinter(QPrinter::HighResolution) { setOutputFormat(QPrinter::PdfFormat); }
    // paintEngine is const but returns a non-const pointer, hence the mutable member.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    bool newPage() override
    {
        // No page is emitted; only the counter moves, so later texts carry the next page number.
        ++m_engine.page;
        return true;
    }
    std::vector<DrawnText> texts() const
    {
        // Trimming a copy drops the spaces that joined runs can carry at their ends, while the
        // engine keeps the runs as drawn.
        std::vector<DrawnText> texts = m_engine.texts;
        for (DrawnText& t : texts)
            t.text = t.text.trimmed();
        return texts;
    }
    // Page 0 plus one page for each newPage call.
    int pages() const { return m_engine.page + 1; }
    // paintWidth is the printable width at the printer's resolution: the bound every drawn text
    // must end within.
    qreal paintWidth() const { return pageLayout().paintRectPixels(resolution()).width(); }

private:
    mutable RecordingEngine m_engine;
};

const int kBooks = 150;
// Sixty words, D000 to D059, joined by spaces: 60 × 4 + 59 = 299 characters, too long for one line
// of a column.
const QString kLongDescription = [] {
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}();
// Three hundred characters with no space, so wrapping has to break inside the word.
const QString kLongLocation(300, QLatin1Char('L'));

void Add(kvl::Category* category, const QString& name, const QString& description = QString(),
         const QString& location = QStringLiteral("/home/me/books/"))
{
    auto* entry = new kvl::FileEntry;
    entry->name = name.toStdU16String();
    entry->artist = u"Some Author";
    entry->description = description.toStdU16String();
    entry->location = location.toStdU16String();
    category->entries.InsertSorted(entry);
}

kvl::Category* AddCategory(kvl::Library& library, const char16_t* name)
{
    auto* category = new kvl::Category;
    category->name = name;
    library.categories.InsertSorted(category);
    return category;
}

// Book numbers are zero-padded to three digits, so text order matches number order (Book 009
// before Book 010). The ordering test relies on this.
void Fill(kvl::Library& library)
{
    library.name = u"Printed Library";
    kvl::Category* books = AddCategory(library, u"Books");
    for (int i = 0; i < kBooks; ++i)
        Add(books, QStringLiteral("Book %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("short"));
    Add(books, QStringLiteral("Book long"), kLongDescription, kLongLocation);
    // A name with a line break is expected to print as two texts, "Two" above "Lines".
    Add(books, QStringLiteral("Two\r\nLines"));
    AddCategory(library, u"Empty");
    kvl::Category* links = AddCategory(library, u"Links");
    Add(links, QStringLiteral("Example"), QString(), QStringLiteral("https://example.org/"));
}

std::vector<DrawnText> OnPage(const std::vector<DrawnText>& texts, int page)
{
    std::vector<DrawnText> onPage;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(onPage),
                 [page](const DrawnText& t) { return t.page == page; });
    // stable_sort orders by y only, so texts on one row keep the order they were drawn in.
    std::stable_sort(onPage.begin(), onPage.end(),
                     [](const DrawnText& a, const DrawnText& b) { return a.position.y() < b.position.y(); });
    return onPage;
}

const DrawnText* Find(const std::vector<DrawnText>& texts, const QString& text)
{
    // Find returns the first text that matches exactly after trimming, or nullptr.
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

class LibraryPrinterTest : public testing::Test {
protected:
    // Each test gets a newly filled library.
    void SetUp() override { Fill(library); }
    kvl::Library library;
};

// Every page ends with its number counted from 1, and a page that goes on with the books repeats
// the category heading and column titles.
TEST_F(LibraryPrinterTest, PagesCarryTheirNumberAndRepeatTheCategoryHeading)
{
    RecordingPrinter printer;
    PrintLibrary(library, &printer);
    const std::vector<DrawnText> texts = printer.texts();
    // The 150 books and the long rows are expected to need at least three pages.
    ASSERT_GE(printer.pages(), 3);

    EXPECT_EQ(OnPage(texts, 0).front().text, QStringLiteral("Printed Library"));
    for (int page = 0; page < printer.pages(); ++page) {
        SCOPED_TRACE(page);
        const std::vector<DrawnText> onPage = OnPage(texts, page);
        EXPECT_EQ(onPage.back().text, QStringLiteral("Page %1").arg(page + 1));
        // Only the page holding Book 149, the last numbered book, is checked, and only when that
        // page is not the first.
        if (page > 0 && Find(onPage, QStringLiteral("Book 149"))) {
            // A page that goes on with the books starts with their heading and columns.
            ASSERT_GE(onPage.size(), 5u);
            EXPECT_EQ(onPage[0].text, QStringLiteral("Books"));
            // The four column titles share one y, so they are compared as a set, independent of
            // the order they are drawn in.
            std::set<QString> header;
            for (int i = 1; i <= 4; ++i)
                header.insert(onPage[i].text);
            EXPECT_EQ(header, (std::set<QString>{"Name", "Author", "Discreption", "Location"}));
        }
    }
}

// All texts are printed, and the numbered books run top to bottom within a page and onto the next
// page at a break.
TEST_F(LibraryPrinterTest, EveryTextIsPrintedInListOrderWithinThePage)
{
    RecordingPrinter printer;
    PrintLibrary(library, &printer);
    const std::vector<DrawnText> texts = printer.texts();

    // "Two" and "Lines" are looked up separately, because the name's line break splits it.
    for (const char* text : {"Books", "Empty", "Links", "Example", "https://example.org/", "Two", "Lines"})
        EXPECT_NE(Find(texts, QString::fromLatin1(text)), nullptr) << text;
    const DrawnText* previous = nullptr;
    for (int i = 0; i < kBooks; ++i) {
        const DrawnText* book = Find(texts, QStringLiteral("Book %1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_NE(book, nullptr) << i;
        // Within a page each book must sit lower than the one before. Across a break the next book
        // must be on exactly the next page, not one further.
        if (previous && previous->page == book->page) {
            EXPECT_LT(previous->position.y(), book->position.y()) << i;
        } else if (previous) {
            EXPECT_EQ(previous->page + 1, book->page) << i;
        }
        previous = book;
    }
    EXPECT_LT(Find(texts, "Two")->position.y(), Find(texts, "Lines")->position.y());
}

// Texts stay within the printable width; the long description wraps over several lines and the
// long location breaks inside its word.
TEST_F(LibraryPrinterTest, LongTextsWrapWithinThePage)
{
    RecordingPrinter printer;
    PrintLibrary(library, &printer);
    const std::vector<DrawnText> texts = printer.texts();

    std::set<qreal> descriptionLines;
    QString words, location;
    for (const DrawnText& t : texts) {
        // Every text must end within the printable width, with 1 unit allowed for rounding.
        EXPECT_LE(t.position.x() + t.width, printer.paintWidth() + 1) << t.text.toStdString();
        // Description pieces start with "D" followed by three digits. Book names start with "B",
        // so they are never taken.
        if (t.text.startsWith(QLatin1Char('D')) && t.text.contains(QRegularExpression("^D\\d{3}"))) {
            descriptionLines.insert(t.position.y());
            words += t.text + QLatin1Char(' ');
        }
        // Location pieces are texts made only of 'L'. Their concatenation must give all 300
        // characters back, none lost or repeated.
        if (!t.text.isEmpty() && t.text.count(QLatin1Char('L')) == t.text.size())
            location += t.text;
    }
    // simplified drops the trailing space added after the last piece before comparing with the
    // original words.
    EXPECT_EQ(words.simplified(), kLongDescription);
    // Three distinct y positions mean the description took at least three lines.
    EXPECT_GE(descriptionLines.size(), 3u);
    EXPECT_EQ(location, kLongLocation);
}

// A single row far taller than a page: its text goes on over the following pages, each page headed
// by the category.
TEST(LibraryPrinter, ARowTallerThanAPageGoesOnOverThePagesAfter)
{
    kvl::Library library;
    library.name = u"Tall";
    QStringList words;
    // Words W0000 to W2499, each of four digits, so any word lost or repeated across pages shows
    // in the comparison.
    for (int i = 0; i < 2500; ++i)
        words << QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0'));
    Add(AddCategory(library, u"Only"), QStringLiteral("huge"), words.join(QLatin1Char(' ')));
    RecordingPrinter printer;
    PrintLibrary(library, &printer);

    ASSERT_GE(printer.pages(), 2);
    QStringList printed;
    for (int page = 0; page < printer.pages(); ++page) {
        // printer.texts() is copied again for each page. This is fine for a test, and it keeps the
        // trimming the same for every page.
        const std::vector<DrawnText> onPage = OnPage(printer.texts(), page);
        EXPECT_EQ(onPage.back().text, QStringLiteral("Page %1").arg(page + 1));
        if (page > 0) {
            // Each continued page starts with the heading of the only category, "Only".
            EXPECT_EQ(onPage.front().text, QStringLiteral("Only"));
        }
        for (const DrawnText& t : onPage) {
            if (t.text.startsWith(QLatin1Char('W')))
                printed += t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    // The words from all pages, rejoined, must equal the original text in order. They are compared
    // as std::string for readable output.
    EXPECT_EQ(printed.join(QLatin1Char(' ')).toStdString(), words.join(QLatin1Char(' ')).toStdString());
}

TEST_F(LibraryPrinterTest, PrintsOnlyThePagesAskedFor)
{
    RecordingPrinter printer;
    // Only page 2 is asked for. It is recorded as page 0 of this output but numbered "Page 2", and
    // the title on page 1 is not printed.
    PrintLibrary(library, &printer, {2, 2});

    const std::vector<DrawnText> texts = printer.texts();
    EXPECT_EQ(printer.pages(), 1);
    EXPECT_EQ(OnPage(texts, 0).back().text, QStringLiteral("Page 2"));
    EXPECT_EQ(Find(texts, QStringLiteral("Printed Library")), nullptr);
}

TEST(PrintingTest, ThePagesToPrintAreTheRangeOnlyWhenARangeIsAskedFor)
{
    Printing* printing = Printing::Get();
    ASSERT_NE(printing, nullptr);
    QPrinter printer;
    // A new QPrinter asks for all pages, which PagesToPrint reports with first equal to 0.
    EXPECT_EQ(printing->PagesToPrint(&printer).first, 0);
    printer.setFromTo(2, 3);
    printer.setPrintRange(QPrinter::PageRange);
    EXPECT_EQ(printing->PagesToPrint(&printer).first, 2);
    EXPECT_EQ(printing->PagesToPrint(&printer).last, 3);
    // The printer keeps the range typed last when all pages are asked for again.
    printer.setPrintRange(QPrinter::AllPages);
    EXPECT_EQ(printing->PagesToPrint(&printer).first, 0);
    // first and last both 0 stand for all pages, whatever range was set before.
    EXPECT_EQ(printing->PagesToPrint(&printer).last, 0);
}

TEST_F(LibraryPrinterTest, WritesAPdfWithAllThePages)
{
    RecordingPrinter recorded;
    PrintLibrary(library, &recorded);

    // The temporary folder, and the PDF in it, are removed when the test ends.
    QTemporaryDir folder;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(folder.filePath(QStringLiteral("library.pdf")));
    PrintLibrary(library, &pdf);

    QFile file(pdf.outputFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(file.readAll());
    // The PDF must hold one page object for each page the recording printer counted. \b keeps
    // "/Pages" from being counted.
    EXPECT_EQ(bytes.count(QRegularExpression("/Type\\s*/Page\\b")), recorded.pages());
}

TEST_F(LibraryPrinterTest, APrinterThatCannotStartIsLeftInError)
{
    QTemporaryDir folder;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // The PDF goes into a folder that does not exist, so the printer cannot begin.
    pdf.setOutputFileName(folder.filePath(QStringLiteral("no such folder/library.pdf")));
    PrintLibrary(library, &pdf);
    EXPECT_EQ(pdf.printerState(), QPrinter::Error);
}

} // namespace
