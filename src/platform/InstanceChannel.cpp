/*
 * Obtains the instance channel from the module's exported factory function.
 */
#include "platform/InstanceChannel.h"

#include "platform/Modules.h"

std::unique_ptr<InstanceChannel> InstanceChannel::Load()
{
    return CreateFromModule<InstanceChannel>(KARVELLO_MODULE_FILE, "CreateInstanceChannel");
}
