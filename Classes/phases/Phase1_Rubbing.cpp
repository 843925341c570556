/*
 * Plays one spell of sound and foam at a time, each ended by its own timer.
 */
#include "Classes/phases/Phase1_Rubbing.h"

#include "Classes/foundation/Builders.h"

void Phase1_Rubbing::rub(const std::string& sound, float seconds, ParticleSystem* foam)
{
    if (std::exchange(rubbing, true))
        return;
    bubbles = foam;
    if (bubbles)
        bubbles->restart();
    rubSoundId = playSound(sound);
    scheduleOnce(&Phase1_Rubbing::CHeck_Paint_Sound, seconds);
}

void Phase1_Rubbing::CHeck_Paint_Sound()
{
    // An early call, as from pauseAt(), must cancel the timer, or it would cut the next spell
    // short.
    unschedule(&Phase1_Rubbing::CHeck_Paint_Sound);
    rubbing = false;
    audio().stopEffect(rubSoundId);
    if (bubbles)
        bubbles->stop();
}
