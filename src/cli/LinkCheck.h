#pragma once
// Whether web addresses answer, checked with libcurl: HEAD, then GET where a
// server refuses HEAD, following redirects; proxies come from the environment.
#include <string>
#include <vector>

namespace kvl::cli {

enum class LinkFailure {
    None,               // the address answered with a status below 400
    BadAddress,         // not a URL the client can request
    NoSuchHost,
    ConnectionRefused,
    CannotConnect,      // no route, network unreachable and the like
    Tls,                // the secure connection could not be made or verified
    Timeout,
    HttpStatus,         // a status of 400 or more after redirects
    Other,              // anything else the transfer reported (an FTP server's refusal, ...)
};

struct LinkOutcome {
    LinkFailure failure = LinkFailure::None;
    long status = 0;      // the final HTTP status, 0 when none came
    std::string message;  // the client's words for a failed transfer, for people
};

struct LinkCheckLimits {
    int requestsAtOnce = 4;   // never more than one at a time to the same host
    long timeoutSeconds = 20; // for each request, from its start to its end
};

// Checks every URL (http, https or ftp, as EntryLinkAddress gives them) and
// returns one outcome per URL, in the same order.
std::vector<LinkOutcome> CheckLinks(const std::vector<std::string>& urls,
                                    const LinkCheckLimits& limits);

} // namespace kvl::cli
