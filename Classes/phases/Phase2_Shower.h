#pragma once

#include "Classes/foundation/SharedState.h"

// The shower head, with its spray and the sound of it.
class Phase2_Shower {
public:
    explicit Phase2_Shower(Layer* scene);

    bool hit(Vec2 point) const { return head->hit(point); }
    // The water runs from the moment it is taken.
    void take(Vec2 finger);
    void carry(Vec2 finger);
    void stopWater();
    void hangUp();

private:
    void placeAt(Vec2 position);

    Sprite* head;
    ParticleSystem* spray;
    SoundId soundId = 0;
};
