/*
 * Loads skeletons, at once or with the parse on a worker, and shows them as scene nodes. A
 * SkeletonLoad reads its atlas on the calling thread and gets the parsed skeleton through a
 * future. A node built from one queues the changes asked of it until the data is in, then builds
 * its State and replays them in order; questions, drawing and animating need the State and so wait
 * for the parse. State joins the shared data with what belongs to one figure, such as tracks and
 * skin. A failed load ends in empty data, so the node's methods need no special case.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Assets.h"
#include "engine/base/Workers.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Tracks.h"

#include <unistd.h>

namespace engine {
namespace {

std::shared_ptr<const SkeletonData> parse(const std::string& text, const Atlas& atlas, float scale,
                                          const std::string& skeletonFile)
{
    auto data = std::make_shared<SkeletonData>(readSkeleton(text, atlas, scale));
    // The file name without folder or extension: "hero/knight.json" gives "knight". It has to be
    // set before the data is handed out as const.
    data->name = std::filesystem::path(skeletonFile).stem();
    return data;
}

// A copy of the process made by fork() has none of the workers' threads, so it parses for itself.
const pid_t firstProcess = getpid();

bool isForkedCopy()
{
    return getpid() != firstProcess;
}

void runParser(std::function<void()> job)
{
    // In a forked copy the job has finished when this returns, so the caller's future is ready at
    // once.
    if (isForkedCopy())
        job();
    else
        workers().run(std::move(job));
}

} // namespace

LoadedSkeleton loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    // Cleared once the atlas is read, so that the handler can tell which file to blame.
    bool readingAtlas = true;
    try {
        const Atlas atlas = readAtlas(readFile(assetPath(atlasFile)));
        readingAtlas = false;
        return {parse(readFile(assetPath(skeletonFile)), atlas, scale, skeletonFile), false, {}};
    } catch (const std::exception& error) {
        reportBadAsset(readingAtlas ? atlasFile : skeletonFile, error.what());
        return {nullptr, readingAtlas, error.what()};
    }
}

SkeletonLoad::SkeletonLoad(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                           std::function<void(const std::string& error)> failed)
    : skeletonFile_(skeletonFile), failed_(std::move(failed))
{
    auto atlas = std::make_shared<Atlas>();
    std::filesystem::path file;
    try {
        *atlas = readAtlas(readFile(assetPath(atlasFile)));
        file = assetPath(skeletonFile);
    } catch (const std::exception& error) {
        atlasFailed_ = true;
        // The future is made ready here, so data() later finds this failure like any other. It is
        // reported now; data() does not report it again and just calls failed_.
        std::promise<LoadedSkeleton> failure;
        failure.set_value({nullptr, true, error.what()});
        parsing_ = failure.get_future();
        reportBadAsset(atlasFile, error.what());
        return;
    }
    pages_ = atlas->pages;
    // Captures copies and no `this`, since the job may still run after this object is gone.
    // Exceptions become a result, because one that escaped would leave the promise unset; data()
    // reports them on the engine's thread. A copy stays in parse_ for a forked process to call.
    parse_ = [atlas, file = std::move(file), skeletonFile, scale]() -> LoadedSkeleton {
        try {
            return {parse(readFile(file), *atlas, scale, skeletonFile), false, {}};
        } catch (const std::exception& error) {
            return {nullptr, false, error.what()};
        }
    };
    // std::function needs a job that can be copied, and a promise can just be moved, hence the
    // shared pointer.
    auto parsed = std::make_shared<std::promise<LoadedSkeleton>>();
    parsing_ = parsed->get_future();
    runParser([parsed, parse = parse_] { parsed->set_value(parse()); });
}

bool SkeletonLoad::isDone() const
{
    // parsed_ is asked first because get() empties the future, and wait_for() must not be called
    // on it after that.
    return parsed_ || parsing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::shared_ptr<const SkeletonData>& SkeletonLoad::data()
{
    // Entered until there is a result, however many nodes share the load, since get() works a
    // single time. parsed_ is set before failed_ is called, so a callback that asks again gets the
    // stored answer.
    if (!parsed_) {
        // A copy made by fork() while the parse was under way waits for nobody.
        parsed_ = isDone() || !isForkedCopy() ? parsing_.get() : parse_();
        if (!parsed_->data && !parsed_->atlasFailed)
            reportBadAsset(skeletonFile_, parsed_->error);
        if (!parsed_->data && failed_)
            failed_(parsed_->error);
    }
    return parsed_->data;
}

struct SkeletonNode::State {
    State(std::shared_ptr<const SkeletonData> shared, std::vector<TexturePtr> fetched)
        : data(std::move(shared)), pages(std::move(fetched))
    {
    }
    explicit State(const std::shared_ptr<const SkeletonData>& shared)
        : State(shared, fetchPages(shared->pages))
    {
    }

    // Has to be declared before tracks and defaultSkin, which are initialised from it. Holding it
    // also keeps alive the skins that the raw pointers below refer to.
    std::shared_ptr<const SkeletonData> data;
    // Held here rather than by the data, which lives as long as the process: a page goes once nothing shows
    // it.
    std::vector<TexturePtr> pages;
    Tracks tracks{*data};
    const Skin* defaultSkin = findSkin("default");
    const Skin* skin = nullptr;
    // Kept apart from the pose, so neither timelines nor a return to the setup pose touch them.
    std::vector<float> slotAlphas = std::vector<float>(data->slots.size(), 1);
    float timeScale = 1;

    const Skin* findSkin(const std::string& name) const
    {
        const auto found = data->skins.find(name);
        return found == data->skins.end() ? nullptr : &found->second;
    }

    const Animation* requireAnimation(const std::string& name) const
    {
        const auto found = data->animations.find(name);
        if (found != data->animations.end())
            return &found->second;
        reportUnknown(name, "animation");
        return nullptr;
    }

    static std::vector<TexturePtr> fetchPages(const std::vector<std::string>& names)
    {
        std::vector<TexturePtr> pages;
        pages.reserve(names.size());
        // A null page keeps its place in the list, so that AtlasRegion::page still matches the
        // position.
        for (const std::string& page : names)
            pages.push_back(textures().get(page));
        return pages;
    }

    void reportUnknown(const std::string& name, const std::string& kind) const
    {
        if (!data->bones.empty()) // else the skeleton itself has been reported
            reportBadAsset(data->name + "/" + name, "the skeleton has no such " + kind);
    }

    const Attachment* attachment(int number) const
    {
        // The chosen skin wins and the default one fills its gaps. kNone is in neither, as numbers
        // start at 0, so an empty slot gives null.
        for (const Skin* source : {skin, defaultSkin}) {
            if (!source)
                continue;
            if (const auto found = source->find(number); found != source->end())
                return &found->second;
        }
        return nullptr;
    }

    // Calls `visit(attachment, toSkeleton, colour)` for each slot that holds a picture, in drawing order.
    template <class Visit>
    void forEachPicture(Visit visit)
    {
        Pose& pose = tracks.pose();
        const auto& bones = pose.bones();
        for (std::size_t index = 0; index < data->slots.size(); ++index) {
            const Attachment* picture = attachment(pose.slots()[index].attachment);
            if (!picture)
                continue;
            // A copy, so that the slot's alpha is not multiplied into the pose again on every
            // call: 0.5 with a slot alpha of 0.5 gives 0.25 each time.
            Values colour = pose.slots()[index].colour;
            colour[3] *= slotAlphas[index];
            visit(*picture, bones[data->slots[index].bone].toSkeleton * picture->toBone, colour);
        }
    }
};

// Null is replaced by data without bones, which reportUnknown() takes as the sign to stay quiet;
// readSkeleton() refuses a skeleton that has none.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : state_(std::make_unique<State>(data ? std::move(data) : std::make_shared<const SkeletonData>()))
{
    setAnimated(true);
}

SkeletonNode::SkeletonNode(std::shared_ptr<SkeletonLoad> load)
    : load_(std::move(load)), pages_(State::fetchPages(load_->pages()))
{
    setAnimated(true);
}

// Defined here because destroying state_ needs the whole of State, which the header just declares.
SkeletonNode::~SkeletonNode() = default;

SkeletonNode::State& SkeletonNode::state() const
{
    if (!state_) {
        // `data` refers into load_, so the State takes its own share before load_ is let go. The
        // waiting changes run last, as they need the finished State.
        const std::shared_ptr<const SkeletonData>& data = load_->data();
        state_ = data ? std::make_unique<State>(data, std::move(pages_))
                      : std::make_unique<State>(std::make_shared<const SkeletonData>());
        load_.reset();
        pages_.clear();
        for (const auto& change : std::exchange(waiting_, {}))
            change(*state_);
    }
    return *state_;
}

void SkeletonNode::whenReady(std::function<void(State&)> change)
{
    // state() first runs what was waiting, so this change keeps its place in the order. state_ is
    // asked first because load_ is null once it exists.
    if (state_ || load_->isDone())
        change(state());
    else
        waiting_.push_back(std::move(change));
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop)
{
    whenReady([track, name, loop](State& state) {
        if (const Animation* animation = state.requireAnimation(name))
            state.tracks.set(track, *animation, loop);
    });
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    whenReady([track, name, loop, delay](State& state) {
        if (const Animation* animation = state.requireAnimation(name))
            state.tracks.add(track, *animation, loop, delay);
    });
}

void SkeletonNode::clearTracks()
{
    whenReady([](State& state) { state.tracks.clearAll(); });
}

// Like the other questions, this waits for the parse if it is still running.
std::string SkeletonNode::currentAnimation(int track) const
{
    const Animation* animation = state().tracks.current(track);
    return animation ? animation->name : "";
}

std::string SkeletonNode::shownAnimation() const
{
    const Animation* animation = state().tracks.shown();
    return animation ? animation->name : "";
}

bool SkeletonNode::hasQueuedAnimation(int track) const
{
    return state().tracks.hasQueued(track);
}

float SkeletonNode::animationDuration(const std::string& name) const
{
    const auto& animations = state().data->animations;
    return animations.contains(name) ? animations.at(name).duration : 0;
}

std::vector<std::string> SkeletonNode::animationNames() const
{
    std::vector<std::string> names;
    for (const auto& animation : state().data->animations)
        names.push_back(animation.first);
    return names;
}

void SkeletonNode::setTimeScale(float scale)
{
    whenReady([scale](State& state) { state.timeScale = std::max(0.0F, scale); });
}

void SkeletonNode::setSkin(const std::string& name)
{
    whenReady([name](State& state) {
        // An unknown name leaves the skin that was chosen before.
        if (const Skin* skin = state.findSkin(name))
            state.skin = skin;
        else
            state.reportUnknown(name, "skin");
    });
}

void SkeletonNode::setToSetupPose()
{
    whenReady([](State& state) { state.tracks.resetPose(); });
}

void SkeletonNode::setSlotAlpha(const std::string& slot, float alpha)
{
    whenReady([slot, alpha](State& state) {
        if (const int index = indexOf(state.data->slots, slot); index != kNone)
            state.slotAlphas[index] = std::clamp(alpha, 0.0F, 1.0F);
    });
}

std::optional<BonePose> SkeletonNode::bone(const std::string& name) const
{
    const int index = indexOf(state().data->bones, name);
    if (index == kNone)
        return std::nullopt;
    const Pose::Bone& bone = state().tracks.pose().bones()[index];
    return BonePose{bone.toSkeleton(Vec2{}), bone.totalScale, bone.own.rotation};
}

std::string SkeletonNode::contentName() const
{
    return state().data->name;
}

Rect SkeletonNode::localBox() const
{
    Rect box;
    // Slots faded to 0 still count, since the colour is ignored here.
    state().forEachPicture([&](const Attachment& picture, const Transform& toSkeleton, const Values&) {
        box = box.united(toSkeleton(picture.shape));
    });
    return box;
}

void SkeletonNode::draw(Canvas& canvas, const Transform& toWorld)
{
    const Colour own = tint();
    const auto dimmed = [](std::uint8_t channel, float factor) {
        // The fraction is cut off: 255 at 0.5 gives 127. Without the clamp a factor above 1 could
        // leave the range of a byte.
        return static_cast<std::uint8_t>(static_cast<float>(channel) * std::clamp(factor, 0.0F, 1.0F));
    };
    state().forEachPicture([&](const Attachment& picture, const Transform& toSkeleton, const Values& colour) {
        const TexturePtr& page = state().pages[picture.region.page];
        if (!page)
            return; // it has been reported
        canvas.drawRegion(*page, picture.region.area, picture.shape, toWorld * toSkeleton,
                          {dimmed(own.r, colour[0]), dimmed(own.g, colour[1]), dimmed(own.b, colour[2]),
                           dimmed(own.a, colour[3])});
    });
}

void SkeletonNode::animate(float seconds)
{
    state().tracks.advance(seconds * state().timeScale);
}

} // namespace engine
