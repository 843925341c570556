/*
 * Runs a game of hide and seek as a chain of timed stages: the pupils walk in, a tap on the seeker
 * starts the game, the others hide, a countdown plays, and the hiders are found one by one. Each
 * stage starts the next by a timer or at the end of an action, so lengths in different methods
 * must agree. gamePhase and popupTouch decide what a tap means, and target names the hider whose
 * picture is open. A pupil has front, side and back views, which are swapped by visibility.
 */
#include "Classes/phases/Phase10_HidenSeek.h"

#include <algorithm>

namespace {

// The place and frontScale are for the front view; walksTo and sideScale are for the side view,
// which ends its walk there. The rows are indexed by Pupil, so their order must follow its values.
struct Role {
    Vec2 place;
    float frontScale;
    Vec2 walksTo;
    float sideScale;
    const char* hiddenOnFront = "";
    const char* hiddenOnSide = "";
};

// Cat_1 to Cat_5.
constexpr Role kRoles[] = {
    {{204, 215}, 0.65F, {204, 215}, 0.77F},
    {{712, 129}, 0.8F, {712, 129}, 0.75F, "front_glas", "side"},
    {{425, 125}, 0.8F, {425, 125}, 0.77F, "glasses", "glasses"},
    {{869, 170}, 0.65F, {839, 180}, 0.75F},
    {{569, 223}, 0.65F, {569, 223}, 0.75F, "glasses", "glasses"},
};
// The walk begins at walksTo minus this: a pupil bound for x 204 starts at 204 + 950 = 1154 and
// moves 950 to the left.
constexpr Vec2 kWalkIn{-950, 0};
constexpr int kCastOrder = 10;
constexpr int kSeekerOrder = 12;
// The countdown dims everything up to the nearest bush; only the seeker is lifted above it.
constexpr int kPopupOrder = 21;

struct Beat {
    const char* text;
    const char* voice;
    Colour colour;
};

// Bright figures with the warm dark outline of everything that can be touched, to stand out on the dimmed
// park.
constexpr Beat kBeats[] = {{"3", "3.mp3", {255, 107, 94}},
                           {"2", "2.mp3", {255, 154, 60}},
                           {"1", "1.mp3", {255, 212, 71}},
                           {"GO", "Go.mp3", {120, 208, 124}}};
constexpr Colour kOutline{91, 58, 54};
constexpr float kOutlineWidth = 0.05F; // of an em

TextStyle beatStyle(const Beat& beat)
{
    return {.fill = beat.colour, .outline = kOutline, .outlineWidth = kOutlineWidth};
}
// The index of the last beat. Counting past it ends the countdown.
constexpr int kGo = 3;

void loop(SkeletonNode* view, const char* animation)
{
    view->setAnimation(kTrack, animation, true);
}

// The popup's backdrop is a button that does nothing, to keep touches from the scene during the countdown.
void Popup_action(MenuItem& /*item*/) {}

// Plays the chain in place of whatever the pupil was busy with.
void interrupt(SkeletonNode* view, const Chain& chain)
{
    view->stopAllActions();
    PlayReaction(view, chain, Last::Loops);
}

} // namespace

// The walk-in

Phase10_HidenSeek::Phase10_HidenSeek() : PhaseFrame(10), scenery(this)
{
    createPupils();
    createPopups();
    addParticleOverlay(this, 1000);
    hint = addHintOverlay(this, 100);
    addSettingPanel(1000);

    run(SoundAction::create("Foot steps.mp3", 4));
    run(sequence(delay(1), SoundAction::create("LET'S PLAY A NICE GAME .mp3", 4)));
    // The side views wait 1 second and walk for 6, so this fires as they arrive. A change to
    // either must be made here too.
    scheduleOnce(&Phase10_HidenSeek::Side_Character_Stop, 7);
}

void Phase10_HidenSeek::createPupils()
{
    for (const Pupil pupil : {Mini, Sweety, Poko, Pinki, Mike}) {
        const Role& role = kRoles[pupil];
        pupils[pupil].front = createView(pupil, "_Stand", role.place, {role.frontScale, role.frontScale});
        HideSlot(pupils[pupil].front, role.hiddenOnFront);
    }
    for (const Pupil pupil : {Mini, Poko, Sweety, Pinki, Mike}) {
        const Role& role = kRoles[pupil];
        // The negative scale mirrors the side view, so that it faces left, the way it walks.
        SkeletonNode* side =
            createView(pupil, "_Side", role.walksTo - kWalkIn, {-role.sideScale, role.sideScale});
        HideSlot(side, role.hiddenOnSide);
        side->setVisible(true);
        loop(side, "Walk");
        side->run(sequence(delay(1), moveBy(6, fit(kWalkIn))));
        pupils[pupil].side = side;
        // The back view does not take part in the walk and stays hidden at its start. For the
        // seeker, startSearch brings it to the right place.
        pupils[pupil].back = createView(pupil, "_Back", role.walksTo - kWalkIn, {0.75, 0.75});
        loop(pupils[pupil].back, "Idle");
    }
    // The hiders are made last because they are handed the pupils' views, which must all exist by
    // then.
    hiders = {addChild(make<Hider>(pupils[Sweety], Girl1_Route())),
              addChild(make<Hider>(pupils[Mini], Girl2_Route())),
              addChild(make<Hider>(pupils[Poko], Girl3_Route())),
              addChild(make<Hider>(pupils[Mike], Girl4_Route()))};
}

// It starts hidden.
SkeletonNode* Phase10_HidenSeek::createView(Pupil pupil, const char* view, Vec2 position, Vec2 scale)
{
    SkeletonNode* skeleton =
        createSkeleton(this, numbered("Cat_", pupil + 1, view), fit(position), 1, kCastOrder);
    skeleton->setScale(fit(scale));
    skeleton->setVisible(false);
    addShadow(skeleton, "shadow.png", {5, 15}, {1.3, 1.3});
    return skeleton;
}

void Phase10_HidenSeek::createPopups()
{
    popupLayer = addChild(make<Layer>(), kPopupOrder);
    // Scale 0 keeps the popup closed, and scale 1 opens it.
    popupLayer->setScale(0);
    MenuItem* backdrop = MenuItem::create("Complete_PopupBg.png", Popup_action);
    backdrop->setScale(fit(1.2, 1.2));
    popupLayer->addChild(Menu::create({backdrop}))->setPosition(screenCentre());

    countdownLabel = popupLayer->addChild(Label::create(kBeats[0].text, "Arial Bold", 200), 101);
    countdownLabel->setStyle(beatStyle(kBeats[0]));
    countdownLabel->setPosition(fit(452, 384));
    countdownLabel->setOpacity(0);
    // The picture hangs on the scene and not on the popup layer, because it is used in the search,
    // when that layer is closed again.
    targetPicture = createSprite(this, "phase10_popup_char1_1.png", fit(500, 286), 50);
    for (Node* popup : std::initializer_list<Node*>{countdownLabel, targetPicture}) {
        // Both grow from their lower left corner, so a wider text reaches further to the right
        // from the same position.
        popup->setAnchor({0, 0});
        popup->setScale(0);
    }
}

void Phase10_HidenSeek::Side_Character_Stop()
{
    for (const PupilViews& pupil : pupils)
        loop(pupil.side, "Idle_EB");
    scheduleOnce(&Phase10_HidenSeek::Show_Front_Character, 0.1F);
}

void Phase10_HidenSeek::Show_Front_Character()
{
    for (const PupilViews& pupil : pupils) {
        pupil.side->setVisible(false);
        pupil.front->setVisible(true);
        loop(pupil.front, "Idle_EB");
    }
    pupils[Poko].front->setTimeScale(0.8F);
    schedule(&Phase10_HidenSeek::random_Animation, 1, kForever, 5.5F);
    // Until here a tap on the seeker does nothing, so the game cannot start during the walk-in.
    gamePhase = GamePhase::WaitForTap;
    hint->BlinkHint(fit(469, 289));
}

void Phase10_HidenSeek::random_Animation()
{
    for (const Pupil pupil : {Poko, Mini, Sweety, Pinki, Mike})
        glanceIfFree(pupils[pupil].front);
}

// Touches

void Phase10_HidenSeek::fingerDown(const Touch& touch)
{
    // Kept in a member because startGame and find put their sparkle at this point.
    touchPoint = toNodeSpace(touch.location);
    scenery.rustle(touchPoint);
    if (gamePhase == GamePhase::WaitForTap && seeker.front->hit(touchPoint))
        startGame();
    else if (popupTouch && wanted()->isPeekingAt(touchPoint))
        find(*wanted());
}

void Phase10_HidenSeek::fingerUp(const Touch& touch)
{
    touchPoint = toNodeSpace(touch.location);
    logPoint(touchPoint);
}

// Hiding

void Phase10_HidenSeek::startGame()
{
    // This comes first, as the reactions below replace the idle for everyone but Mike, who idles
    // until Jump_Front_Character gives him his turn 0.3 seconds later.
    idle_Animation();
    sparkle(touchPoint);
    hint->HideHint();
    // Leaving WaitForTap at once keeps a second tap on the seeker from starting everything twice.
    gamePhase = GamePhase::Hiding;

    pupils[Sweety].front->setTimeScale(0.9F);
    for (const Pupil pupil : {Mini, Poko, Sweety})
        PlayReaction(pupils[pupil].front, {"Jump", "Jump", "Jump", "Happy", "Idle_EB"}, Last::Loops);
    PlayReaction(seeker.front, {"Happy", "Happy", "Speak", "Idle_EB"}, Last::Loops);

    const auto cheer = [] { return SoundAction::create("Ca1_Front Cat_Happy.mp3", 1.07F); };
    const char* invitation =
        coinFlip() ? "LET'S US ALL PLAY HIDE AND SEEK .mp3" : "TIME TO PLAY HIDE AND SEEK.mp3";
    run(sequence(cheer(), cheer()));
    run(sequence(delay(4), SoundAction::create(invitation, 4)));
    scheduleOnce(&Phase10_HidenSeek::Jump_Front_Character, 0.3F);
    // The invitation starts at 4 seconds and is given 4, so the seeker sets off as it ends.
    scheduleOnce(&Phase10_HidenSeek::Boy_Walk_Front, 8);
}

void Phase10_HidenSeek::idle_Animation()
{
    // One toss for all, so that the pupils idle alike.
    const char* idle = coinFlip() ? "Idle_EB" : "Idle";
    for (const PupilViews& pupil : pupils)
        loop(pupil.front, idle);
}

void Phase10_HidenSeek::Jump_Front_Character()
{
    interrupt(pupils[Mike].front, {"Jump", "Jump", "Idle", "Happy", "Idle_EB"});
}

// The "boy" is the seeker, Pinki.
void Phase10_HidenSeek::Boy_Walk_Front()
{
    for (const Pupil pupil : {Sweety, Poko, Mini})
        interrupt(pupils[pupil].front, {"Happy", "Idle_EB"});
    playChain(seeker.front, {"Walk"}, Last::Loops);
    seeker.front->setTimeScale(0.8F);
    // The walk, the growing and the footsteps all take 2 seconds, and the Walk loop goes on until
    // Boy_StopWalk replaces it.
    seeker.front->run(sequence(spawn(moveBy(2, fit(5, -100)), scaleTo(2, fit(0.7, 0.7))),
                               call([this] { Boy_StopWalk(); })));
    run(SoundAction::create("Foot steps.mp3", 2));
}

void Phase10_HidenSeek::Boy_StopWalk()
{
    loop(seeker.front, "Idle_EB");
    seeker.front->setZOrder(kSeekerOrder);
    // All set off together, but only the steps of the last in the list, Mike, are passed on. The
    // countdown waits for him alone, so his route must not end before the others'.
    for (Hider* hider : hiders) {
        hider->goAndHide([this, hider](ChainStep step) {
            if (hider == hiders.back())
                followLastHider(step);
        });
    }
}

// The seeker watches the last one go, and counts once he is behind his tree.
void Phase10_HidenSeek::followLastHider(ChainStep step)
{
    if (step == ChainStep::HideWithTree) {
        const Chain watching{"Left_Down", "Happy"};
        SkeletonNode* front = seeker.front;
        playChain(front, watching);
        // Speak is added once the watching chain has had its full length, and the idle 2 seconds
        // later, so that neither cuts the chain short.
        front->run(sequence(delay(chainDuration(front, watching)),
                            AddAnimation::create(front, kTrack, "Speak", false), delay(2),
                            AddAnimation::create(front, kTrack, "Idle_EB", true)));
        run(sequence(delay(9.3F), SoundAction::create("are you hidding.mp3", 1.95F)));
    } else if (step == ChainStep::HideWithTree_IdleFront) {
        for (Hider* hider : hiders)
            hider->startPeeking();
        startCountdown();
    }
}

// The countdown

void Phase10_HidenSeek::startCountdown()
{
    popupLayer->setScale(1);
    seeker.front->setZOrder(kPopupOrder);
    // The parts of a spawn start together, so the voice is heard as its figure begins to grow.
    Action* appear =
        spawn(easeBackOut(scaleTo(0.8F, fitScale(1.2F))), fadeIn(0.5F), call([this] { Vocal_For123(); }));
    Action* vanish = spawn(easeBackIn(scaleTo(0.5F, 0)), fadeOut(0.5F));
    // A beat takes 0.8 + 0.5 + 0.5 = 1.8 seconds. The text changes after the old one has vanished,
    // so the change is never seen. The fourth change comes at 3 * 1.8 + 1.3 = 6.7 seconds and
    // starts the search.
    countdownLabel->run(
        repeat(std::size(kBeats), sequence(appear, vanish, call([this] { Change_Text(); }), delay(0.5F))));
}

void Phase10_HidenSeek::Vocal_For123() const
{
    playSound(kBeats[countdown].voice);
}

void Phase10_HidenSeek::Change_Text()
{
    // From 0, the first three calls bring up 2, 1 and GO. The fourth makes it 4 and must return
    // here, because kBeats has no entry 4.
    if (++countdown > kGo) {
        startSearch();
        return;
    }
    countdownLabel->setText(kBeats[countdown].text);
    countdownLabel->setStyle(beatStyle(kBeats[countdown]));
    if (countdown == kGo) {
        // GO is wider than a digit and grows to the right, so it starts 40 units further left.
        countdownLabel->setPosition(fit(412, 384));
        PlayReaction(seeker.front, {"Happy", "Idle_EB"}, Last::Loops);
    }
}

// The search

void Phase10_HidenSeek::startSearch()
{
    playSound("YOU NEED TO SEARCH YOUR FRIENDS.mp3");
    popupLayer->setScale(0);
    gamePhase = GamePhase::Search;
    seeker.front->setZOrder(kSeekerOrder);
    seeker.front->setVisible(false);
    seeker.back->setVisible(true);
    // The front view has walked and grown since the start, so its position and scale are copied to
    // make the seeker turn round on the spot.
    seeker.back->setPosition(seeker.front->position());
    seeker.back->setScale(seeker.front->scale());

    // From 1 to 4, to match the targets of the routes and the numbers in the picture names.
    target = 1 + randomBelow(4);
    openTargetPicture(spawn(scaleTo(0.2F, fitScale()), SoundAction::create("window pop up open.mp3", 0.4F)),
                      3);
    schedule(&Phase10_HidenSeek::Generate_Random, 2, kForever, 5);
}

// Scheduled only while somebody is still hidden.
void Phase10_HidenSeek::Generate_Random()
{
    // A scale of 0 is the sign that the picture is closed. While it is open, which takes over 5
    // seconds, the ticks end here and the target stays as it is.
    if (targetPicture->scaleX() != 0)
        return;
    // Draws again until it hits somebody still hidden. With everyone found it would never end,
    // which is why lookForNext checks for that before it schedules this.
    do
        target = 1 + randomBelow(4);
    while (wanted()->isFound());
    logLine("Random_Popup %d", target);
    openTargetPicture(scaleTo(0.2F, fitScale()), 2);
}

void Phase10_HidenSeek::openTargetPicture(Action* opening, float secondsBetweenBlinks)
{
    const std::string eyesOpen = numbered("phase10_popup_char", target, "_1.png");
    const std::string eyesShut = numbered("phase10_popup_char", target, "_2.png");
    // Drops the last target's blinking, which would otherwise go on changing the frames against
    // the new one.
    targetPicture->stopAllActions();
    targetPicture->run(
        forever(playFrames({eyesOpen, eyesShut, eyesOpen}, 0.1F), delay(secondsBetweenBlinks)));
    // Taps count from the moment the picture is fully open, through its 5 seconds and until it has
    // shrunk away.
    targetPicture->run(sequence(opening, call([this] { Popup_Touch_On(); }), delay(5), scaleTo(0.2F, 0),
                                call([this] { Popup_Touch_Off(); })));
}

// There must be a target, as there is whenever the picture is open.
Hider* Phase10_HidenSeek::wanted() const
{
    return *std::ranges::find(hiders, target, [](const Hider* hider) { return hider->route().target; });
}

void Phase10_HidenSeek::find(Hider& hider)
{
    sparkle(touchPoint);
    // Must come before the sounds of the find, or it would silence them too.
    audio().stopAllEffects();
    playSound("Character tap sparkle.mp3");
    if (const char* voice = hider.route().saysWhenFound)
        playSound(voice);
    seekerClaps();

    targetPicture->stopAllActions();
    targetPicture->run(scaleTo(0.2F, 0));
    // The stop above also dropped the action that would have made this call, so it is made by
    // hand. With taps off and the timer unscheduled, no second hider can be found while this one
    // comes out.
    Popup_Touch_Off();
    target = kNobody;
    unschedule(&Phase10_HidenSeek::Generate_Random);
    hider.comeOut([this](ChainStep step) {
        if (step == ChainStep::HideWithTree_IdleFront)
            lookForNext();
    });
}

// She turns round for as long as it takes.
void Phase10_HidenSeek::seekerClaps() const
{
    const float seconds = GetAnimationDuration(seeker.front, "Clap");
    playSound("Ca1_Front Cat_Clap.mp3");
    playChain(seeker.front, {"Clap", "Idle_EB"});
    seeker.front->setVisible(true);
    // Both views wait for the same length of the clap, so one appears just as the other goes.
    seeker.front->run(sequence(delay(seconds), hide()));
    seeker.back->setVisible(false);
    seeker.back->run(sequence(delay(seconds), show()));
}

void Phase10_HidenSeek::lookForNext()
{
    if (std::ranges::all_of(hiders, &Hider::isFound))
        Finish_Particle();
    else
        schedule(&Phase10_HidenSeek::Generate_Random, 2, kForever, 1.2F);
}

void Phase10_HidenSeek::Finish_Particle()
{
    playSound("AW I FOUND THEM .mp3");
    textures().removeAll();
    // From here no tap reaches the trees or the pupils while the celebration runs.
    setTouchEnabled(false);
    celebrate(0, 1.5F);
}
