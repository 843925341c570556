package org.gfxcore.lib;

import check.Calls;

public final class GfxcoreActivity {
    public static void showInterstitialAd() {
        Calls.hear("showInterstitialAd");
    }
}
