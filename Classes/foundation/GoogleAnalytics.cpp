/*
 * Passes the tracking id to a static Java method of the host, and only logs a failed call, so the
 * launch goes on.
 */
#include "Classes/foundation/GoogleAnalytics.h"

#include "engine/base/Host.h"
#include "engine/base/Log.h"

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id)
{
    if (!engine::host().callStatic({"org/gfxcore/lib/GfxcoreGoogleAnalytics", "setTrackerWithTrackingId",
                                    "(Ljava/lang/String;)V", id}))
        engine::logLine("GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId");
}
