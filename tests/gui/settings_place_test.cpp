/*
 * Checks, outside Windows, where AppBase::SetRegistryKey leaves QSettings: in a folder named after
 * the application, and a settings file found under the key's folder is moved there once. SetUp
 * sets the application name and removes both folders, so each test starts with no settings.
 */
#include "platform/AppBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
namespace {
// The organization name whose folder an older settings file may sit in.
const QString kKey = QStringLiteral("Local AppWizard-Generated Applications");

class SettingsPlaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("Karvello"));
        for (const QString& folder : {kKey, QStringLiteral("Karvello")})
            QDir(Config(folder)).removeRecursively();
    }

    static QString Config(const QString& relative)
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(relative);
    }

    // Writes one value through QSettings under the given organization.
    static void Write(const QString& organization, const char* value)
    {
        QSettings settings(organization, QStringLiteral("Karvello"));
        settings.setValue(QStringLiteral("ApplicationLook"), QString::fromLatin1(value));
    }
};
} // namespace

TEST_F(SettingsPlaceTest, SettingsLiveInTheApplicationsOwnFolder)
{
    AppBase app;
    app.SetRegistryKey(kKey);
    EXPECT_EQ(QSettings().fileName(), Config(QStringLiteral("Karvello/Karvello.conf")));
}

TEST_F(SettingsPlaceTest, TheFileOfEarlierVersionsMovesOnce)
{
    Write(kKey, "old");
    {
        AppBase app;
        app.SetRegistryKey(kKey);
        EXPECT_EQ(QSettings().value(QStringLiteral("ApplicationLook")).toString(), QStringLiteral("old"));
    }
    // After the move the old folder is gone.
    EXPECT_FALSE(QFileInfo::exists(Config(kKey)));

    // A file that turns up there again later does not replace today's.
    Write(kKey, "later");
    AppBase app;
    app.SetRegistryKey(kKey);
    EXPECT_EQ(QSettings().value(QStringLiteral("ApplicationLook")).toString(), QStringLiteral("old"));
    EXPECT_TRUE(QFileInfo::exists(Config(kKey + QStringLiteral("/Karvello.conf"))));
}
#endif
