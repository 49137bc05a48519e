#pragma once
// The desktop's "open" of a file or a web address. Like the shell it stands in for,
// it tells the user when the file is missing or nothing can open the location.
// Nothing passes through a command line or a shell.
#include <QString>

// The address the desktop is handed for one typed by a user: as it was typed, but
// with each space percent-encoded, and an address that starts with "www." or "ftp."
// without a scheme gets one (http, ftp), as the shell takes it.
QString AddressForOpening(const QString& address);

void ShellOpenFile(const QString& path);
void ShellOpenAddress(const QString& address);
