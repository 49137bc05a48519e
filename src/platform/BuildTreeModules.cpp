// Linked into the build tree's tests and benchmarks: their programs are not beside
// the modules, so they name the folder the build put them in.
#include "platform/Modules.h"

namespace {
const bool g_added = (AddModuleFolder(QStringLiteral(KARVELLO_MODULE_BUILD_DIR)), true);
}
