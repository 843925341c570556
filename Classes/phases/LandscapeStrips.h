#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// In design units.
struct LandscapeSettings {
    Vec2 start = {}; // of the first strip
    // How far a strip scrolls in a tenth of a second; to the left when negative.
    float step = 0;
    bool secondScrolls = true;
    float scaleX = 1;
};

// The landscape that slides past the bus windows: two long strips, each of which queues up behind the other
// once it has gone by. They belong to the parent.
class LandscapeStrips {
public:
    LandscapeStrips(Node* parent, const LandscapeSettings& settings);

    // For the owner's timer. At most one strip moves.
    void wrap() const;
    Layer* first() const { return strips_[0]; }

private:
    Layer* addStrip(Node* parent, Vec2 position, bool flipped) const;
    // From a strip to the one that follows it.
    float gap() const;

    LandscapeSettings settings_;
    std::array<Layer*, 2> strips_{};
};
