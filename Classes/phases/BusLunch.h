#pragma once

#include "Classes/phases/BusInterior.h"
#include "Classes/screens/HintAnimation.h"

// The three lunch boxes in the bus, with their fruit and their hints. Boxes A and B each feed the other's
// neighbour and end the lunch; box C is an extra. Points are in the space of the interior's layer.
class BusLunch {
public:
    using Sparkle = std::function<void(Vec2 position, float wait)>;

    BusLunch(const BusInterior& interior, Sparkle sparkle);

    void offerLids();
    // Each says whether the touch did that.
    bool openLidAt(Vec2 point);
    bool pickUpFruitAt(Vec2 point);
    // The pupil eats as soon as the fruit is near enough.
    void carryFruit(Vec2 finger);
    void putFruitBack();
    void hideHands() const;

    bool isFruitHeld() const { return held_ != nullptr; }
    bool isOver() const { return state_ == State::Over; }

private:
    enum class State { Waiting = 0, OpeningLids = 1, Feeding = 2, Over = 3 };
    enum Letter { A, B, C };

    struct Box {
        Sprite* lid = nullptr;
        Sprite* mouth = nullptr; // never seen: the target at the eater's mouth
        HintAnimation* hint = nullptr;
        bool open = false;
        bool fed = false;
    };
    struct Fruit {
        Sprite* sprite = nullptr;
        Letter box = A;
        Vec2 home;
        bool eaten = false;
    };

    void addBox(Letter letter);
    void openLid(Letter letter);
    void feed(Fruit& fruit);
    void EatingParticle(Vec2 mouth) const;
    void pointAtBox(Letter letter, float right = 20) const;
    // Boxes A and B hide their hands together.
    void hideHandsFor(Letter letter) const;

    const BusInterior& interior_;
    Sparkle sparkle_;
    State state_ = State::Waiting;
    std::array<Box, 3> boxes_;
    std::array<Fruit, 6> fruits_; // in the order in which a touch tries them
    Fruit* held_ = nullptr;
};
