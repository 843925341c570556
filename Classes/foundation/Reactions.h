#pragma once

#include "Classes/foundation/SharedState.h"

// Characters animate on this track, all but the kitten in the bath.
constexpr int kTrack = 1;

// Animations played one after another.
using Chain = std::vector<std::string>;
// What becomes of a chain's last animation.
enum class Last { Once, Loops };

void HideSlot(SkeletonNode* skeleton, const std::string& slotName);
float GetAnimationDuration(const SkeletonNode* skeleton, const std::string& name);
float chainDuration(const SkeletonNode* skeleton, const Chain& chain);
// Writes the name and length of each of its animations to the log.
void logAnimations(const SkeletonNode* skeleton);

// Queues the chain behind whatever is playing.
void queueChain(SkeletonNode* skeleton, const Chain& chain, Last last = Last::Once);
// Clears the tracks first, so the chain starts at once.
void playChain(SkeletonNode* skeleton, const Chain& chain, Last last = Last::Once);
// Plays the chain at once and marks the character busy for its length, which it returns.
float PlayReaction(SkeletonNode* skeleton, const Chain& chain, Last last = Last::Once);

// A character with any running action is busy, and most idle pickers leave it alone.
void markBusy(Node* character, float seconds);
bool isBusy(const Node* character);
// A standing pupil who is not busy looks somewhere at random, and then idles.
void glanceIfFree(SkeletonNode* pupil);
