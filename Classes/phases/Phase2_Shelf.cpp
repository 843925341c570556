/*
 * Builds each tool as a pair, a picture on the shelf and a sprite for the hand that waits at
 * kParked. Washing tools start usable and drying tools dimmed, until turnToDrying swaps them.
 */
#include "Classes/phases/Phase2_Shelf.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Effects.h"

namespace {

Sprite* popIn(Layer* scene, const char* file, Vec2 position, float wait)
{
    Sprite* item = createSprite(scene, file, fit(position));
    // Unseen until the bounce; the different waits bring the tools in one after another, shampoo
    // first and towel last.
    item->setScale(0);
    Effects::BouncingJelly_Square(item, 0.3F, wait);
    return item;
}

} // namespace

Phase2_Shelf::Phase2_Shelf(Layer* scene)
{
    createSprite(scene, "Ph2_panel.png", fit(947, 384));
    // In the hand, the washing tools at 26 are drawn above the tub's front at 25, and the drying
    // tools at 30 above the kitten even when he is out of the tub.
    soap = {popIn(scene, "Ph2_Soap_back.png", {953, 587}, 1.9F),
            createSprite(scene, "Ph2_Soap_Use.png", kParked, 26)};
    shampoo = {popIn(scene, "Ph2_shampoo.png", {956, 430}, 1.5F),
               createSprite(scene, "Ph2_Shampoo_Use_1.png", kParked, 26)};
    dryer = {popIn(scene, "Ph2_dry.png", {949, 258}, 1.7F),
             createSprite(scene, "Ph2_dryer_Use.png", kParked, 30)};
    towel = {popIn(scene, "Ph2_towel.png", {952, 185}, 2),
             createSprite(scene, "Ph2_Towel_Use.png", kParked, 30)};
    dryer.onShelf->setOpacity(Phase2_Tool::kDimmed);
    towel.onShelf->setOpacity(Phase2_Tool::kDimmed);

    // The bar is a sprite of its own on the dish, so it can vanish alone while the soap is in use.
    soapBar = createSprite(soap.onShelf, "Ph2_Soap_shop.png", soap.onShelf->localBox().centre());
    dishFront = createSprite(soap.onShelf, "Ph2_Soap_front.png", soapBar->position());
    soapBubbles = createParticles(soap.inHand, "spongeBubbles.plist", soap.inHand->localBox().centre(), -1);
    soapBubbles->stop();

    dryer.inHand->setAnchor({0.4F, 0.9F});
    // A child of the dryer in the hand, so it follows it; its position is also the point moveDryer
    // tests against the kitten.
    dryerAir = createSprite(dryer.inHand, "Ph2_dryer_Air_1.png", -70, 758);
    dryerAir->setRotation(20);
    dryerAir->setVisible(false);
    // The frames run all the time, so showing the air takes no more than setVisible.
    dryerAir->run(forever(playFrames(numberedFrames("Ph2_dryer_Air_", 1, 2), 0.5F)));
}

void Phase2_Shelf::turnToDrying()
{
    // The soap is three sprites, and each is dimmed by its own call.
    for (Sprite* usedUp : {soap.onShelf, soapBar, dishFront, shampoo.onShelf})
        usedUp->setOpacity(Phase2_Tool::kDimmed);
    towel.onShelf->setOpacity(Phase2_Tool::kUsable);
    dryer.onShelf->setOpacity(Phase2_Tool::kUsable);
}
