// Printing on Qt Print Support, built as the module that Printing::Get() loads.
#include "platform/Printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

class QtPrinting : public Printing {
public:
    std::unique_ptr<QPagedPaintDevice> CreatePrinter() override
    {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    bool ChoosePrinter(QWidget* parent, QPagedPaintDevice* device, bool setupOnly) override
    {
        // Only a QPrinter, such as CreatePrinter makes, can go to the Qt dialogs. Any other page
        // device is refused as if the dialog had been cancelled.
        auto* printer = dynamic_cast<QPrinter*>(device);
        if (!printer)
            return false;
        if (setupOnly)
            return QPageSetupDialog(printer, parent).exec() == QDialog::Accepted;
        return QPrintDialog(printer, parent).exec() == QDialog::Accepted;
    }

    void ShowPrintPreview(QWidget* parent, QPagedPaintDevice* device,
                          const std::function<void(QPagedPaintDevice*)>& paint) override
    {
        auto* printer = dynamic_cast<QPrinter*>(device);
        if (!printer)
            return;
        QPrintPreviewDialog preview(printer, parent);
        // The dialog raises paintRequested whenever it needs the pages again. Capturing paint by
        // reference works because paint outlives the modal exec.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* target) { paint(target); });
        preview.exec();
    }

    Pages PagesToPrint(const QPagedPaintDevice* device) override
    {
        // A printer remembers the last range typed even when all pages are asked for.
        const auto* printer = dynamic_cast<const QPrinter*>(device);
        // Example: if the user typed 2–5 and then chose All, printRange is AllPages and the result
        // is {0, 0}, meaning all pages rather than 2 to 5.
        if (!printer || printer->printRange() != QPrinter::PageRange)
            return {};
        return {printer->fromPage(), printer->toPage()};
    }
};

} // namespace

// extern "C" keeps the name unmangled, so the loader finds it as "CreatePrinting".
extern "C" Q_DECL_EXPORT Printing* CreatePrinting()
{
    return new QtPrinting;
}
