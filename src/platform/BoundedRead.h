#pragma once
// Reading a small file that anyone may have put in our way: only a regular file is
// read, never more than a limit, and opening it never waits (a FIFO or a device in
// its place would otherwise stop the program).
#include <QByteArray>
#include <QString>

// The whole content of the regular file at `path` into `bytes`; false (and `bytes`
// empty) when it is missing, no regular file, or larger than `maxBytes`.
bool ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray* bytes);
