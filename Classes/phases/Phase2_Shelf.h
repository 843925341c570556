#pragma once

#include "Classes/phases/Phase2_Tool.h"

// The shelf beside the bath and its four tools.
struct Phase2_Shelf {
    explicit Phase2_Shelf(Layer* scene);

    // Dims the soap and the shampoo, and offers the towel and the dryer.
    void turnToDrying();

    Phase2_Tool soap; // its picture on the shelf is the dish, which stays there
    Phase2_Tool shampoo;
    Phase2_Tool towel;
    Phase2_Tool dryer;
    Sprite* soapBar = nullptr;
    Sprite* dishFront = nullptr;
    ParticleSystem* soapBubbles = nullptr;
    Sprite* dryerAir = nullptr;
};
