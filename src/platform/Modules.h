#pragma once
// Parts of the program that are loaded when first needed rather than at start, each
// a module (a shared library) of its own: so that starting does not load the Qt
// libraries only they use. A module is looked for beside the program (the build
// tree, a copied program), then in the installation's module folder relative to the
// program, then in the folders added by AddModuleFolder.
#include <QString>
#include <QtGlobal>

#include <memory>

// Also looks for modules in `folder`: for the build tree's tests and benchmarks,
// whose programs are not beside the modules.
void AddModuleFolder(const QString& folder);

// The function `name` of the module file `fileName`; null, with a warning that says
// what was tried, when there is none. The module stays loaded.
QFunctionPointer ModuleFunction(const char* fileName, const char* name);

// What the module's `T* create()` function exported as `create` makes; null without it.
template <class T>
std::unique_ptr<T> CreateFromModule(const char* fileName, const char* create)
{
    const auto function = reinterpret_cast<T* (*)()>(ModuleFunction(fileName, create));
    return std::unique_ptr<T>(function ? function() : nullptr);
}
