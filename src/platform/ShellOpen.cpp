/*
 * Opens files and typed addresses through CurrentSeams(). When a file is missing, or nothing opens
 * the target, the user is told with AppMessageBox().
 */
#include "platform/ShellOpen.h"

#include "platform/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

void ReportNoProgram(const QString& shown)
{
    AppMessageBox(QCoreApplication::translate("ShellOpen", "There is no program to open '%1'.").arg(shown));
}

} // namespace

QString AddressForOpening(const QString& address)
{
    QString handed = address;
    handed.replace(QLatin1Char(' '), QLatin1String("%20"));
    if (handed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QLatin1String("http://") + handed;
    if (handed.startsWith(QLatin1String("ftp."), Qt::CaseInsensitive))
        return QLatin1String("ftp://") + handed;
    return handed;
}

void ShellOpenFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Existence is checked first, so a missing file gets its own message rather than the "no
    // program" one.
    if (!QFileInfo::exists(path)) {
        AppMessageBox(QCoreApplication::translate("ShellOpen",
                                                  "Cannot find '%1'. Make sure the name is correct, and "
                                                  "then try again.")
                          .arg(shown));
        return;
    }
    if (!CurrentSeams().OpenLocation(QUrl::fromLocalFile(path)))
        ReportNoProgram(shown);
}

void ShellOpenAddress(const QString& address)
{
    // The message shows the address as the user typed it, not the encoded form.
    if (!CurrentSeams().OpenAddress(AddressForOpening(address)))
        ReportNoProgram(address);
}
