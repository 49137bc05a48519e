#pragma once
// The whole program, headless: a CKarvelloApp started with its own instance name,
// recovery folder and settings, and seams that record instead of asking anyone.
#include "app/CKarvelloApp.h"
#include "platform/Seams.h"

#include <QList>
#include <QPoint>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class CChildFrame;
class CKarvelloDoc;
class CKarvelloView;
class CKVLListView;
class CMainFrame;
class QTreeWidgetItem;

// Answers every dialog from queues filled by the test, and records what was asked.
class RecordingSeams : public Seams {
public:
    struct Message {
        QString caption;
        QString text;
        MsgKind kind;
    };
    struct Popup {
        QList<QPair<QString, QString>> items;  // (command id, text) of each action
        QPoint globalPos;
    };
    QList<Message> messages;
    QList<MsgAnswer> answers;         // next answers to questions (default: Cancel / No)
    QList<FileDialogRequest> fileRequests;
    QList<QStringList> chosenFiles;   // next file dialog results (default: cancelled)
    QStringList modalDialogs;         // class names of the modal dialogs run
    // Next modal dialogs: each fills one in and gives its result (default: Rejected).
    QList<std::function<int(QDialog*)>> modalAnswers;
    QList<QUrl> opened;
    QStringList addresses;            // web addresses handed over, as given
    bool openSucceeds = true;
    bool realOpener = false;          // web addresses go on to the desktop's opener
    QString printFile;                // where printing and previews go (PDF)
    QList<Popup> popups;
    // Next popup menu choices, each the id or the text of an action (default: dismissed).
    QStringList menuChoices;

    MsgAnswer ShowMessage(QWidget*, const QString& caption, const QString& text,
                          MsgKind kind) override;
    QStringList ChooseFiles(QWidget*, const FileDialogRequest& request) override;
    int RunModal(QDialog* dialog) override;
    bool ChoosePrinter(QWidget*, QPagedPaintDevice* printer, bool setupOnly) override;
    void ShowPrintPreview(QWidget*, QPagedPaintDevice* printer,
                          const std::function<void(QPagedPaintDevice*)>& paint) override;
    bool OpenLocation(const QUrl& url) override;
    bool OpenAddress(const QString& address) override;
    QAction* ShowPopupMenu(QMenu* menu, const QPoint& globalPos) override;
};

struct EntryData {
    const char16_t* name;
    const char16_t* location;
    bool isUrl = false;
    const char16_t* artist = u"";
    const char16_t* description = u"";
};
struct CategoryData {
    const char16_t* name;
    QList<EntryData> entries;
};

// The labels of the item's children, top to bottom.
QStringList Labels(const QTreeWidgetItem* root);
// The texts of one column of the entry list, top to bottom.
QStringList ListColumn(const CKVLListView* list, int column);

class ProgramTest : public ::testing::Test {
public:
    // Lets posted messages arrive and deferred deletions happen.
    static void Settle();

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with `arguments`; false as InitInstance gives it.
    bool Start(const QStringList& arguments = {});
    // Ends it as a crash would: no clean exit, automatic copies stay behind.
    void Crash();
    // Ends it as a clean exit does.
    void EndProgram();
    // Makes a new program on empty settings, not yet started.
    void NewProgram();

    CMainFrame* MainFrame() const;
    CChildFrame* ActiveFrame() const;
    CKarvelloDoc* ActiveDocument() const;
    CKarvelloView* Tree(CChildFrame* frame = nullptr) const;
    CKVLListView* List(CChildFrame* frame = nullptr) const;
    int FrameCount() const;
    // Runs the command as a menu item, button or accelerator would.
    bool Command(const QString& id);
    bool Enabled(const QString& id) const;

    // Writes a library file in the temporary folder and returns its path.
    QString WriteLibrary(const QString& fileName, const char16_t* name,
                         const QList<CategoryData>& categories);
    QString WriteText(const QString& fileName, const QByteArray& bytes);
    QString TempPath(const QString& fileName) const;
    // The category item of the active tree with that label (the root expanded).
    QTreeWidgetItem* CategoryItem(const QString& label) const;
    void ClickItem(QTreeWidgetItem* item);
    QString SingleInstanceName() const { return m_instanceName; }

    RecordingSeams seams;
    QString recoveryFolder;
    std::unique_ptr<CKarvelloApp> app;

private:
    QTemporaryDir m_dir;
    QString m_instanceName;
};
