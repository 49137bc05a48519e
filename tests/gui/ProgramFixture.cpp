/*
 * Runs the whole program headless inside a test. RecordingSeams stands in for dialogs, file
 * choosers, printing, openers and popup menus: it answers from queues the test fills and records
 * in lists what the program asked. ProgramTest builds a CKarvelloApp for each test with a fresh
 * instance name, a recovery folder inside a temporary directory and cleared settings. The usual
 * order is SetUp, which calls NewProgram, then Start, then Command or ClickItem, each followed by
 * Settle so posted events and deferred deletions have run before the test looks. TearDown ends the
 * program and uninstalls the seams.
 */
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "model/LibraryFile.h"
#include "platform/ActionManager.h"
#include "platform/FsPath.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <QUuid>

// Reads column 0 of the direct children only; deeper items are not visited.
QStringList Labels(const QTreeWidgetItem* root)
{
    QStringList labels;
    for (int i = 0; i < root->childCount(); ++i)
        labels.append(root->child(i)->text(0));
    return labels;
}

QStringList ListColumn(const CKVLListView* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->GetRows()->rowCount(); ++row)
        texts.append(list->GetRows()->text(row, column));
    return texts;
}

// Every message is recorded, but only question kinds take an answer from the queue. Plain messages
// get Ok and leave the queue alone, so a queued Yes is kept for the next real question. With the
// queue empty, YesNoCancel gets Cancel, and YesNo and YesNoMerge get No.
MsgAnswer RecordingSeams::ShowMessage(QWidget*, const QString& caption, const QString& text,
                                      MsgKind kind)
{
    messages.append({caption, text, kind});
    if (kind != MsgKind::YesNoCancel && kind != MsgKind::YesNo && kind != MsgKind::YesNoMerge)
        return MsgAnswer::Ok;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return kind == MsgKind::YesNoCancel ? MsgAnswer::Cancel : MsgAnswer::No;
}

// Each dialog takes one queued list; with none queued it returns an empty list, as a cancelled
// dialog would.
QStringList RecordingSeams::ChooseFiles(QWidget*, const FileDialogRequest& request)
{
    fileRequests.append(request);
    return chosenFiles.isEmpty() ? QStringList() : chosenFiles.takeFirst();
}

// The class name comes from the meta-object, so the test can tell which dialog ran. A queued
// function receives the dialog to fill in and returns its result code; with none queued the result
// is Rejected.
int RecordingSeams::RunModal(QDialog* dialog)
{
    modalDialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
    return modalAnswers.isEmpty() ? QDialog::Rejected : modalAnswers.takeFirst()(dialog);
}

// Only a QPrinter is accepted, and its output is sent as PDF to printFile; any other paged device
// is refused. The setup-only flag is ignored.
bool RecordingSeams::ChoosePrinter(QWidget*, QPagedPaintDevice* printer, bool)
{
    auto* pdf = dynamic_cast<QPrinter*>(printer);
    if (!pdf)
        return false;
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(printFile);
    return true;
}

// No preview window is shown: when the printer is accepted, the page is painted straight into the
// PDF.
void RecordingSeams::ShowPrintPreview(QWidget* parent, QPagedPaintDevice* printer,
                                      const std::function<void(QPagedPaintDevice*)>& paint)
{
    if (ChoosePrinter(parent, printer, false))
        paint(printer);
}

bool RecordingSeams::OpenLocation(const QUrl& url)
{
    opened.append(url);
    return openSucceeds;
}

// When realOpener is set the address goes on to the base Seams implementation; otherwise the
// result is openSucceeds.
bool RecordingSeams::OpenAddress(const QString& address)
{
    addresses.append(address);
    return realOpener ? Seams::OpenAddress(address) : openSucceeds;
}

// Records each action's id, taken from its data, and its text. Then it takes one queued choice,
// which matches an action by id or by text, first match first. An empty choice matches nothing and
// counts as a dismissed menu. trigger() runs the action's handlers before the action is returned.
QAction* RecordingSeams::ShowPopupMenu(QMenu* menu, const QPoint& globalPos)
{
    Popup popup{{}, globalPos};
    for (const QAction* action : menu->actions())
        popup.items.append({action->data().toString(), action->text()});
    popups.append(popup);
    const QString choice = menuChoices.isEmpty() ? QString() : menuChoices.takeFirst();
    for (QAction* action : menu->actions()) {
        // As the real menu does: a disabled item cannot be chosen.
        if (!choice.isEmpty() && (action->data().toString() == choice || action->text() == choice)) {
            if (!action->isEnabled())
                return nullptr;
            action->trigger();
            return action;
        }
    }
    return nullptr;
}

// The UUID gives each test an instance name of its own. The seams are installed before NewProgram,
// so the app has them from the moment it is built.
void ProgramTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_instanceName = QStringLiteral("karvello-test-") + QUuid::createUuid().toString(QUuid::Id128);
    recoveryFolder = TempPath(QStringLiteral("recovery"));
    seams.printFile = TempPath(QStringLiteral("printout.pdf"));
    InstallSeams(&seams);
    NewProgram();
}

void ProgramTest::TearDown()
{
    EndProgram();
    InstallSeams(nullptr);
}

void ProgramTest::NewProgram()
{
    // Settings start empty, in the place of earlier versions and in today's.
    QCoreApplication::setApplicationName(QStringLiteral("Karvello"));
    // QSettings() uses the current application and organization names, so setting each
    // organization in turn and clearing wipes both stores. The loop leaves the second name in
    // place.
    for (const char* organization : {"Local AppWizard-Generated Applications", "Karvello"}) {
        QCoreApplication::setOrganizationName(QString::fromLatin1(organization));
        QSettings().clear();
    }
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{m_instanceName, recoveryFolder, false});
}

void ProgramTest::EndProgram()
{
    // When the app is already gone, for example after Crash, only Settle runs, so TearDown still
    // works.
    if (app) {
        app->ExitInstance();
        app.reset();
    }
    Settle();
}

bool ProgramTest::Start(const QStringList& arguments)
{
    const bool started = app->InitInstance(arguments);
    Settle();
    return started;
}

void ProgramTest::Crash()
{
    // Destroys the app without ExitInstance, so the clean-exit steps never run.
    app.reset();
    Settle();
}

void ProgramTest::Settle()
{
    // Deferred deletions are sent in a call of their own, so objects passed to deleteLater are
    // gone before the test looks. processEvents then handles whatever those steps queued.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

CMainFrame* ProgramTest::MainFrame() const
{
    return app->GetMainFrame();
}

CChildFrame* ProgramTest::ActiveFrame() const
{
    // qobject_cast gives null when there is no active frame or it is not a CChildFrame.
    return qobject_cast<CChildFrame*>(MainFrame()->GetActiveFrame());
}

CKarvelloDoc* ProgramTest::ActiveDocument() const
{
    CChildFrame* frame = ActiveFrame();
    // Null when there is no child frame, so a test can check that no document is open.
    return frame ? static_cast<CKarvelloDoc*>(frame->GetActiveDocument()) : nullptr;
}

CKarvelloView* ProgramTest::Tree(CChildFrame* frame) const
{
    // Pane (0, 0) is the tree and pane (0, 1) is the list, of the given frame or else the active
    // one.
    return qobject_cast<CKarvelloView*>((frame ? frame : ActiveFrame())->GetPane(0, 0));
}

CKVLListView* ProgramTest::List(CChildFrame* frame) const
{
    return qobject_cast<CKVLListView*>((frame ? frame : ActiveFrame())->GetPane(0, 1));
}

int ProgramTest::FrameCount() const
{
    return int(MainFrame()->GetFrames().size());
}

bool ProgramTest::Command(const QString& id)
{
    // Goes through the main frame's action manager, as a menu item would, and settles before
    // returning Execute's result.
    const bool done = MainFrame()->GetActions()->Execute(id);
    Settle();
    return done;
}

bool ProgramTest::Enabled(const QString& id) const
{
    return MainFrame()->GetActions()->action(id)->isEnabled();
}

QString ProgramTest::TempPath(const QString& fileName) const
{
    return m_dir.filePath(fileName);
}

QString ProgramTest::WriteLibrary(const QString& fileName, const char16_t* name,
                                  const QList<CategoryData>& categories)
{
    // The model is built in memory and inserted sorted, then written by the model's own file
    // writer. A failed write is only an EXPECT, so the path is still returned and the test goes
    // on.
    kvl::Library library;
    library.name = name;
    for (const CategoryData& data : categories) {
        auto* category = new kvl::Category;
        category->name = data.name;
        for (const EntryData& entryData : data.entries) {
            auto* entry = new kvl::FileEntry;
            entry->name = entryData.name;
            entry->location = entryData.location;
            entry->isUrl = entryData.isUrl;
            entry->artist = entryData.artist;
            entry->description = entryData.description;
            category->entries.InsertSorted(entry);
        }
        library.categories.InsertSorted(category);
    }
    const QString path = TempPath(fileName);
    EXPECT_TRUE(kvl::WriteLibraryFile(ToFsPath(path), library).ok);
    return path;
}

QString ProgramTest::WriteText(const QString& fileName, const QByteArray& bytes)
{
    const QString path = TempPath(fileName);
    // The QFile closes when it goes out of scope, so the bytes are written before the path is
    // returned.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QTreeWidgetItem* ProgramTest::CategoryItem(const QString& label) const
{
    CKarvelloView* tree = Tree();
    // The root is expanded first so its children have on-screen rectangles for ClickItem. The
    // label match is exact, and the first match wins; null if none.
    tree->expandItem(tree->m_hRootItem);
    for (int i = 0; i < tree->m_hRootItem->childCount(); ++i) {
        if (tree->m_hRootItem->child(i)->text(0) == label)
            return tree->m_hRootItem->child(i);
    }
    return nullptr;
}

void ProgramTest::ClickItem(QTreeWidgetItem* item)
{
    CKarvelloView* tree = Tree();
    // Clicks the centre of the item's rectangle in the viewport, so the view's own mouse handling
    // runs as it would for a user.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(item).center());
    Settle();
}
