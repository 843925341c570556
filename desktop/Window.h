#pragma once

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
    void present();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
};
