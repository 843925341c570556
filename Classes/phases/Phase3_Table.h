#pragma once

#include "Classes/foundation/SharedState.h"

// The kitchen table and the things on it, and how they arrive.
class Phase3_Table {
public:
    explicit Phase3_Table(Layer* parent);

    // Takes everything off the screen, from where lay() brings it back within seven seconds.
    void SetAllEffect();
    void lay();
    // The lid lies on the table beside the box, or it does not.
    void layLidAside(bool aside);

    // Counted from 1, as the pictures are.
    Sprite* fruit(int number) const { return fruits.at(number - 1); }

    Sprite* box = nullptr;
    Sprite* lid = nullptr;
    Sprite* boxFront = nullptr; // covers what lies in the box
    Sprite* bag = nullptr;
    Sprite* plate = nullptr;
    Sprite* burger = nullptr;
    Sprite* juiceShadow = nullptr;
    Sprite* juice = nullptr;

private:
    void popUp();
    void bringDishes();
    void dropFood();

    Layer* scene;
    Sprite* top = nullptr;
    Sprite* bowl = nullptr;
    Sprite* lidShadow = nullptr;
    std::vector<Sprite*> fruits;
};
