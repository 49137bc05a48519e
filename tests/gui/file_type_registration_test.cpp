/*
 * Checks, on non-Windows systems only, how the program registers its document type with the
 * desktop. RegisterFileType writes a MIME package, a desktop entry and two icons under a data
 * home. InstalledWithFileType tells an installed program from a build, and RemoveStaleFileType
 * removes what another program path registered. The fixture places the data home and system data
 * folders inside a temporary directory, so every test starts from empty folders. Tests plant
 * conflicting or earlier files with Put and read the results through Home and Read.
 */
#include "platform/FileTypeRegistration.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
namespace {
class FileTypeRegistrationTest : public testing::Test {
protected:
    FileTypeRegistrationTest()
    {
        // The user's data home and the system data folders both lie inside the temporary
        // directory, so the only conflicts are those a test writes with Put.
        m_options.dataHome = m_dir.filePath(QStringLiteral("home"));
        m_options.systemDataDirs = {m_dir.filePath(QStringLiteral("system"))};
        m_options.updateDatabases = false;
        // The installation's entry and type, which live in the application's resources.
        m_options.desktopEntry = QStringLiteral(KARVELLO_PACKAGING_DIR "/karvello.desktop");
        m_options.mimePackage = QStringLiteral(KARVELLO_PACKAGING_DIR "/karvello.xml");
        // Icons of our own, so the test does not depend on the application's resources.
        m_options.appIcon = Put(QStringLiteral("app.svg"), "<svg/>");
        m_options.documentIcon = Put(QStringLiteral("doc.svg"), "<svg/>");
    }

    // Writes content under the temporary directory, creating missing parent folders, and returns
    // the full path so a test can point an option at it or remove it later. Open and write results
    // are not checked.
    QString Put(const QString& relative, const QByteArray& content)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    QString Home(const char* relative) const
    {
        return QDir(m_options.dataHome).filePath(QString::fromLatin1(relative));
    }

    // Returns an empty string when the file cannot be opened, so checks on a file that was never
    // written read as empty.
    QString Read(const char* relative) const
    {
        QFile file(Home(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The four files a successful registration leaves, relative to the data home. Tests expect all
    // of them to appear together or none at all.
    static constexpr const char* kWritten[] = {
        "mime/packages/karvello.xml",
        "applications/karvello.desktop",
        "icons/hicolor/scalable/apps/karvello.svg",
        "icons/hicolor/scalable/mimetypes/application-x-karvello.svg",
    };

    QTemporaryDir m_dir;
    FileTypeRegistrationOptions m_options;
};
} // namespace

TEST_F(FileTypeRegistrationTest, WritesTheTypeTheEntryAndTheIcons)
{
    // The path holds a space, which must survive inside a quoted Exec line.
    ASSERT_TRUE(RegisterFileType(QStringLiteral("/opt/kar vello/karvello"), m_options));
    for (const char* file : kWritten)
        EXPECT_TRUE(QFileInfo::exists(Home(file))) << file;

    const QString package = Read("mime/packages/karvello.xml");
    EXPECT_TRUE(package.contains(QStringLiteral("<mime-type type=\"application/x-karvello\">")));
    EXPECT_TRUE(package.contains(QStringLiteral("<glob pattern=\"*.kvl\"/>")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>Karvello.Document</comment>")));
    const QStringList entry = Read("applications/karvello.desktop").split(u'\n');
    EXPECT_EQ(entry.value(0), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/kar vello/karvello\" %F")));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-karvello;")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Icon=karvello")));
    // Exactly one Exec line means the installation's own Exec is replaced, not left beside the new
    // one.
    EXPECT_EQ(entry.filter(QStringLiteral("Exec=")).size(), 1);
}

TEST_F(FileTypeRegistrationTest, AnEntryWithoutACommandIsNotRegistered)
{
    // A desktop entry with no Exec line makes registration fail with none of the four files
    // written.
    m_options.desktopEntry = Put(QStringLiteral("broken.desktop"), "[Desktop Entry]\nName=Karvello\n");
    EXPECT_FALSE(RegisterFileType(QStringLiteral("/usr/bin/karvello"), m_options));
    for (const char* file : kWritten)
        EXPECT_FALSE(QFileInfo::exists(Home(file))) << file;
}

TEST_F(FileTypeRegistrationTest, AnInstallationIsToldByItsDesktopEntry)
{
    // The program sits in the prefix's bin folder. It counts as installed only once a desktop
    // entry exists under applications in the prefix's data folder.
    const QString program = m_dir.filePath(QStringLiteral("prefix/" KARVELLO_INSTALL_BINDIR "/karvello"));
    Put(QStringLiteral("prefix/" KARVELLO_INSTALL_BINDIR "/karvello"), "");
    EXPECT_FALSE(InstalledWithFileType(program));
    Put(QStringLiteral("prefix/" KARVELLO_INSTALL_DATADIR "/applications/karvello.desktop"), "");
    EXPECT_TRUE(InstalledWithFileType(program));
    // A build tree's program has no data folder beside it.
    EXPECT_FALSE(InstalledWithFileType(m_dir.filePath(QStringLiteral("build/src/app/karvello"))));
}

TEST_F(FileTypeRegistrationTest, ExecKeepsEveryCharacterOfThePath)
{
    // Each path's Exec line as stored in the file. % is doubled, so 100% becomes 100%%. $ and each
    // backtick get two backslashes before them, a quote gets two, and one backslash becomes four.
    // A path with a line break cannot be registered at all.
    const struct {
        const char* path;
        const char* exec; // null: cannot be registered
    } cases[] = {
        {"/opt/100%/karvello", "Exec=\"/opt/100%%/karvello\" %F"},
        {"/opt/$HOME `x`/karvello", "Exec=\"/opt/\\\\$HOME \\\\`x\\\\`/karvello\" %F"},
        {"/opt/a\"b\\c/karvello", "Exec=\"/opt/a\\\\\"b\\\\\\\\c/karvello\" %F"},
        {"/opt/line\nbreak/karvello", nullptr},
    };
    // All cases share one fixture, so each successful registration overwrites the entry before its
    // Exec line is read.
    for (const auto& c : cases) {
        const bool registered = RegisterFileType(QString::fromUtf8(c.path), m_options);
        EXPECT_EQ(registered, c.exec != nullptr) << c.path;
        if (c.exec) {
            EXPECT_TRUE(Read("applications/karvello.desktop").split(u'\n').contains(QString::fromUtf8(c.exec)))
                << c.path;
        }
    }
}

TEST_F(FileTypeRegistrationTest, LeavesATypeThatAnotherProgramOwns)
{
    // Each owner claims the extension for another type, through a globs2 line in the system or
    // home MIME folder or through a home package. Pattern case and a trailing cs flag make no
    // difference.
    const struct {
        const char* file;
        const char* content;
    } owners[] = {
        {"system/mime/globs2", "# generated\n50:application/x-other:*.kvl\n"},
        {"home/mime/globs2", "50:application/x-other:*.KVL\n"},
        {"system/mime/globs2", "50:audio/x-mpegurl:*.vlc\n50:application/x-other:*.kVl:cs"},
        {"home/mime/packages/other.xml",
         "<?xml version=\"1.0\"?><mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
         "<mime-type type=\"application/x-other\"><glob pattern=\"*.kvl\"/></mime-type></mime-info>"},
    };
    for (const auto& owner : owners) {
        const QString path = Put(QString::fromLatin1(owner.file), owner.content);
        // Registration refuses and writes none of the four files while another type owns the
        // extension.
        EXPECT_FALSE(RegisterFileType(QStringLiteral("/usr/bin/karvello"), m_options)) << owner.file;
        for (const char* file : kWritten)
            EXPECT_FALSE(QFileInfo::exists(Home(file))) << owner.file << ": " << file;
        // Two cases use the same globs2 path, so each owner is removed before the next case to
        // leave one conflict at a time.
        QFile::remove(path);
    }
}

TEST_F(FileTypeRegistrationTest, OursInPlaceIsLeftAlone)
{
    ASSERT_TRUE(RegisterFileType(QStringLiteral("/usr/bin/karvello"), m_options));
    // The database built from our own package names us, not another program.
    Put(QStringLiteral("home/mime/globs2"), "50:application/x-karvello:*.kvl\n");
    // Backdating every written file shows whether the next call rewrites anything.
    const QDateTime past = QDateTime::currentDateTime().addYears(-1);
    for (const char* file : kWritten) {
        QFile written(Home(file));
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        written.setFileTime(past, QFileDevice::FileModificationTime);
    }

    // The same program path again succeeds while leaving every modification time as it was.
    EXPECT_TRUE(RegisterFileType(QStringLiteral("/usr/bin/karvello"), m_options));
    for (const char* file : kWritten)
        EXPECT_EQ(QFileInfo(Home(file)).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch()) << file;

    // Moved to another place, the entry follows the program.
    EXPECT_TRUE(RegisterFileType(QStringLiteral("/opt/karvello"), m_options));
    // A new program path rewrites the entry with the new Exec line.
    EXPECT_TRUE(Read("applications/karvello.desktop").contains(QStringLiteral("Exec=\"/opt/karvello\" %F")));
}


TEST_F(FileTypeRegistrationTest, AnInstallationRemovesWhatABuildTreeRegistered)
{
    const QString installed = QStringLiteral("/usr/bin/karvello");
    // Whatever characters the build tree's path holds, the entry is known to name it.
    for (const char* buildTree : {"/home/u/karvello/build/src/app/karvello", "/opt/100% $x \"a\\b`/karvello"}) {
        // The build tree's path is registered first, whatever characters it holds.
        ASSERT_TRUE(RegisterFileType(QString::fromUtf8(buildTree), m_options)) << buildTree;
        // Called from that same path, nothing is stale: it returns false and the entry stays.
        EXPECT_FALSE(RemoveStaleFileType(QString::fromUtf8(buildTree), m_options)) << buildTree;
        EXPECT_TRUE(QFileInfo::exists(Home("applications/karvello.desktop"))) << buildTree;

        // Called from the installed path, the build tree's files count as stale, so all four are
        // removed and it returns true.
        EXPECT_TRUE(RemoveStaleFileType(installed, m_options)) << buildTree;
        for (const char* file : kWritten)
            EXPECT_FALSE(QFileInfo::exists(Home(file))) << buildTree << ": " << file;
        // A second call finds nothing left and returns false.
        EXPECT_FALSE(RemoveStaleFileType(installed, m_options)) << buildTree;
    }
}

TEST_F(FileTypeRegistrationTest, AnInstallationRemovesOnlyOurStaleEntries)
{
    QFile installedEntry(m_options.desktopEntry);
    ASSERT_TRUE(installedEntry.open(QIODevice::ReadOnly));
    const QByteArray entry = installedEntry.readAll();
    QByteArray unmarked = entry;
    // The installation's entry with only its Exec swapped for a quoted build path is removed. The
    // same entry with Name also changed counts as edited and stays.
    unmarked.replace("Exec=karvello %F", "Exec=\"/home/u/build/karvello\" %F");
    QByteArray edited = unmarked;
    edited.replace("Name=Karvello", "Name=My libraries");
    const struct {
        const char* what;
        QByteArray entry;
        bool removed;
    } cases[] = {
        {"written before entries were marked", unmarked, true},
        {"the installation's own, copied by a menu editor", entry, false},
        {"ours, edited by hand", edited, false},
        {"another program's", "[Desktop Entry]\nType=Application\nName=Other\nExec=\"/opt/other\" %F\n", false},
    };
    const QByteArray othersPackage =
        "<?xml version=\"1.0\"?><mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
        "<mime-type type=\"application/x-karvello\"/><mime-type type=\"application/x-other\"/></mime-info>";
    for (const auto& c : cases) {
        Put(QStringLiteral("home/applications/karvello.desktop"), c.entry);
        // A package that also defines another program's type is not only ours.
        Put(QStringLiteral("home/mime/packages/karvello.xml"), othersPackage);
        // Because the package also defines another program's type, it stays in every case, even
        // when the entry is removed.
        EXPECT_EQ(RemoveStaleFileType(QStringLiteral("/usr/bin/karvello"), m_options), c.removed) << c.what;
        EXPECT_EQ(QFileInfo::exists(Home("applications/karvello.desktop")), !c.removed) << c.what;
        EXPECT_EQ(Read("mime/packages/karvello.xml").toUtf8(), othersPackage) << c.what;
    }
}
#endif
