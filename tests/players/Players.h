#pragma once

#include "tests/support/Game.h"

// Each plays its phase to the end, going only by what can be seen and heard, from whatever state the phase is
// in and however it was reached. It returns with every finger lifted and the next button showing (in the last
// phase, with the bus gone), or throws.
void playPhase1(Game& game);
void playPhase2(Game& game);
void playPhase3(Game& game);
void playPhase4(Game& game);
void playPhase5(Game& game);
void playPhase6(Game& game);
void playPhase7(Game& game);
void playPhase8(Game& game);
void playPhase9(Game& game);
void playPhase10(Game& game);
void playPhase11(Game& game);

struct Phase {
    const char* scene;
    void (*play)(Game&);
};

// Phase 1 is at index 0.
inline constexpr Phase kDay[] = {{"Phase1_ToothBrush_View", playPhase1}, {"Phase2_BathRoom_View", playPhase2},
                                 {"Phase3_LaunchBox", playPhase3},       {"Phase4_BusView", playPhase4},
                                 {"Phase5_BusInnerView", playPhase5},    {"Phase6_BusDriveView", playPhase6},
                                 {"phase7_PicnicView", playPhase7},      {"Phase8_new", playPhase8},
                                 {"Phase9_BusReturnView", playPhase9},   {"Phase10_HidenSeek", playPhase10},
                                 {"Phase11_Rhymes", playPhase11}};

// From a fresh start or the map: phase 1, next after next to the end of phase 11, and home to the map.
void playTheDay(Game& game);
