#pragma once

#include "Classes/foundation/Reactions.h"

// Mike behind the kitchen table: he watches the packing, claps, and looks about in between.
// This node moves him and the skeleton in it carries the busy mark, so that a clap cannot stop him in
// mid-jump.
class Phase3_Kitten : public Node {
public:
    Phase3_Kitten();

    void peekOverTable();
    void lookAround();
    void jumpUp();

    void turn(const std::string& glance);
    // The same, once he has finished what he is doing.
    void turnNext(const std::string& glance);
    void applaud(const std::string& idle);
    // He claps, silently, when he is touched. `point` is in the scene layer.
    void touch(Vec2 point);

private:
    enum Tag { Calm = 1, ClappingForTouch = 10 };

    void clap(const std::string& idle);
    void Random_Expression();

    SkeletonNode* cat;
};
