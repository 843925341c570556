#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Host.h"
#include "engine/render/Surface.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool finishedLaunching() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

// What a host drives. There is one at a time, and all but post() belongs to the thread that made it. What the
// game writes to the key-value store during a call is on the disk when the call returns.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();

    void launch(std::unique_ptr<Application> application);

    // The size of the drawing surface in pixels.
    void setSurfaceSize(int width, int height);
    // Moves the game on to the host's clock. Needs no drawing context.
    void update();
    // Draws into the current context's framebuffer, which holds what was drawn `age` frames ago (1 for the
    // last frame; 0 if that is not known), and tells where the frame differs from the last one: what must be
    // shown.
    std::vector<PixelBox> draw(int age = 0);
    // The host has made a new drawing context in place of the old.
    void contextRecreated();

    // From pixels of the surface, counted from its top left, to design units.
    Vec2 fromSurface(float x, float y) const;
    // In design units. Moves wait for the next update, which delivers the last of each finger.
    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point);
    void touchCancel(int finger);
    void backKey();

    // Saying either twice does nothing. Going to the background cancels every touch.
    void enterBackground();
    void enterForeground();

    // Runs `task` on the engine's thread in the next update. May be called from any thread, at any time.
    static void post(std::function<void()> task);

    struct Services;

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

} // namespace engine
