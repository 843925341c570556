#pragma once

#include "Classes/foundation/ScreenLayer.h"
#include "Classes/phases/BusModel.h"
#include "Classes/phases/RhymeLyrics.h"
#include "Classes/phases/RoadsideAnimals.h"
#include "Classes/screens/ParticleSetup.h"

// From the start of the outside view until the day is over.
inline bool Rhyme2ndView_Started = false;

// The second half of the rhyme: the bus drives past the animals and out of the picture. The back key and the
// banner are left to its parent, the phase.
class Phase11_RhymesOuterView : public ScreenLayer {
public:
    // Of the settings panel among the parent's children.
    static constexpr int kPanelTag = 123;

    static Phase11_RhymesOuterView* create() { return make<Phase11_RhymesOuterView>(); }
    Phase11_RhymesOuterView();

    void StartBus();

private:
    Layer* addLandscape();
    void IdelAnimation();
    void CheckComplete();
    void ViewComplete();

    void fingerUp(const Touch& touch) override;

    Layer* road;
    // Moves with the road, but in front of the bus, whose wheels would cover the monkey's head.
    Layer* nearSide;
    ParticleSetup* particles;
    BusModel bus;
    RhymeLyrics lyrics;
    RoadsideAnimals animals;
};
