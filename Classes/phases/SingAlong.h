#pragma once

#include "Classes/foundation/Reactions.h"

// Something a rider does during the rhyme. Unless it cuts in, it waits behind what she is already playing.
struct SingAlongAct {
    Chain chain;
    const char* sound = nullptr;
    bool soundIsSure = true; // else it is heard one time in two
    bool cutsIn = false;
    Last last = Last::Once;
};

// A rider's acts, all equally likely.
struct SingAlongRole {
    int cat;
    std::vector<SingAlongAct> acts;
};

constexpr const char* kClapSound = "Ca3_Cat baby Sit_Clap.mp3";
constexpr const char* kHappySound = "Ca1_Sit Cat_Happy.mp3";

// Variations on an act.
SingAlongAct maybeSilent(SingAlongAct act);
SingAlongAct cuttingIn(SingAlongAct act, Last last = Last::Once);

void performOneOf(SkeletonNode* rider, const std::vector<SingAlongAct>& acts);
