/*
 * Runs the game at the director's frame interval while the window has focus, and sleeps on the
 * event queue while it does not. Each round handles the waiting events first, then updates the
 * engine and draws, so input counts in the same frame. Mouse and touch positions are both turned
 * into shares of the window and then into design coordinates. The window events set two flags, and
 * either one alone is enough to stop the frames.
 */
#include "desktop/EventLoop.h"

#include "engine/scene/Director.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Touch fingers are numbered from 1, so they cannot collide with the mouse.
constexpr int kMouseFinger = 0;

// From shares of the window, counted from its top left. A drag that leaves the window stays at its edge.
engine::Vec2 toDesign(engine::Vec2 share)
{
    // Window shares grow downwards and design coordinates upwards: with a design of 1024 by 768,
    // the share (0.25, 0.25) becomes (256, 576).
    const engine::Size design = engine::director().designSize();
    return {std::clamp(share.x, 0.0F, 1.0F) * design.width,
            std::clamp(1 - share.y, 0.0F, 1.0F) * design.height};
}

} // namespace

void EventLoop::run()
{
    draw(); // the splash, which the first update replaces
    auto due = Clock::now();
    while (!closed_) {
        // Given no place to put it, SDL leaves the event in the queue, and the loop below picks it
        // up.
        if (inBackground())
            SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handle(event);
        if (inBackground())
            continue;
        engine_.update();
        draw();
        const std::chrono::duration<double> interval(engine::director().frameInterval());
        // With an interval of 16 ms, a frame that took 10 is followed by a sleep of 6. After one
        // that took 40 the schedule restarts from now, so late frames are not made up in a rush.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void EventLoop::draw()
{
    const Window::Frame frame = window_.nextFrame();
    // The surface size has to be current before the engine draws, since the window may have been
    // resized.
    engine_.setSurfaceSize(frame.size.x, frame.size.y);
    window_.present(engine_.draw(frame.age));
}

void EventLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE)
            engine_.backKey();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine_.touchDown(kMouseFinger, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        engine_.touchMove(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine_.touchUp(kMouseFinger, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void EventLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        window_.showWholeNext();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused_ = true;
        break;
    // Focus clears both flags, whereas restoring the window clears only minimised_.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        minimised_ = false;
        unfocused_ = false;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_.showWholeNext();
        if (unfocused_ && !minimised_) // no frames are running
            draw();
        break;
    default:
        break;
    }
    // This runs after every window event, so the engine may be told the same state several times
    // in a row.
    if (inBackground())
        engine_.enterBackground();
    else
        engine_.enterForeground();
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& event)
{
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad already moves the mouse
    // The mask keeps the low 24 bits, so the number fits an int and is at least 1: an id of 0
    // becomes finger 1.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    const engine::Vec2 point = toDesign({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        engine_.touchDown(finger, point);
    else if (event.type == SDL_FINGERMOTION)
        engine_.touchMove(finger, point);
    else
        engine_.touchUp(finger, point);
}

engine::Vec2 EventLoop::mouseAt(int x, int y) const
{
    const SDL_Point size = window_.size();
    // The cast comes before the division, which would otherwise drop the fraction: 300 of 1200 is
    // 0.25, not 0.
    return toDesign({static_cast<float>(x) / size.x, static_cast<float>(y) / size.y});
}
