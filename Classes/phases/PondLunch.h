#pragma once

#include "Classes/phases/PondKittens.h"
#include "Classes/screens/HintAnimation.h"

#include <optional>

// The lunch boxes on the picnic tables and the two fruits in each. Box i is pupil i's.
class PondLunch {
public:
    using Hints = std::array<HintAnimation*, PondKittens::kCount>;

    // Hint i rings box i; the first also lends its hand.
    PondLunch(Layer* world, const Hints& hints);

    void dropBoxes();
    // Opens the closed box under the finger, and says which it was.
    std::optional<int> openBoxAt(Vec2 point);

    bool pickFruitAt(Vec2 point);
    bool holdsFruit() const { return heldFruit != nullptr; }
    void carryFruitTo(Vec2 point);
    bool heldFruitCovers(Vec2 point) const { return heldFruit->sprite->hit(point); }
    void feedFruitInto(Vec2 mouth);
    void putFruitBack();
    // Until the first fruit is eaten, the hand shows the way from an open box to a mouth.
    void remindOfFeeding();
    bool isEatenUp() const { return fruitsEaten == fruits.size(); }

private:
    enum class FruitState { InBox, Out, Eaten };

    struct Fruit {
        Sprite* sprite = nullptr;
        Vec2 fruitHome;
        FruitState fruitState = FruitState::InBox;
    };

    void FruitEffect(int box);

    Hints hints;
    std::array<Sprite*, PondKittens::kCount> lunchBoxes{};
    std::array<Sprite*, PondKittens::kCount> boxCaps{};
    std::array<bool, PondKittens::kCount> boxOpened{};
    std::array<Fruit, 10> fruits;
    std::optional<int> firstBox;
    Fruit* heldFruit = nullptr;
    std::size_t fruitsEaten = 0;
};

// A fruit or the tin floats this far from the finger, which would hide it.
inline Vec2 aboveFinger(Vec2 point)
{
    return point + fit(10, 70);
}
