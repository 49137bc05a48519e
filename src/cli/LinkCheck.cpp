/*
 * Checks URLs concurrently through one libcurl multi handle. Queue parses each URL's host and
 * files the URL's index under that host. StartReady takes hosts in FIFO order from those with URLs
 * waiting and none active, up to requestsAtOnce transfers at a time. Done records the outcome and
 * puts the host back at the end of the line if it still has URLs waiting. A web transfer starts as
 * HEAD and is restarted once as a GET when HeadRefused says so. At the deadline, open and waiting
 * URLs keep no outcome.
 */
#include "cli/LinkCheck.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <map>
#include <memory>

namespace kvl::cli {
namespace {

#ifdef _WIN32
// FailureOf compares this with CURLINFO_OS_ERRNO to tell a refused connection from other connect
// failures.
constexpr long kConnectionRefused = 10061;  // WSAECONNREFUSED
#else
constexpr long kConnectionRefused = ECONNREFUSED;
#endif

// Redirects stay on the web; an FTP address is checked by itself.
constexpr char kProtocols[] = "http,https,ftp";
// A redirect to any other scheme fails the transfer instead of being followed.
constexpr char kRedirectProtocols[] = "http,https";
constexpr long kMaxRedirects = 10;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

void InitCurlOnce()
{
    // As a function-local static, curl_global_init runs once even when CheckLinks is called again;
    // its result is not used.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

struct Transfer {
    std::size_t index = 0;  // of the URL checked
    std::string host;
    bool isWeb = false;     // http or https: the status decides
    bool head = true;       // HEAD first; GET when the server refuses it
    // Set by StopAtBody; it lets Done tell the write error that StopAtBody causes from a real one.
    bool bodyStarted = false;  // the GET's body began: the status is in
    std::unique_ptr<CURL, EasyDeleter> easy;
    char error[CURL_ERROR_SIZE] = {};
};

// A GET needs the status only: the transfer stops at the body's first bytes.
size_t StopAtBody(char*, size_t, size_t, void* userdata)
{
    static_cast<Transfer*>(userdata)->bodyStarted = true;
    // Returning 0 instead of the size makes libcurl abort the transfer with CURLE_WRITE_ERROR.
    return 0;
}

// The URL's host in lower case, or a message saying why it is not a URL.
bool HostOf(const std::string& url, std::string& host, std::string& scheme, std::string& message)
{
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // A failure to parse the URL or to get its host ends here with curl_url_strerror's text; the
    // scheme is read only once a host is found.
    CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    char* part = nullptr;
    if (code == CURLUE_OK)
        code = curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0);
    if (code != CURLUE_OK) {
        message = curl_url_strerror(code);
        return false;
    }
    host = part;
    curl_free(part);
    part = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &part, 0);
    scheme = part ? part : "";
    curl_free(part);
    // Only ASCII letters are folded, so "Example.COM" and "example.com" share one queue.
    for (char& c : host)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return true;
}

void Prepare(Transfer& transfer, const std::string& url, const LinkCheckLimits& limits)
{
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Done gets the Transfer back from this pointer. The pointer stays valid because the Transfer
    // lives behind a unique_ptr, and its target does not move while it is in m_active.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Karvello/" KARVELLO_VERSION " (location check)");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, StopAtBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Prepare runs again after curl_easy_reset for the GET, so both branches set the method
    // explicitly.
    if (transfer.head)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
}

// Servers that do not take HEAD answer 405, 501, 403, 400 or even 404, or drop
// the connection: only a GET tells.
bool HeadRefused(CURLcode code, long status)
{
    // A status of 400 or above to a HEAD, or a reply that is empty, malformed or cut off, leads to
    // a GET.
    return (code == CURLE_OK && status >= 400) || code == CURLE_GOT_NOTHING
           || code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_RECV_ERROR;
}

LinkFailure FailureOf(CURLcode code, long osErrno)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return LinkFailure::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
        return LinkFailure::NoSuchHost;
    case CURLE_COULDNT_CONNECT:
        return osErrno == kConnectionRefused ? LinkFailure::ConnectionRefused
                                             : LinkFailure::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return LinkFailure::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return LinkFailure::Tls;
    default:
        return LinkFailure::Other;
    }
}

// Runs the transfers: at most `requestsAtOnce`, one per host, hosts taken in turn.
class Checker {
public:
    // m_outcomes starts with one empty optional per URL. The Checker keeps a reference to `urls`,
    // so the URLs must outlive it, as they do within CheckLinks.
    Checker(const std::vector<std::string>& urls, const LinkCheckLimits& limits)
        : m_urls(urls), m_limits(limits), m_outcomes(urls.size()), m_multi(curl_multi_init()),
          m_isWeb(urls.size())
    {
    }

    std::vector<std::optional<LinkOutcome>> Run(const LinkProgress& progress)
    {
        using Clock = std::chrono::steady_clock;
        // With no limit the deadline is the clock's maximum, so the loop ends only when nothing is
        // active.
        const Clock::time_point end = m_limits.maxTimeSeconds > 0
            ? Clock::now() + std::chrono::seconds(m_limits.maxTimeSeconds)
            : Clock::time_point::max();
        // Every URL is queued before the first transfer starts, so each host's whole list is in
        // m_waiting before the host is taken.
        for (std::size_t i = 0; i < m_urls.size(); ++i)
            Queue(i);
        StartReady();
        // Apart from the deadline, the loop ends once no transfer is open. Done requeues hosts and
        // StartReady runs right after it, so with requestsAtOnce above 0 an empty m_active means
        // nothing is waiting either.
        while (!m_active.empty()) {
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &left))
                if (message->msg == CURLMSG_DONE)
                    Done(message->easy_handle, message->data.result);
            StartReady();
            if (progress)
                progress(m_answered);
            const Clock::time_point now = Clock::now();
            if (now >= end)
                break;  // what is still open or waiting stays unanswered
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            // The wait lasts at most a second, or until the deadline if that is sooner, so
            // progress is reported at least once a second.
            if (!m_active.empty())
                curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(std::min<long long>(wait, 1000)), nullptr);
        }
        // Transfers still open at the deadline are detached from the multi handle before their
        // easy handles are destroyed along with m_active.
        for (auto& [host, transfer] : m_active)
            curl_multi_remove_handle(m_multi.get(), transfer->easy.get());
        m_active.clear();
        return std::move(m_outcomes);
    }

private:
    void Queue(std::size_t index)
    {
        std::string host;
        std::string scheme;
        std::string message;
        if (!HostOf(m_urls[index], host, scheme, message)) {
            // An unparsable URL is answered at once and never queued, so it counts toward
            // m_answered.
            m_outcomes[index] = LinkOutcome{LinkFailure::BadAddress, 0, message};
            ++m_answered;
            return;
        }
        m_isWeb[index] = scheme == "http" || scheme == "https";
        std::deque<std::size_t>& waiting = m_waiting[host];
        // A host goes into m_readyHosts only with its first URL; later URLs for the same host only
        // lengthen its deque.
        if (waiting.empty() && !m_active.count(host))
            m_readyHosts.push_back(host);
        waiting.push_back(index);
    }

    void StartReady()
    {
        // Example: with requestsAtOnce at 4 and hosts a to e ready, a to d start now, and e waits
        // for the first of them to finish.
        while (static_cast<int>(m_active.size()) < m_limits.requestsAtOnce && !m_readyHosts.empty()) {
            const std::string host = m_readyHosts.front();
            m_readyHosts.pop_front();
            std::deque<std::size_t>& waiting = m_waiting[host];
            auto transfer = std::make_unique<Transfer>();
            transfer->index = waiting.front();
            waiting.pop_front();
            transfer->host = host;
            transfer->isWeb = m_isWeb[transfer->index];
            transfer->easy.reset(curl_easy_init());
            Start(*transfer);
            m_active[host] = std::move(transfer);
        }
    }

    void Start(Transfer& transfer)
    {
        Prepare(transfer, m_urls[transfer.index], m_limits);
        curl_multi_add_handle(m_multi.get(), transfer.easy.get());
    }

    void Done(CURL* easy, CURLcode code)
    {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        // The handle leaves the multi handle both before a retry and before its Transfer is
        // destroyed.
        curl_multi_remove_handle(m_multi.get(), easy);
        // This abort is the one StopAtBody causes, so the GET already has its status; it counts as
        // success.
        if (!transfer->head && code == CURLE_WRITE_ERROR && transfer->bodyStarted)
            code = CURLE_OK;
        long status = 0;
        // For ftp no status is read, so it stays 0 and only the CURLcode decides the outcome.
        if (transfer->isWeb)
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The retry keeps the host's place in m_active, so no other URL for that host starts
        // meanwhile. With head now false, the retry happens only once.
        if (transfer->isWeb && transfer->head && HeadRefused(code, status)) {
            transfer->head = false;
            transfer->error[0] = '\0';
            curl_easy_reset(easy);
            Start(*transfer);
            return;
        }
        LinkOutcome& outcome = m_outcomes[transfer->index].emplace();
        ++m_answered;
        outcome.status = status;
        if (code != CURLE_OK) {
            long osErrno = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
            outcome.failure = FailureOf(code, osErrno);
            // The message stays empty on success and on an HTTP status failure.
            outcome.message = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        } else if (status >= 400) {
            outcome.failure = LinkFailure::HttpStatus;
        }
        const std::string host = transfer->host;
        m_active.erase(host);  // destroys the transfer
        if (!m_waiting[host].empty())
            m_readyHosts.push_back(host);
    }

    const std::vector<std::string>& m_urls;
    const LinkCheckLimits m_limits;
    std::vector<std::optional<LinkOutcome>> m_outcomes;
    std::size_t m_answered = 0;
    std::unique_ptr<CURLM, MultiDeleter> m_multi;
    std::vector<bool> m_isWeb;                                    // by URL
    std::map<std::string, std::deque<std::size_t>> m_waiting;     // URLs by host
    std::deque<std::string> m_readyHosts;                         // with URLs waiting, none active
    std::map<std::string, std::unique_ptr<Transfer>> m_active;    // by host
};

} // namespace

std::vector<std::optional<LinkOutcome>> CheckLinks(const std::vector<std::string>& urls,
                                                   const LinkCheckLimits& limits,
                                                   const LinkProgress& progress)
{
    InitCurlOnce();
    return Checker(urls, limits).Run(progress);
}

} // namespace kvl::cli
