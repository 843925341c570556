/*
 * Moves the running scene along with the host's clock, swaps scenes, and has the renderer draw
 * them. replaceScene() only notes the next scene; update() advances the running one and then makes
 * the change, so a scene asked for during that advance takes over in the same call. The drawing
 * methods hand the renderer a callback that walks the nodes; for the running scene it paints
 * nothing when there is none.
 */
#include "engine/scene/Director.h"

#include "engine/base/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Transition.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was seen, instead of leaping ahead.
constexpr double kLongestFrame = 0.25;

} // namespace

Director::~Director()
{
    if (running_)
        running_->leaveStage();
}

void Director::replaceScene(Scene* scene)
{
    if (running_) {
        running_->stopAllActions();
        running_->setScaleY(1);
    }
    scene->setScaleY(store().getFloat("Scale_Ratio", 1));
    next_ = scene;
}

bool Director::isInTransition() const
{
    return dynamic_cast<Transition*>(running_.get()) != nullptr;
}

void Director::resume()
{
    // Restarting the clock keeps the paused time out of the next step. Without a pause it is left
    // alone, or a stray call would swallow the time since the last update.
    if (std::exchange(paused_, false))
        lastUpdate_ = host().now();
}

Director::Change Director::update()
{
    // A scene waiting in next_ stays there as well until the game is resumed.
    if (paused_)
        return Change::None;
    const double now = host().now();
    // The first update has no earlier time and advances by 0; a stall of 2 seconds counts as 0.25,
    // and a clock that went back as 0.
    const double seconds = std::clamp(now - lastUpdate_.value_or(now), 0.0, kLongestFrame);
    lastUpdate_ = now;
    if (running_)
        running_->advanceTree(seconds);
    if (next_) {
        switchScene();
        return Change::Scene;
    }
    auto* transition = dynamic_cast<Transition*>(running_.get());
    return transition && transition->hasLetGo() ? Change::LetGo : Change::None;
}

void Director::switchScene()
{
    Ref<Scene> outgoing = std::exchange(running_, std::exchange(next_, nullptr));
    if (auto* ended = dynamic_cast<Transition*>(outgoing.get())) {
        ended->handOver();
        ended->leaveStage();
        // The scene that the transition brought in now counts as the outgoing one. When it is also
        // the new running scene, the check below keeps it on the stage.
        outgoing = Ref(ended->incoming());
    }
    if (auto* transition = dynamic_cast<Transition*>(running_.get()))
        transition->takeOver(outgoing);
    else if (outgoing && outgoing != running_)
        outgoing->leaveStage();
    running_->enterStage();
}

std::vector<PixelBox> Director::draw(const Surface& surface)
{
    return renderer_.drawFrame(surface, designSize_, [this] { paintRunning(renderer_); });
}

bool Director::saveImage(Node& node, Size size, const std::string& fileName)
{
    const Image image = renderer_.drawImage(static_cast<int>(size.width), static_cast<int>(size.height),
                                            designSize_, [&] { paint(node, renderer_); });
    // An empty picture gives false before any file is touched.
    return !image.pixels.empty() && writePng(image, host().writableFolder() / fileName);
}

void Director::drawWhole(int width, int height)
{
    renderer_.drawWholeFrame(width, height, designSize_, [this] { paintRunning(renderer_); });
}

Image Director::picture(int width, int height)
{
    return renderer_.drawImage(width, height, designSize_, [this] { paintRunning(renderer_); });
}

void Director::paintRunning(Canvas& canvas)
{
    if (running_)
        paint(*running_, canvas);
}

void Director::paint(Node& node, Canvas& canvas)
{
    node.visitShown({}, [&canvas](Node& shown, const Transform& toWorld) { shown.draw(canvas, toWorld); });
}

} // namespace engine
