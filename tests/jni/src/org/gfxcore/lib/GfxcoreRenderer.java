package org.gfxcore.lib;

public final class GfxcoreRenderer {
    public static native void nativeSetFolders(String assets, String writable);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeRender();
    public static native void nativeTouchDown(int finger, float x, float y);
    public static native void nativeTouchMove(int finger, float x, float y);
    public static native void nativeTouchUp(int finger, float x, float y);
    public static native void nativeTouchCancel(int finger);
    public static native void nativeBackKey();
    public static native void nativePause();
    public static native void nativeResume();
}
