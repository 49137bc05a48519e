/*
 * The real dialogs and desktop calls behind the virtual Seams interface. Every entry point goes
 * through CurrentSeams(), which returns the object given to InstallSeams() when there is one, else
 * a real Seams built on first use. Each dialog method uses ParentOr() to pick its parent, so
 * callers may pass null. AppMessageBox() also goes through CurrentSeams(), so installed seams see
 * every message box it raises.
 */
#include "platform/Seams.h"

#include "platform/Printing.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Not owned. While null, CurrentSeams() hands out the real seams.
Seams* g_installed = nullptr;

// A null parent falls back to the active window. That can also be null when none of the
// application's windows is active, and then the dialog has no parent.
QWidget* ParentOr(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

MsgAnswer Seams::ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                             MsgKind kind)
{
    QMessageBox box(ParentOr(parent));
    box.setWindowTitle(caption);
    box.setText(text);
    // Error, Warning and Information keep QMessageBox's single OK button, so the exec below
    // returns a value that reaches the default branch and gives MsgAnswer::Ok.
    switch (kind) {
    case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::YesNoCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // With Cancel as the escape button, Escape or closing the box answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgKind::YesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    // Merge is a custom button, and its exec result is not a standard button value. This case
    // therefore runs the box itself and returns here, telling the answers apart by the button
    // clicked.
    case MsgKind::YesNoMerge: {
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QPushButton* merge =
            box.addButton(QCoreApplication::translate("Seams", "&Merge"), QMessageBox::AcceptRole);
        box.setDefaultButton(merge);
        box.setEscapeButton(QMessageBox::No);
        box.exec();
        if (box.clickedButton() == merge)
            return MsgAnswer::Merge;
        // Yes gives Yes. Anything else, including Escape (which clicks No), gives No.
        return box.clickedButton() == box.button(QMessageBox::Yes) ? MsgAnswer::Yes : MsgAnswer::No;
    }
    }
    // exec() returns the standard button pressed. Any value not listed, such as OK, maps to Ok.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
    }
}

QStringList Seams::ChooseFiles(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(ParentOr(parent), request.title, QString(), request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A folder opens the dialog there. Anything else is taken as a file name: its folder is used
    // only if it exists, and the name is proposed either way. For example, "/tmp/new/a.txt" with
    // /tmp/new missing keeps the dialog's own folder and proposes "a.txt".
    if (!request.initialPath.isEmpty()) {
        const QFileInfo initial(request.initialPath);
        if (initial.isDir()) {
            dialog.setDirectory(request.initialPath);
        } else {
            if (initial.dir().exists())
                dialog.setDirectory(initial.dir());
            dialog.selectFile(initial.fileName());
        }
    }
    switch (request.mode) {
    case FileDialogRequest::Mode::Open: dialog.setFileMode(QFileDialog::ExistingFile); break;
    case FileDialogRequest::Mode::OpenMany: dialog.setFileMode(QFileDialog::ExistingFiles); break;
    case FileDialogRequest::Mode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogRequest::Mode::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // A cancelled dialog yields an empty list, which callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

int Seams::RunModal(QDialog* dialog)
{
    return dialog->exec();
}

bool Seams::ChoosePrinter(QWidget* parent, QPagedPaintDevice* printer, bool setupOnly)
{
    // With no Printing object, nothing is shown and the answer is false, as if cancelled.
    Printing* printing = Printing::Get();
    return printing && printing->ChoosePrinter(ParentOr(parent), printer, setupOnly);
}

void Seams::ShowPrintPreview(QWidget* parent, QPagedPaintDevice* printer,
                             const std::function<void(QPagedPaintDevice*)>& paint)
{
    // Without a Printing object, the preview is skipped and `paint` is never called.
    if (Printing* printing = Printing::Get())
        printing->ShowPrintPreview(ParentOr(parent), printer, paint);
}

bool Seams::OpenLocation(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool Seams::OpenAddress(const QString& address)
{
    // An address starting with "-" would reach an opener as an option; nothing opens it.
    if (address.startsWith(QLatin1Char('-')))
        return false;
    // The desktop's opener takes the address as given, even one a QUrl cannot hold
    // (a space in the host): one argument, no shell.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // With an opener found, the result only says whether it started, not whether it opened the
    // address.
    if (!opener.isEmpty())
        return QProcess::startDetached(opener, {address});
    // Tolerant parsing accepts what it can. An address that still gives an invalid QUrl is
    // reported as not opened.
    const QUrl url(address, QUrl::TolerantMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

QAction* Seams::ShowPopupMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu->exec(globalPos);
}

Seams& CurrentSeams()
{
    // Built on the first call, then kept. An installed Seams takes precedence over it for as long
    // as it is installed.
    static Seams real;
    return g_installed ? *g_installed : real;
}

void InstallSeams(Seams* seams)
{
    // Replaces any earlier installed seams. The caller keeps ownership and must install null
    // before destroying its own.
    g_installed = seams;
}

MsgAnswer AppMessageBox(const QString& text, MsgKind kind, QWidget* parent)
{
    // The caption is always the application's display name.
    return CurrentSeams().ShowMessage(parent, QGuiApplication::applicationDisplayName(), text,
                                      kind);
}
