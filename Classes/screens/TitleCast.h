#pragma once

#include "Classes/foundation/SharedState.h"

// The title screen's cats, who idle by themselves and answer a tap.
class TitleCast : public Layer {
public:
    TitleCast();

    // Every cat at this point of the title screen reacts, unless it is still busy.
    void tap(Vec2 point);

private:
    SkeletonNode* addCat(std::size_t index, Vec2 position);
    void idleAfter(std::size_t index, float seconds);
    void IdleAnimation(std::size_t index);
    void TapAnimation(std::size_t index);
    // Plays the animation, then "Idle", and then goes back to idling.
    void perform(std::size_t index, const std::string& animation);

    std::vector<SkeletonNode*> cats_;
    SoundId idleVoice_ = 0;
};
