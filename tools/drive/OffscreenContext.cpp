/*
 * Makes an OpenGL ES 2 context on Mesa's surfaceless platform, with a pbuffer to draw into. The
 * constructor goes from display to config to surface and context and throws if a step fails. The
 * two static functions use no member: they act on whichever context is current on the calling
 * thread, so one has to be made before they are called.
 */
#include "tools/drive/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdexcept>

OffscreenContext::OffscreenContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    // With a depth buffer, unused, it is drawn into as the renderer's pictures are.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             16,
                             EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so found has to be looked at too. If
    // this block is skipped, surface_ and context_ stay null and the test below throws.
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config, 1, &found) &&
        found > 0) {
        surface_ = eglCreatePbufferSurface(display_, config, size);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_))
        throw std::runtime_error("no off-screen OpenGL ES 2 context can be made");
}

OffscreenContext::~OffscreenContext()
{
    // Released first, as EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void OffscreenContext::finish()
{
    glFinish();
}

void OffscreenContext::scribble()
{
    // glClear keeps to the scissor box, so a scissor test left on would spare part of the surface.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
