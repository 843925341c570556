#pragma once

#include "engine/render/Surface.h"

#include <SDL.h>

#include <memory>
#include <vector>

// Shows the frames drawn into a window's back buffer as cheaply as its drawing context allows, and knows what
// that back buffer holds. Kept apart from the window because the windowing system's headers take names the
// game uses.
class Presenter {
public:
    // For `window`, whose context is current. Copies the changed rectangles to the front where the context
    // can, and otherwise swaps.
    static std::unique_ptr<Presenter> forWindow(SDL_Window* window);
    virtual ~Presenter() = default;

    // How many frames ago what the back buffer holds was shown: 1 for the last frame, 0 if not known.
    virtual int backBufferAge() = 0;
    // Shows the frame just drawn, which differs from the one before only in `changed`; all of it if `whole`.
    virtual void show(const std::vector<engine::PixelBox>& changed, bool whole) = 0;
    // A few words for the log.
    virtual const char* way() const = 0;
};
