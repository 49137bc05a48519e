#include "platform/Printing.h"

#include "platform/Modules.h"

Printing* Printing::Get()
{
    static const std::unique_ptr<Printing> printing = [] {
        const auto create = reinterpret_cast<CreatePrintingFunction>(
            ModuleFunction(KARVELLO_MODULE_FILE, KARVELLO_MODULE_BUILD_DIR, "CreatePrinting"));
        return std::unique_ptr<Printing>(create ? create() : nullptr);
    }();
    return printing.get();
}
