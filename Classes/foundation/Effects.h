#pragma once

#include "engine/scene/Node.h"

// Squash and stretch. Each waits, takes `step` seconds for each of its steps, and ends at the node's usual
// size. The square forms scale each axis by itself and the circle forms both alike.
class Effects {
public:
    static void BouncingJelly_Square(engine::Node* sprite, float step, float wait);
    static void BouncingJelly_Square_Menu(engine::Node* item, float step, float wait);
    static void BouncingJelly_Circle(engine::Node* sprite, float step, float wait);
    static void SmartJelly_Square(engine::Node* sprite, float step, float wait);
    static void SmartJelly_Circle(engine::Node* sprite, float step, float wait);
    static void SimpleJelly(engine::Node* sprite, float step, float wait);
    static void ShakingJelly_Square(engine::Node* sprite, float step, float wait);
    static void ShakingJelly_Circle(engine::Node* sprite, float step, float wait);
    // Hops and wiggles for ever.
    static void Jumping_Circle(engine::Node* sprite, float step, float wait);
};
