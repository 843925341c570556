#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// The pupils in the order of their echo turns, which is how everything on the hill-top counts them.
enum HillTopKitten { kMini, kSweety, kMike, kPoko, kPinki, kHillTopKittens };

template <class Value>
using ForEachKitten = std::array<Value, kHillTopKittens>;

// The number in each one's skeleton names.
constexpr ForEachKitten<int> kHillTopCats = {4, 5, 1, 2, 3};

// A skeleton with its shadow.
SkeletonNode* createHillTopFigure(Node* parent, const std::string& skeleton, Vec2 position, float scale,
                                  int zOrder, float shadowScale = 1.5F);
void addHillTopShadow(SkeletonNode* figure, float scale);

// The names of a kitten's skeletons.
std::string frontViewOf(int kitten);
std::string sideViewOf(int kitten);

void CharacterWalkAnimation(SkeletonNode* figure);
// A wait, whose length is drawn now, and then a blink.
Action* blinkAfter(SkeletonNode* figure, float shortest = 2, float longest = 5);
