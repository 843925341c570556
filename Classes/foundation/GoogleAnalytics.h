#pragma once

#include <string>

// The host's analytics. The library itself sends nothing anywhere.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
};
