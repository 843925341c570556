#pragma once

#include "Classes/foundation/SharedState.h"

// A sprite at a position of its parent. In a layer it is scaled by the screen ratios.
Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int zOrder = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int zOrder = 0);
// A sprite in the middle of the screen, scaled by the screen ratios.
Sprite* createBackground(Node* parent, const std::string& file);
// A particle system, emitting and unscaled.
ParticleSystem* createParticles(Node* parent, const std::string& file, Vec2 position, int zOrder = 0);
// The skeleton "<name>.json" with "<name>.atlas", through the cache.
SkeletonNode* createSkeleton(Node* parent, const std::string& name, Vec2 position, float scale,
                             int zOrder = 0);
// Leaves out what an unturned sprite shows below `height` of its parent, where something in front hides it.
void hideBelow(Sprite* sprite, float height);
// A picture that goes wherever the figure goes, drawn behind it.
Sprite* addShadow(Node* figure, const std::string& file, Vec2 position, Vec2 scale = {1, 1});
// Rocks a plant about its anchor for ever, this far each way, at a pace of its own.
void swayInWind(Node* plant, float degrees);
// The same in a steady eight seconds, leaning this way first.
void swaySteadily(Node* plant, float firstLean);

// numbered("Map_", 3) is "Map_3.png".
std::string numbered(const std::string& stem, int number, const std::string& ending = ".png");
// The names from `first` to `last`, counting up or down.
std::vector<std::string> numberedFrames(const std::string& stem, int first, int last);

SoundId playSound(const std::string& file);
SoundId loopSound(const std::string& file);
void TapButtonSound();
