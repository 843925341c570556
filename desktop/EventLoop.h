#pragma once

#include "desktop/Window.h"
#include "engine/Engine.h"

// Runs frames and hands the window's events to the engine.
class EventLoop {
public:
    EventLoop(Window& window, engine::Engine& engine) : window_(window), engine_(engine) {}

    // Until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    engine::Vec2 mouseAt(int x, int y) const;
    void draw();
    bool inBackground() const { return minimised_ || unfocused_; }

    Window& window_;
    engine::Engine& engine_;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool closed_ = false;
};
