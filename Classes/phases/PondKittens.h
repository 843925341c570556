#pragma once

#include "Classes/foundation/Reactions.h"

#include <array>

// The five pupils by the ponds: side views that walk and watch, and front views that have lunch.
class PondKittens {
public:
    enum Pupil { Mini, Sweety, Mike, Poko, Pinki };
    static constexpr int kCount = 5;

    explicit PondKittens(Layer* world);

    static Vec2 placeAtTable(int pupil);

    // They walk to the tables, and there turn to the front.
    void walkIn(float seconds);
    // They leave the tables after `wait`, and take 6 seconds.
    void walkToDucks(float wait);
    void walkToFish(float seconds);
    void standStill();

    void lookAtLunchBox(int pupil);
    // Some of the others clap.
    void eat(Pupil eater);

    // A glance for each front view that is not busy.
    void IdelAnimation();
    // The side views chat and clap.
    void SideCharaterAnimation(bool ducksAreHungry);

private:
    std::array<SkeletonNode*, kCount> sideKittens{};
    std::array<SkeletonNode*, kCount> standKittens{};
};
