#pragma once
// Parts of the program that are loaded when first needed rather than at start, each
// a module (a shared library) of its own: so that starting does not load the Qt
// libraries only they use. A module is looked for beside the program, then where
// the build put it (for the tests and benchmarks of the build tree).
#include <QtGlobal>

#include <memory>

// The function `name` of the module file `fileName` built into `buildFolder`; null,
// with a warning that says what was tried, when there is none. The module stays loaded.
QFunctionPointer ModuleFunction(const char* fileName, const char* buildFolder, const char* name);

// What the module's `T* create()` function exported as `create` makes; null without it.
template <class T>
std::unique_ptr<T> CreateFromModule(const char* fileName, const char* buildFolder, const char* create)
{
    const auto function = reinterpret_cast<T* (*)()>(ModuleFunction(fileName, buildFolder, create));
    return std::unique_ptr<T>(function ? function() : nullptr);
}
