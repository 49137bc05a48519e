/*
 * Lays out and paints a library on a paged device: a title, then for each category a heading, a
 * column header and one row per entry in four columns. Each column takes a fixed share of the page
 * width. Printout keeps a running height m_y on the current page and a page number. Every text
 * becomes a Block of wrapped QTextLayouts, and Place draws it, splitting it across pages line by
 * line. Pages outside the requested range are laid out in full but not painted, so page numbers
 * match those of a full printout. Calls go Title, then CategoryHeading before each category's
 * entries, then Finish.
 */
#include "views/LibraryPrinter.h"

#include "model/Library.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char* const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("LibraryPrinter", "Name"), QT_TRANSLATE_NOOP("LibraryPrinter", "Author"),
    //: The column of the entries' descriptions (spelt so in English).
    QT_TRANSLATE_NOOP("LibraryPrinter", "Discreption"), QT_TRANSLATE_NOOP("LibraryPrinter", "Location")};
// Shares of the page width; descriptions get the most room.
const qreal kColumnShares[] = {0.24, 0.18, 0.34, 0.24};
constexpr int kColumnCount = 4;

// Line breaks inside a text stay line breaks on paper.
QString Printable(const kvl::Text& text)
{
    QString printable = QString::fromStdU16String(text);
    // The pair is replaced first; otherwise "\r\n" would become two separators and print an empty
    // line.
    printable.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    printable.replace(QLatin1Char('\r'), QChar::LineSeparator);
    printable.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return printable;
}

QFont PrintFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// Texts laid out side by side, each wrapped within its own column.
class Block {
public:
    // One column's text: its left edge x on the page, and lines already positioned relative to the
    // top of the cell.
    struct Cell {
        qreal x;
        std::unique_ptr<QTextLayout> layout;
    };

    void Add(const QString& text, const QFont& font, QPaintDevice* device, qreal x, qreal width)
    {
        auto layout = std::make_unique<QTextLayout>(text, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        // Lines stack down from y 0. A word wider than the column is broken anywhere rather than
        // overrunning it.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        // A block is as tall as its tallest column.
        m_height = std::max(m_height, y);
        m_cells.push_back({x, std::move(layout)});
    }

    qreal height() const { return m_height; }
    std::vector<Cell>& cells() { return m_cells; }

private:
    std::vector<Cell> m_cells;
    qreal m_height = 0;
};

class Printout {
public:
    Printout(QPagedPaintDevice* printer, QPainter* painter, Printing::Pages pages)
        : m_printer(printer)
        , m_painter(painter)
        , m_titleFont(PrintFont(16, true))
        , m_categoryFont(PrintFont(12, true))
        , m_headerFont(PrintFont(9, true))
        , m_bodyFont(PrintFont(9, false))
        , m_footerFont(PrintFont(8, false))
        , m_firstPage(pages.first)
        , m_lastPage(pages.last)
    {
        // Everything is measured in device pixels at the printer's vertical resolution, with y
        // counted from the top of this printable rectangle.
        const QRectF paintRect = printer->pageLayout().paintRectPixels(printer->logicalDpiY());
        if (printer->pageLayout().mode() == QPageLayout::FullPageMode)
            painter->translate(paintRect.topLeft());  // keep to the printable area all the same
        m_width = paintRect.width();
        m_footerHeight = 2 * QFontMetricsF(m_footerFont, printer).lineSpacing();
        m_bodyBottom = paintRect.height() - m_footerHeight;
        m_gap = QFontMetricsF(m_bodyFont, printer).lineSpacing() / 2;
        qreal x = 0;
        // With a width of 1000 the edges come out at 0, 240, 420 and 760, then the width itself.
        // That gives kColumnCount + 1 edges, which AddCell reads as column and column + 1.
        for (qreal share : kColumnShares) {
            m_columnX.push_back(x);
            x += share * m_width;
        }
        m_columnX.push_back(m_width);
        // Page 1 is already begun by the painter. If it is in range, the next visible page must
        // call newPage; if it is not, the first visible page must not.
        m_started = Visible();
    }

    void Title(const QString& name)
    {
        Block title = FullWidth(name, m_titleFont);
        Place(title, false);
        // The title leaves two gaps below it; each later category heading gets one gap above it.
        m_y += 2 * m_gap;
    }

    void CategoryHeading(const kvl::Category& category)
    {
        // Cleared before any break here, so that NextPage does not repeat the previous category's
        // heading.
        m_inCategory = false;
        m_category = Printable(category.name);
        Block heading = FullWidth(m_category, m_categoryFont);
        Block header = ColumnHeader();
        // Keep the heading with the first row, unless that row alone fills much of a page.
        qreal needed = m_gap + heading.height() + m_gap / 2 + header.height() + m_gap;
        // The first row counts for at most a third of the body. For example, with a body of 900, a
        // row 500 high adds only 300 to needed.
        if (category.entries.head)
            needed += std::min(EntryRow(*category.entries.head).height(), m_bodyBottom / 3);
        // A break is made only when something is already on the page. At the top of a page the
        // heading goes there anyway, with no gap above it.
        if (m_y > 0 && m_y + needed > m_bodyBottom)
            NextPage();
        else if (m_y > 0)
            m_y += m_gap;
        PlaceHeadings(heading, header);
    }

    void Entry(const kvl::FileEntry& entry)
    {
        Block row = EntryRow(entry);
        // The first row on a page is never pushed to the next page but split by Place. So a row
        // taller than a page cannot keep breaking pages.
        if (m_rowsOnPage > 0 && m_y + row.height() > m_bodyBottom)
            NextPage();
        Place(row, false);
        m_y += m_gap / 2;
        // Counts rows since the last break; NextPage resets it, and headings do not count.
        ++m_rowsOnPage;
    }

    void Finish() { Footer(); }

private:
    bool Visible() const
    {
        // A bound of 0 leaves that side open: {0, 0} prints every page, {3, 0} prints page 3
        // onward.
        return (m_firstPage == 0 || m_page >= m_firstPage) && (m_lastPage == 0 || m_page <= m_lastPage);
    }

    Block FullWidth(const QString& text, const QFont& font)
    {
        Block block;
        block.Add(text, font, m_printer, 0, m_width);
        return block;
    }

    void AddCell(Block& block, const QString& text, const QFont& font, int column)
    {
        const qreal x = m_columnX[column];
        // Each column gives up one gap on its right as spacing. The width is kept at least 1, so a
        // layout never gets a zero or negative line width.
        const qreal width = m_columnX[column + 1] - x - m_gap;
        block.Add(text, font, m_printer, x, std::max<qreal>(width, 1));
    }

    Block ColumnHeader()
    {
        Block header;
        for (int column = 0; column < kColumnCount; ++column)
            AddCell(header, QCoreApplication::translate("LibraryPrinter", kColumnTitles[column]),
                    m_headerFont, column);
        return header;
    }

    Block EntryRow(const kvl::FileEntry& entry)
    {
        // The order must match kColumnTitles and kColumnShares: name, author, description,
        // location.
        const kvl::StoredText* fields[] = {&entry.name, &entry.artist, &entry.description, &entry.location};
        Block row;
        for (int column = 0; column < kColumnCount; ++column)
            AddCell(row, Printable(*fields[column]), m_bodyFont, column);
        return row;
    }

    // Draws the block at the current height. What does not fit on the page continues on
    // the next, line by line in each column; after a break every column puts down at
    // least one line, so even a page too small for a line comes to an end.
    void Place(Block& block, bool ruleBelow)
    {
        // nextLine holds, for each cell, the first line not yet drawn. Each pass of the outer loop
        // draws one page's share of the block.
        std::vector<Block::Cell>& cells = block.cells();
        std::vector<int> nextLine(cells.size(), 0);
        bool afterBreak = false;
        for (;;) {
            qreal used = 0;
            bool finished = true;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const QTextLayout& layout = *cells[i].layout;
                const int first = nextLine[i];
                if (first >= layout.lineCount())
                    continue;
                // Lines are measured from the first undrawn line of the cell, so a continuation
                // starts at the current height instead of its old offset.
                const qreal top = layout.lineAt(first).y();
                for (; nextLine[i] < layout.lineCount(); ++nextLine[i]) {
                    const QTextLine line = layout.lineAt(nextLine[i]);
                    const qreal bottom = line.y() + line.height() - top;
                    // Right after a break, the first line of each cell is drawn even if it
                    // overruns m_bodyBottom, so every page makes progress.
                    if (m_y + bottom > m_bodyBottom && !(afterBreak && nextLine[i] == first))
                        break;
                    if (Visible())
                        line.draw(m_painter, QPointF(cells[i].x, m_y - top));
                    used = std::max(used, bottom);
                }
                // finished stays true only when every cell has run out of lines; cells already
                // done are skipped by the continue above.
                finished = finished && nextLine[i] >= layout.lineCount();
            }
            if (finished) {
                // The block's height on its last page is the tallest column's part there.
                m_y += used;
                break;
            }
            // NextPage may put the category heading and column header down again, so the
            // continuation starts below them.
            NextPage();
            afterBreak = true;
        }
        // The rule sits halfway down a one-gap space below the block.
        if (ruleBelow) {
            m_y += m_gap / 2;
            if (Visible()) {
                m_painter->setPen(QPen(Qt::black, m_printer->logicalDpiY() / 144.0));  // half a point
                m_painter->drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
            }
            m_y += m_gap / 2;
        }
    }

    void Footer()
    {
        if (!Visible())
            return;
        m_painter->setFont(m_footerFont);
        // The band of two footer lines below m_bodyBottom, with the number aligned to its bottom.
        const QRectF area(0, m_bodyBottom, m_width, m_footerHeight);
        m_painter->drawText(area, Qt::AlignHCenter | Qt::AlignBottom,
                            QCoreApplication::translate("LibraryPrinter", "Page %1").arg(m_page));
    }

    // Ends the page; inside a category the next page starts with its heading again.
    void NextPage()
    {
        // The footer belongs to the page being left, so it is drawn before the number changes.
        Footer();
        ++m_page;
        // Only pages in range touch the device; the first visible page reuses the page the painter
        // began with.
        if (Visible()) {
            if (m_started)
                m_printer->newPage();
            m_started = true;
        }
        m_y = 0;
        m_rowsOnPage = 0;
        if (m_inCategory) {
            Block heading = FullWidth(m_category, m_categoryFont);
            Block header = ColumnHeader();
            PlaceHeadings(heading, header);
        }
    }

    void PlaceHeadings(Block& heading, Block& header)
    {
        m_inCategory = false;  // a heading too long for a page must not repeat itself
        Place(heading, false);
        m_y += m_gap / 2;
        // Only the column header gets a rule below it.
        Place(header, true);
        m_inCategory = true;
    }

    QPagedPaintDevice* m_printer;
    QPainter* m_painter;
    QFont m_titleFont, m_categoryFont, m_headerFont, m_bodyFont, m_footerFont;
    int m_firstPage, m_lastPage;
    // Numbering starts at 1 and counts every page, printed or not.
    int m_page = 1;
    bool m_started = false;
    qreal m_width = 0, m_bodyBottom = 0, m_footerHeight = 0, m_gap = 0;
    std::vector<qreal> m_columnX;
    // Height on the current page, from the top of the printable area; body content ends by
    // m_bodyBottom.
    qreal m_y = 0;
    int m_rowsOnPage = 0;
    bool m_inCategory = false;
    QString m_category;
};

} // namespace

void PrintLibrary(const kvl::Library& library, QPagedPaintDevice* printer, Printing::Pages pages)
{
    QPainter painter;
    // A null printer or a failed begin returns with nothing printed.
    if (!printer || !painter.begin(printer))
        return;
    Printout printout(printer, &painter, pages);
    printout.Title(Printable(library.name));
    for (const kvl::Category* category = library.categories.head; category; category = category->next) {
        printout.CategoryHeading(*category);
        for (const kvl::FileEntry* entry = category->entries.head; entry; entry = entry->next)
            printout.Entry(*entry);
    }
    // Draws the last page's footer; the painter ends the job when it is destroyed on return.
    printout.Finish();
}
