/*
 * Opens a hyperlink entry's location as an address, and a file entry as its location, separator
 * and name joined, through the platform's shell calls.
 */
#include "views/EntryOpening.h"

#include "model/Library.h"
#include "platform/ShellOpen.h"

#include <QDir>

void OpenEntry(const kvl::FileEntry& entry)
{
    if (entry.isUrl) {
        ShellOpenAddress(QString::fromStdU16String(entry.location));
        return;
    }
    ShellOpenFile(QString::fromStdU16String(entry.location) + QDir::separator()
                  + QString::fromStdU16String(entry.name));
}
