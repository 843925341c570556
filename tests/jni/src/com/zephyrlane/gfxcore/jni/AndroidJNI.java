package com.zephyrlane.gfxcore.jni;

import check.Calls;

public final class AndroidJNI {
    public static native void ScaleMyView(String share);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String file) {
        Calls.hear("SaveImageAndroidJNI", file);
    }
}
