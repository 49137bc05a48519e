#pragma once
// Everything that would block on the user or start another program goes through
// here: message boxes, file dialogs, modal dialogs, printer dialogs and opening a
// location with the desktop. Tests install their own Seams so nothing ever waits
// for a person or launches anything.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QPagedPaintDevice;
class QUrl;
class QWidget;

enum class MsgKind {
    Error,        // OK, error icon
    Warning,      // OK, warning icon
    Information,  // OK, information icon
    YesNoCancel,  // exclamation icon
    YesNo,        // question icon
    YesNoMerge,   // Yes, No and Merge (the default), warning icon
};

enum class MsgAnswer { Ok, Yes, No, Cancel, Merge };

struct FileDialogRequest {
    enum class Mode { Open, OpenMany, Save, Folder };
    Mode mode = Mode::Open;
    QString title;          // empty: the platform's default title
    QString filter;         // Qt filter text, "Name (*.ext)"
    QString defaultSuffix;  // without the dot
    QString initialPath;    // a folder or a proposed file name
};

class Seams {
public:
    virtual ~Seams() = default;

    virtual MsgAnswer ShowMessage(QWidget* parent, const QString& caption,
                                  const QString& text, MsgKind kind);
    // The chosen files (or folder); empty when the user cancelled. A Save dialog
    // asks before it replaces an existing file.
    virtual QStringList ChooseFiles(QWidget* parent, const FileDialogRequest& request);
    // Runs a modal dialog and returns its result.
    virtual int RunModal(QDialog* dialog);
    // The Print (or, with `setupOnly`, Print Setup) dialog; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPagedPaintDevice* printer, bool setupOnly);
    // A print preview that draws its pages with `paint`.
    virtual void ShowPrintPreview(QWidget* parent, QPagedPaintDevice* printer,
                                  const std::function<void(QPagedPaintDevice*)>& paint);
    // Opens the location with what the desktop associates with it; false when
    // nothing could open it.
    virtual bool OpenLocation(const QUrl& url);
    // The same for a web address exactly as given.
    virtual bool OpenAddress(const QString& address);
    // Shows `menu` at `globalPos` until the user chooses one of its actions (which
    // then triggers) or dismisses it; the chosen action, null when dismissed.
    virtual QAction* ShowPopupMenu(QMenu* menu, const QPoint& globalPos);
};

// The seams in force (the real ones unless a test installed its own).
Seams& CurrentSeams();
// Installs `seams` (not owned); null restores the real ones.
void InstallSeams(Seams* seams);

// A message box with the application's name as caption.
MsgAnswer AppMessageBox(const QString& text, MsgKind kind = MsgKind::Error, QWidget* parent = nullptr);
