/*
 * Plays the way of the teacher and the kittens from the parked bus to a line on the grass. All
 * figures for all legs are made beforehand and wait unseen; at the end of a leg one figure hides
 * and a callback shows the next, so the tables of legs decide the timing. PassengerGetOutSide
 * starts it all and is meant to run once, because the moves are relative and nothing is put back.
 * The running actions hold this object's address, so it must live as long as they can run.
 */
#include "Classes/phases/ParkedBus.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

#include <utility>

namespace {

constexpr float kJumpSeconds = 1.6666F;
constexpr ForEachKitten<float> kScalesInBus = {0.35F, 0.3F, 0.27F, 0.27F, 0.35F};

struct AisleLeg {
    Vec2 start;
    float standsUpAt;
    float wait;
    float distance;
    float seconds;
};

constexpr ForEachKitten<AisleLeg> kAisleLegs = {{
    {{517, 375}, 4, 0.5F, 150, 3},
    {{368, 375}, 2, 0, 220, 1},
    {{275, 375}, 4.5F, 0.5F, 310, 4},
    {{425, 395}, 3, 0.5F, 235, 2},
    {{453, 375}, 2, 0.5F, 210, 1.5F},
}};

constexpr ForEachKitten<Vec2> stairPoints = {{{650, 329}, {652, 364}, {648, 356}, {653, 341}, {651, 354}}};

struct StairLeg {
    float outOfDoorAt; // when it comes in front of the bus's side
    int order;
    float descent;
    float hopHeight;
    float landingY;
    Vec2 end;
    float secondsToEnd;
};

constexpr ForEachKitten<StairLeg> kStairLegs = {{
    {0, 15, 60, 50, -20, {577, -30}, 0.5F},
    {0.5F, 50, 80, 20, 80, {557, 20}, 1},
    {0.5F, 10, 60, 20, 70, {567, 50}, 0.5F},
    {0.5F, 10, 80, 50, 40, {567, -30}, 0.5F},
    {0.5F, 10, 60, 20, 60, {577, 20}, 0.5F},
}};

struct GrassLeg {
    Vec2 start;
    int order;
    float distance;
    float seconds;
    Vec2 placeInLine;
    int orderInLine; // Mini and Poko stand in front, and must not be hidden by the row behind
};

// The third row has the longest way of all: 9 seconds to the stair, 3 on it and 3 on the grass, 15
// in all, against 11.5 for the fourth, the next longest. Mike's arrival sets off the jumping, so
// after a change to any of the three tables he must still come last.
constexpr ForEachKitten<GrassLeg> kGrassLegs = {{
    {{567, -30}, 610, 20, 0.5F, {617, -50}, 610},
    {{567, 20}, 700, -50, 1, {517, 20}, 600},
    {{567, 50}, 50, 300, 3, {867, 20}, 100},
    {{567, -40}, 605, 200, 3, {777, -40}, 605},
    {{567, 20}, 50, 110, 2, {677, 20}, 100},
}};

SkeletonNode* waitingUnseen(SkeletonNode* figure, const std::string& animation)
{
    // The loop already runs while the figure is hidden, so it is in motion the moment it is shown.
    figure->setAnimation(kTrack, animation, true);
    figure->setVisible(false);
    return figure;
}

} // namespace

// Building the bus calls addBusSideFigure, which fills busSideFigures before this body runs. That
// member must stay declared ahead of bus: declared after it, its own initializer would wipe the
// pointers.
ParkedBus::ParkedBus(Layer* world, Events events) : events(std::move(events)), bus(CreateBus(world))
{
    // This shrinks whatever stands in the layers too: a move of 100 inside one shows as 90 across
    // or 70 up.
    for (Layer* layer : bus.layers())
        layer->setScale(0.9F, 0.7F);
    CharacterInBus();
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten) {
        CharacterFrontAnimationCreate(kitten);
        CharacterSideAnimationCreate(kitten);
        CharacterFrontAnimation2Create(kitten);
    }
}

BusModel ParkedBus::CreateBus(Layer* world)
{
    // The teacher waits inside, in front of the stair: the near side (at 3) hides her from the waist down
    // until she steps out of the door.
    BusSettings settings{.position = fit(4250, 3600),
                         .parked = true,
                         .teacherPosition = {622, 378},
                         .teacherOrder = 2,
                         .afterSeating = [this](Layer* body, int cat) { addBusSideFigure(body, cat); }};
    // Cats are numbered from 1 and the scales from 0, hence the - 1. Cats that are not on the
    // hill-top keep the scale that BusSettings gives them.
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten)
        settings.pupilScales[kHillTopCats[kitten] - 1] = kScalesInBus[kitten];
    return BusModel(world, settings);
}

void ParkedBus::addBusSideFigure(Layer* bodyLayer, int cat)
{
    // Turns the cat's number back into the kitten's index. The cat must be in kHillTopCats, or
    // find gives the end and the index lies past the last entry.
    const auto kitten = static_cast<int>(std::ranges::find(kHillTopCats, cat) - kHillTopCats.begin());
    SkeletonNode* figure = createHillTopFigure(bodyLayer, sideViewOf(kitten), fit(kAisleLegs[kitten].start),
                                               kScalesInBus[kitten], 0, 2);
    busSideFigures[kitten] = waitingUnseen(figure, kitten == kPinki ? "Idle_EB" : "Idle");
}

void ParkedBus::CharacterInBus()
{
    bus.driver->setAnimation(kTrack, "Idle_EB", true);
    // The pause is drawn once, when the action is built: if it comes out as 7 seconds, the driver
    // changes every 7 seconds from then on.
    bus.driver->run(forever(delay(randomBetween(6, 9)), call([this] { DriverAnimation(); })));

    seated(kMike)->setAnimation(kTrack, "Idle", true);
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten) {
        addHillTopShadow(seated(kitten), 2);
        for (SkeletonNode* figure : {seated(kitten), busSideFigures[kitten]}) {
            if (kitten == kMini)
                figure->run(blinkAfter(figure));
            else if (kitten != kPoko)
                figure->run(forever(blinkAfter(figure)));
        }
    }

    addHillTopShadow(bus.teacher, 2);
    bus.teacher->run(forever(blinkAfter(bus.teacher)));

    logAnimations(busSideFigures[kPinki]);
}

void ParkedBus::DriverAnimation() const
{
    constexpr const char* kIdles[] = {"Idle", "Idle_EB", "Idle", "Idle_EB", "Idle_EB",
                                      "Idle", "Idle_EB", "Idle", "Idle_EB"};
    // Five of the nine entries are Idle_EB, which makes it slightly the likelier pick. Whichever
    // is picked plays once, and Idle loops until the next call.
    playChain(bus.driver, {randomOf(kIdles), "Idle"}, Last::Loops);
}

void ParkedBus::CharacterFrontAnimationCreate(int kitten)
{
    const Vec2 start = fit(stairPoints[kitten]);
    stairWalkers[kitten] =
        waitingUnseen(createHillTopFigure(bus.bodyLayer, frontViewOf(kitten), start, 0.4F, 0), "Walk");
}

void ParkedBus::CharacterSideAnimationCreate(int kitten)
{
    const GrassLeg& leg = kGrassLegs[kitten];
    sideWalkers[kitten] = waitingUnseen(
        createHillTopFigure(bus.frontLayer, sideViewOf(kitten), fit(leg.start), 0.5F, leg.order), "Walk");
}

void ParkedBus::CharacterFrontAnimation2Create(int kitten)
{
    const GrassLeg& leg = kGrassLegs[kitten];
    SkeletonNode* figure =
        createHillTopFigure(bus.frontLayer, frontViewOf(kitten), fit(leg.placeInLine), 0.5F, leg.orderInLine);
    lineUpFigures[kitten] = waitingUnseen(figure, "Idle_EB");
}

void ParkedBus::PassengerGetOutSide()
{
    playSound("Door open-close.mp3");
    bus.OpenDoor();
    teacherHopsOut();
    for (int kitten = 0; kitten < kHillTopKittens; ++kitten)
        walkToDoor(kitten);
    bus.bodyLayer->run(sequence(delay(2), SoundAction::create("Foot steps.mp3", 4)));
}

// She comes down the stair inside the doorway, where the pupils will come down after her, hops off it onto
// the grass and walks round to the front, growing as she comes nearer: she never slides over the bus's side
// or its lettering, and never changes size at a stroke.
void ParkedBus::teacherHopsOut() const
{
    constexpr float kHop = 0.5F;
    // The steps add up to 0.5 + 0.8 + 0.5 + 0.5 = 2.3 seconds. The earliest kitten reaches the
    // stair after 3, so the teacher is out of the way by then.
    bus.teacher->run(sequence(delay(0.5F), moveBy(0, fit(28, 0)), ZorderChange::create(10),
                              spawn(moveBy(0.8F, fit(0, -40)), jumpBy(0.8F, {}, 10, 2)),
                              scaleTo(0, fit(0.2F, 0.2F)), // facing out, as she will on the grass
                              spawn(jumpTo(kHop, fit(600, 150), 40, 1), scaleTo(kHop, fit(0.3F, 0.3F))),
                              spawn(jumpTo(kHop, fit(387, 40), 25, 1), scaleTo(kHop, fit(0.4F, 0.4F)))));
}

void ParkedBus::walkToDoor(int kitten)
{
    const AisleLeg& leg = kAisleLegs[kitten];
    // The old actions must be stopped before the new one is run, or the new one would be stopped
    // with them. The seated figure hides after the same delay that shows the one in the aisle, so
    // the two change places in one moment.
    seated(kitten)->stopAllActions();
    seated(kitten)->run(sequence(delay(leg.standsUpAt), hide()));

    SkeletonNode* figure = busSideFigures[kitten];
    figure->stopAllActions();
    figure->run(sequence(delay(leg.standsUpAt), show(), delay(leg.wait),
                         call([figure] { CharacterWalkAnimation(figure); }),
                         moveBy(leg.seconds, fit(leg.distance, 0)), hide(),
                         call([this, kitten] { CharacterFrontAnimation(kitten); })));
}

void ParkedBus::CharacterFrontAnimation(int kitten)
{
    const StairLeg& leg = kStairLegs[kitten];
    bus.frontLayer->run(SoundAction::create("Foot steps.mp3", 3));
    SkeletonNode* walker = stairWalkers[kitten];
    walker->setVisible(true);
    // Runs beside the descent rather than inside it, so that the order can change halfway down
    // without holding up the steps.
    walker->run(sequence(delay(leg.outOfDoorAt), ZorderChange::create(leg.order)));
    walker->run(sequence(spawn(moveBy(2, fit(-20, -leg.descent)), jumpBy(2, {}, leg.hopHeight, 4)),
                         jumpTo(0.5F, fit(571, leg.landingY), 100, 1), moveTo(leg.secondsToEnd, fit(leg.end)),
                         hide(), call([this, kitten] { CharacterSideAnimation(kitten); })));
}

void ParkedBus::CharacterSideAnimation(int kitten)
{
    const GrassLeg& leg = kGrassLegs[kitten];
    SkeletonNode* walker = sideWalkers[kitten];
    // Only a walk to the left, the second row's -50, needs the figure mirrored.
    if (leg.distance < 0)
        walker->setScaleX(-walker->scaleX());
    walker->setVisible(true);
    walker->run(sequence(moveBy(leg.seconds, fit(leg.distance, 0)), hide(),
                         call([this, kitten] { CharacterFrontAnimation2(kitten); })));
}

void ParkedBus::CharacterFrontAnimation2(int kitten)
{
    lineUpFigures[kitten]->setVisible(true);
    // Mike sat at the very back, so with him the line is complete.
    if (kitten == kMike)
        for (int jumper = 0; jumper < kHillTopKittens; ++jumper)
            jumpForJoy(jumper);
}

void ParkedBus::jumpForJoy(int kitten)
{
    SkeletonNode* figure = lineUpFigures[kitten];
    figure->clearTracks();
    // One to four jumps. The pause before a jump is drawn once and shared by all of this kitten's
    // jumps. With 3 jumps and a pause of 1 second, they are queued at 1, 2 and 3 seconds, and the
    // wait of 3 * 1.6666 that follows lets the queue play out before the blinking starts at about
    // 8.
    const int jumps = randomBelow(4) + 1;
    Action* jump =
        sequence(delay(randomBetween(0.5F, 2)), call([this, figure] { CharacterJumpAnimation(figure); }));
    figure->run(sequence(repeat(jumps, jump), delay(static_cast<float>(jumps) * kJumpSeconds),
                         call([this, kitten] { callEyeBlink(kitten); })));
}

void ParkedBus::CharacterJumpAnimation(SkeletonNode* figure)
{
    // The exchange returns the old value, so the sound and the event belong to the first jump of
    // the whole line, whichever kitten makes it.
    if (!std::exchange(firstJumpDone, true)) {
        for (int voice = 0; voice < 2; ++voice)
            playSound("Ca1_Front Cat_Smile_step_2.mp3");
        events.firstJump();
    }
    queueChain(figure, {"Jump"});
}

void ParkedBus::callEyeBlink(int kitten)
{
    lineUpFigures[kitten]->run(forever(blinkAfter(lineUpFigures[kitten])));
    // This tells that Mike has finished his own jumps. Each kitten has its own random count and
    // pause, so others may still be jumping.
    if (kitten == kMike)
        events.lineUpReady();
}
