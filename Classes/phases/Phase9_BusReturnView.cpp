#include "Classes/phases/Phase9_BusReturnView.h"

#include "Classes/phases/RoadsideScenery.h"
#include "Classes/screens/SkyLayer.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

namespace {

constexpr Vec2 kKnobRest{958, 128};
// Where the hand's centre goes for its fingertip to rest on the knob.
constexpr Vec2 kHandFromKnob{42, -60};
constexpr float kEndOfRoadX = -100;
// The way down from the top of the hill, where the bus stands at (700, 300) tilted by -27.5 degrees, in legs
// that move it, tilt it level, lift the far wheel behind the body and scroll the road on.
template <class By>
struct Leg {
    float seconds;
    By by;
};
constexpr Vec2 kOnTheHillTop{700, 300};
constexpr float kTiltOnTheHillTop = -27.5F;
constexpr Leg<Vec2> kMoves[] = {{2, {-300, -200}}, {2, {-300, -100}}, {2, {-200, -45}}};
constexpr Leg<float> kTilts[] = {{2, 6.5F}, {1.5F, 10.5F}, {2, 10.5F}, {2, 0}};
constexpr Leg<Vec2> kFarWheelLifts[] = {{3, {0, 10}}, {1, {0, 20}}, {1, {0, -30}}};
constexpr Leg<Vec2> kRoadFollows[] = {{4, {}}, {2, {100, 0}}};
// The top of the hill lies beyond the right edge, and so would most of a bus parked there: the scene opens
// with this much of the way down behind it, so that the bus rests whole on the foot of the hill, on the road,
// until the child drives it.
constexpr float kAlreadyComeDown = 3;

// How far the legs have come after `seconds`.
template <class By>
By comeBy(std::span<const Leg<By>> legs, float seconds)
{
    By sum{};
    for (const Leg<By>& leg : legs) {
        sum = sum + leg.by * std::clamp(seconds / leg.seconds, 0.0F, 1.0F);
        seconds -= leg.seconds;
    }
    return sum;
}

// The rest of the legs after `seconds`, as actions in sequence.
template <class By>
Action* legsLeft(std::span<const Leg<By>> legs, float seconds)
{
    std::vector<Action*> steps;
    for (const Leg<By>& leg : legs) {
        const float left = leg.seconds - seconds;
        seconds = std::max(0.0F, -left);
        if (left <= 0)
            continue;
        const By by = leg.by * (left / leg.seconds);
        if (by == By{})
            steps.push_back(delay(left));
        else if constexpr (std::is_same_v<By, float>)
            steps.push_back(rotateBy(left, by));
        else
            steps.push_back(moveBy(left, fit(by)));
    }
    return sequence(steps);
}

// On the far verge, where the joystick does not hide him as he scrolls by, and where the road's end brings
// him to a stop beside the bus.
constexpr Vec2 kMonkeyAcrossTheRoad{880, 296};

// The order of getting off, and when each pupil leaves the seat.
struct Turn {
    int cat;
    float wait;
};
constexpr Turn kTurns[] = {{4, 1.5F}, {5, 4}, {1, 7}, {2, 10}, {3, 13}};
constexpr float kTeacherFollowsAfter = 15.5F;

Vec2 layoutOffset()
{
    return {I5_Width, 0};
}

} // namespace

Phase9_BusReturnView::Phase9_BusReturnView() : PhaseFrame(9)
{
    addParticleOverlay(this, 100);
    addSettingPanel(100);
    hint = addHintOverlay(this, 100);
    hideBelow(addChild(SkyLayer::create())->sky, RoadsideScenery::kHidesBelow);
    road = RoadsideScenery::createRoad(this, RoadsideScenery::TreeRow::Staggered);
    road->setPosition(fit(-2650, 0) + layoutOffset());
    animals.CreateAnimal(road);
    animals.moveMonkeyTo(kMonkeyAcrossTheRoad);
    const Vec2 start = kOnTheHillTop + comeBy<Vec2>(kMoves, kAlreadyComeDown);
    bus.emplace(this, BusSettings{.position = fit(start), .facesLeft = true});
    addJoystick();

    schedule(&Phase9_BusReturnView::IdelAnimation, 2);
    SlopComplete();
    schedule(&Phase9_BusReturnView::CheckSlope);
    scheduleOnce(&Phase9_BusReturnView::BusEntry, 1);
    bus->SpinWheels();

    loopSound("outdoor ambiance.mp3");
    textures().removeAll();
    textures().removeUnused();
    playSound("did you all love the  places we visited today.mp3");
}

void Phase9_BusReturnView::addJoystick()
{
    const JoystickDrive::Settings settings{.x = 850 * ScreenRatioX() - layoutOffset().x,
                                           .mirrored = true,
                                           .rest = kKnobRest,
                                           .topLane = -10,
                                           .isOnFlatRoad = [this] { return roadState == RoadState::Flat; },
                                           .roadTick = [this] { CarRun(); }};
    joystick = addChild(make<JoystickDrive>(*bus, settings), 31);
    hint->BlinkHint(joystick->toParent()(fit(kKnobRest)) + fit(kHandFromKnob));
}

void Phase9_BusReturnView::IdelAnimation()
{
    if (!joystick->isDriving())
        queueChain(bus->driver, {coinFlip() ? "Idle" : "Idle_EB"});
    bus->amusePupils(roadState != RoadState::Arrived);
    animals.startActs();
}

void Phase9_BusReturnView::fingerDown(const Touch& touch)
{
    if (joystick->isOnKnob(touch.location))
        hint->HideHint();
}

void Phase9_BusReturnView::fingerMoved(const Touch& touch)
{
    joystick->steer(touch);
}

void Phase9_BusReturnView::fingerUp(const Touch& touch)
{
    if (joystick->isHeldBy(touch)) {
        if (joystick->isDriving() && roadState == RoadState::Descending)
            BusEntry();
        joystick->release();
    }

    const Vec2 point = toNodeSpace(touch.location);
    const Vec2 pig = animals.firstPigPosition();
    logPosition(point);
    logPosition(pig, "Animal Position == ");
}

// The road in assets/pictures/road/road.py is drawn under this path.
void Phase9_BusReturnView::SlopComplete()
{
    for (Layer* layer : bus->layers()) {
        layer->setRotation(kTiltOnTheHillTop + comeBy<float>(kTilts, kAlreadyComeDown));
        layer->run(legsLeft<Vec2>(kMoves, kAlreadyComeDown));
        layer->run(legsLeft<float>(kTilts, kAlreadyComeDown));
    }
    Node* farWheel = bus->wheels[0];
    farWheel->setPosition(farWheel->position() + fit(comeBy<Vec2>(kFarWheelLifts, kAlreadyComeDown)));
    farWheel->run(legsLeft<Vec2>(kFarWheelLifts, kAlreadyComeDown));
    road->run(legsLeft<Vec2>(kRoadFollows, kAlreadyComeDown));
}

void Phase9_BusReturnView::BusEntry()
{
    roadState = RoadState::Waiting;
    setDescentPaused(true);
}

void Phase9_BusReturnView::setDescentPaused(bool paused)
{
    bus->setPaused(paused);
    paused ? road->pause() : road->resume();
    for (Node* farWheel : bus->backWheelLayer->children())
        paused ? farWheel->pause() : farWheel->resume();
}

void Phase9_BusReturnView::CheckSlope()
{
    if (bus->bodyLayer->hasRunningActions())
        return;
    unschedule(&Phase9_BusReturnView::CheckSlope);
    roadState = RoadState::Flat;
}

void Phase9_BusReturnView::CarRun()
{
    // The whole base drives, so the child may never have touched down on the knob.
    hint->HideHint();
    if (roadState == RoadState::Flat) {
        road->run(moveBy(JoystickDrive::kRoadTickSeconds, fit(40, 0)));
    } else if (roadState == RoadState::Waiting) {
        roadState = RoadState::Descending;
        setDescentPaused(false);
    }
    if (road->x() >= kEndOfRoadX * ScreenRatioX())
        arrive();
}

void Phase9_BusReturnView::arrive()
{
    joystick->retire();
    joystick->stopBus();
    playSound("bus break.mp3");
    roadState = RoadState::Arrived;
    scheduleOnce(&Phase9_BusReturnView::CreateSideView, 2);
    scheduleOnce(&Phase9_BusReturnView::OutOfBus, 2.5F);
}

void Phase9_BusReturnView::CreateSideView()
{
    waitingTeacher = createFigure("Teacher_Cross", 500, 0.38F, "Happy_Eb");
    addShadow(waitingTeacher, "General_shadow.png", {0, 30}, {1.5F, 1.5F});
    for (const Turn& turn : kTurns) {
        SkeletonNode* walker = createFigure(numbered("Cat_", turn.cat, "_Side"), 321, 0.55F, "Walk");
        addShadow(walker, "General_shadow.png", {0, 30});
        if (turn.cat == 5 || turn.cat == 3)
            HideSlot(walker, "glasses");
        walkers[turn.cat - 1] = walker;
    }
    walkingTeacher = createFigure("Teacher_side", 500, 0.38F, "Walk");
    addShadow(walkingTeacher, "General_shadow.png", {0, 20}, {1.5F, 1.5F});
}

// Hidden on the footpath, facing left. The layout offset does not move the bus, so it does not move them
// from its door either.
SkeletonNode* Phase9_BusReturnView::createFigure(const std::string& name, float x, float scale,
                                                 const std::string& animation)
{
    SkeletonNode* figure = createSkeleton(this, name, fit(x, 150), 1);
    figure->setScale(fit(-scale, scale));
    figure->setAnimation(kTrack, animation, true);
    figure->setVisible(false);
    return figure;
}

void Phase9_BusReturnView::OutOfBus()
{
    playSound("hey we have reached here.mp3");
    loopSound("Foot steps.mp3");
    loopSound("Foot steps.mp3");
    playSound("Door open-close.mp3");
    bus->OpenDoor(0.1F);
    teacherGetsOff();
    pupilsGetOff();
    scheduleOnce(&Phase9_BusReturnView::ViewComplete, 17);
}

// She is first out, sees every pupil off the bus, and follows the last.
void Phase9_BusReturnView::teacherGetsOff()
{
    bus->teacher->setScaleX(-bus->teacher->scaleX());
    bus->teacher->run(sequence(moveBy(1, fit(50, -30)), fadeOut(0.5F)));
    waitingTeacher->run(sequence(delay(1.5F), show()));
    waitingTeacher->run(sequence(delay(kTeacherFollowsAfter), hide()));
    walkingTeacher->run(sequence(delay(kTeacherFollowsAfter), show(), moveBy(5, fit(-720, 0))));
}

void Phase9_BusReturnView::pupilsGetOff()
{
    for (const Turn& turn : kTurns) {
        const BusModel::Seat& seat = bus->seat(turn.cat);
        seat.pupil->run(sequence(delay(turn.wait), fadeOut(0.5F)));
        seat.bag->run(sequence(delay(turn.wait), fadeOut(0.5F)));
        walkers[turn.cat - 1]->run(sequence(delay(turn.wait + 0.5F), show(), moveBy(4, fit(-500, 0))));
    }
}

void Phase9_BusReturnView::ViewComplete()
{
    celebrate(0, 0);
}
