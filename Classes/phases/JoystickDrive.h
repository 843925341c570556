#pragma once

#include "Classes/phases/BusModel.h"

#include <optional>

// The joystick that drives the bus: forward to go, back or let go to stop, up and down to change lane. The
// scene passes its touches on, as points of the screen, and moves the road on each road tick.
class JoystickDrive : public Layer {
public:
    struct Settings {
        float x = 0; // of this layer
        bool mirrored = false;
        Vec2 rest;         // of the knob, in design units of this layer
        float topLane = 0; // the highest y of the bus's layers
        bool locksAfterStop = false;
        bool bobsOnSlope = false;
        bool panelDips = false;
        std::function<bool()> isOnFlatRoad;
        std::function<void()> roadTick;
    };

    JoystickDrive(const BusModel& bus, Settings settings);

    bool isOnBase(Vec2 point) const { return base_->hit(toNodeSpace(point)); }
    bool isOnKnob(Vec2 point) const { return knob_->hit(toNodeSpace(point)); }
    bool isDriving() const { return driving_; }
    bool isDone() const { return done_; }

    // Only the finger that took the stick, by moving on its base, steers it or lets it go: small children
    // rest their other hand on the screen.
    bool isHeldBy(const Touch& touch) const { return holder_ == touch.finger; }
    void steer(const Touch& touch);
    // Lets go of the stick, which springs back. The scene calls it for the finger that holds it.
    void release();
    void stopBus();

    void conceal();
    void appear();
    // Fades away and reacts no more. A bus that is driving keeps going.
    void retire();

    static constexpr float kRoadTickSeconds = 0.1F;

private:
    void startBus();
    void holdLane(void (JoystickDrive::*laneTick)(), bool held);
    void CarUp();
    void CarDown();
    void shiftLane(float rise) const;
    void roadTick() { settings_.roadTick(); }
    void lock(float seconds);
    void ViewEnabled() { locked_ = false; }

    const BusModel& bus_;
    Settings settings_;
    Sprite* base_;
    Sprite* knob_;
    SoundId busSound_ = 0;
    std::optional<int> holder_;
    bool driving_ = false;
    bool locked_ = false;
    bool done_ = false;
};
