/*
 * Lays out the room and answers touches on clothes and carpet with short movements. An item that
 * is still moving ignores further touches, so movements don't pile up. Each movement ends where it
 * began.
 */
#include "Classes/phases/Phase2_Scenery.h"

#include "Classes/foundation/Builders.h"

namespace {

constexpr Vec2 kTub{545, 259};
// Leaves room for the kitten on both sides: at 2 he is behind the front water and the tub's front,
// at 26 before them.
constexpr int kTubFront = 25;

Sprite* hangUp(Layer* scene, int number, float x)
{
    createSprite(scene, numbered("PH2_Hanger", number), fit(x, 663));
    Sprite* clothes = createSprite(scene, numbered("PH2_Cloth", number), fit(x, 776));
    // Anchored at the middle of its top edge, so it swings from the hanger.
    clothes->setAnchor({0.5F, 1});
    return clothes;
}

void slosh(Sprite* water, Vec2 skew)
{
    water->run(forever(skewTo(1, skew), skewTo(1, {0, 0})));
}

} // namespace

Phase2_Scenery::Phase2_Scenery(Layer* scene)
{
    createBackground(scene, "Ph_2_BG_iPad.png")->setScaleX(1.3F * ScreenRatioX());
    clothes = {hangUp(scene, 1, 273), hangUp(scene, 2, 102)};
    carpet = createSprite(scene, "Ph2_Carpet.png", fit(187, 172));
    // At 1 the shadow lies above the carpet and below the kitten; it stays hidden until he stands
    // there.
    shadow = createSprite(scene, "shadow.png", fit(150, 156), 1);
    shadow->setScale(fit(1.3, 1));
    shadow->setVisible(false);

    createSprite(scene, "Ph2_TUB_Back.png", fit(kTub));
    slosh(createSprite(scene, "Ph2_TUB_Water.png", fit(kTub)), {1, 2});
    createParticles(scene, "phase2_bathtub.plist", fit(357, 361))->setScale(fit(1, 1));
    slosh(createSprite(scene, "Ph2_TUB_Water2.png", fit(kTub), kTubFront), {1, 1});
    createSprite(scene, "Ph2_TUB_Front.png", fit(kTub), kTubFront);
}

bool Phase2_Scenery::touchClothes(Vec2 point)
{
    for (Sprite* garment : clothes) {
        // A garment still swinging is passed over, so the touch is free for something else.
        if (!garment->hit(point) || garment->hasRunningActions())
            continue;
        garment->setScale(fit(0.99, 0.99));
        // The turns add up to 5 - 10 + 10 - 10 + 5 = 0. The last action undoes the slight
        // shrinking that marks the touch.
        garment->run(sequence(rotateBy(0.7F, 5), rotateBy(0.8F, -10), rotateBy(0.9F, 10), rotateBy(1, -10),
                              rotateBy(1, 5), rotateTo(0.8F, 0), scaleTo(0, fit(1, 1))));
        return true;
    }
    return false;
}

void Phase2_Scenery::touchCarpet(Vec2 point)
{
    if (!carpet->hit(point) || carpet->hasRunningActions())
        return;
    std::vector<Action*> shake;
    // The steps take the carpet to 5, 0, -5, 0, 5, 0, -5 and 0, so it ends in place; four rounds
    // last 0.32 seconds.
    for (const int step : {5, -5, -5, 5, 5, -5, -5, 5})
        shake.push_back(moveBy(0.01F, fit(step, 0)));
    carpet->run(repeat(4, sequence(shake)));
}
