#pragma once
// One check of where a library's entries point: file entries whose files do not
// exist (looked at off the GUI thread), hyperlinks that do not answer (through
// LinkChecker, loaded for the first check of hyperlinks). The run copies what it
// checks, so the library may change or go while it runs.
#include "platform/LinkChecker.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QThread;

namespace kvl {
struct Category;
struct FileEntry;
struct FileFinding;
struct Library;
}

struct LocationFinding {
    // The entry, as it was when it was checked.
    QString category;
    QString name;
    QString location;
    bool isUrl = false;
    QString where;  // the file's path, or the address requested
    QString found;  // what was found, for people
    bool missingFile = false;  // a file that is not there: it may have moved
    bool notChecked = false;   // an address of a kind that is not requested
    // The records checked: whoever keeps the finding lets go of them when the
    // library announces that they leave.
    kvl::Category* inCategory = nullptr;
    kvl::FileEntry* entry = nullptr;
};

class LocationCheckRun : public QObject {
    Q_OBJECT
public:
    explicit LocationCheckRun(QObject* parent = nullptr);
    ~LocationCheckRun() override;

    // Checks the entries of `category`, or of the whole library when it is null;
    // hyperlinks only with `links`. A run still going is cancelled first.
    void Start(kvl::Library& library, kvl::Category* category, bool links,
               const LinkCheckLimits& limits);
    // Stops the run: no more findings; finished(true) follows at once.
    void Cancel();
    bool IsRunning() const { return m_running; }
    int Done() const { return m_done; }
    int Total() const { return m_total; }

    // What was found at a file entry's path that is not there, for people.
    static QString FileText(const kvl::FileFinding& file);

signals:
    void found(const QList<LocationFinding>& findings);
    void progressed(int done, int total);
    void finished(bool cancelled);

private:
    // A file entry, kept small for libraries of many entries: its path (UTF-8, from
    // EntryFilePath) holds its location and its name.
    struct FileItem {
        std::string path;
        std::uint32_t locationSize;  // bytes of the location at the path's front
        std::uint32_t category;      // in m_categories
        kvl::FileEntry* entry;
    };

    void CheckFiles(int run);
    void OnFilesChecked(int run, const QList<LocationFinding>& findings, int count);
    void OnLinkAnswered(std::size_t url, const kvl::LinkOutcome& outcome);
    void Advance(int count);
    static QString LinkText(const kvl::LinkOutcome& outcome);
    void Stop();

    std::vector<std::pair<QString, kvl::Category*>> m_categories;
    std::vector<FileItem> m_files;
    std::vector<LocationFinding> m_links;    // one per hyperlink requested
    std::vector<std::vector<std::size_t>> m_urlLinks;  // m_links by URL requested
    std::unique_ptr<LinkChecker> m_checker;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    int m_run = 0;  // findings of an earlier run are dropped
    bool m_running = false;
    int m_done = 0;
    int m_total = 0;
};
