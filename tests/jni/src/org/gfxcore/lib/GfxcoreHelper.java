package org.gfxcore.lib;

import check.Calls;

public final class GfxcoreHelper {
    public static String getLanguageCode() {
        Calls.hear("getLanguageCode");
        return System.getProperty("language", "en");
    }

    public static void showMessageBox(String title, String message) {
        Calls.hear("showMessageBox", title, message);
    }
}
