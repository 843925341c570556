/*
 * Gives Java an offscreen OpenGL ES context to draw in and hands the picture back as bytes; create
 * comes first, since pixels reads from the current context.
 */
#include "tools/drive/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <vector>

extern "C" {

JNIEXPORT void Java_check_Surface_create(JNIEnv*, jclass, jint width, jint height)
{
    static OffscreenContext* context = nullptr; // the last one lasts as long as the process
    // The old context goes before the new one is made; on the first call this deletes null, which
    // does nothing.
    delete context;
    context = new OffscreenContext(width, height);
}

JNIEXPORT jbyteArray Java_check_Surface_pixels(JNIEnv* env, jclass, jint width, jint height)
{
    const jsize length = width * height * 4;
    std::vector<jbyte> pixels(length);
    // Four bytes to a pixel, with the bottom row first, as OpenGL counts rows.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jbyteArray array = env->NewByteArray(length);
    env->SetByteArrayRegion(array, 0, length, pixels.data());
    return array;
}

} // extern "C"
