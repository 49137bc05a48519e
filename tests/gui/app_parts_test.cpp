/*
 * Tests the about dialog's texts, sizes and default button; the icon resources; and the windows
 * dialog over an MDI area. The icon tests check that every SVG uses a 16-unit view box. They also
 * check that each shown PNG matches its SVG rendered at that size within two levels per channel,
 * and that the application icon picks the PNG drawn for each device pixel ratio. WindowsDialogTest
 * builds an area with three tabbed subwindows, the second one modified and active. Its dialog's
 * save callback only records which windows it was handed, and each test drives the dialog's
 * buttons and then checks the area.
 */
#include "app/AppIcons.h"
#include "app/CAboutDlg.h"
#include "app/WindowsDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The icons live in a static library, whose resources are registered by hand.
static int InitResources()
{
    // Q_INIT_RESOURCE must run outside any namespace and before the first ":/icons" lookup.
    // Calling it from a static initializer does that before any test starts.
    Q_INIT_RESOURCE(karvello);
    return 0;
}
// The stored value is unused; the static initialization exists only to make the call.
static const int s_resources = InitResources();

TEST(AboutBox, ShowsTheProgramAndItsNotice)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Karvello"));
    QStringList texts;
    bool hasIcon = false;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
            // A texted label narrower than its size hint would cut its text off.
            EXPECT_LE(label->sizeHint().width(), label->width()) << "clipped: " << label->text().toStdString();
        } else {
            hasIcon = !label->pixmap().isNull();
        }
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("Karvello, Version 1.0"),
                                  QStringLiteral("Written by the Karvello developers"),
                                  QStringLiteral("Copyright (C) 2026 The Karvello developers"),
                                  QStringLiteral("Distributed under the MIT License.")}));
    EXPECT_TRUE(hasIcon) << "the application icon";
    const QPushButton* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // The OK button must be the default so that Enter closes the box.
    EXPECT_TRUE(ok->isDefault());
}

// A view box other than 0,0,16,16 would scale the strokes off the pixel grid when the icon is
// drawn at 16 pixels.
TEST(Icons, EveryImageIsThereAndDrawnOnTheSixteenPixelGrid)
{
    for (const char* name : {"new", "open", "save", "cut", "copy", "paste", "undo", "redo", "print", "about", "karvello",
                             "kvl-document"}) {
        QSvgRenderer image(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
        EXPECT_TRUE(image.isValid()) << name;
        EXPECT_EQ(image.viewBox(), QRect(0, 0, 16, 16)) << name;
    }
}

namespace {
// Only these images have rendered PNGs; undo, redo and the document image are checked as SVGs
// only.
const char* const kShownImages[] = {"new", "open", "save", "cut", "copy", "paste", "print", "about", "karvello"};

// Loads a rendered file named like ":/icons/save-24.png" and converts it to the rendering's
// format, so pixel() values compare like for like.
QImage Png(const char* name, int size)
{
    return QImage(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Largest difference of any channel of any pixel.
int Difference(const QImage& a, const QImage& b)
{
    // Checks all four 8-bit channels of each pixel, alpha included (shifts 0, 8, 16 and 24), and
    // keeps the largest absolute gap. b is read at a's coordinates, so the caller checks sizes
    // first.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16, 24})
                most = qMax(most, qAbs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    }
    return most;
}
} // namespace

TEST(Icons, ShownImagesArePngsDrawnFromTheirSvgAtEverySize)
{
    // A changed SVG needs its PNGs rendered again (render_icons).
    for (const char* name : kShownImages) {
        QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
        for (int size : kAppIconSizes) {
            const QImage png = Png(name, size);
            // The size check comes before Difference, which reads both images at the same
            // coordinates.
            ASSERT_EQ(png.size(), QSize(size, size)) << name << " " << size;
            QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
            // A QImage starts with undefined pixels, so it is cleared to transparent before the
            // SVG is painted over it.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            svg.render(&painter);
            painter.end();
            // Two levels per channel allows for small rounding differences in antialiasing.
            EXPECT_LE(Difference(png, drawn), 2) << name << " " << size;
        }
    }
}

TEST(Icons, EachScreenScaleGetsTheDrawingMadeForItsPixels)
{
    const QIcon icon = AppIcon(QLatin1String("save"));
    EXPECT_FALSE(icon.isNull());
    // Each ratio requests a 16x16 logical pixmap. At 1.5 that is 24 device pixels, and the image
    // must equal the 24-pixel PNG exactly, which shows the icon picked that file rather than
    // scaling another size.
    for (const auto& [ratio, pixels] : {std::pair{1.0, 16}, {1.5, 24}, {2.0, 32}, {3.0, 48}}) {
        const QImage shown = icon.pixmap(QSize(16, 16), ratio).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), QSize(pixels, pixels)) << ratio;
        EXPECT_EQ(shown, Png("save", pixels)) << ratio;
    }
}

namespace {
class WindowsDialogTest : public testing::Test {
protected:
    // Titles use the [*] placeholder; setWindowModified(true) on Beta makes the list show "Beta*".
    WindowsDialogTest()
    {
        m_area.setViewMode(QMdiArea::TabbedView);
        m_area.resize(600, 400);
        for (const char* title : {"Alpha", "Beta[*]", "Gamma"}) {
            QMdiSubWindow* window = m_area.addSubWindow(new QWidget);
            // Delete-on-close makes a window closed through the dialog leave subWindowList, which
            // the close test checks.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setWindowTitle(QString::fromLatin1(title));
            m_windows << window;
        }
        m_windows[1]->setWindowModified(true);
        m_area.show();
        // Beta is made active before the dialog is built, so the dialog can preselect its row.
        m_area.setActiveSubWindow(m_windows[1]);
        // The save callback only records the windows it is passed, so tests can see which ones
        // Save sent.
        m_dialog = std::make_unique<WindowsDialog>(&m_area, [this](QMdiSubWindow* window) { m_saved << window; },
                                                   nullptr);
    }

    QListWidget* List() { return m_dialog->findChild<QListWidget*>(); }
    // Buttons are found by object name, such as "save" or "tileVertically".
    void Click(const char* button) { QTest::mouseClick(m_dialog->findChild<QPushButton*>(button), Qt::LeftButton); }
    // Clears first, so each call replaces the whole selection.
    void Select(std::initializer_list<int> rows)
    {
        List()->clearSelection();
        for (int row : rows)
            List()->item(row)->setSelected(true);
    }

    QMdiArea m_area;
    QList<QMdiSubWindow*> m_windows;
    QList<QMdiSubWindow*> m_saved;
    std::unique_ptr<WindowsDialog> m_dialog;
};
} // namespace

TEST_F(WindowsDialogTest, ListsTheWindowsByCaptionWithTheActiveOneSelected)
{
    QStringList captions;
    for (int row = 0; row < List()->count(); ++row)
        captions << List()->item(row)->text();
    EXPECT_EQ(captions, QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta*"), QStringLiteral("Gamma")}));
    // Row 1 is Beta, the active window.
    EXPECT_EQ(List()->currentRow(), 1);
}

TEST_F(WindowsDialogTest, ActivateSaveAndCloseActOnTheSelection)
{
    Select({0, 2});
    // Activate works on one window only, so it is disabled while two rows are selected.
    EXPECT_FALSE(m_dialog->findChild<QPushButton*>("activate")->isEnabled());
    Click("save");
    EXPECT_EQ(m_saved, QList<QMdiSubWindow*>({m_windows[0], m_windows[2]}));

    Select({0});
    Click("close");
    // Alpha is destroyed on close, and the dialog's list shrinks to match.
    EXPECT_EQ(m_area.subWindowList(), QList<QMdiSubWindow*>({m_windows[1], m_windows[2]}));
    EXPECT_EQ(List()->count(), 2);

    // With Alpha gone, row 1 is Gamma, so activating it makes m_windows[2] active and accepts the
    // dialog.
    Select({1});
    Click("activate");
    EXPECT_EQ(m_area.activeSubWindow(), m_windows[2]);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
}

TEST_F(WindowsDialogTest, TilingShowsTheTabsAsWindowsSideBySideOrStacked)
{
    // Tiling horizontally stacks the windows top to bottom at full width; tiling vertically puts
    // them side by side at full height. edge holds where the next window must start: each window
    // begins at the previous one's bottom (or right) plus one, and the last must end exactly at
    // the viewport's height (or width).
    for (const auto& [button, stacked] : {std::pair{"tileHorizontally", true}, std::pair{"tileVertically", false}}) {
        Click(button);
        EXPECT_EQ(m_area.viewMode(), QMdiArea::SubWindowView);
        const QRect space = m_area.viewport()->rect();
        int edge = 0;
        for (const QMdiSubWindow* window : m_windows) {
            const QRect cell = window->geometry();
            EXPECT_EQ(stacked ? cell.top() : cell.left(), edge) << button;
            EXPECT_EQ(stacked ? cell.width() : cell.height(), stacked ? space.width() : space.height()) << button;
            edge = (stacked ? cell.bottom() : cell.right()) + 1;
        }
        EXPECT_EQ(edge, stacked ? space.height() : space.width()) << button;
    }
}

TEST_F(WindowsDialogTest, CascadeStepsTheWindowsDownToTheFarCorner)
{
    Click("cascade");
    EXPECT_EQ(m_area.viewMode(), QMdiArea::SubWindowView);
    // Cascading moves each window by the same diagonal step, equal in x and y, and gives all of
    // them one size, so the last one reaches the viewport's bottom-right corner.
    const QPoint step = m_windows[1]->pos() - m_windows[0]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(m_windows[2]->pos() - m_windows[1]->pos(), step);
    EXPECT_EQ(m_windows[0]->size(), m_windows[2]->size());
    EXPECT_EQ(m_windows[2]->geometry().bottomRight(), m_area.viewport()->rect().bottomRight());
}
