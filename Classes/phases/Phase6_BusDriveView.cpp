/*
 * Scrolls the road to the left past the bus as far as the foot of the hill, then leaves the road
 * alone and moves the bus itself up the slope. The joystick is handed CarRun as its road tick, and
 * CarRun acts on climb, the state that startClimb, pauseClimb, ChangeLabelSelector and watchForTop
 * pass from one to the next. Before that, driveIn brings the bus in with touches off, and StartBus
 * reveals the joystick and turns them on. The scene ends when watchForTop finds the bus high
 * enough and schedules ViewComplete.
 */
#include "Classes/phases/Phase6_BusDriveView.h"

#include "Classes/phases/RoadsideScenery.h"
#include "Classes/screens/SkyLayer.h"

namespace {

constexpr float kMiddleLane = -45;
constexpr float kDriveInSeconds = 4;
constexpr Vec2 kKnobRest{900, 128};

// How far the world has scrolled at each milestone, and how high the bus is at the top.
constexpr float kViewpointX = -1600;
constexpr float kFootOfHillX = -2760;
constexpr float kTopY = 350;

} // namespace

Phase6_BusDriveView::Phase6_BusDriveView() : PhaseFrame(6)
{
    hideBelow(addChild(SkyLayer::create())->sky, RoadsideScenery::kHidesBelow);
    world = RoadsideScenery::createRoad(this, RoadsideScenery::TreeRow::Straight);
    addParticleOverlay(this, 100);
    addSettingPanel(100);
    hint = addHintOverlay(this, 100);
    // addJoystick dereferences this optional, so the bus must be in place before that call.
    bus.emplace(this, BusSettings{.position = Vec2{44, 0} + fit(-1000, kMiddleLane)});
    addJoystick();

    driveIn();
    schedule(&Phase6_BusDriveView::IdelAnimation, 1.5F);
    playSound("WE ALL ARE GOING UP THE HILL.mp3");
    loopSound("outdoor ambiance.mp3");
}

void Phase6_BusDriveView::addJoystick()
{
    const JoystickDrive::Settings settings{.x = -50 * ScreenRatioX(),
                                           .rest = kKnobRest,
                                           .topLane = 10,
                                           .locksAfterStop = true,
                                           .bobsOnSlope = true,
                                           .panelDips = true,
                                           .isOnFlatRoad = [this] { return climb == Climb::FlatRoad; },
                                           .roadTick = [this] { CarRun(); }};
    joystick = addChild(make<JoystickDrive>(*bus, settings), 31);
    joystick->conceal();
}

void Phase6_BusDriveView::driveIn()
{
    setTouchEnabled(false);
    bus->runOnLayers([] { return moveTo(kDriveInSeconds, fit(-200, kMiddleLane)); });
    bus->SpinWheels();
    playChain(bus->driver, {"drive_EB"}, Last::Loops);
    // Waits as long as the move above takes, so the wheels stop just as the bus reaches its place.
    scheduleOnce(&Phase6_BusDriveView::StartBus, kDriveInSeconds);
}

void Phase6_BusDriveView::StartBus()
{
    drivingIn = false;
    bus->StopWheels();
    bus->BusBreak();
    playChain(bus->driver, {"idle_EB"}, Last::Loops);

    joystick->appear();
    // The point is the knob's, in the joystick's layer.
    hint->BlinkHint(joystick->toParent()(fit(kKnobRest + Vec2{1.7F, 0})));
    setTouchEnabled(true);
}

void Phase6_BusDriveView::IdelAnimation()
{
    constexpr const char* kDriverIdles[] = {"Idle_EB", "Drive_Down", "Idle_EB", "Drive_Left"};
    // Idles are queued only once the drive-in is over and while nobody drives, so they do not mix
    // with the looping drive_EB.
    if (!drivingIn && !joystick->isDriving())
        queueChain(bus->driver, {randomOf(kDriverIdles)});
    bus->amusePupils(!joystick->isDone());
}

void Phase6_BusDriveView::fingerDown(const Touch& touch)
{
    if (joystick->isOnBase(touch.location))
        hint->HideHint();
}

void Phase6_BusDriveView::fingerMoved(const Touch& touch)
{
    joystick->steer(touch);
}

void Phase6_BusDriveView::fingerUp(const Touch& touch)
{
    if (joystick->isHeldBy(touch)) {
        joystick->release();
        // Only a climb under way is paused. Past the top climb is AtTop, so letting go there
        // leaves the last leg running.
        if (climb == Climb::Climbing)
            pauseClimb();
    }

    const Vec2 point = world->toNodeSpace(touch.location);
    const Vec2 tree = RoadsideScenery::firstTreeOf(RoadsideScenery::TreeRow::Straight);
    logPosition(point);
    logPosition(tree, "Bus Position == ");
}

void Phase6_BusDriveView::CarRun()
{
    // A finger that slid onto the base from outside drives without having touched down on it.
    hint->HideHint();
    // These are separate ifs because a state set by one is seen by the next in the same tick: a
    // paused climb resumes and is checked for the top at once.
    if (climb == Climb::FlatRoad) {
        if (hillReached)
            startClimb();
        else
            world->run(moveBy(JoystickDrive::kRoadTickSeconds, fit(-35, 0)));
        passMilestones();
    }
    if (climb == Climb::Paused)
        ChangeLabelSelector();
    if (climb == Climb::Climbing)
        watchForTop();
}

void Phase6_BusDriveView::passMilestones()
{
    // The world scrolls left, so its x falls and stays below a milestone once past it; the flag
    // keeps the voice from playing again on each later tick. At 35 units a tick, the 1160 units
    // between the two milestones take about 33 ticks.
    if (!viewAdmired && world->x() < kViewpointX * ScreenRatioX()) {
        viewAdmired = true;
        playSound("LOOK AT THE VIEW OUTSIDE  IT'S SO BEAUTIFUL .mp3");
    }
    if (!hillReached && world->x() < kFootOfHillX * ScreenRatioX()) {
        hillReached = true;
        playSound("GOING UP THE HILL.mp3");
        // The climb is made of relative moves, so it must start from a known height. Each layer
        // keeps its own x and is brought to the middle lane, whichever lane the child had steered
        // to.
        for (Layer* layer : bus->layers())
            layer->run(moveTo(0.2F, {layer->x(), kMiddleLane * ScreenRatioY()}));
    }
    logLine("%f", world->x());
}

// The road in assets/pictures/road/road.py is drawn under this path.
void Phase6_BusDriveView::startClimb()
{
    climb = Climb::Climbing;
    // From the middle lane at -45 the first four legs lift the bus by 270 to 225 in 12 seconds.
    // The last leg adds 300 in 5 seconds, so kTopY at 350 is passed about 2 seconds into it. The
    // tilt adds up to -29.5 degrees over the first 9 seconds.
    bus->runOnLayers([] {
        return spawn(sequence(moveBy(3, fit(170, 45)), moveBy(3, fit(130, 45)), moveBy(3, fit(170, 90)),
                              moveBy(3, fit(170, 90)), moveBy(5, fit(480, 300))),
                     sequence(rotateBy(3, -10.5F), rotateBy(3, -10.5F), rotateBy(3, -8.5F)));
    });
}

void Phase6_BusDriveView::pauseClimb()
{
    climb = Climb::Paused;
    bus->bodyLayer->setPosition(bus->frontLayer->position());
    bus->setPaused(true);
}

void Phase6_BusDriveView::ChangeLabelSelector()
{
    climb = Climb::Climbing;
    bus->setPaused(false);
    audio().resumeAllEffects();
}

void Phase6_BusDriveView::watchForTop()
{
    logLine("BusPos:-%f", bus->bodyLayer->y());
    if (bus->bodyLayer->y() < kTopY * ScreenRatioY())
        return;
    // Leaving Climbing also stops CarRun from calling this again, so the voice and the ending are
    // started once.
    climb = Climb::AtTop;
    playSound("IT'S SO MUCH FUN IN THE BUS .mp3");
    scheduleOnce(&Phase6_BusDriveView::ViewComplete, 2);
}

void Phase6_BusDriveView::ViewComplete()
{
    joystick->retire();
    celebrate(0, 0);
}
