/*
 * Shows the mouth close up and carries two jobs, brushing the teeth until they are covered in foam
 * and then picking out the dirt. Progress lives in the pictures and spots themselves: the opacity
 * of each foam patch tells how well it is brushed, and a removed flag tells which dirt is gone.
 * The expected order is open, bringBrush, lather until isFullOfFoam, finishBrushing, bringPicks,
 * pickDirt until it gives true, finishPicking and close. Tools wait off stage to the right and
 * slide in when their turn comes.
 */
#include "Classes/phases/Phase1_MouthLayer.h"

#include "Classes/foundation/Builders.h"

using namespace phase1;

namespace {

struct DirtSpot {
    Vec2 position;
    int zOrder;
    // The picture given to the particles that burst from the spot when it is removed.
    const char* crumbs;
};

// The index of a spot is the same here, in dirt and in hint1_1. All lie below the upper lip, which
// is at 17.
constexpr DirtSpot kDirt[Phase1_MouthLayer::kDirtSpots] = {
    {{682, 390}, 16, "dust_remover.png"},  {{427, 380}, 16, "dust_remover.png"},
    {{510, 400}, 10, "phase1_dust-3.png"}, {{506, 282}, 16, "dust_remover.png"},
    {{347, 324}, 16, "phase1_dust-3.png"},
};

constexpr Vec2 kFoam[] = {{322, 359}, {386, 332}, {458, 321}, {526, 330}, {592, 337},
                          {671, 342}, {368, 339}, {478, 320}, {606, 331}, {676, 348}};

struct Pick {
    Vec2 home;
    float rotation;
};

constexpr Pick kPicks[] = {{{853, 280}, 0}, {{846, 292}, 25}, {{877, 291}, 25}, {{872, 288}, 10}};

constexpr Vec2 kMouth{510, 405};
constexpr Vec2 kBrushHome{800, 193};
// Added to the home position: the brush waits at 800 + 600 = 1400 and slides left to 800.
constexpr Vec2 kBrushOffStage{600, 0};
constexpr Vec2 kDishHome{909, 242};
// Shared by the dish and the picks, so that they keep their places to each other as they come and
// go.
constexpr Vec2 kDishOffStage{500, 0};

// Parked afterwards, or the fading of the whole close-up would show it again.
Action* vanish(float wait, float seconds)
{
    return sequence(delay(wait), fadeOut(seconds), place(kParked));
}

} // namespace

Phase1_MouthLayer::Phase1_MouthLayer()
{
    // Without size the close-up cannot be seen until open() sets the scale to 1.
    setScale(0);
    addFace();
    addBrush();
    addPicks();
    // Must follow the three add methods, as it reaches only children that exist by now. The paste
    // and the bubbles belong to the brush and are not touched.
    for (Node* child : children())
        child->setOpacity(0);
}

void Phase1_MouthLayer::addFace()
{
    createSprite(this, "Complete_PopupBg.png", screenCentre())->setScale(fit(2, 2));
    createSprite(this, "phase1_round.png", fit(512, 400))->setScale(fitScale());
    createSprite(this, "phase1_mouth-back.png", fit(kMouth))->setScale(fitScale());
    createSprite(this, "phase1_white-teeth.png", fit(kMouth));
    yellowLayer = createSprite(this, "phase1_yellow_1.png", fit(kMouth), 1);
    createSprite(this, "phase1_up-lips.png", fit(kMouth), 17);
    for (std::size_t spot = 0; spot < kDirtSpots; ++spot)
        dirt[spot].sprite = createSprite(this, numbered("phase1_dust-", static_cast<int>(spot) + 1),
                                         fit(kDirt[spot].position), kDirt[spot].zOrder);
    for (const Vec2 position : kFoam)
        foam.push_back(createSprite(this, "phase1_foam-images.png", fit(position), 17));
}

void Phase1_MouthLayer::addBrush()
{
    brush = createSprite(this, "phase1_brush 1.png", fit(kBrushHome + kBrushOffStage), 20);
    bubbles = createParticles(brush, "spongeBubbles.plist", {42, 66}, -1);
    bubbles->stop();
    paste = createSprite(brush, "phase1_pest.png", brush->localBox().centre());
}

void Phase1_MouthLayer::addPicks()
{
    dish = createSprite(this, "phase1_zoom_dish.png", fit(kDishHome + kDishOffStage), 3);
    for (const Pick& pick : kPicks) {
        picks.push_back(createSprite(this, "phase1_tooth-picks.png", fit(pick.home + kDishOffStage), 4));
        picks.back()->setRotation(pick.rotation);
    }
}

void Phase1_MouthLayer::open()
{
    setScale(1);
    for (Node* child : children()) {
        // Foam has to stay transparent, for a patch faded in would count as brushed. The brush is
        // still off stage and needs no fade.
        if (child != brush && std::ranges::count(foam, child) == 0)
            child->run(fadeIn(1));
    }
    brush->setOpacity(255);
}

void Phase1_MouthLayer::close()
{
    // The sparkle is made in finishPicking, which therefore has to come first. It hangs on the
    // parent, so the fading below does not reach it.
    sparkle->stop();
    for (Node* child : children())
        child->run(fadeOut(0.5F));
}

void Phase1_MouthLayer::bringBrush(const BrushLook& chosen)
{
    look = chosen;
    brush->setPicture(look.resting);
    HintAnimation::setScalingEffect(brush);
    brush->run(slideTo(kBrushHome));
}

void Phase1_MouthLayer::liftBrush()
{
    HintAnimation::StopScalingEffect(brush);
    brush->setPicture(look.brushing);
    // Below zero a child is drawn behind its parent, so the paste is now under the brush;
    // returnBrush brings it to the front again.
    paste->setZOrder(-1);
}

void Phase1_MouthLayer::returnBrush()
{
    brush->setPicture(look.resting);
    paste->setZOrder(1);
    HintAnimation::setScalingEffect(brush);
    brush->run(flyBack(kBrushHome));
}

// Goes by the point of the paste, not by the whole brush: before fitting, the area runs from 270
// to 720 across and from 270 to 400 up.
bool Phase1_MouthLayer::isBrushOnTeeth() const
{
    const Vec2 corner = fit(270, 270) + Vec2{I5_Width, 0};
    const Vec2 size = fit(450, 130);
    return Rect{corner.x, corner.y, size.x, size.y}.contains(pastePoint());
}

// Each call adds 10 to the opacity of the patches under the paste, so a patch goes from 0 to 250
// in 25 calls. Gives true if the paste was over at least one patch, full or not.
bool Phase1_MouthLayer::lather()
{
    bool overFoam = false;
    for (Sprite* patch : foam) {
        if (!patch->hit(pastePoint()))
            continue;
        overFoam = true;
        // A patch at 250 or more is as good as done, and brushing on it wears the paste away
        // instead. The count for the spoken line rises per patch, not per call, and the line is
        // heard when it reaches exactly 3.
        if (patch->opacity() > 245)
            paste->setOpacity(paste->opacity() - 10);
        else if (++brushWellCount == 3)
            playSound("BRUSH THE TEETH WELL .mp3");
        patch->setOpacity(patch->opacity() + 10);
    }
    return overFoam;
}

bool Phase1_MouthLayer::isFullOfFoam() const
{
    // Counts on setOpacity stopping at 255, since steps of 10 from 0 go from 250 to 260.
    return std::ranges::all_of(foam, [](const Sprite* patch) { return patch->opacity() == 255; });
}

void Phase1_MouthLayer::finishBrushing()
{
    paste->setOpacity(0);
    // The bubbles are a child of the brush and would otherwise leave the mouth with it.
    bubbles->setPosition(kParked);
    brush->run(sequence(moveTo(0.5F, fit(kBrushHome)), moveBy(0.5F, fit(kBrushOffStage))));
    for (Sprite* patch : foam)
        patch->run(vanish(0.5F, 0.8F));
    // The white teeth lie right under this layer and come to light as it fades.
    yellowLayer->run(vanish(0.5F, 1));
}

void Phase1_MouthLayer::bringPicks()
{
    dish->run(slideTo(kDishHome));
    for (std::size_t pick = 0; pick < picks.size(); ++pick)
        picks[pick]->run(slideTo(kPicks[pick].home));
}

void Phase1_MouthLayer::liftPick(const Sprite* pick)
{
    // The pick must be one of picks; for a stranger the index would lie past the end and the next
    // lines would use it.
    chosenPick = std::ranges::find(picks, pick) - picks.begin();
    // It may still be sliding in, which would drag it away from the finger and from its home.
    HintAnimation::StopScalingEffect(picks[chosenPick]);
    picks[chosenPick]->setZOrder(kInHand);
    for (std::size_t spot = 0; spot < kDirtSpots; ++spot) {
        if (!dirt[spot].removed)
            hint1_1[spot]->RoundHint(dirt[spot].sprite->position(), 0);
    }
}

// Takes away all the hints, also those already hidden with their dirt; liftPick shows again only
// the ones still needed.
void Phase1_MouthLayer::returnPick()
{
    for (HintAnimation* hint : hint1_1)
        hint->HideRoundHint();
    picks[chosenPick]->run(flyBack(kPicks[chosenPick].home));
}

bool Phase1_MouthLayer::pickDirt()
{
    // The upper left corner of the box stands for the tip of the pick. One call can clear several
    // spots if they overlap there.
    const Rect box = picks[chosenPick]->boundingBox();
    for (std::size_t spot = 0; spot < kDirtSpots; ++spot) {
        if (!dirt[spot].removed && dirt[spot].sprite->hit({box.x, box.top()}))
            removeDirt(spot);
    }
    return std::ranges::all_of(dirt, &Dirt::removed);
}

void Phase1_MouthLayer::removeDirt(std::size_t spot)
{
    logLine("inetersect");
    // Set before the fade, because the spot can still be hit for the 0.3 seconds it takes to
    // vanish, and would burst again.
    dirt[spot].removed = true;
    hint1_1[spot]->HideRoundHint();
    addParticlesOnTop("dust_remover.plist", dirt[spot].sprite->position())->setPicture(kDirt[spot].crumbs);
    playSound("tooth pick.mp3");
    dirt[spot].sprite->run(vanish(0, 0.3F));
}

void Phase1_MouthLayer::finishPicking()
{
    playSound("particle 1.mp3");
    sparkle = addParticlesOnTop("tooth.plist", fit(513, 386));

    // The chosen pick needs 0.5 seconds to get home, just the delay before leaving, so it sets off
    // from its place together with the dish and the other picks.
    const auto leave = [] { return sequence(delay(0.5F), easeBackOut(moveBy(0.5F, fit(kDishOffStage)))); };
    picks[chosenPick]->run(moveTo(0.5F, fit(kPicks[chosenPick].home)));
    dish->run(leave());
    for (Sprite* pick : picks)
        pick->run(leave());
}

ParticleSystem* Phase1_MouthLayer::addParticlesOnTop(const std::string& file, Vec2 position)
{
    // Hung on the parent with a high order, so that the burst lies over the close-up. Positions of
    // this layer are used there unchanged, which fits only while the layer sits unscaled at the
    // parent's origin.
    ParticleSystem* particles = createParticles(parent(), file, position, 10000);
    particles->setScale(fit(1, 1));
    return particles;
}
