// LinkChecker on Qt Network, built as the module that LinkChecker::Load() loads.
#include "platform/LinkChecker.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <map>

namespace {

using kvl::LinkFailure;
using kvl::LinkOutcome;

// Each redirect in the chain still passes through the redirected handler below, which checks its
// target.
constexpr int kMaxRedirects = 10;

bool IsWeb(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

LinkFailure FailureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError: return LinkFailure::NoSuchHost;
    case QNetworkReply::ConnectionRefusedError: return LinkFailure::ConnectionRefused;
    case QNetworkReply::TimeoutError: return LinkFailure::Timeout;
    case QNetworkReply::SslHandshakeFailedError: return LinkFailure::Tls;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return LinkFailure::BadAddress;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return LinkFailure::CannotConnect;
    default:
        return LinkFailure::Other;
    }
}

// Servers that do not take HEAD answer 405, 501, 403, 400 or even 404, or drop
// the connection: only a GET tells.
bool HeadRefused(QNetworkReply::NetworkError error, int status)
{
    return status >= 400 || (status == 0 && (error == QNetworkReply::RemoteHostClosedError
                                              || error == QNetworkReply::ProtocolFailure
                                              || error == QNetworkReply::UnknownContentError));
}

class QtLinkChecker : public LinkChecker {
public:
    QtLinkChecker() { QNetworkProxyFactory::setUseSystemConfiguration(true); }

    ~QtLinkChecker() override
    {
        // Abandoned requests answer no more.
        m_answered = nullptr;
        // The replies are disconnected before they are aborted, so a finished signal raised by
        // abort cannot reach Finished on an object being destroyed.
        for (auto& [host, transfer] : m_active) {
            if (transfer.reply) {
                transfer.reply->disconnect();
                transfer.reply->abort();
                transfer.reply->deleteLater();
            }
        }
    }

    void Check(const std::vector<std::string>& urls, const LinkCheckLimits& limits,
               Answered answered) override
    {
        m_limits = limits;
        m_answered = std::move(answered);
        m_urls.clear();
        // Example with requestsAtOnce 2 and URLs a/1, a/2, b/1, c/1: m_waiting becomes a:[0,1],
        // b:[2], c:[3] and the ready list becomes [a,b,c]. StartReady then starts 0 and 2. When
        // a's transfer ends, a is queued again behind c and 3 starts next. Each host has at most
        // one transfer at a time.
        for (std::size_t i = 0; i < urls.size(); ++i) {
            const QUrl url(QString::fromStdString(urls[i]), QUrl::TolerantMode);
            m_urls.push_back(url);
            if (!url.isValid() || url.host().isEmpty() || !IsWeb(url)) {
                const std::size_t index = i;
                const QString why = url.isValid()
                    ? QCoreApplication::translate("QtLinkChecker", "not a web address")
                    : url.errorString();
                // Bad addresses are also answered from the event loop, so the callback never runs
                // inside Check. Using m_manager as the context drops these answers if the checker
                // goes away first.
                QTimer::singleShot(0, &m_manager, [this, index, why] {
                    Answer(index, {LinkFailure::BadAddress, 0, why.toStdString()});
                });
                continue;
            }
            // The queue key is the lowercase host, so names that differ only in case share one
            // queue.
            const QString host = url.host().toLower();
            std::deque<std::size_t>& waiting = m_waiting[host];
            // A host joins the ready list only when it is neither queued already nor active. This
            // keeps each host in that list at most once.
            if (waiting.empty() && !m_active.count(host))
                m_readyHosts.push_back(host);
            waiting.push_back(i);
        }
        StartReady();
    }

private:
    struct Transfer {
        std::size_t index = 0;
        bool head = true;        // HEAD first; GET when the server refuses it
        bool timedOut = false;
        bool leftTheWeb = false; // redirected to an address of another kind
        int bodyStatus = 0;      // the GET's body began with this status: it is in
        QPointer<QNetworkReply> reply;
        QTimer timer;
    };

    void Answer(std::size_t index, const LinkOutcome& outcome)
    {
        if (m_answered)
            m_answered(index, outcome);
    }

    void StartReady()
    {
        while (static_cast<int>(m_active.size()) < m_limits.requestsAtOnce && !m_readyHosts.empty()) {
            const QString host = m_readyHosts.front();
            m_readyHosts.pop_front();
            std::deque<std::size_t>& waiting = m_waiting[host];
            Transfer& transfer = m_active[host];
            transfer.index = waiting.front();
            waiting.pop_front();
            Start(host, transfer);
        }
    }

    void Start(const QString& host, Transfer& transfer)
    {
        QNetworkRequest request(m_urls[transfer.index]);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(kMaxRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Karvello (location check)"));
        // On a retry the same Transfer is reused with head false, so the host stays active across
        // the HEAD and the GET.
        QNetworkReply* reply = transfer.head ? m_manager.head(request) : m_manager.get(request);
        transfer.reply = reply;
        transfer.timedOut = false;
        transfer.leftTheWeb = false;
        transfer.bodyStatus = 0;
        // Redirects stay on the web.
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, &transfer](const QUrl& target) {
            if (IsWeb(target)) {
                // Under UserVerifiedRedirectPolicy, a redirect is followed only once
                // redirectAllowed is emitted.
                emit reply->redirectAllowed();
            } else {
                transfer.leftTheWeb = true;
                reply->abort();
            }
        });
        if (!transfer.head) {
            // A GET needs the status only: the transfer stops at the body's first bytes.
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &transfer] {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                // A status of 400 or more has already ended the reply with an error.
                if (status >= 200 && status < 300) {
                    transfer.bodyStatus = status;
                    reply->abort();
                }
            });
        }
        QObject::connect(reply, &QNetworkReply::finished, &m_manager,
                         [this, host] { Finished(host); });
        transfer.timer.setSingleShot(true);
        // On a GET retry the timer still carries the HEAD's timeout connection, whose reply is not
        // yet deleted. Dropping that connection lets one timeout abort only the current reply.
        transfer.timer.disconnect();
        QObject::connect(&transfer.timer, &QTimer::timeout, reply, [reply, &transfer] {
            transfer.timedOut = true;
            reply->abort();
        });
        transfer.timer.start(m_limits.timeoutMs);
    }

    void Finished(const QString& host)
    {
        Transfer& transfer = m_active[host];
        transfer.timer.stop();
        QNetworkReply* reply = transfer.reply;
        // deleteLater waits for the event loop, so the reads below still see the reply.
        reply->deleteLater();
        const QNetworkReply::NetworkError error = reply->error();
        const int status = transfer.bodyStatus
            ? transfer.bodyStatus
            : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A timed-out HEAD is not retried: its status says nothing about the server refusing HEAD.
        if (transfer.head && !transfer.timedOut && HeadRefused(error, status)) {
            transfer.head = false;
            Start(host, transfer);
            return;
        }
        LinkOutcome outcome;
        outcome.status = status;
        if (transfer.timedOut) {
            outcome.failure = LinkFailure::Timeout;
        } else if (transfer.leftTheWeb) {
            outcome.failure = LinkFailure::Other;
            outcome.message =
                QCoreApplication::translate("QtLinkChecker", "redirected away from the web").toStdString();
        } else if (status >= 400) {
            outcome.failure = LinkFailure::HttpStatus;
        } else if (error != QNetworkReply::NoError && (status < 200 || status >= 300)) {
            // No answer, or one that went no further (too many redirects, ...); a
            // success is one even when its body breaks off.
            outcome.failure = FailureOf(error);
            if (outcome.failure == LinkFailure::Tls || outcome.failure == LinkFailure::Other)
                outcome.message = reply->errorString().toStdString();
        }
        const std::size_t index = transfer.index;
        // The next transfers start before the callback runs. The callback comes last, so nothing
        // of this object is touched after it returns.
        m_active.erase(host);
        if (!m_waiting[host].empty())
            m_readyHosts.push_back(host);
        StartReady();
        Answer(index, outcome);
    }

    QNetworkAccessManager m_manager;
    LinkCheckLimits m_limits;
    Answered m_answered;
    std::vector<QUrl> m_urls;
    std::map<QString, std::deque<std::size_t>> m_waiting;  // URLs by host
    std::deque<QString> m_readyHosts;                      // with URLs waiting, none active
    // std::map keeps each Transfer at a fixed address until it is erased. The lambdas in Start
    // depend on this, because they hold references to it.
    std::map<QString, Transfer> m_active;                  // by host
};

} // namespace

// extern "C" keeps the symbol unmangled, so it can be found by its plain name.
extern "C" Q_DECL_EXPORT LinkChecker* CreateLinkChecker()
{
    return new QtLinkChecker;
}
