#pragma once

#include "desktop/Presenter.h"

#include <SDL.h>

#include <memory>

// The game's window, with its OpenGL ES 2 context current.
class Window {
public:
    // Throws std::runtime_error with a sentence for the player.
    Window();

    // In the units of mouse events.
    SDL_Point size() const;
    SDL_Point sizeInPixels() const;

    // What the next frame is drawn into: its size in pixels, and how many frames ago what it holds was shown
    // (0 if not known, and always after a new size or while the screen lacks part of the window).
    struct Frame {
        SDL_Point size;
        int age;
    };
    Frame nextFrame();
    // Shows the frame drawn since nextFrame(), which differs from the one before only in `changed`.
    void present(const std::vector<engine::PixelBox>& changed);
    // What the screen showed of the window is gone, as when it is uncovered or shown again: the next frame
    // is shown whole.
    void showWholeNext() { showWhole_ = true; }

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<Presenter> presenter_;
    SDL_Point shownSize_{};
    bool showWhole_ = true;
};
