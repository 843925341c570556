#pragma once

#include "engine/scene/Node.h"

enum class EntryEffectKind {
    EnterFromAbove = 0,
    EnterFromBelow = 1,
    EnterFromLeft = 2,
    EnterFromRight = 3,
    LeaveUpward = 4,
    LeaveDownward = 5,
    LeaveLeft = 6,
    LeaveRight = 7,
    PulseDown = 8,
    PulseUp = 9,
    Shake = 10,
    Jelly = 11,
};

// Ways for a sprite, a menu item or a menu to come, to go and to catch the eye.
class ActionEffects {
public:
    static void EntryAction(engine::Node* node, float seconds, float wait, EntryEffectKind kind);
    static void EntryAction(engine::Node* node, float seconds, EntryEffectKind kind)
    {
        EntryAction(node, seconds, 0, kind);
    }
    static void EntryAction(engine::Node* node, EntryEffectKind kind) { EntryAction(node, 0, 0, kind); }
};
