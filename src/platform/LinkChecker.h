#pragma once
// Whether web addresses answer, on Qt Network: HEAD, then GET where a server
// refuses HEAD, redirects followed, proxies from the system. A module of its own
// (see Modules.h): the program starts without Qt Network and loads it for the
// first check of hyperlinks.
#include "model/EntryLocation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct LinkCheckLimits {
    int requestsAtOnce = 4;  // never more than one at a time to the same host
    int timeoutMs = 20000;   // for each request, from its start to its end
};

class LinkChecker {
public:
    // The answer for urls[index].
    using Answered = std::function<void(std::size_t index, const kvl::LinkOutcome& outcome)>;

    virtual ~LinkChecker() = default;

    // Requests every URL (http or https, as EntryLinkAddress gives them); `answered`
    // runs once for each, from the event loop, as the answers come. Destroying the
    // checker abandons the requests still open, without further answers.
    virtual void Check(const std::vector<std::string>& urls, const LinkCheckLimits& limits,
                       Answered answered) = 0;

    // A new checker from the module, or null (with a warning) when the module
    // cannot be loaded. (The module exports `LinkChecker* CreateLinkChecker()`.)
    static std::unique_ptr<LinkChecker> Load();
};
