#pragma once

#include "Classes/foundation/SharedState.h"

// A voice or effect that lasts as long as its step. Stopping the node's actions leaves it playing.
class SoundAction : public IntervalAction {
public:
    static SoundAction* create(const std::string& file, float seconds)
    {
        return make<SoundAction>(file, seconds);
    }
    SoundAction(std::string file, float seconds) : IntervalAction(seconds), file_(std::move(file)) {}

    const std::string& getFileName() const { return file_; }
    SoundId getID() const { return id_; }
    SoundAction* clone() const { return create(file_, duration()); }
    SoundAction* reverse() const { return clone(); }

private:
    void begin() override { id_ = audio().playEffect(file_); }
    void end() override { audio().stopEffect(id_); }

    std::string file_;
    SoundId id_ = 0;
};

// Gives a sprite another picture after a delay.
class ImageChange : public IntervalAction {
public:
    static ImageChange* create(const std::string& file, float wait = 0)
    {
        return make<ImageChange>(file, wait);
    }
    ImageChange(std::string file, float wait) : IntervalAction(wait), file_(std::move(file)) {}

    const std::string& getFileName() const { return file_; }
    ImageChange* clone() const { return create(file_, duration()); }

private:
    void begin() override { target().run(sequence(delay(duration()), playFrames({file_}, 0.1F))); }

    std::string file_;
};

// An instant step that sets a whole-number property of its node.
template <void (Node::*setter)(int)>
class NumberChange : public IntervalAction {
public:
    static NumberChange* create(int value) { return make<NumberChange>(value); }
    explicit NumberChange(int value) : IntervalAction(0), value_(value) {}

private:
    void begin() override { (target().*setter)(value_); }

    int value_;
};

using TagChange = NumberChange<&Node::setTag>;
using ZorderChange = NumberChange<&Node::setZOrder>;

// An instant step that clears a skeleton's tracks and starts an animation on track 0 or 1.
struct AddAnimation {
    static Action* create(SkeletonNode* skeleton, int track, const std::string& name, bool loop);
};

// An instant step that replaces what plays on one track.
struct SetAnimation {
    static Action* create(SkeletonNode* skeleton, int track, const std::string& name, bool loop);
};

// Fades one slot of the skeleton it runs on.
template <bool appearing>
class SlotFade : public IntervalAction {
public:
    static SlotFade* create(float seconds, const std::string& slot) { return make<SlotFade>(seconds, slot); }
    SlotFade(float seconds, std::string slot) : IntervalAction(seconds), slot_(std::move(slot)) {}

    Action* reverse() const { return fadeOut(duration()); }

private:
    void update(float progress) override
    {
        if (auto* skeleton = dynamic_cast<SkeletonNode*>(&target()))
            skeleton->setSlotAlpha(slot_, appearing ? progress : 1 - progress);
    }

    std::string slot_;
};

using FadeInSlot = SlotFade<true>;
using FadeOutSlot = SlotFade<false>;
