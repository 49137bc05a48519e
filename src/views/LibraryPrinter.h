#pragma once
// The printout of a library.

class QPrinter;

namespace kvl {
struct Library;
}

// Prints the library: its name, then each category with its entries in the four columns,
// paginated, with the page number on each page. Categories and entries come in the
// library's own (ascending) order. Honours the printer's page range. When the printer
// cannot be started nothing is printed and the printer's state tells (QPrinter::Error).
void PrintLibrary(const kvl::Library& library, QPrinter* printer);
