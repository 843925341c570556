/*
 * Switches to a phase by its number and silences a phase that is being left. The two functions do
 * not call each other, so stopping the old scene is up to the caller.
 */
#include "Classes/screens/Navigation.h"

#include "Classes/phases/Phase10_HidenSeek.h"
#include "Classes/phases/Phase11_Rhymes.h"
#include "Classes/phases/Phase1_ToothBrush_View.h"
#include "Classes/phases/Phase2_BathRoom_View.h"
#include "Classes/phases/Phase3_LaunchBox.h"
#include "Classes/phases/Phase4_BusView.h"
#include "Classes/phases/Phase5_BusInnerView.h"
#include "Classes/phases/Phase6_BusDriveView.h"
#include "Classes/phases/Phase8_new.h"
#include "Classes/phases/Phase9_BusReturnView.h"
#include "Classes/phases/phase7_PicnicView.h"
#include "Classes/screens/TransitionRoundFade.h"

void openPhase(int number)
{
    // Holds functions and not scenes, so only the chosen phase is built. Number 11 takes entry 10;
    // 0, which the title screen leaves in Running_View, is turned away.
    constexpr Scene* (*kPhases[])() = {
        Phase1_ToothBrush_View::scene, Phase2_BathRoom_View::scene, Phase3_LaunchBox::scene,
        Phase4_BusView::scene,         Phase5_BusInnerView::scene,  Phase6_BusDriveView::scene,
        phase7_PicnicView::scene,      Phase8_new::scene,           Phase9_BusReturnView::scene,
        Phase10_HidenSeek::scene,      Phase11_Rhymes::scene,
    };
    if (number >= 1 && number <= std::ssize(kPhases))
        director().replaceScene(TransitionRoundFade::create(1.5F, kPhases[number - 1]()));
}

void leavePhase()
{
    director().runningScene()->stopTree();
    audio().stopAllEffects();
}
