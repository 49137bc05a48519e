#include "platform/Printing.h"

#include "platform/Modules.h"

Printing* Printing::Get()
{
    static const std::unique_ptr<Printing> printing =
        CreateFromModule<Printing>(KARVELLO_MODULE_FILE, KARVELLO_MODULE_BUILD_DIR, "CreatePrinting");
    return printing.get();
}
