/*
 * Builds the room on the scene it is given and lets the duck and the curtains bounce when touched.
 * Both share one bounce, which refuses to start while an earlier one is running; touchDuck passes
 * that refusal on to its caller, touchCurtains drops it.
 */
#include "Classes/phases/Phase1_Bathroom.h"

#include "Classes/foundation/Builders.h"

namespace {

// The tub and the duck keep to the left edge of the screen.
Vec2 atLeftEdge(float x, float y)
{
    return fit(x, y) - Vec2{I5_Width, 0};
}

// Three steps of 0.8 seconds lean the water while it swells, then while it shrinks, and bring it
// back to the scale it had at the call. As each round ends where it began, the loop does not
// creep.
void wobble(Sprite* water)
{
    const Vec2 rest = water->scale();
    const Vec2 lean = fit(rest.x + 0.1F, 1.1F);
    const Vec2 swell = fit(-0.015F, 0.015F);
    const auto sway = [](Vec2 skew, Vec2 scale) { return spawn(skewTo(0.8F, skew), scaleTo(0.8F, scale)); };
    water->run(forever(sway(lean, rest + swell), sway(lean, rest - swell), sway({0, 0}, rest)));
}

bool bounce(Sprite* plaything)
{
    if (plaything->hasRunningActions())
        return false;
    TapButtonSound();
    // Ends at the plain fitted scale, so a plaything has to rest at that scale or it would change
    // size for good.
    plaything->run(sequence(scaleTo(0.1F, fit(1.1, 1.1)), scaleTo(0.1F, fit(1, 1))));
    return true;
}

} // namespace

Phase1_Bathroom::Phase1_Bathroom(Layer* scene)
{
    createBackground(scene, "phase1_ipad background.png")->setScaleX(1.3F * ScreenRatioX());
    createSprite(scene, "phase1_bg_light.png", fit(891, 728));
    duck = createSprite(scene, "phase1_Duck.png", atLeftEdge(143, 735));
    createSprite(scene, "Phase1_Water_Tub_Back.png", atLeftEdge(68, 462));
    // Made between the back and the front of the tub, so that it is drawn inside it.
    wobble(createSprite(scene, "Phase1_Water_Tub_Water.png", atLeftEdge(49, 514)));
    createSprite(scene, "Phase1_Water_Tub_Front.png", atLeftEdge(68, 462));
    createParticles(scene, "bg_bubble.plist", atLeftEdge(110, 514))->setScale(fit(1, 1));
    curtains = createSprite(scene, "phase1_bg_coutains.png", 512 * ScreenRatioX() - 130, 384);
}

bool Phase1_Bathroom::touchDuck(Vec2 point)
{
    return duck->hit(point) && bounce(duck);
}

// Tests a fixed area, 370 wide from the left and from 390 to 790 in height before fitting, and not
// the outline of the picture.
void Phase1_Bathroom::touchCurtains(Vec2 point)
{
    const Vec2 corner = fit(0, 390);
    const Vec2 size = fit(370, 400);
    if (Rect{corner.x, corner.y, size.x, size.y}.contains(point))
        bounce(curtains);
}
