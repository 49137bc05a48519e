#include "platform/InstanceChannel.h"

#include "platform/Modules.h"

std::unique_ptr<InstanceChannel> InstanceChannel::Load()
{
    const auto create = reinterpret_cast<CreateInstanceChannelFunction>(
        ModuleFunction(KARVELLO_MODULE_FILE, KARVELLO_MODULE_BUILD_DIR, "CreateInstanceChannel"));
    return std::unique_ptr<InstanceChannel>(create ? create() : nullptr);
}
