/*
 * Turns one finger's moves on the stick's base into driving the bus. The steer method takes hold
 * for that finger, places the knob and decides from the knob's place alone whether the bus starts,
 * stops or changes lane; timers do the moving until release or stopBus ends them. The bus is kept
 * by reference and must outlive this layer. isOnFlatRoad and roadTick must be set, since calling
 * an empty std::function throws.
 */
#include "Classes/phases/JoystickDrive.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Reactions.h"

namespace {

// The knob goes this share of the way from the pivot to the finger. The pivot is not the rest point.
constexpr Vec2 kPivot{961, 132};
constexpr float kFollow = 0.3F;

// What the knob's place means.
constexpr float kDriveX = 950;
// With the pivot at y 132, the finger must reach 132 + 8 / 0.3, about 158.7, to lift the knob to
// 140, and 132 - 12 / 0.3 = 92 to bring it down to 120. Between the two the bus keeps its lane.
constexpr float kLaneUpY = 140;
constexpr float kLaneDownY = 120;

constexpr float kBottomLane = -60;
constexpr float kFadeSeconds = 0.5F;

} // namespace

JoystickDrive::JoystickDrive(const BusModel& bus, Settings settings)
    : bus_(bus), settings_(std::move(settings)),
      base_(createSprite(this, "Joystick_Direction.png", fit(settings_.rest))),
      knob_(createSprite(this, "Joystick_Move.png", fit(settings_.rest)))
{
    setX(settings_.x);
    setScaleX(settings_.mirrored ? -1 : 1);
    base_->setScale(fitScale());
    knob_->setScale(fitScale());
}

void JoystickDrive::steer(const Touch& touch)
{
    if (holder_ && !isHeldBy(touch))
        return;
    // A finger that slides off the base keeps its hold: the knob stays put and the bus drives on
    // until release.
    if (done_ || locked_ || !isOnBase(touch.location))
        return;
    holder_ = touch.finger;
    const Vec2 knob = fit(kPivot) + (toNodeSpace(touch.location) - fit(kPivot)) * kFollow;
    knob_->setPosition(knob);
    logLine("Joy Stick: %f  , %f ", knob.x, knob.y);

    // Lanes are settled before the start and stop below, so a stop in this same call also ends a
    // lane tick begun here.
    holdLane(&JoystickDrive::CarUp, driving_ && knob.y >= kLaneUpY * ScreenRatioY());
    holdLane(&JoystickDrive::CarDown, driving_ && knob.y <= kLaneDownY * ScreenRatioY());
    if (!driving_ && knob.x >= kDriveX * ScreenRatioX())
        startBus();
    if (driving_ && knob.x <= kDriveX * ScreenRatioX())
        stopBus();
}

// The knob springs back even during a lock, so it is never left off centre with no finger on it.
void JoystickDrive::release()
{
    holder_.reset();
    knob_->setPosition(fit(settings_.rest));
    if (!driving_ || done_)
        return;
    stopBus();
    // On a flat road stopBus has already begun a lock of one second, so this short one counts only
    // on a slope.
    lock(0.15F);
}

void JoystickDrive::startBus()
{
    driving_ = true;
    bus_.SpinWheels();
    if (settings_.bobsOnSlope || settings_.isOnFlatRoad())
        bus_.StartBob();
    playChain(bus_.driver, {"Drvie_EB"}, Last::Loops);
    schedule(&JoystickDrive::roadTick, kRoadTickSeconds);
    busSound_ = loopSound("bus sound.mp3");
}

void JoystickDrive::stopBus()
{
    driving_ = false;
    bus_.StopWheels();
    bus_.StopBob();
    playChain(bus_.driver, {"Idle_EB"}, Last::Loops);
    if (settings_.isOnFlatRoad()) {
        lock(1);
        bus_.BusBreak(settings_.panelDips);
    }
    unschedule(&JoystickDrive::roadTick);
    unschedule(&JoystickDrive::CarUp);
    unschedule(&JoystickDrive::CarDown);
    audio().stopEffect(busSound_);
}

// A lock that is already running keeps its own time.
void JoystickDrive::lock(float seconds)
{
    if (!settings_.locksAfterStop)
        return;
    locked_ = true;
    scheduleOnce(&JoystickDrive::ViewEnabled, seconds);
}

void JoystickDrive::holdLane(void (JoystickDrive::*laneTick)(), bool held)
{
    if (held)
        schedule(laneTick, 0.01F);
    else
        unschedule(laneTick);
}

void JoystickDrive::CarUp()
{
    // The body layer can speak for all the layers because shiftLane moves them by the same amount.
    if (bus_.bodyLayer->y() < settings_.topLane * ScreenRatioY())
        shiftLane(1);
}

void JoystickDrive::CarDown()
{
    if (bus_.bodyLayer->y() > kBottomLane * ScreenRatioY())
        shiftLane(-1);
}

void JoystickDrive::shiftLane(float rise) const
{
    if (!settings_.isOnFlatRoad())
        return;
    for (Layer* layer : bus_.layers())
        layer->setY(layer->y() + rise);
}

void JoystickDrive::conceal()
{
    for (Sprite* part : {base_, knob_})
        part->setOpacity(0);
}

void JoystickDrive::appear()
{
    for (Sprite* part : {base_, knob_})
        part->run(fadeIn(kFadeSeconds));
}

void JoystickDrive::retire()
{
    done_ = true;
    knob_->setPosition(fit(settings_.rest));
    for (Sprite* part : {base_, knob_})
        part->run(fadeOut(kFadeSeconds));
}
