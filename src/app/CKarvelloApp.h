#pragma once
// The application: start-up, the command line, one running instance per user,
// automatic saving with recovery after a crash, and the About box.
#include "platform/AppBase.h"
#include "platform/CommandIds.h"

#include <QList>
#include <QStringList>
#include <QTimer>

#include <memory>

class CMainFrame;
class EndRequests;
class LibraryReadAhead;
class RecoveryStore;
class SingleInstance;
struct RecoveredFile;

// Where the application keeps what lives beyond one run, apart from its settings.
struct KarvelloAppPlaces {
    QString instanceName;    // the running instance's name; empty: the user's default
    QString recoveryFolder;  // automatic saves; empty: the default folder
    bool registerFileType = true;
};

class CKarvelloApp;
// The application object of the process, or null.
CKarvelloApp* TheApp();

class CKarvelloApp : public AppBase {
    Q_OBJECT
public:
    explicit CKarvelloApp(KarvelloAppPlaces places = KarvelloAppPlaces());
    ~CKarvelloApp() override;

    // Seconds between automatic saves, unless the setting "AutoSaveSeconds" says otherwise.
    static constexpr int kAutoSaveSeconds = 300;

    // False ends the program: the main window could not be made, the command
    // line's file failed to open, or another instance took the files over.
    bool InitInstance(const QStringList& arguments);
    int ExitInstance();
    bool HandedOff() const { return m_bHandedOff; }

    CMainFrame* GetMainFrame() const;
    // The look in use: a look's command id, or the stored value when it names none.
    int m_nApplicationLook = ID_VIEW_APPLOOK_OFF_2007_BLUE;
    // Writes a copy of every modified library for recovery after a crash.
    void AutoSave();
    int AutoSaveIntervalMs() const { return m_autoSave.interval(); }
    void OnAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps what an end from outside would lose: the settings, and a copy of each
    // modified library for the next start.
    void CommitData();
    // Told to end from outside (SIGTERM, SIGHUP): commits the data and ends at once.
    void EndAtOnce();
    void ListenAfterFirstPaint();
    void OfferRecovery(const QList<RecoveredFile>& left);
    void OnFilesReceived(const QStringList& paths);
    void ReportAutoSaveFailure();

    KarvelloAppPlaces m_places;
    std::unique_ptr<LibraryReadAhead> m_readAhead;  // the command line's file, until its document takes it
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<RecoveryStore> m_recovery;
    std::unique_ptr<EndRequests> m_endRequests;
    QTimer m_autoSave;
    bool m_bHandedOff = false;
    bool m_bAutoSaveFailureReported = false;  // once a session is enough
};
