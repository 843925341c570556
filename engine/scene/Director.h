#pragma once

#include "engine/image/Image.h"
#include "engine/render/Surface.h"
#include "engine/scene/Layer.h"

#include <filesystem>
#include <optional>

namespace engine {

class Canvas;
class Renderer;

// Runs one scene at a time and keeps the game's time.
class Director {
public:
    explicit Director(Renderer& renderer) : renderer_(renderer) {}
    ~Director();

    // The frame that is stretched over the whole surface, each axis by its own factor.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    // How often the host should ask for a frame.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Takes effect at the end of the frame's update; of two calls before that the later wins. The new scene
    // gets the vertical scale stored under "Scale_Ratio" and the old one goes back to 1.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    bool isReplacementPending() const { return next_ != nullptr; }
    bool isInTransition() const;
    // No input is delivered from the moment a change of scene is asked for until it is over.
    bool acceptsInput() const { return running_ && !paused_ && !next_ && !isInTransition(); }

    // No time passes while paused.
    void pause() { paused_ = true; }
    void resume();

    enum class Change {
        None,
        LetGo, // a transition let go of the scene it hid
        Scene, // the running scene changed
    };
    // Moves on to the host's clock.
    Change update();
    // Tells where the frame differs from the one drawn before.
    std::vector<PixelBox> draw(const Surface& surface);
    // Draws `node` into a picture of this size and saves it as a PNG in the writable folder.
    bool saveImage(Node& node, Size size, const std::string& fileName);
    // Draws the running scene whole and in order, straight into the bound framebuffer.
    void drawWhole(int width, int height);
    // The same into a picture of this many pixels, as every frame must look.
    Image picture(int width, int height);
    // Hands what the running scene draws, in order, to `canvas`.
    void paintRunning(Canvas& canvas);

private:
    void switchScene();
    static void paint(Node& node, Canvas& canvas);

    Renderer& renderer_;
    Size designSize_{1024, 768};
    double frameInterval_ = 1.0 / 60;
    Ref<Scene> running_;
    Ref<Scene> next_;
    std::optional<double> lastUpdate_;
    bool paused_ = false;
};

// The director of the running engine.
Director& director();

} // namespace engine
