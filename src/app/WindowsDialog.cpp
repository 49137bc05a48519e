/*
 * Lists the MDI area's document windows and lets the user activate, save, close, minimise or
 * arrange them. Fill rebuilds the list together with m_windows, a vector of guarded pointers whose
 * indexes match the list rows, so Selected can map the selected rows back to windows that still
 * exist. Every selection change runs UpdateButtons, which enables each button from the number of
 * selected windows and the area's view mode. Cascade, Tile and Minimize first switch a tabbed area
 * to sub-window view, and Save and Close refill the list afterwards.
 */
#include "app/WindowsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QString Caption(const QMdiSubWindow* window)
{
    QString title = window->windowTitle();
    // "[*]" is the title's modified marker: "Notes[*]" becomes "Notes*" for a modified window and
    // "Notes" otherwise.
    title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}
} // namespace

WindowsDialog::WindowsDialog(QMdiArea* area, std::function<void(QMdiSubWindow*)> save, QWidget* parent)
    : QDialog(parent), m_area(area), m_save(std::move(save))
{
    //: The dialog that lists the document windows.
    setWindowTitle(tr("Windows"));

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* prompt = new QLabel(tr("Select &window:"), this);
    prompt->setBuddy(m_list);

    // Makes a button owned by the dialog, names it, and runs `action` when it is clicked.
    const auto button = [this](const char* name, const QString& text, std::function<void()> action) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, std::move(action));
        return b;
    };
    m_activateButton = button("activate", tr("&Activate"), [this] { Activate(); });
    QPushButton* ok = button("ok", tr("OK"), [this] { accept(); });
    m_saveButton = button("save", tr("&Save"), [this] { Save(); });
    m_closeButton = button("close", tr("&Close Window(s)"), [this] { CloseWindows(); });
    m_arrangeButtons = {
        button("cascade", tr("Casca&de"), [this] { Cascade(); }),
        button("tileHorizontally", tr("Tile &Horizontally"), [this] { Tile(Qt::Horizontal); }),
        button("tileVertically", tr("Tile &Vertically"), [this] { Tile(Qt::Vertical); }),
    };
    m_minimizeButton = button("minimize", tr("&Minimize"), [this] { Minimize(); });
    //: Shows the document windows as tabs again.
    m_tabsButton = button("tabs", tr("&Tabs"), [this] { ShowAsTabs(); });
    // Enter activates the selected window.
    m_activateButton->setDefault(true);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(prompt);
    listColumn->addWidget(m_list);
    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* b : {m_activateButton, ok, m_saveButton, m_closeButton, m_arrangeButtons[0],
                           m_arrangeButtons[1], m_arrangeButtons[2], m_minimizeButton, m_tabsButton})
        buttonColumn->addWidget(b);
    buttonColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The list takes all the extra width, and the buttons keep their natural width.
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttonColumn);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &WindowsDialog::UpdateButtons);
    // A double click on a row within a multiple selection does nothing, because Activate needs
    // exactly one selected window.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &WindowsDialog::Activate);
    Fill();
}

void WindowsDialog::Fill()
{
    m_list->clear();
    m_windows.clear();
    const QMdiSubWindow* active = m_area->activeSubWindow();
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        m_list->addItem(Caption(window));
        m_windows.emplace_back(window);
        // The window in front becomes the current row, so the user starts from it.
        if (window == active)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    // Also covers an empty area, where the arrange buttons are turned off.
    UpdateButtons();
}

QList<QMdiSubWindow*> WindowsDialog::Selected() const
{
    QList<QMdiSubWindow*> windows;
    for (int row = 0; row < m_list->count(); ++row) {
        // Rows and m_windows share indexes because Fill adds to both in the same loop. A window
        // destroyed since then leaves a null pointer, and its row is skipped.
        if (m_list->item(row)->isSelected() && m_windows[row])
            windows << m_windows[row];
    }
    return windows;
}

void WindowsDialog::UpdateButtons()
{
    const qsizetype selected = Selected().size();
    m_activateButton->setEnabled(selected == 1);
    // Save is enabled only when a save function was given.
    m_saveButton->setEnabled(selected > 0 && m_save);
    m_closeButton->setEnabled(selected > 0);
    m_minimizeButton->setEnabled(selected > 0);
    for (QPushButton* b : m_arrangeButtons)
        b->setEnabled(m_list->count() > 0);
    m_tabsButton->setEnabled(m_area->viewMode() == QMdiArea::SubWindowView);
}

void WindowsDialog::Activate()
{
    const QList<QMdiSubWindow*> selected = Selected();
    if (selected.size() != 1)
        return;
    // A minimised window is restored first, so that activating it brings it back to view.
    if (selected.first()->isMinimized())
        selected.first()->showNormal();
    m_area->setActiveSubWindow(selected.first());
    accept();
}

void WindowsDialog::Save()
{
    for (QMdiSubWindow* window : Selected())
        m_save(window);
    Fill(); // a save may rename the document
}

void WindowsDialog::CloseWindows()
{
    // Each window asks its own save question; one that is kept stays listed.
    for (const QPointer<QMdiSubWindow> window : Selected())
        window->close();
    // Closed windows drop out of the list, and any window whose save question kept it open stays
    // listed.
    Fill();
}

void WindowsDialog::ShowAsWindows()
{
    // Tabs cannot be arranged or minimised: show the documents as windows.
    if (m_area->viewMode() == QMdiArea::TabbedView)
        m_area->setViewMode(QMdiArea::SubWindowView);
    UpdateButtons();
}

void WindowsDialog::ShowAsTabs()
{
    m_area->setViewMode(QMdiArea::TabbedView);
    UpdateButtons();
}

QList<QMdiSubWindow*> WindowsDialog::PrepareArrange()
{
    ShowAsWindows();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        // Minimised and hidden windows are left where they are. The others are restored from
        // maximised, so the geometry set next takes effect.
        if (window->isVisible() && !window->isMinimized()) {
            window->showNormal();
            windows << window;
        }
    }
    return windows;
}

void WindowsDialog::Minimize()
{
    ShowAsWindows();
    for (QMdiSubWindow* window : Selected())
        window->showMinimized();
}

// Each window one title bar lower and further right than the one before, all of
// one size, the last reaching the far corner (or starting over where they would
// get too small).
void WindowsDialog::Cascade()
{
    const QList<QMdiSubWindow*> windows = PrepareArrange();
    if (windows.isEmpty())
        return;
    const QRect space = m_area->viewport()->rect();
    // One step is one title bar height. It is at least 1, so the division below is never by zero.
    const int step = qMax(1, windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()));
    // For example, with 5 windows, an 800×600 viewport and a 20-pixel step, offsets is min(4,
    // 300/20) = 4. Each window is then 720×520, and window i sits at 20·i, so the last one ends in
    // the corner. With 40 windows, offsets is 15, and window 16 starts over at 0.
    const int offsets = qMin(int(windows.size()) - 1, qMin(space.width(), space.height()) / 2 / step);
    const QSize size(space.width() - offsets * step, space.height() - offsets * step);
    for (int i = 0; i < windows.size(); ++i) {
        const int offset = step * (i % (offsets + 1));
        windows[i]->setGeometry(QRect(space.topLeft() + QPoint(offset, offset), size));
        // Each later window comes to the front, so the title bars of the earlier ones stay
        // visible.
        windows[i]->raise();
    }
}

// Horizontally: the windows are wide and stacked from top to bottom;
// vertically: tall and side by side.
void WindowsDialog::Tile(Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> windows = PrepareArrange();
    const QRect space = m_area->viewport()->rect();
    // With no windows the loop does not run, so count is never a divisor of zero.
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QRect cell = space;
        if (orientation == Qt::Horizontal) {
            cell.setTop(space.top() + space.height() * i / count);
            // QRect's bottom is inclusive, hence the -1. For a 600-pixel height and 3 windows, the
            // rows are 0–199, 200–399 and 400–599. Uneven splits differ by a pixel and leave no
            // gap.
            cell.setBottom(space.top() + space.height() * (i + 1) / count - 1);
        } else {
            cell.setLeft(space.left() + space.width() * i / count);
            cell.setRight(space.left() + space.width() * (i + 1) / count - 1);
        }
        windows[i]->setGeometry(cell);
    }
}
