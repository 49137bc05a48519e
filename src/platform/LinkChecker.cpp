/*
 * Obtains a new link checker from the module's exported factory function.
 */
#include "platform/LinkChecker.h"

#include "platform/Modules.h"

std::unique_ptr<LinkChecker> LinkChecker::Load()
{
    return CreateFromModule<LinkChecker>(KARVELLO_MODULE_FILE, "CreateLinkChecker");
}
