#include "Classes/phases/Phase9_BusReturnView.h"

#include "Classes/phases/RoadsideScenery.h"
#include "Classes/screens/SkyLayer.h"

namespace {

constexpr Vec2 kKnobRest{958, 128};
// Where the hand's centre goes for its fingertip to rest on the knob.
constexpr Vec2 kHandFromKnob{42, -60};
constexpr float kEndOfRoadX = -100;
// Parked at the top of the hill, low enough to be cut by the right edge alone and to stand on the road. The
// first leg of the way down is the shorter for it, so the bus comes down to the same place.
constexpr Vec2 kOnTheHillTop{700, 200};
constexpr Vec2 kFirstLeg{-300, -100};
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
    addChild(SkyLayer::create());
    road = RoadsideScenery::createRoad(this, RoadsideScenery::TreeRow::Staggered);
    road->setPosition(fit(-2650, 0) + layoutOffset());
    animals.CreateAnimal(road);
    animals.moveMonkeyTo(kMonkeyAcrossTheRoad);
    bus.emplace(this, BusSettings{.position = fit(kOnTheHillTop), .facesLeft = true});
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
        layer->setRotation(-27.5F);
        layer->run(
            sequence(moveBy(2, fit(kFirstLeg)), moveBy(2, fit(-300, -100)), moveBy(2, fit(-200, -45))));
        layer->run(sequence(rotateBy(2, 6.5F), rotateBy(1.5F, 10.5F), rotateBy(2, 10.5F), delay(2)));
    }
    bus->wheels[0]->run(sequence(moveBy(3, fit(0, 10)), moveBy(1, fit(0, 20)), moveBy(1, fit(0, -30))));
    road->run(sequence(delay(4), moveBy(2, fit(100, 0))));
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
