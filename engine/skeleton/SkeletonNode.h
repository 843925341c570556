#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A skeleton file parsed with its atlas. It never changes, so any number of nodes may share it.
struct SkeletonData;

struct LoadedSkeleton {
    std::shared_ptr<const SkeletonData> data; // null on failure, which has been reported
    bool atlasFailed = false;
    std::string error;
};
LoadedSkeleton loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale);

// A skeleton on its way. The atlas is read at once and its pages are asked for, so that they are drawn in the
// first frame; the skeleton file is parsed on another core while the scene goes on being built. Belongs to
// the engine's thread, like the nodes that share it.
class SkeletonLoad {
public:
    // `failed` is told what went wrong, once, when a node first needs the data and there is none.
    SkeletonLoad(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                 std::function<void(const std::string& error)> failed = {});

    bool atlasFailed() const { return atlasFailed_; }
    const std::vector<std::string>& pages() const { return pages_; }
    // Whether data() would not wait.
    bool isDone() const;
    // Waits for the parse. Null on failure, which has then been reported.
    const std::shared_ptr<const SkeletonData>& data();

private:
    std::string skeletonFile_;
    bool atlasFailed_ = false;
    std::vector<std::string> pages_;
    std::function<LoadedSkeleton()> parse_;
    std::future<LoadedSkeleton> parsing_;
    std::optional<LoadedSkeleton> parsed_;
    std::function<void(const std::string&)> failed_;
};

// Where a bone is, in its skeleton node's space.
struct BonePose {
    Vec2 worldPosition;
    Vec2 worldScale{1, 1};
    float rotation = 0; // its own, anticlockwise
};

// An animated figure. It has no content size; its origin is between its feet.
class SkeletonNode : public Node {
public:
    // Null data gives a node that shows nothing and ignores what it is asked.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);
    // Takes the data once it is needed; until then what it is told to do waits, in order.
    explicit SkeletonNode(std::shared_ptr<SkeletonLoad> load);
    ~SkeletonNode() override;

    // Plays at once and drops the track's queue. An unknown name is reported and ignored.
    void setAnimation(int track, const std::string& name, bool loop);
    // Plays when the one before it ends, or `delay` seconds after that one began; at once on an empty track.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    // The name of what the track plays; empty for none.
    std::string currentAnimation(int track) const;
    // What the highest track in use plays, or else the last animation played.
    std::string shownAnimation() const;
    bool hasQueuedAnimation(int track) const;
    // 0, and no report, for a name the skeleton does not have.
    float animationDuration(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    void setTimeScale(float scale);

    void setSkin(const std::string& name);
    void setToSetupPose();
    // From 0 to 1; animations do not undo it. An unknown slot is ignored.
    void setSlotAlpha(const std::string& slot, float alpha);
    std::optional<BonePose> bone(const std::string& name) const;

    std::string contentName() const override;
    Rect localBox() const override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void animate(float seconds) override;

    struct State;
    State& state() const;
    // Does it now if the data is here, else once it is.
    void whenReady(std::function<void(State&)> change);

    mutable std::shared_ptr<SkeletonLoad> load_;
    mutable std::vector<TexturePtr> pages_; // held while the data is on its way
    mutable std::vector<std::function<void(State&)>> waiting_;
    mutable std::unique_ptr<State> state_;
};

} // namespace engine
