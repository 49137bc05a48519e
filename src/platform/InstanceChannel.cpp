#include "platform/InstanceChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>

std::unique_ptr<InstanceChannel> InstanceChannel::Load()
{
    // Installed beside the program; a program of the build tree (a test, a
    // benchmark) finds it where the build put it.
    const QString module = QStringLiteral(KARVELLO_CHANNEL_MODULE);
    const QString places[] = {QCoreApplication::applicationDirPath(), QStringLiteral(KARVELLO_CHANNEL_BUILD_DIR)};
    QString errors;
    for (const QString& place : places) {
        QLibrary library(QDir(place).filePath(module));
        if (const auto create = reinterpret_cast<CreateInstanceChannelFunction>(
                library.resolve("CreateInstanceChannel"))) {
            // Stays loaded: the channel's code lives there.
            return std::unique_ptr<InstanceChannel>(create());
        }
        errors += QLatin1Char('\n') + library.errorString();
    }
    qWarning("Karvello: cannot load the connection to the running instance:%s", qPrintable(errors));
    return nullptr;
}
