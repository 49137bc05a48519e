#pragma once
// The copies sync clients leave beside a file when two machines changed it at
// once: "lib.sync-conflict-20261217-101500-ABCDEF1.kvl", "lib (Ann's conflicted
// copy 2026-12-17).kvl", "lib (conflicted copy 2026-12-17 101500).kvl".
#include <QString>
#include <QStringList>

// Whether `fileName` names such a copy of the file named `libraryFileName`.
bool IsConflictCopyOf(const QString& fileName, const QString& libraryFileName);
// The paths of the copies of `libraryPath` in its folder, by name.
QStringList ConflictCopiesOf(const QString& libraryPath);
