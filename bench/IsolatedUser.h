#pragma once
// A user of the benchmark's own: home, settings, data, cache and runtime folders
// in temporary folders. Runs neither hand their file to a Karvello that is already
// running nor touch the real user's settings and recent files.
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class IsolatedUser {
public:
    IsolatedUser();

    bool IsValid() const { return m_home.isValid() && m_runtime.isValid(); }
    QString FilePath(const QString& name) const { return m_home.filePath(name); }

    // The environment of a program started as this user, drawn without a screen.
    QProcessEnvironment Environment() const;
    // Makes this process that user; call before the application object exists.
    void Become() const;

private:
    // What differs from this process's environment: the folders, and no screen
    // unless a platform was chosen.
    QList<QPair<QString, QString>> Variables() const;

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
};
