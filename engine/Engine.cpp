/*
 * Passes the host's calls to a set of services, which game code reaches through free functions
 * such as director() and store(). Posted tasks and finger moves wait for update(), which runs the
 * tasks first, then delivers the moves, then lets the director go on. Entry points that lead into
 * game code open a store batch before anything else, so that it closes after all their other work.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/Workers.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"

#include <mutex>

namespace engine {

// Order matters: the renderer takes the textures, the director the renderer and the input the
// director, so each is built after what it refers to and destroyed before it.
struct Engine::Services {
    KeyValueStore store{host().writableFolder() / "settings.json"};
    Audio audio;
    TextureCache textures;
    Renderer renderer{textures};
    Director director{renderer};
    Input input{director};
    int width = 1024;
    int height = 768;
    Workers workers{8}; // last, so that its jobs are done before anything else goes
};

namespace {

// Both are set while an Engine exists, and the accessors below dereference them unchecked.
Host* runningHost = nullptr;
Engine::Services* running = nullptr;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted()
{
    // The queue is swapped out under the lock and run without it, so a task may itself call
    // post(); that new task waits for the next update.
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

Host& host()
{
    return *runningHost;
}

KeyValueStore& store()
{
    return running->store;
}

Audio& audio()
{
    return running->audio;
}

TextureCache& textures()
{
    return running->textures;
}

Workers& workers()
{
    return running->workers;
}

Director& director()
{
    return running->director;
}

Renderer& renderer()
{
    return running->renderer;
}

Engine::Engine(Host& host)
{
    // Must come before the services are made, since the store asks host() for its folder. The
    // other accessors work only once the constructor is through.
    runningHost = &host;
    services_ = std::make_unique<Services>();
    running = services_.get();
}

Engine::~Engine()
{
    // Pooled objects go while the services are still there for their destructors; the second drain
    // takes what the services put into the pool as they went.
    Object::drainAutoreleasePool();
    services_.reset();
    Object::drainAutoreleasePool();
    running = nullptr;
    runningHost = nullptr;
}

void Engine::launch(std::unique_ptr<Application> application)
{
    const KeyValueStore::Batch writes(store());
    application_ = std::move(application);
    application_->finishedLaunching();
    update();
}

void Engine::setSurfaceSize(int width, int height)
{
    // At least 1, because fromSurface() divides by both.
    services_->width = std::max(width, 1);
    services_->height = std::max(height, 1);
}

void Engine::update()
{
    const KeyValueStore::Batch writes(store());
    for (const auto& task : takePosted())
        task();
    services_->input.deliverMoves();
    const Director::Change change = director().update();
    if (change == Director::Change::Scene)
        services_->input.forgetFingers();
    // Drained before the textures are swept, so that objects waiting in the pool no longer hold on
    // to theirs.
    Object::drainAutoreleasePool();
    if (change != Director::Change::None)
        textures().removeUnused(); // or the back key would pile up the pictures of every scene visited
}

std::vector<PixelBox> Engine::draw(int age)
{
    return director().draw({services_->width, services_->height, age});
}

void Engine::contextRecreated()
{
    services_->renderer.contextLost();
}

Vec2 Engine::fromSurface(float x, float y) const
{
    // Surface y counts down from the top and design y up from the bottom. On a 1024 by 768 surface
    // with a 480 by 320 design, (512, 192) becomes (240, 240).
    const Size design = director().designSize();
    return {x / static_cast<float>(services_->width) * design.width,
            (1 - y / static_cast<float>(services_->height)) * design.height};
}

void Engine::touchDown(int finger, Vec2 point)
{
    const KeyValueStore::Batch writes(store());
    services_->input.down(finger, point);
}

void Engine::touchMove(int finger, Vec2 point)
{
    const KeyValueStore::Batch writes(store());
    services_->input.move(finger, point);
}

void Engine::touchUp(int finger, Vec2 point)
{
    const KeyValueStore::Batch writes(store());
    services_->input.up(finger, point);
}

void Engine::touchCancel(int finger)
{
    const KeyValueStore::Batch writes(store());
    services_->input.cancel(finger);
}

void Engine::backKey()
{
    const KeyValueStore::Batch writes(store());
    services_->input.backKey();
}

void Engine::enterBackground()
{
    const KeyValueStore::Batch writes(store());
    if (std::exchange(inBackground_, true))
        return;
    services_->input.cancelAll();
    if (application_)
        application_->enteredBackground();
}

void Engine::enterForeground()
{
    const KeyValueStore::Batch writes(store());
    // The flag is cleared even without an application, but one is told only if the engine really
    // was in the background.
    if (std::exchange(inBackground_, false) && application_)
        application_->willEnterForeground();
}

void Engine::post(std::function<void()> task)
{
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

} // namespace engine
