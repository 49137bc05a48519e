#pragma once
// Whether web addresses answer, checked with libcurl: HEAD, then GET where a
// server refuses HEAD, following redirects; proxies come from the environment.
#include "model/EntryLocation.h"

#include <string>
#include <vector>

namespace kvl::cli {

struct LinkCheckLimits {
    int requestsAtOnce = 4;   // never more than one at a time to the same host
    long timeoutSeconds = 20; // for each request, from its start to its end
};

// Checks every URL (http, https or ftp, as EntryLinkAddress gives them) and
// returns one outcome per URL, in the same order.
std::vector<LinkOutcome> CheckLinks(const std::vector<std::string>& urls,
                                    const LinkCheckLimits& limits);

} // namespace kvl::cli
