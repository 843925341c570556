/*
 * Handles the brushes and the tooth paste by swapping and moving pictures made once in the
 * constructor. chosenBrush links the brush methods: chooseBrush sets it, and the look, the return
 * to the box and the brush over the basin all follow it, so the choice has to come first. The tube
 * is drawn by two sprites, a resting one with a shadow and a squeezing one, which take turns being
 * visible.
 */
#include "Classes/phases/Phase1_BrushingTools.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/screens/HintAnimation.h"

using namespace phase1;

namespace {

struct BoxBrush {
    BrushLook look;
    Vec2 home;
    // Has to lie between 5 and 9, the two parts of the box, so that the brush stands inside it.
    int zOrder;
};

// The resting pictures are numbered the other way round from the rest.
constexpr BoxBrush kBoxBrushes[] = {
    {{"phase1_brush1.png", "phase1_brush 2.png", "phase1_brush1_1.png"}, {863, 275}, 7},
    {{"phase1_brush2.png", "phase1_brush 1.png", "phase1_brush2_2.png"}, {938, 280}, 6},
};

constexpr Vec2 kTubeHome{142, 113};

} // namespace

Phase1_BrushingTools::Phase1_BrushingTools(Layer* scene)
{
    createSprite(scene, "phase1_tooth-brash-box.png", fit(854, 219), 5);
    createSprite(scene, "phase1_tooth-brash-box-2nd-part-.png", fit(854, 219), 9);
    // Filled in the order of kBoxBrushes, because chosenBrush is an index into both.
    for (const BoxBrush& brush : kBoxBrushes)
        boxBrushes.push_back(createSprite(scene, brush.look.inBox, fit(brush.home), brush.zOrder));

    // "pest" is paste.
    squeezingTube = createSprite(scene, "phase1_tooth-pest-1.png", fit(173, 190), 7);
    squeezingTube->setVisible(false);
    tubeShadow = createSprite(scene, "phase1_tooth-pest_Shadow.png", fit(kTubeHome), 7);
    restingTube = createSprite(scene, "phase1_tooth-pest.png", fit(kTubeHome), 7);

    basinBrush = createSprite(scene, "phase1_brush 1.png", fit(kOverBasin), 7);
    basinBrush->setScale(fit(0.8, 0.8));
    basinBrush->setVisible(false);
    // A child of the basin brush, so it moves and hides with it. It stays transparent until the
    // tube is squeezed.
    paste = createSprite(basinBrush, "phase1_pest.png", basinBrush->localBox().centre());
    paste->setOpacity(0);
}

void Phase1_BrushingTools::chooseBrush(const Sprite* brush)
{
    // Whatever is not the first brush counts as the second, so only the two box brushes should be
    // passed.
    chosenBrush = brush == boxBrushes[0] ? 0 : 1;
}

const BrushLook& Phase1_BrushingTools::chosenLook() const
{
    return kBoxBrushes[chosenBrush].look;
}

void Phase1_BrushingTools::returnBrushToBox()
{
    // The order is restored before the flight, so that the brush comes down behind the front of
    // the box.
    boxBrushes[chosenBrush]->setZOrder(kBoxBrushes[chosenBrush].zOrder);
    boxBrushes[chosenBrush]->run(flyBack(kBoxBrushes[chosenBrush].home));
}

void Phase1_BrushingTools::layBrushOverBasin()
{
    boxBrushes[chosenBrush]->setVisible(false);
    basinBrush->setPicture(chosenLook().resting);
    basinBrush->setVisible(true);
}

void Phase1_BrushingTools::pulseTube()
{
    for (Sprite* part : {squeezingTube, restingTube, tubeShadow})
        HintAnimation::setScalingEffect(part);
}

void Phase1_BrushingTools::openTube()
{
    for (Sprite* part : {squeezingTube, restingTube, tubeShadow}) {
        HintAnimation::StopScalingEffect(part);
        part->setVisible(part == squeezingTube);
    }
}

// The squeezing tube flies home and hides, and the resting one takes its place. The wait has to
// match the flight: a shorter one would show two tubes, a longer one none.
void Phase1_BrushingTools::returnTube()
{
    pulseTube();
    squeezingTube->run(sequence(flyBack(kTubeHome), hide()));
    showRestingTube(kReturnSeconds);
}

void Phase1_BrushingTools::squeezeTube()
{
    std::vector<std::string> frames = numberedFrames("phase1_tooth-pest-", 2, 5);
    // Ends on the first picture, the one the tube was created with, so that it looks unsqueezed on
    // its way home and at the next use.
    frames.emplace_back("phase1_tooth-pest-1.png");
    squeezingTube->setPosition(fit(512, 484));
    squeezingTube->run(
        sequence(playFrames(frames, 0.14F), moveTo(0.1F, fit(kTubeHome)), hide(), ZorderChange::create(5)));
    paste->run(fadeIn(0.5F));
    // Five frames of 0.14 seconds and 0.1 seconds of travel make 0.8, the moment the squeezing
    // tube hides. Change these times together.
    showRestingTube(0.8F);
}

void Phase1_BrushingTools::showRestingTube(float wait)
{
    for (Sprite* part : {restingTube, tubeShadow})
        part->run(sequence(delay(wait), show()));
}

// Dims both tubes, so that the mark shows whichever is visible; the shadow keeps its strength.
void Phase1_BrushingTools::markTubeUsed()
{
    for (Sprite* tube : {squeezingTube, restingTube})
        tube->setOpacity(150);
}
