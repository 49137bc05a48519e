#pragma once
// The printout of a library.

#include "platform/Printing.h"

class QPagedPaintDevice;

namespace kvl {
struct Library;
}

// Prints the library: its name, then each category with its entries in the four columns,
// paginated, with the page number on each page. Categories and entries come in the
// library's own (ascending) order; of those pages only `pages`. When the printer cannot
// be started nothing is printed and the printer's state tells (QPrinter::Error).
void PrintLibrary(const kvl::Library& library, QPagedPaintDevice* printer, Printing::Pages pages = {});
