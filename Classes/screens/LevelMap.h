#pragma once

#include "Classes/foundation/SharedState.h"

// The landscape of the level map, four screens wide and high, with its icons and all that moves by itself.
class LevelMap : public Layer {
public:
    LevelMap();

    // The level whose icon is at this point of the map.
    std::optional<int> levelAt(Vec2 point) const;
    void sparkleAt(int level);

private:
    void addSky();
    void addClouds();
    void addGround();
    void addTrees();
    void addKittens();
    void addLevels();
    void IdelAnimation();
    void reset_Tree_particle();

    std::vector<Sprite*> icons_;
    std::vector<SkeletonNode*> kittens_;
    std::vector<ParticleSystem*> fallingLeaves_;
};
