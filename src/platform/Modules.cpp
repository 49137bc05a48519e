/*
 * Resolves exported functions of modules loaded on demand. It tries the program's folder, then the
 * installed module folder, then the folders added at run time, in that order, and stops at the
 * first one that resolves the name.
 */
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {
QStringList& AddedFolders()
{
    // A function-local static, built on first use. A lookup searches only the folders added before
    // it runs.
    static QStringList folders;
    return folders;
}
} // namespace

void AddModuleFolder(const QString& folder)
{
    AddedFolders().append(folder);
}

QFunctionPointer ModuleFunction(const char* fileName, const char* name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The installed folder is relative, so that an installation can be moved.
    const QStringList folders = QStringList{programFolder.path(),
                                            programFolder.filePath(QStringLiteral(KARVELLO_MODULE_INSTALL_DIR))}
                              + AddedFolders();
    QString errors;
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QString::fromUtf8(fileName)));
        if (const QFunctionPointer function = module.resolve(name))
            return function;
        // Each folder that fails adds its loader error on a line of its own, so the warning lists
        // every attempt.
        errors += QLatin1Char('\n') + module.errorString();
    }
    qWarning("Karvello: cannot load %s:%s", fileName, qPrintable(errors));
    return nullptr;
}
