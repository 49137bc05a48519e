#include "IsolatedUser.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const kFolders[][2] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CACHE_HOME", "home/.cache"},
};

// A desktop session's runtime folder lives in memory, where the single-instance
// socket and its lock file cost no disk writes; /dev/shm is the same kind of place.
QString RuntimeTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString folder = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return folder + QStringLiteral("/karvello-bench-runtime-XXXXXX");
}

} // namespace

IsolatedUser::IsolatedUser() : m_runtime(RuntimeTemplate())
{
    for (const auto& variableAndFolder : kFolders)
        QDir(m_home.path()).mkpath(QString::fromLatin1(variableAndFolder[1]));
}

QList<QPair<QString, QString>> IsolatedUser::Variables() const
{
    QList<QPair<QString, QString>> variables;
    for (const auto& [variable, folder] : kFolders)
        variables.append({QString::fromLatin1(variable), FilePath(QString::fromLatin1(folder))});
    // Private to its owner, as Qt requires of a runtime folder.
    variables.append({QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path()});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        variables.append({QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")});
    return variables;
}

QProcessEnvironment IsolatedUser::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : Variables())
        environment.insert(name, value);
    return environment;
}

void IsolatedUser::Become() const
{
    for (const auto& [name, value] : Variables())
        qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}
