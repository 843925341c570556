#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Tracks.h"

namespace engine {

LoadedSkeleton loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    bool readingAtlas = true;
    try {
        const Atlas atlas = readAtlas(readFile(assetPath(atlasFile)));
        readingAtlas = false;
        auto data =
            std::make_shared<SkeletonData>(readSkeleton(readFile(assetPath(skeletonFile)), atlas, scale));
        data->name = std::filesystem::path(skeletonFile).stem();
        return {data, false, {}};
    } catch (const std::exception& error) {
        reportBadAsset(readingAtlas ? atlasFile : skeletonFile, error.what());
        return {nullptr, readingAtlas, error.what()};
    }
}

struct SkeletonNode::State {
    explicit State(std::shared_ptr<const SkeletonData> shared) : data(std::move(shared)) {}

    std::shared_ptr<const SkeletonData> data;
    // Held here rather than by the data, which lives as long as the process: a page goes once nothing shows
    // it.
    std::vector<TexturePtr> pages = fetchPages(*data);
    Tracks tracks{*data};
    const Skin* defaultSkin = findSkin("default");
    const Skin* skin = nullptr;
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

    static std::vector<TexturePtr> fetchPages(const SkeletonData& data)
    {
        std::vector<TexturePtr> pages;
        for (const std::string& page : data.pages)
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
            Values colour = pose.slots()[index].colour;
            colour[3] *= slotAlphas[index];
            visit(*picture, bones[data->slots[index].bone].toSkeleton * picture->toBone, colour);
        }
    }
};

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : state_(std::make_unique<State>(data ? std::move(data) : std::make_shared<const SkeletonData>()))
{
    setAnimated(true);
}

SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop)
{
    if (const Animation* animation = state_->requireAnimation(name))
        state_->tracks.set(track, *animation, loop);
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    if (const Animation* animation = state_->requireAnimation(name))
        state_->tracks.add(track, *animation, loop, delay);
}

void SkeletonNode::clearTracks()
{
    state_->tracks.clearAll();
}

std::string SkeletonNode::currentAnimation(int track) const
{
    const Animation* animation = state_->tracks.current(track);
    return animation ? animation->name : "";
}

std::string SkeletonNode::shownAnimation() const
{
    const Animation* animation = state_->tracks.shown();
    return animation ? animation->name : "";
}

bool SkeletonNode::hasQueuedAnimation(int track) const
{
    return state_->tracks.hasQueued(track);
}

float SkeletonNode::animationDuration(const std::string& name) const
{
    const auto& animations = state_->data->animations;
    return animations.contains(name) ? animations.at(name).duration : 0;
}

std::vector<std::string> SkeletonNode::animationNames() const
{
    std::vector<std::string> names;
    for (const auto& animation : state_->data->animations)
        names.push_back(animation.first);
    return names;
}

void SkeletonNode::setTimeScale(float scale)
{
    state_->timeScale = std::max(0.0F, scale);
}

void SkeletonNode::setSkin(const std::string& name)
{
    if (const Skin* skin = state_->findSkin(name))
        state_->skin = skin;
    else
        state_->reportUnknown(name, "skin");
}

void SkeletonNode::setToSetupPose()
{
    state_->tracks.resetPose();
}

void SkeletonNode::setSlotAlpha(const std::string& slot, float alpha)
{
    if (const int index = indexOf(state_->data->slots, slot); index != kNone)
        state_->slotAlphas[index] = std::clamp(alpha, 0.0F, 1.0F);
}

std::optional<BonePose> SkeletonNode::bone(const std::string& name) const
{
    const int index = indexOf(state_->data->bones, name);
    if (index == kNone)
        return std::nullopt;
    const Pose::Bone& bone = state_->tracks.pose().bones()[index];
    return BonePose{bone.toSkeleton(Vec2{}), bone.totalScale, bone.own.rotation};
}

std::string SkeletonNode::contentName() const
{
    return state_->data->name;
}

Rect SkeletonNode::localBox() const
{
    Rect box;
    state_->forEachPicture([&](const Attachment& picture, const Transform& toSkeleton, const Values&) {
        box = box.united(toSkeleton(picture.shape));
    });
    return box;
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld)
{
    const Colour own = tint();
    const auto dimmed = [](std::uint8_t channel, float factor) {
        return static_cast<std::uint8_t>(static_cast<float>(channel) * std::clamp(factor, 0.0F, 1.0F));
    };
    state_->forEachPicture([&](const Attachment& picture, const Transform& toSkeleton, const Values& colour) {
        const TexturePtr& page = state_->pages[picture.region.page];
        if (!page)
            return; // it has been reported
        renderer.drawRegion(*page, picture.region.area, picture.shape, toWorld * toSkeleton,
                            {dimmed(own.r, colour[0]), dimmed(own.g, colour[1]), dimmed(own.b, colour[2]),
                             dimmed(own.a, colour[3])});
    });
}

void SkeletonNode::animate(float seconds)
{
    state_->tracks.advance(seconds * state_->timeScale);
}

} // namespace engine
