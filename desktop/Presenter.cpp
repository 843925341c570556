/*
 * Brings finished frames to the window in one of three ways, chosen by the OpenGL context that is
 * current when forWindow is called. The back buffer's age is asked before a frame is drawn and
 * tells how much of it can be kept: 0 means its content is unknown and everything must be drawn, 1
 * that it holds the last frame. After drawing, show receives the changed boxes, or word that the
 * whole frame counts. Extensions are looked up once, in the constructors, and a missing one leads
 * to a plain swap or an age of 0.
 */
#include "desktop/Presenter.h"

#include "engine/base/Extensions.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL_syswm.h>

namespace {

// The back buffer is lost at each swap, as far as anyone says.
class Swapping : public Presenter {
public:
    explicit Swapping(SDL_Window* window) : window_(window) {}

    int backBufferAge() override { return 0; }
    void show(const std::vector<engine::PixelBox>& /*changed*/, bool /*whole*/) override
    {
        SDL_GL_SwapWindow(window_);
    }
    const char* way() const override { return "swaps, and its back buffer's age is not known"; }

private:
    SDL_Window* window_;
};

// Never swaps where it can copy the changed rectangles to the front: the back buffer then keeps the last
// frame.
class GlxPresenter : public Presenter {
public:
    // The context must already be current, since the drawable is taken from it.
    GlxPresenter(SDL_Window* window, Display* display)
        : window_(window), display_(display), drawable_(glXGetCurrentDrawable())
    {
        const char* extensions = glXQueryExtensionsString(display_, DefaultScreen(display_));
        // copy_ stays null without the extension, and every later choice in this class rests on
        // that.
        if (engine::listsExtension(extensions, "GLX_MESA_copy_sub_buffer"))
            copy_ = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
                glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
        ages_ = engine::listsExtension(extensions, "GLX_EXT_buffer_age");
    }

    int backBufferAge() override
    {
        // Copying leaves the back buffer as it was, so its age is 1 once a frame has been copied,
        // and 0 after a swap.
        if (copy_)
            return shown_ ? 1 : 0;
        unsigned int age = 0;
        if (ages_)
            glXQueryDrawable(display_, drawable_, GLX_BACK_BUFFER_AGE_EXT, &age);
        return static_cast<int>(age);
    }

    void show(const std::vector<engine::PixelBox>& changed, bool whole) override
    {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
        // The back buffer takes the window's new size at a swap, and only then; after it, it holds anything.
        if (!copy_ || size.x != size_.x || size.y != size_.y) {
            // size_ starts at zero, so the first frame always swaps. The second finds an age of 0
            // and is copied whole, and from the third on the age is 1 and the boxes are enough. A
            // resize starts this over.
            SDL_GL_SwapWindow(window_);
            size_ = size;
            shown_ = false;
            return;
        }
        // The boxes alone would leave old pixels on the front if no copy had come since the swap.
        if (whole || !shown_)
            copy_(display_, drawable_, 0, 0, size.x, size.y);
        else
            for (const engine::PixelBox& box : changed)
                copy_(display_, drawable_, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        shown_ = true;
    }

    const char* way() const override
    {
        if (copy_)
            return "copies what changed through GLX to the front";
        return ages_ ? "swaps through GLX, and knows its back buffer's age"
                     : "swaps through GLX, and its back buffer's age is not known";
    }

private:
    SDL_Window* window_;
    Display* display_;
    GLXDrawable drawable_;
    PFNGLXCOPYSUBBUFFERMESAPROC copy_ = nullptr;
    bool ages_ = false;
    // The drawable's size at the last swap.
    SDL_Point size_{};
    bool shown_ = false; // the back buffer holds the last frame
};

// Swaps, telling the windowing system what changed where it listens.
class EglPresenter : public Presenter {
public:
    explicit EglPresenter(SDL_Window* window)
        : window_(window), display_(eglGetCurrentDisplay()), surface_(eglGetCurrentSurface(EGL_DRAW))
    {
        const char* extensions = eglQueryString(display_, EGL_EXTENSIONS);
        ages_ = engine::listsExtension(extensions, "EGL_EXT_buffer_age");
        // Both extensions give the function the same parameters, so one pointer type serves for
        // either, and the KHR one is preferred.
        if (engine::listsExtension(extensions, "EGL_KHR_swap_buffers_with_damage"))
            swap_ = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageKHR"));
        else if (engine::listsExtension(extensions, "EGL_EXT_swap_buffers_with_damage"))
            swap_ = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageEXT"));
    }

    int backBufferAge() override
    {
        EGLint age = 0;
        // A failed query counts as unknown content, which costs a full redraw but shows no stale
        // pixels.
        if (ages_ && eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE)
            age = 0;
        return age;
    }

    void show(const std::vector<engine::PixelBox>& changed, bool whole) override
    {
        if (!swap_ || whole || changed.empty()) { // no rectangles at all means the whole surface
            SDL_GL_SwapWindow(window_);
            return;
        }
        // Clearing keeps the storage, so later frames seldom need to allocate.
        rects_.clear();
        for (const engine::PixelBox& box : changed)
            rects_.insert(rects_.end(), {box.left, box.bottom, box.right - box.left, box.top - box.bottom});
        // The count is in rectangles, not numbers: two boxes fill eight entries and are passed as
        // 2. A box from 10 to 50 across and 20 to 60 up becomes 10, 20, 40, 40.
        swap_(display_, surface_, rects_.data(), static_cast<EGLint>(changed.size()));
    }

    const char* way() const override
    {
        if (swap_)
            return ages_ ? "swaps through EGL with damage, and knows its back buffer's age"
                         : "swaps through EGL with damage, and its back buffer's age is not known";
        return ages_ ? "swaps through EGL, and knows its back buffer's age"
                     : "swaps through EGL, and its back buffer's age is not known";
    }

private:
    SDL_Window* window_;
    EGLDisplay display_;
    EGLSurface surface_;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swap_ = nullptr;
    bool ages_ = false;
    std::vector<EGLint> rects_;
};

} // namespace

std::unique_ptr<Presenter> Presenter::forWindow(SDL_Window* window)
{
    SDL_SysWMinfo system;
    // SDL checks this version before it fills the structure in, so it must be set before the call.
    SDL_VERSION(&system.version);
    // The x11 part of the structure holds something only when the subsystem is X11, hence both
    // tests before the display is read.
    const bool onX = SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11;
    // SDL makes an OpenGL ES context through GLX where GLX can, and otherwise through EGL.
    if (onX && glXGetCurrentContext())
        return std::make_unique<GlxPresenter>(window, system.info.x11.display);
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        return std::make_unique<EglPresenter>(window);
    // Reached when neither kind of context is current; it relies on SDL alone.
    return std::make_unique<Swapping>(window);
}
