// What the program reads at start from files and settings that anyone may have put in
// its way is bounded: no FIFO stops it, no huge value takes its time or memory, and
// no number of sessions left behind uses up its files or its screen.
#include "ProgramFixture.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/CommandToolBar.h"
#include "platform/ActionManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUuid>

#include <atomic>
#include <ostream>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the FIFOs for writing when a start still waits on one after a while: the start
// goes on (it reads an empty file), and the case fails instead of hanging.
class FifoRescue {
public:
    explicit FifoRescue(QStringList fifos)
        : m_thread([this, fifos] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
              while (!m_done) {
                  if (std::chrono::steady_clock::now() >= until) {
                      for (const QString& fifo : fifos) {
                          const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                          if (fd >= 0) {
                              m_rescued = true;
                              ::close(fd);
                          }
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {
    }
    // True when the start had to be freed from a FIFO.
    bool Finish()
    {
        m_done = true;
        m_thread.join();
        return m_rescued;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

struct BoundedCase {
    const char* name;
    // Lays out what the start finds; gives the FIFOs laid out.
    QStringList (*prepare)(const QString& folder, const QString& recoveryFolder);
    void (*check)(CMainFrame* frame, const RecordingSeams& seams);
};

// Failures name their case.
void PrintTo(const BoundedCase& c, std::ostream* out)
{
    *out << c.name;
}

QString MakeFifo(const QString& path)
{
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A session of a program that crashed: its folder, holding copy `n`.kvl.
QString LeftSession(const QString& recoveryFolder, int n)
{
    const QString session = QDir(recoveryFolder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QDir().mkpath(session);
    WriteFile(QDir(session).filePath(QString::number(n, 16) + ".kvl"), "copy");
    return QDir(session).filePath(QString::number(n, 16));
}

QByteArray Record(int n)
{
    return QJsonDocument(QJsonObject{{"originalPath", QStringLiteral("/libs/library %1.kvl").arg(n)},
                                     {"title", QStringLiteral("library %1").arg(n)}})
        .toJson();
}

void NoQuestion(CMainFrame* frame, const RecordingSeams& seams)
{
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.value(0).text.left(200).toStdString();
}

QString RecentFileItem(CMainFrame* frame)
{
    return frame->GetActions()->action("File.RecentFile1")->text();
}

void SetValue(const QString& key, const QVariant& value)
{
    QSettings().setValue(key, value);
}

rlimit g_files;  // the limit on open files before a case lowered it

const BoundedCase kCases[] = {
    {"UserImagesIsAFifo",
     [](const QString& folder, const QString&) { return QStringList{MakeFifo(folder + "/UserImages.bmp")}; },
     NoQuestion},
    {"RecoveryRecordIsAFifo",
     [](const QString&, const QString& recovery) {
         return QStringList{MakeFifo(LeftSession(recovery, 1) + ".json")};
     },
     NoQuestion},
    {"RecoveryRecordOf1GB",
     [](const QString&, const QString& recovery) {
         QFile record(LeftSession(recovery, 1) + ".json");
         EXPECT_TRUE(record.open(QIODevice::WriteOnly) && record.write(Record(1)) > 0 && record.resize(qint64(1) << 30));
         return QStringList();
     },
     NoQuestion},
    {"ToolbarOf32000Buttons",
     [](const QString&, const QString&) {
         QJsonArray buttons;
         for (int i = 0; i < 32000; ++i)
             buttons.append(QJsonObject{{"id", "File.New"}});
         const QJsonObject bar{{"key", "Standard"}, {"buttons", buttons}};
         SetValue("Workspace/ToolBars", QString::fromUtf8(QJsonDocument(QJsonObject{
             {"toolbars", QJsonArray{bar}}}).toJson(QJsonDocument::Compact)));
         return QStringList();
     },
     [](CMainFrame* frame, const RecordingSeams&) {
         EXPECT_EQ(frame->GetBars()->StandardToolBar()->Buttons().size(), 256);
     }},
    {"RecentFileOf10MB",
     [](const QString&, const QString&) {
         SetValue("Recent File List/File1", QString(10 * 1024 * 1024, u'a').prepend(u'/'));
         return QStringList();
     },
     [](CMainFrame* frame, const RecordingSeams&) { EXPECT_LT(RecentFileItem(frame).size(), 64); }},
    {"RecentFileWithALongNameInTheRootFolder",
     [](const QString&, const QString&) {
         SetValue("Recent File List/File1", QString(1000, u'a').prepend(u'/').append(".kvl"));
         return QStringList();
     },
     [](CMainFrame* frame, const RecordingSeams&) {
         const QString item = RecentFileItem(frame);
         EXPECT_LT(item.size(), 64);
         EXPECT_TRUE(item.startsWith("&1 aaa")) << item.toStdString();
         EXPECT_TRUE(item.endsWith("aaa.kvl")) << item.toStdString();
     }},
    {"ThousandsOfSessionsLeftWithFewFiles",
     [](const QString&, const QString& recovery) {
         for (int n = 1; n <= 1100; ++n)
             WriteFile(LeftSession(recovery, n) + ".json", Record(n));
         // Room for what a start opens, not for a lock per session.
         const int open = int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
         getrlimit(RLIMIT_NOFILE, &g_files);
         rlimit lowered = g_files;
         lowered.rlim_cur = rlim_t(open + 300);
         setrlimit(RLIMIT_NOFILE, &lowered);
         return QStringList();
     },
     [](CMainFrame* frame, const RecordingSeams& seams) {
         setrlimit(RLIMIT_NOFILE, &g_files);
         EXPECT_TRUE(frame->isVisible());
         ASSERT_EQ(seams.messages.size(), 1);
         const QStringList lines = seams.messages[0].text.split('\n');
         ASSERT_EQ(lines.size(), 2 + 10 + 1);
         EXPECT_TRUE(lines[2].startsWith("/libs/library ")) << lines[2].toStdString();
         EXPECT_EQ(lines.last(), "and 1090 more");
     }},
};

class BoundedInputTest : public ProgramTest, public testing::WithParamInterface<BoundedCase> {
};

} // namespace

TEST_P(BoundedInputTest, StartStaysBounded)
{
    const QString folder = TempPath("work");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(recoveryFolder));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    // Settings are where the program reads them.
    QCoreApplication::setOrganizationName("Karvello");
    FifoRescue rescue(GetParam().prepare(folder, recoveryFolder));
    const bool started = Start();
    EXPECT_FALSE(rescue.Finish()) << "the start waited on a FIFO";
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    GetParam().check(MainFrame(), seams);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundedInputTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BoundedCase>& info) { return info.param.name; });
