/*
 * Runs the phase as chains of timed actions that pause wherever the player has to tap. The bus
 * reports through two callbacks: one starts the teacher's first line, the other puts the hand on
 * the first kitten in the line-up. Each kitten has a front figure waiting at the lookout and a
 * side figure that is remade for each step, and visibility decides which is seen. Taps count only
 * while turnIndex is set. speechStep advances with every speech, so the order of the turns has to
 * match the teacher's lines.
 */
#include "Classes/phases/phase7_PicnicView.h"

namespace {

constexpr float kFigureScale = 0.3F;
constexpr float kZoomSeconds = 5;
constexpr Vec2 kShoutingSpot{5382, 3693};
constexpr Vec2 kTeacherPlace{5000, 3813};
constexpr ForEachKitten<Vec2> shoutPoints = {
    {{5280, 3723}, {5179, 3711}, {5163, 3789}, {5242, 3769}, {5091, 3780}}};

// The z-orders are for standing at the lookout or taking a turn, and for the walk there in a
// group.
struct Shouter {
    int order;
    int walkingOrder;
    const char* call; // the teacher's
    const char* echo;
};

// Indexed by kitten. The order also fixes whom the teacher calls at each speech step.
constexpr ForEachKitten<Shouter> kShouters = {{
    {55, 55, "its your turn mini.mp3", "Girl 1 Echo Sound.mp3"},
    {60, 55, "its your turn sweet.mp3", "Girl 2  Echo Sound.mp3"},
    {52, 50, "MIKE IT'S YOUR TURN .mp3", "Boy 1 Echo Sound.mp3"},
    {51, 50, "POKO IT'S YOUR TURN .mp3", "Boy 2  Echo Sound.mp3"},
    {53, 50, "its your turn pinki.mp3", "Girl 3  Echo Sound.mp3"},
}};

// The teacher's lines in order; between the last two she calls Sweety, Mike, Poko and Pinki.
enum Speech { kAdmiresView = 1, kCallsMini = 2, kExplainsEcho = 7 };

} // namespace

// The members are initialised in the order of their declaration, and each needs the one before:
// the bus is built into worldLayer, and the first teacher comes from the bus.
phase7_PicnicView::phase7_PicnicView()
    : PhaseFrame(7), worldLayer(addChild(make<HillTopWorld>())),
      bus(worldLayer, {.firstJump = [this] { scheduleOnce(&phase7_PicnicView::MadamSpeacking, 1.5F); },
                       .lineUpReady = [this] { LocateIndication(bus.lineUpFigure(kMike), kMike); }}),
      teacher(bus.teacher())
{
    worldLayer->addProps();
    FrontAnotherCreate();
    addSettingPanel(1000);
    addParticleOverlay(this, 1000);
    textures().removeAll();

    loopSound("outdoor ambiance.mp3");
    playChain(teacher,
              {"Announce_Step_1", "Announce_Step_2", "Announce_Step_2", "Announce_Step_3", "Idle_EB"},
              Last::Loops);
    run(sequence(SoundAction::create("WE REACH THE MOUNTAIN .mp3", 2),
                 SoundAction::create("TIME TO GET DOWN.mp3", 3),
                 call([this] { bus.PassengerGetOutSide(); })));
}

void phase7_PicnicView::FrontAnotherCreate()
{
    // All five are made up front and hidden, because fingerDown asks a kitten's figure here
    // whether it is visible even while the line-up is still being tapped.
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten) {
        SkeletonNode* figure = shoutFigures[kitten] =
            createHillTopFigure(worldLayer, frontViewOf(kitten), fit(shoutPoints[kitten]), kFigureScale,
                                kShouters[kitten].order, 1);
        figure->setAnimation(kTrack, "Idle", true);
        figure->setVisible(false);
    }
}

void phase7_PicnicView::fingerDown(const Touch& touch)
{
    if (!turnIndex)
        return;
    const int kitten = *turnIndex;
    // A lookout figure is first shown when the group walk ends, so its visibility tells which of
    // the two stages this tap belongs to.
    const bool atLookout = shoutFigures[kitten]->isVisible();
    const Node* figure = atLookout ? shoutFigures[kitten] : bus.lineUpFigure(kitten);
    // The figure's hit test works in its parent's space, and a line-up figure need not have the
    // same parent as a lookout figure.
    if (!figure->hit(figure->parent()->toNodeSpace(touch.location)))
        return;

    // Cleared before the turn is carried out: leaveLineUp sets a new hand and a new turnIndex at
    // once, and clearing afterwards would wipe them out. It also makes a second tap on the same
    // kitten do nothing.
    turnIndex.reset();
    hand->removeFromParent();
    sparkle(toNodeSpace(touch.location));
    if (atLookout)
        CharacterSideAnimation3(kitten);
    else
        leaveLineUp(kitten);
}

// Tells whoever is laying out the panorama where they have touched it.
void phase7_PicnicView::fingerUp(const Touch& touch)
{
    const Vec2 inWorld = worldLayer->toNodeSpace(touch.location);
    logPoint(touch.location);
    logPoint(inWorld, "new ");
}

void phase7_PicnicView::LocateIndication(Node* figure, int kitten)
{
    // At the lookout the kittens are small, and a higher hand would point at the face of the one behind.
    const Vec2 offset = fit(20, figure->parent() == worldLayer ? 45 : 80);
    // Added to the figure's own parent, so that the figure's position can be used as it is and the
    // hand moves along with that parent.
    hand = createSprite(figure->parent(), "Common_Indication_Hand.png", figure->position() + offset, 1000);
    hand->run(forever(scaleTo(0.5F, fitScale(0.9F)), scaleTo(0.5F, fitScale())));
    turnIndex = kitten;
}

// The hand goes round from Mike to Sweety.
void phase7_PicnicView::leaveLineUp(int kitten)
{
    CharacterSideAnimation2(kitten);
    TapButtonSound();
    // The remainder wraps the round: from Mike at 2 it goes 3, 4, 0 and ends with Sweety at 1,
    // whose tap sends everybody off instead.
    const int next = (kitten + 1) % kHillTopKittens;
    if (kitten == kSweety)
        run(sequence(delay(0.8F), call([this] { AllCharacterMoveRightSide(); })));
    else
        LocateIndication(bus.lineUpFigure(next), next);
}

void phase7_PicnicView::CharacterSideAnimation2(int kitten)
{
    SkeletonNode* inLine = bus.lineUpFigure(kitten);
    inLine->setVisible(false);
    // The line-up figure's origin is taken to world space and from there into worldLayer, so that
    // the side figure appears exactly where the hidden one stood.
    const Vec2 place = worldLayer->toNodeSpace(inLine->toWorldSpace({}));
    SkeletonNode* figure = replaceSideFigure(kitten, sideViewOf(kitten), place, 0);
    figure->run(forever(blinkAfter(figure, 1, 3)));
}

void phase7_PicnicView::AllCharacterMoveRightSide()
{
    // Seconds from here: the walk and the sideways pan end at 5, the zoom runs from 5 to 10, the
    // way back from 12 to 17, the teacher calls Mini at 18 and the hand appears at 22. Changing
    // one wait means checking the others.
    constexpr float kWalkSeconds = 5;
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten) {
        SkeletonNode* walker = sideFigures[kitten];
        // Ends the endless blinking that CharacterSideAnimation2 started.
        walker->stopAllActions();
        walker->setZOrder(kShouters[kitten].walkingOrder);
        walker->setTimeScale(1.2F);
        CharacterWalkAnimation(walker);
        // The walker vanishes at the moment the front figure on the same spot is shown, so the two
        // pass for one kitten.
        walker->run(sequence(moveTo(kWalkSeconds, fit(shoutPoints[kitten])), hide()));
        shoutFigures[kitten]->run(sequence(delay(kWalkSeconds), show()));
        run(SoundAction::create("Foot steps.mp3", 3));
    }
    // Her order is 55 - 1 = 54: behind Mini and Sweety at 55, in front of the other three at 50.
    replaceTeacher("Teacher_side", fit(4654, 3732), kShouters[kMini].walkingOrder - 1, 1.5F);
    CharacterWalkAnimation(teacher);
    teacher->run(moveTo(6, fit(kTeacherPlace)));

    worldLayer->run(sequence(moveBy(kWalkSeconds, fit(-350, 0)), call([this] { CreateHeerMadam(1); })));
    FullViewZoomIn(kZoomSeconds, kWalkSeconds);
    FullViewZoomOut(kZoomSeconds, 12);
    run(sequence(delay(18), call([this] { MadamSpeacking(); }), delay(4),
                 call([this] { LocateIndication(shoutFigures[kMini], kMini); })));
}

void phase7_PicnicView::FullViewZoomIn(float seconds, float wait)
{
    // Touch goes off at once, before the wait, and only FullViewZoomOut turns it on again, so
    // every call needs its partner.
    TouchOff();
    worldLayer->run(sequence(delay(wait),
                             spawn(scaleTo(seconds, Vec2{0.15F, 0.155F}), moveTo(seconds, fit(-298, -65))),
                             call([this] { worldLayer->showSun(); })));
}

void phase7_PicnicView::FullViewZoomOut(float seconds, float wait)
{
    constexpr float kSunSetting = 0.25F; // the sun has gone before the camera moves
    // The wait counts from the call, not from the end of the zoom in, and must cover that zoom's
    // own wait and length, since both move the same layer. With a wait of 12 the sun starts to go
    // at 11.75 and the camera at 12.
    worldLayer->run(sequence(
        delay(wait - kSunSetting), call([this] { worldLayer->hideSun(kSunSetting); }), delay(kSunSetting),
        spawn(scaleTo(seconds, 1), moveTo(seconds, fit(-4835, -3562))), call([this] { TouchOn(); })));
}

void phase7_PicnicView::CharacterSideAnimation3(int kitten)
{
    shoutFigures[kitten]->setVisible(false);
    SkeletonNode* performer =
        replaceSideFigure(kitten, sideViewOf(kitten), fit(shoutPoints[kitten]), kShouters[kitten].order);
    CharacterWalkAnimation(performer);
    performer->run(moveTo(2, fit(kShoutingSpot)));
    // Runs on the phase and not on the performer, who is removed and replaced on the way. The 15
    // seconds match the shout's zoom out, which waits 10 and moves for 5, so the kitten turns
    // round when the camera is back.
    run(sequence(SoundAction::create("Foot steps.mp3", 2),
                 call([this, kitten] { CharacterShoutedAnimaton(kitten); }), delay(15),
                 call([this, kitten] { CharacterFrontAnimation3(kitten); }),
                 call([this, kitten] { AllCharacterClaping(kitten); }), delay(1.33F),
                 call([this, kitten] { CharacterSideAnimation4(kitten); })));
}

void phase7_PicnicView::CharacterShoutedAnimaton(int kitten)
{
    playSound(kShouters[kitten].echo);
    queueChain(sideFigures[kitten], {"Speak"});
    FullViewZoomIn(kZoomSeconds, 2.1666F);
    FullViewZoomOut(kZoomSeconds, 10);
}

void phase7_PicnicView::CharacterFrontAnimation3(int kitten)
{
    replaceSideFigure(kitten, frontViewOf(kitten), fit(kShoutingSpot), kShouters[kitten].order)
        ->setAnimation(kTrack, "Idle", true);
    CreateHeerMadam(2);
}

void phase7_PicnicView::AllCharacterClaping(int shouter)
{
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten) {
        // The shouter's lookout figure is hidden while the side figure acts in its place.
        if (kitten == shouter)
            continue;
        playChain(shoutFigures[kitten], {"Clap", "Clap", "Clap", "Idle"}, Last::Loops);
        playSound("Ca2_Front Cat_Clap.mp3");
    }
}

void phase7_PicnicView::CharacterSideAnimation4(int kitten)
{
    SkeletonNode* walker =
        replaceSideFigure(kitten, sideViewOf(kitten), fit(kShoutingSpot), kShouters[kitten].order);
    // Every shout point lies left of the shouting spot, at 5280 or less against 5382, so the side
    // view is mirrored for the way back.
    walker->setScaleX(-walker->scaleX());
    CharacterWalkAnimation(walker);
    walker->run(sequence(moveTo(2, fit(shoutPoints[kitten])), hide()));
    shoutFigures[kitten]->run(sequence(delay(2), show()));

    const int next = kitten + 1;
    // After the last kitten nobody is left to point at, and the teacher goes straight to her
    // closing speech.
    if (next == kHillTopKittens)
        MadamSpeacking();
    else
        run(sequence(delay(2), call([this] { MadamSpeacking(); }), delay(2.6F),
                     call([this, next] { LocateIndication(shoutFigures[next], next); })));
}

// The position is in worldLayer's space and already fitted. The kitten's former side figure is
// removed together with its running actions, so a pointer to it must not be kept across this call.
SkeletonNode* phase7_PicnicView::replaceSideFigure(int kitten, const std::string& skeleton, Vec2 position,
                                                   int zOrder)
{
    if (sideFigures[kitten])
        sideFigures[kitten]->removeFromParent();
    return sideFigures[kitten] = createHillTopFigure(worldLayer, skeleton, position, kFigureScale, zOrder);
}

void phase7_PicnicView::replaceTeacher(const std::string& skeleton, Vec2 position, int zOrder,
                                       float shadowScale)
{
    // The former figure is hidden but stays in its parent; from here on the member points to the
    // new one.
    teacher->setVisible(false);
    teacher = createHillTopFigure(worldLayer, skeleton, position, kFigureScale, zOrder, shadowScale);
}

// The teacher stands at the lookout.
void phase7_PicnicView::CreateHeerMadam(float shadowScale)
{
    replaceTeacher("Teacher_Cross", fit(kTeacherPlace), 0, shadowScale);
    teacher->setAnimation(kTrack, "Idle_EB", true);
}

void phase7_PicnicView::MadamSpeacking()
{
    teacher->stopAllActions();
    // Counts calls, not kittens: 1 comes after the first jump, 2 after the walk to the lookout,
    // and 3 to 7 after each of the five turns.
    switch (++speechStep) {
    case kAdmiresView:
        playSound("IT LIIKS SO BEAUTIFUL FROM HERE .mp3");
        announce(1);
        break;
    case kCallsMini:
        run(sequence(delay(0.4F), SoundAction::create("SHOUT AND SEE .mp3", 1.5F),
                     SoundAction::create(kShouters[kMini].call, 2)));
        announce(2);
        break;
    case kExplainsEcho:
        run(sequence(
            SoundAction::create("DO YOU KNOW WHAT'S AN ACHO .mp3", 2),
            SoundAction::create("IT'S THE VOICE THAT'S THE COME BACK WHEN YOU SPEAK ON THE HILL.mp3", 4),
            SoundAction::create("HOPE YOU ARE HAVING FUN.mp3", 2), call([this] { Finish_Particle(); })));
        announce(5);
        break;
    default:
        if (speechStep > kExplainsEcho)
            break; // she has said everything
        // Step 3 gives index 1, Sweety, and step 6 gives index 4, Pinki.
        playSound(kShouters.at(speechStep - kCallsMini).call);
        announce(1);
    }
}

void phase7_PicnicView::announce(int talkingSpells)
{
    // Breaks off what she is playing; the rest queues behind it. Two spells give Step_1, Step_2,
    // Step_2, Step_3 and then Idle for good.
    playChain(teacher, {"Announce_Step_1"});
    queueChain(teacher, Chain(talkingSpells, "Announce_Step_2"));
    queueChain(teacher, {"Announce_Step_3", "Idle"}, Last::Loops);
}

void phase7_PicnicView::Finish_Particle()
{
    celebrate(0, 0.5F);
}
