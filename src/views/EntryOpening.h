#pragma once
// Opening an entry as a double-click in the list does: a hyperlink's address as it
// is stored, a file by its location and name joined with the system's separator.
namespace kvl {
struct FileEntry;
}

void OpenEntry(const kvl::FileEntry& entry);
