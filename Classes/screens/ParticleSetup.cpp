/*
 * Delays a burst by keeping its kind and place until a one-shot timer reads them; the kind then
 * decides the sound, the particle file and the drawing order.
 */
#include "Classes/screens/ParticleSetup.h"

#include "Classes/foundation/Builders.h"

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, float wait)
{
    phaseComplete_ = phaseComplete;
    position_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer()
{
    playSound(phaseComplete_ ? "particle 2.mp3" : "particle 1.mp3");
    const Vec2 topCentre{My_ScreenSize.width / 2, My_ScreenSize.height};
    // Only the small burst uses position_, so celebrate can pass an empty one.
    ParticleSystem* burst = phaseComplete_
                                ? createParticles(this, "PhaseCompleteParticle.plist", topCentre, 9990)
                                : createParticles(this, "eventPartical1.plist", position_, 10000);
    burst->setScale(fit(1, 1));
}
