#include "platform/ShellOpen.h"

#include "platform/Seams.h"

#include <QDir>
#include <QFileInfo>

namespace {

void Open(const QUrl& url, const QString& shown)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        AppMessageBox(QStringLiteral("Cannot find '%1'. Make sure the name is correct, and "
                                     "then try again.").arg(shown));
        return;
    }
    if (!url.isValid() || !CurrentSeams().OpenLocation(url))
        AppMessageBox(QStringLiteral("There is no program to open '%1'.").arg(shown));
}

} // namespace

QUrl AddressUrl(const QString& address)
{
    return QUrl::fromUserInput(address);
}

void ShellOpenFile(const QString& path)
{
    Open(QUrl::fromLocalFile(path), QDir::toNativeSeparators(path));
}

void ShellOpenAddress(const QString& address)
{
    Open(AddressUrl(address), address);
}
