#include "app/CKarvelloApp.h"

#include "app/AppIcons.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/Commands.h"
#include "doc/CKarvelloDoc.h"
#include "platform/DocTemplate.h"
#include "platform/EndRequests.h"
#include "platform/FileTypeRegistration.h"
#include "platform/RecoveryStore.h"
#include "platform/Seams.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// How many lines (problems with files handed over, libraries to restore) one message
// lists, and how much of a library's name: the box and its buttons stay on the screen.
constexpr int kMostLinesListed = 10;
constexpr int kLongestNameListed = 300;
// The longest a start waits for its window's first paint before it listens for later starts.
constexpr int kListenLatestMs = 1000;

// The command line's library file: the first argument that is not a switch.
QString FileArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            return QFileInfo(argument).absoluteFilePath();
    }
    return QString();
}

// The setting "AutoSaveSeconds"; the default where it is missing, unreadable or below 1.
int AutoSaveSeconds()
{
    bool ok = false;
    const qlonglong seconds = QSettings().value(QStringLiteral("AutoSaveSeconds")).toLongLong(&ok);
    if (!ok || seconds < 1)
        return CKarvelloApp::kAutoSaveSeconds;
    return int(std::min<qlonglong>(seconds, INT_MAX / 1000));
}

// The first of `lines`, `separator` between them, then how many more there are.
QString ListedLines(const QStringList& lines, const QString& separator = QStringLiteral("\n"))
{
    QStringList listed = lines.mid(0, kMostLinesListed);
    if (lines.size() > kMostLinesListed)
        //: Ends a list of names or messages cut short.
        listed.append(QCoreApplication::translate("CKarvelloApp", "and %n more", nullptr,
                                                  int(lines.size()) - kMostLinesListed));
    return listed.join(separator);
}

} // namespace

// The icons live in a static library, which the linker would otherwise leave out.
static void InitResources()
{
    Q_INIT_RESOURCE(karvello);
}

CKarvelloApp::CKarvelloApp(KarvelloAppPlaces places) : m_places(std::move(places))
{
    InitResources();
    QCoreApplication::setApplicationName(QStringLiteral("Karvello"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KARVELLO_VERSION));
    connect(&m_autoSave, &QTimer::timeout, this, &CKarvelloApp::AutoSave);
}

CKarvelloApp::~CKarvelloApp()
{
    // Without ExitInstance the automatic copies stay for the next start, as after
    // a crash.
    m_recovery.reset();
    if (m_pMainFrame) {
        CloseAllDocuments();
        m_pMainFrame.reset();
    }
    m_pMainWnd = nullptr;
}

bool CKarvelloApp::InitInstance(const QStringList& arguments)
{
    const QString file = FileArgument(arguments);

    // The shell's "open" of a running Karvello: a second start hands its file to
    // the first and ends.
    m_instance = std::make_unique<SingleInstance>(
        m_places.instanceName.isEmpty() ? SingleInstance::DefaultName() : m_places.instanceName);
    if (m_instance->HandOff(file.isEmpty() ? QStringList() : QStringList{file})) {
        m_bHandedOff = true;
        return false;
    }
    // The file is read on a thread of its own while the window is being built.
    if (!file.isEmpty())
        m_readAhead = std::make_unique<LibraryReadAhead>(file);

    // Common controls, OLE, the control container and taskbar thumbnails are
    // Windows services that Qt needs no setting up for.
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(kRecentFileCount);
    m_autoSave.setInterval(AutoSaveSeconds() * 1000);
    // Context menus, keyboard and tooltips need no managers of their own in Qt.

    DocTemplate::Strings strings;
    strings.docName = QStringLiteral("Karvello");
    //: The file dialogs' filter; the pattern stays as it is.
    strings.filterName = tr("Karvello files (*.kvl)");
    strings.filterExt = QStringLiteral(".kvl");
    m_recovery = std::make_unique<RecoveryStore>(m_places.recoveryFolder.isEmpty()
                                                     ? RecoveryStore::DefaultFolder()
                                                     : m_places.recoveryFolder);
    AddDocTemplate(std::make_unique<DocTemplate>(
        strings,
        [this]() -> Document* {
            auto* document = new CKarvelloDoc;
            connect(document, &CKarvelloDoc::readAgain, this, &AppBase::Tell);
            if (m_readAhead)
                document->SetReadAhead(std::move(m_readAhead));
            const auto key = quintptr(document);
            connect(document, &Document::modifiedChanged, this, [this, key](bool modified) {
                if (!modified && m_recovery)
                    m_recovery->Forget(key);
            });
            connect(document, &QObject::destroyed, this, [this, key] {
                if (m_recovery)
                    m_recovery->Forget(key);
            });
            return document;
        },
        [](Document* document) -> ChildFrameBase* { return new CChildFrame(document); }));

    m_pMainFrame = std::make_unique<CMainFrame>();
    m_pMainWnd = m_pMainFrame.get();
    GetDocTemplate()->SetMainFrame(m_pMainFrame.get());
    if (!m_pMainFrame->OnCreate())
        return false;
    m_pMainFrame->setWindowIcon(AppIcon(QLatin1String("karvello")));
    QSettings settings;
    if (!m_pMainFrame->restoreGeometry(settings.value(QStringLiteral("Workspace/Geometry")).toByteArray()))
        m_pMainFrame->resize(900, 600);
    m_pMainFrame->RestoreBars(settings.value(QStringLiteral("Workspace/State")).toByteArray());

    connect(m_instance.get(), &SingleInstance::FilesReceived, this, &CKarvelloApp::OnFilesReceived);
    // An installation registered the type itself, and drops what a build tree run
    // before registered for the user, which would hide it; a build tree or a copied
    // program registers the type for the user, naming where it runs from.
    const QString program = QCoreApplication::applicationFilePath();
    if (m_places.registerFileType) {
        if (InstalledWithFileType(program))
            RemoveStaleFileType(program);
        else
            RegisterFileType(program);
    }

    const QList<RecoveredFile> left = m_recovery->BeginSession();
    if (file.isEmpty())
        OnFileNew();
    else if (!OpenDocumentFile(file))
        return false;

    m_endRequests = std::make_unique<EndRequests>();
    connect(m_endRequests.get(), &EndRequests::requested, this, &CKarvelloApp::EndAtOnce);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &CKarvelloApp::CommitData);

    m_pMainFrame->show();
    ListenAfterFirstPaint();
    if (!left.isEmpty())
        OfferRecovery(left);
    m_autoSave.start();
    return true;
}

int CKarvelloApp::ExitInstance()
{
    m_autoSave.stop();
    if (m_recovery && m_pMainFrame)
        m_recovery->EndSession();
    return 0;
}

CKarvelloApp* TheApp()
{
    return qobject_cast<CKarvelloApp*>(AppBase::Current());
}

CMainFrame* CKarvelloApp::GetMainFrame() const
{
    return m_pMainFrame.get();
}

void CKarvelloApp::AutoSave()
{
    if (!GetDocTemplate() || !m_recovery)
        return;
    for (Document* document : GetDocTemplate()->GetDocuments()) {
        if (!document->IsModified())
            continue;
        const QString path = m_recovery->PathFor(quintptr(document), document->GetPathName(),
                                                 document->GetTitle());
        // An unusable recovery folder gives no path, and the writer refuses that.
        if (static_cast<CKarvelloDoc*>(document)->WriteCopy(path))
            RecoveryStore::Protect(path);
        else
            ReportAutoSaveFailure();
    }
}

void CKarvelloApp::CommitData()
{
    if (m_pMainFrame)
        m_pMainFrame->SaveSettings();
    AutoSave();
}

void CKarvelloApp::EndAtOnce()
{
    CommitData();
    // Nothing runs after this: a question open now would otherwise go on with an
    // answer nobody gave. What is left behind is what a crash leaves, and the next
    // start offers the copies.
    std::_Exit(0);
}

void CKarvelloApp::ReportAutoSaveFailure()
{
    if (m_bAutoSaveFailureReported || !m_pMainFrame)
        return;
    m_bAutoSaveFailureReported = true;
    m_pMainFrame->statusBar()->showMessage(
        tr("Automatic saving failed: no recovery copy could be written to %1.")
            .arg(QDir::toNativeSeparators(m_recovery->Folder())));
}

void CKarvelloApp::OfferRecovery(const QList<RecoveredFile>& left)
{
    QStringList names;
    for (const RecoveredFile& file : left) {
        const QString name = file.originalPath.isEmpty() ? file.title : file.originalPath;
        names.append(name.size() <= kLongestNameListed
                         ? name
                         : name.left(kLongestNameListed / 2) + QStringLiteral("...") + name.right(kLongestNameListed / 2));
    }
    const bool restore = AppMessageBox(tr("Karvello did not close properly last time. Restore the "
                                          "libraries it saved automatically?\n\n%1")
                                           .arg(ListedLines(names)),
                                       MsgKind::YesNo)
        == MsgAnswer::Yes;
    for (const RecoveredFile& file : left) {
        if (restore) {
            DocOutcome outcome;
            if (Document* document = GetDocTemplate()->OpenDocumentFile(file.recoveryPath, outcome, false)) {
                if (file.originalPath.isEmpty()) {
                    document->ClearPathName();
                    document->SetTitle(file.title);
                } else {
                    document->SetPathName(file.originalPath, false);
                }
                document->SetModifiedFlag(true);
            }
            Tell(outcome);
        }
        m_recovery->Discard(file);
    }
}

void CKarvelloApp::ListenAfterFirstPaint()
{
    // Later starts are taken from once the window is up (a second start that comes
    // sooner waits for that): loading the connection to them is not part of the start
    // the user waits for. A window that is not painted soon does not hold it back.
    m_pMainFrame->installEventFilter(this);
    QTimer::singleShot(kListenLatestMs, m_instance.get(), &SingleInstance::Listen);
}

bool CKarvelloApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pMainFrame.get() && event->type() == QEvent::Paint) {
        m_pMainFrame->removeEventFilter(this);
        // Queued: after the rest of the window's first paint. A window closed by then
        // means the program is ending: a later start takes over once it has ended, so
        // loading the connection would only make the ending slower.
        QMetaObject::invokeMethod(
            m_instance.get(),
            [this] {
                if (m_pMainFrame && m_pMainFrame->isVisible())
                    m_instance->Listen();
            },
            Qt::QueuedConnection);
    }
    return AppBase::eventFilter(watched, event);
}

void CKarvelloApp::OnFilesReceived(const QStringList& paths)
{
    // A later start may hand over any number of files: one is told about as a first
    // start tells it, many in one message, not one box after another.
    int failed = 0;
    QStringList reports;  // what was said of each file that failed or was read with a message
    for (const QString& path : paths) {
        DocOutcome outcome;
        const bool opened = OpenDocumentFile(path, outcome) != nullptr;
        failed += opened ? 0 : 1;
        QString report = outcome.message;
        if (report.isEmpty() && !opened)
            report = tr("Cannot open %1.").arg(QDir::toNativeSeparators(path));
        if (!report.isEmpty())
            reports.append(report);
    }
    if (!reports.isEmpty()) {
        const QString listed = ListedLines(reports, QStringLiteral("\n\n"));
        //: %n files of the %1 that a later start of the program handed over; %2 lists what was said of each.
        AppMessageBox(failed && paths.size() > 1
                          ? tr("%n of the %1 files handed over could not be opened.\n\n%2", nullptr, failed)
                                .arg(QString::number(paths.size()), listed)
                          : listed,
                      MsgKind::Warning);
    }
    if (m_pMainFrame) {
        m_pMainFrame->setWindowState(m_pMainFrame->windowState() & ~Qt::WindowMinimized);
        m_pMainFrame->show();
        m_pMainFrame->raise();
        m_pMainFrame->activateWindow();
    }
}

void CKarvelloApp::OnAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    CurrentSeams().RunModal(&dialog);
}
