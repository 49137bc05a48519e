#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer ModuleFunction(const char* fileName, const char* buildFolder, const char* name)
{
    QString errors;
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QString::fromUtf8(buildFolder)}) {
        QLibrary module(QDir(folder).filePath(QString::fromUtf8(fileName)));
        if (const QFunctionPointer function = module.resolve(name))
            return function;
        errors += QLatin1Char('\n') + module.errorString();
    }
    qWarning("Karvello: cannot load %s:%s", fileName, qPrintable(errors));
    return nullptr;
}
