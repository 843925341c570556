#include "desktop/Window.h"

#include "engine/base/Log.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kTitle = "Pebble Cove Voyage";
constexpr int kWidth = 1152;
constexpr int kHeight = 768;

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Neither may pose as the other, or one finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would settle for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("There is no display to show the game on.");
}

Window::Window()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Unused, but what is drawn into the window then comes out as in the renderer's pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw std::runtime_error(std::string("This display cannot draw with OpenGL ES 2 (") + SDL_GetError() +
                                 ").");
    SDL_SetWindowMinimumSize(window_.get(), kWidth / 4, kHeight / 4);
    // Best of all, a late frame does not wait for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    presenter_ = Presenter::forWindow(window_.get());
    engine::logLine("The window %s", presenter_->way());
}

SDL_Point Window::size() const
{
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::sizeInPixels() const
{
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Window::Frame Window::nextFrame()
{
    const SDL_Point size = sizeInPixels();
    if (size.x != shownSize_.x || size.y != shownSize_.y)
        showWhole_ = true; // a new back buffer
    return {size, showWhole_ ? 0 : presenter_->backBufferAge()};
}

void Window::present(const std::vector<engine::PixelBox>& changed)
{
    presenter_->show(changed, showWhole_);
    showWhole_ = false;
    shownSize_ = sizeInPixels();
}
