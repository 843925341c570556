#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// The nine lines of the rhyme in the child's language, all in one place and unseen until they are cued. The
// labels belong to the parent.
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

    std::array<Label*, 9> labels{};
};
