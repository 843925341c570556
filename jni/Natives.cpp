// Everything that the library exports; docs/java-host.md describes it from the Java side.

#include "Classes/foundation/AppDelegate.h"
#include "Classes/foundation/HostNotices.h"
#include "engine/Engine.h"
#include "engine/base/Extensions.h"
#include "engine/base/Log.h"
#include "jni/JavaCall.h"
#include "jni/JavaHost.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <utility>

using engine::Engine;

namespace {

// Never destroyed: the process may end on any thread, while the engine's own is in the middle of a frame.
JavaHost* javaHost = nullptr;
Engine* runningEngine = nullptr;

// A C++ exception must not unwind into the Java VM.
template <class Work>
void guarded(Work work) noexcept
{
    try {
        work();
    } catch (const std::exception& error) {
        engine::logLine("A call from the host failed: %s", error.what());
    }
}

// Whatever comes before nativeInit is ignored.
template <class Work>
void withEngine(Work work) noexcept
{
    if (runningEngine)
        guarded([&] { std::invoke(work, *runningEngine); });
}

// How many frames ago what the back buffer of the current surface holds was drawn, where EGL can say; 0 if
// not known. The host swaps once after each frame, so its swaps count the frames.
int backBufferAge()
{
    static EGLDisplay asked = EGL_NO_DISPLAY; // the display last asked for its extensions
    static bool ages = false;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return 0;
    if (display != std::exchange(asked, display))
        ages = engine::listsExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age");
    EGLint age = 0;
    return ages && eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE ? age : 0;
}

void touch(void (Engine::*event)(int, engine::Vec2), jint finger, jfloat x, jfloat y)
{
    if (std::isfinite(x) && std::isfinite(y))
        withEngine([&](Engine& engine) { (engine.*event)(finger, engine.fromSurface(x, y)); });
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    if (!javaHost)
        javaHost = new JavaHost(vm);
    return JNI_VERSION_1_4;
}

// The renderer's natives, all on the engine's thread.

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeSetFolders(JNIEnv* env, jobject, jstring assets,
                                                                     jstring writable)
{
    guarded([&] {
        const auto assetFolder = textOf(env, assets);
        const auto writableFolder = textOf(env, writable);
        if (assetFolder && writableFolder && !runningEngine)
            javaHost->setFolders(*assetFolder, *writableFolder);
        else
            engine::logLine("The folders are ignored: both must be given, and before nativeInit");
    });
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height)
{
    guarded([&] {
        const bool isFirst = !runningEngine;
        if (isFirst)
            runningEngine = new Engine(*javaHost);
        runningEngine->setSurfaceSize(width, height);
        if (isFirst)
            runningEngine->launch(std::make_unique<AppDelegate>());
        else
            runningEngine->contextRecreated();
    });
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeResize(JNIEnv*, jobject, jint width, jint height)
{
    withEngine([&](Engine& engine) { engine.setSurfaceSize(width, height); });
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeRender(JNIEnv*, jobject)
{
    static bool splashShown = false; // the first update replaces it
    if (runningEngine && std::exchange(splashShown, true))
        withEngine(&Engine::update);
    withEngine([](Engine& engine) { engine.draw(backBufferAge()); });
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeTouchDown(JNIEnv*, jobject, jint finger, jfloat x,
                                                                    jfloat y)
{
    touch(&Engine::touchDown, finger, x, y);
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeTouchMove(JNIEnv*, jobject, jint finger, jfloat x,
                                                                    jfloat y)
{
    touch(&Engine::touchMove, finger, x, y);
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeTouchUp(JNIEnv*, jobject, jint finger, jfloat x,
                                                                  jfloat y)
{
    touch(&Engine::touchUp, finger, x, y);
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeTouchCancel(JNIEnv*, jobject, jint finger)
{
    withEngine([&](Engine& engine) { engine.touchCancel(finger); });
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeBackKey(JNIEnv*, jobject)
{
    withEngine(&Engine::backKey);
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativePause(JNIEnv*, jobject)
{
    withEngine(&Engine::enterBackground);
}

JNIEXPORT void Java_org_gfxcore_lib_GfxcoreRenderer_nativeResume(JNIEnv*, jobject)
{
    withEngine(&Engine::enterForeground);
}

// The bridge's notices, from any thread at any time.

JNIEXPORT void Java_com_zephyrlane_gfxcore_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring share)
{
    guarded([&] {
        const auto text = textOf(env, share);
        HostNotices::banner(text ? text->c_str() : nullptr);
    });
}

JNIEXPORT void Java_com_zephyrlane_gfxcore_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject)
{
    guarded(HostNotices::videoAdAvailable);
}

JNIEXPORT void Java_com_zephyrlane_gfxcore_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject)
{
    guarded(HostNotices::videoAdShown);
}

JNIEXPORT void Java_com_zephyrlane_gfxcore_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject)
{
    guarded(HostNotices::sharingDone);
}

} // extern "C"
