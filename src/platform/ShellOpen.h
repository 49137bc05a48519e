#pragma once
// The desktop's "open" of a file or a web address. Like the shell it stands in for,
// it tells the user when the file is missing or nothing can open the location.
// Nothing passes through a command line or a shell.
#include <QString>
#include <QUrl>

// The URL the desktop opens for an address typed by a user: an address without a
// scheme, such as www.example.org, is a web address (http), as the shell takes it.
QUrl AddressUrl(const QString& address);

void ShellOpenFile(const QString& path);
void ShellOpenAddress(const QString& address);
