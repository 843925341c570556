/*
 * Fills the sky from back to front: the picture, the clouds, a particle effect, the sun and a last
 * effect over it.
 */
#include "Classes/screens/SkyLayer.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/screens/Clouds.h"

SkyLayer::SkyLayer()
{
    sky = createSprite(this, "Phase6_sky.png", fit(512, 580));

    const auto endOfPass = [] { return fit(1500, 650 + randomBelow(101)); };
    constexpr CloudPass kPasses[] = {{0, 35}, {1, 30}, {5, 30}, {10, 32}, {14, 30}, {20, 32}};
    for (const CloudPass& pass : kPasses) {
        const Vec2 start = fit(-200, 550 + randomBelow(201));
        // Both ends are picked once, when the action is built, so a cloud repeats the same path on
        // every pass.
        createCloud(this)->run(forever(drift(pass, start, endOfPass())));
    }
    // One cloud is already on its way, so that the sky does not start empty.
    const Vec2 midway{300 + randomBelow(301), 550 + randomBelow(201)};
    // Without forever, this cloud crosses once and does not come back.
    createCloud(this)->run(drift({0, 30}, fit(midway), endOfPass()));

    createParticles(this, "SkyParticle.plist", fit(512, 600))->setScale(fit(1.2, 1));
    sun = createSkeleton(this, "Sun", fit(773, 624), fitScale());
    sun->setTimeScale(1.2F);
    sun->setAnimation(kTrack, "idle", true);
    createParticles(this, "Cloud_Particle1.plist", fit(2218, 2860))->setScale(fit(2, 2));
}
