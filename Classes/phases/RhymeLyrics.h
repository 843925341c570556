#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// The nine lines of the rhyme in the child's language, all in one place and unseen until they are cued, and
// the band they are written on, the same inside the bus and out: black letters are lost on the flowers of the
// verge. The band and the labels belong to the parent.
class RhymeLyrics {
public:
    struct Cue {
        int line; // from 1
        float wait;
        float hold; // between fading in and fading out, half a second each
    };

    RhymeLyrics(Node* parent, Vec2 position, int zOrder);

    // `then` runs once the line has faded out.
    void show(const Cue& cue, Action* then = delay(0)) const;
    void showBand(float wait) const;

    Sprite* band = nullptr;
    std::array<Label*, 9> labels{};
};
