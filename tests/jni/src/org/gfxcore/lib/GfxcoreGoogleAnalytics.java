package org.gfxcore.lib;

import check.Calls;

public final class GfxcoreGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) {
        Calls.hear("setTrackerWithTrackingId", id);
    }
}
