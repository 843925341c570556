#pragma once

#include "Classes/foundation/SharedState.h"

// The sound of the brush on the teeth or the towel on the mouth. It comes in short spells, so that it dies
// away when the finger rests.
class Phase1_Rubbing : public Node {
public:
    // Starts a spell unless one is going on. `foam`, if given, emits for as long.
    void rub(const std::string& sound, float seconds, ParticleSystem* foam = nullptr);
    // Ends the spell.
    void CHeck_Paint_Sound();

private:
    bool rubbing = false;
    SoundId rubSoundId = 0;
    ParticleSystem* bubbles = nullptr;
};
