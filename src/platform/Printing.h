#pragma once
// Printers and their dialogs, on Qt Print Support. A module of its own (see
// Modules.h): the program starts without Qt Print Support and loads it for the first
// printing command. The rest of the program knows a printer as the page device that
// it paints on.
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

class Printing {
public:
    // The pages to print, numbered from 1; 0 and 0 for all of them.
    struct Pages {
        int first = 0;
        int last = 0;
    };

    virtual ~Printing() = default;

    // A printer for the system's default printer, at high resolution.
    virtual std::unique_ptr<QPagedPaintDevice> CreatePrinter() = 0;
    // The Print (or, with `setupOnly`, Page Setup) dialog; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPagedPaintDevice* printer, bool setupOnly) = 0;
    // A print preview that draws its pages with `paint`.
    virtual void ShowPrintPreview(QWidget* parent, QPagedPaintDevice* printer,
                                  const std::function<void(QPagedPaintDevice*)>& paint) = 0;
    // The pages the user asked for.
    virtual Pages PagesToPrint(const QPagedPaintDevice* printer) = 0;

    // The module's, loaded by the first call; null (with a warning) without it.
    // (The module exports `Printing* CreatePrinting()`.)
    static Printing* Get();
};
