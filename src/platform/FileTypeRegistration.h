#pragma once
// Registers .kvl for the user where nothing else owns it (Linux: a .desktop entry and a
// shared-mime-info type in the user's data folder; Windows: the user's classes key).
#include <QString>
#include <QStringList>

struct FileTypeRegistrationOptions {
    // Linux: the user's data folder; empty means $XDG_DATA_HOME or ~/.local/share.
    QString dataHome;
    // Linux: the system's data folders, where other programs' types live; empty
    // means $XDG_DATA_DIRS or /usr/local/share:/usr/share.
    QStringList systemDataDirs;
    // Linux: the installation's desktop entry, whose Exec line is replaced by the
    // program's location, and its shared-mime-info package.
    QString desktopEntry = QStringLiteral(":/desktop/karvello.desktop");
    QString mimePackage = QStringLiteral(":/desktop/karvello.xml");
    // The application and document icons (SVG) copied next to the entries.
    QString appIcon = QStringLiteral(":/icons/karvello.svg");
    QString documentIcon = QStringLiteral(":/icons/kvl-document.svg");
    // Linux: refresh the mime and desktop databases after writing, where their
    // tools are installed (started detached, never through a shell).
    bool updateDatabases = true;
};

// Returns false (and does nothing) where another program owns the type, or when the
// entries could not be written. Writes nothing (and returns true) where ours are
// already up to date, without reading who else claims the type.
bool RegisterFileType(const QString& executablePath);
bool RegisterFileType(const QString& executablePath, const FileTypeRegistrationOptions& options);

// Linux: removes the user's entries that a program run from elsewhere (a build tree)
// registered and that name another program, with the type and icons written with
// them, so an installation's own entries are in force again. Leaves entries another
// program wrote. Returns whether any were removed; looks up one file where there are
// none. Does nothing on Windows.
bool RemoveStaleFileType(const QString& executablePath);
bool RemoveStaleFileType(const QString& executablePath, const FileTypeRegistrationOptions& options);

// Whether the program runs from an installation that registered the type itself: its
// data folder, found relative to the program, holds our desktop entry.
bool InstalledWithFileType(const QString& executablePath);
