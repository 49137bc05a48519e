/*
 * Checks where a library's entries point. File entries are checked on a worker thread, and web
 * addresses through a LinkChecker loaded for the run. Entries that need no look are settled at
 * once. Start gathers everything into m_files, m_links and m_urlLinks and counts it into m_total.
 * Each answered item then goes through Advance, which emits progressed and, at the total,
 * finished(false), while problems come out in batches through found. m_run numbers each run so
 * that portions queued by an older worker are dropped. Stop joins the worker before m_files may
 * change.
 */
#include "views/LocationCheckRun.h"

#include "model/EntryLocation.h"
#include "model/Library.h"

#include <QThread>

#include <filesystem>
#include <unordered_map>

namespace {

// The file checks report back in portions, so the window keeps up.
constexpr int kFilesPerPortion = 500;

QString ToQString(const kvl::Text& text)
{
    return QString::fromStdU16String(text);
}

// What the link checker requests; the text for the others names them.
const kvl::CheckedSchemes kRequested{"http", "https"};

} // namespace

LocationCheckRun::LocationCheckRun(QObject* parent) : QObject(parent) {}

LocationCheckRun::~LocationCheckRun()
{
    // Stop joins any worker before the members it reads are destroyed, and emits nothing.
    Stop();
}

void LocationCheckRun::Start(kvl::Library& library, kvl::Category* category,
                             bool links, const LinkCheckLimits& limits)
{
    // Cancel reports finished(true) for a run still going. Stop then ends the worker and checker
    // in any case and bumps m_run.
    Cancel();
    Stop();
    // The worker carries this number, and OnFilesChecked drops any portion whose number no longer
    // matches m_run.
    const int run = m_run;
    m_categories.clear();
    m_files.clear();
    m_links.clear();
    m_urlLinks.clear();
    QList<LocationFinding> settled;  // what is known without looking
    std::vector<std::string> urls;
    std::unordered_map<std::string, std::size_t> urlIndex;
    std::vector<kvl::Category*> checked;
    if (category) {
        checked.push_back(category);
    } else {
        for (kvl::Category* c = library.categories.head; c; c = c->next)
            checked.push_back(c);
    }
    std::size_t count = 0;
    for (const kvl::Category* c : checked)
        count += c->entries.Count();
    m_files.reserve(count);
    for (kvl::Category* c : checked) {
        m_categories.emplace_back(ToQString(c->name), c);
        const auto categoryIndex = static_cast<std::uint32_t>(m_categories.size() - 1);
        for (kvl::FileEntry* entry = c->entries.head; entry; entry = entry->next) {
            if (!entry->isUrl) {
                // The path is stored in UTF-8 together with the byte length of the location. The
                // worker cuts the location and name back out of the path without reading the
                // entry's texts.
                m_files.push_back({kvl::EntryFilePath(*entry).u8string(),
                                   static_cast<std::uint32_t>(kvl::TextToUtf8(entry->location).size()),
                                   categoryIndex, entry});
                continue;
            }
            // With links off, web entries are neither checked nor counted.
            if (!links)
                continue;
            LocationFinding link;
            link.category = m_categories.back().first;
            link.inCategory = c;
            link.entry = entry;
            link.name = ToQString(entry->name);
            link.location = ToQString(entry->location);
            link.isUrl = true;
            const kvl::LinkAddress address = kvl::EntryLinkAddress(entry->location);
            link.where = QString::fromStdString(address.url);
            // These cases are known at once and go into settled. notChecked marks only a real
            // address whose scheme is not requested.
            if (address.url.empty() || !kRequested.Has(address.scheme)) {
                link.notChecked = !address.url.empty();
                link.found = address.url.empty()
                    ? tr("no address")
                    //: Said of a hyperlink of another kind (mailto:, ftp:, ...).
                    : tr("not checked: only http and https addresses are checked");
                settled.append(link);
                continue;
            }
            // Each distinct address is checked once. urlIndex gives its place in urls, and
            // m_urlLinks at that place lists every m_links index using it. Two entries with the
            // same address give one url with a list of two.
            const auto [known, added] = urlIndex.emplace(address.url, urls.size());
            if (added) {
                urls.push_back(address.url);
                m_urlLinks.emplace_back();
            }
            m_urlLinks[known->second].push_back(m_links.size());
            m_links.push_back(std::move(link));
        }
    }
    m_running = true;
    m_done = 0;
    // Every file, link and settled entry counts one toward the total.
    m_total = static_cast<int>(m_files.size() + m_links.size() + settled.size());
    emit progressed(0, m_total);
    if (!settled.isEmpty())
        emit found(settled);
    // If nothing else was gathered, this reaches the total and emits finished(false); with nothing
    // at all, it is 0 of 0.
    Advance(static_cast<int>(settled.size()));

    if (!urls.empty()) {
        m_checker = LinkChecker::Load();
        if (m_checker) {
            m_checker->Check(urls, limits, [this](std::size_t url, const kvl::LinkOutcome& outcome) {
                OnLinkAnswered(url, outcome);
            });
        } else {
            // Without a checker, each address is answered at once as a failure. Each of its
            // entries is reported and the count still reaches the total.
            for (std::size_t url = 0; url < urls.size(); ++url)
                OnLinkAnswered(url,
                               {kvl::LinkFailure::Other, 0,
                                tr("the module for web addresses is missing").toStdString()});
        }
    }
    if (!m_files.empty()) {
        // Reset after Stop set it; the worker reads it between files.
        m_cancel = false;
        // The worker tags its portions with run, the number taken before any later Start can
        // change m_run.
        m_thread = QThread::create([this, run] { CheckFiles(run); });
        m_thread->start();
    }
}

void LocationCheckRun::CheckFiles(int run)
{
    // On the worker thread: m_files stays as it is until the thread has ended.
    QList<LocationFinding> findings;
    int count = 0;
    for (const FileItem& item : m_files) {
        // A cancelled worker returns without posting its unsent portion.
        if (m_cancel.load(std::memory_order_relaxed))
            return;
        kvl::FileFinding file = kvl::CheckFilePath(std::filesystem::u8path(item.path));
        if (file.problem != kvl::FileProblem::None) {
            LocationFinding finding;
            finding.category = m_categories[item.category].first;
            finding.inCategory = m_categories[item.category].second;
            finding.entry = item.entry;
            // The texts come back from the path: the location, one separator, the name.
            finding.location = QString::fromUtf8(item.path.data(), item.locationSize);
            finding.name = QString::fromUtf8(item.path.data() + item.locationSize + 1,
                                             qsizetype(item.path.size() - item.locationSize - 1));
            finding.where = QString::fromStdString(item.path);
            finding.found = FileText(file);
            finding.missingFile = file.problem == kvl::FileProblem::Missing;
            findings.append(std::move(finding));
        }
        // Every 500 files, a queued call carries a copy of the findings and the count to this
        // object's thread before the list is cleared.
        if (++count == kFilesPerPortion) {
            QMetaObject::invokeMethod(this, [this, run, findings, count] {
                OnFilesChecked(run, findings, count);
            }, Qt::QueuedConnection);
            findings.clear();
            count = 0;
        }
    }
    // The last portion is posted even when empty, with whatever count remains, possibly 0.
    QMetaObject::invokeMethod(this, [this, run, findings, count] {
        OnFilesChecked(run, findings, count);
    }, Qt::QueuedConnection);
}

void LocationCheckRun::OnFilesChecked(int run, const QList<LocationFinding>& findings, int count)
{
    // Portions of a stopped run, or arriving after the run has ended, are ignored.
    if (run != m_run || !m_running)
        return;
    if (!findings.isEmpty())
        emit found(findings);
    Advance(count);
}

void LocationCheckRun::OnLinkAnswered(std::size_t url, const kvl::LinkOutcome& outcome)
{
    // url indexes m_urlLinks in the order in which urls were handed to Check.
    const std::vector<std::size_t>& links = m_urlLinks[url];
    // A good answer reports nothing but still advances by every entry sharing the address.
    if (outcome.failure != kvl::LinkFailure::None) {
        QList<LocationFinding> findings;
        for (std::size_t link : links) {
            // Each finding is a copy of the link prepared in Start, with only the outcome's text
            // added.
            LocationFinding finding = m_links[link];
            finding.found = LinkText(outcome);
            findings.append(std::move(finding));
        }
        emit found(findings);
    }
    Advance(static_cast<int>(links.size()));
}

QString LocationCheckRun::FileText(const kvl::FileFinding& file)
{
    if (file.problem == kvl::FileProblem::Missing)
        return tr("no such file");
    //: %1 is the system's reason why the file cannot be looked at.
    return tr("cannot be checked: %1").arg(QString::fromStdString(file.systemError));
}

QString LocationCheckRun::LinkText(const kvl::LinkOutcome& outcome)
{
    QString text;
    switch (outcome.failure) {
    case kvl::LinkFailure::BadAddress:
        text = tr("not a valid address");
        break;
    case kvl::LinkFailure::NoSuchHost:
        text = tr("no such host");
        break;
    case kvl::LinkFailure::ConnectionRefused:
        text = tr("connection refused");
        break;
    case kvl::LinkFailure::CannotConnect:
        text = tr("cannot connect");
        break;
    case kvl::LinkFailure::Tls:
        text = tr("TLS failure");
        break;
    case kvl::LinkFailure::Timeout:
        text = tr("timed out");
        break;
    case kvl::LinkFailure::HttpStatus:
        // For example, status 404 reads "HTTP status 404".
        text = tr("HTTP status %1").arg(outcome.status);
        break;
    case kvl::LinkFailure::None:
    case kvl::LinkFailure::Other:
        text = tr("failed");
        break;
    }
    // For example, a timeout with message m reads "timed out (m)".
    if (outcome.message.empty())
        return text;
    //: %1 says why an address did not answer, %2 is the network's own account of it.
    return tr("%1 (%2)").arg(text, QString::fromStdString(outcome.message));
}

void LocationCheckRun::Advance(int count)
{
    if (!m_running)
        return;
    m_done += count;
    emit progressed(m_done, m_total);
    // finished(false) is emitted once: m_running is cleared first, and later calls return at the
    // top.
    if (m_done < m_total)
        return;
    m_running = false;
    emit finished(false);
}

void LocationCheckRun::Cancel()
{
    // A run that has ended, or never started, emits nothing.
    if (!m_running)
        return;
    Stop();
    m_running = false;
    emit finished(true);
}

void LocationCheckRun::Stop()
{
    // Bumping m_run makes every portion still queued by the old worker stale.
    ++m_run;
    m_cancel = true;
    if (m_thread) {
        // Waits for the worker, which stops at the next file after seeing m_cancel, before the
        // thread object is deleted.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_checker.reset();
}
