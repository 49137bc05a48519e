#pragma once
// Whether web addresses answer, checked with libcurl: HEAD, then GET where a
// server refuses HEAD, following redirects; proxies come from the environment.
#include "model/EntryLocation.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvl::cli {

struct LinkCheckLimits {
    int requestsAtOnce = 4;   // never more than one at a time to the same host
    long timeoutSeconds = 20; // for each request, from its start to its end
    long maxTimeSeconds = 0;  // for the whole check; 0: no limit
};

// Told as a check goes on, at least once a second: how many URLs are answered.
using LinkProgress = std::function<void(std::size_t answered)>;

// Checks every URL (http, https or ftp, as EntryLinkAddress gives them) and
// returns one outcome per URL, in the same order; none for a URL not answered
// when limits.maxTimeSeconds ran out.
std::vector<std::optional<LinkOutcome>> CheckLinks(const std::vector<std::string>& urls,
                                                   const LinkCheckLimits& limits,
                                                   const LinkProgress& progress);

} // namespace kvl::cli
