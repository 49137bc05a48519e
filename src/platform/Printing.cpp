/*
 * Loads the printing module once, on the first call, and keeps the resulting object.
 */
#include "platform/Printing.h"

#include "platform/Modules.h"

Printing* Printing::Get()
{
    static const std::unique_ptr<Printing> printing =
        CreateFromModule<Printing>(KARVELLO_MODULE_FILE, "CreatePrinting");
    return printing.get();
}
