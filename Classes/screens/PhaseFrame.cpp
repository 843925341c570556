/*
 * Turns a phase's number into the settings its screen starts with, and gives the phase its panel,
 * overlays and closing celebration. The constructor writes Running_View and may clear I5_Width,
 * and the panel reads both while it is built, so the panel has to come after it. Celebrating comes
 * last, since it needs both the panel and the particle overlay.
 */
#include "Classes/screens/PhaseFrame.h"

#include "Classes/foundation/demoClass.h"
#include "Classes/screens/LevelScreen.h"
#include "Classes/screens/Navigation.h"

namespace {

struct FrameValues {
    float scaleX = 1;
    bool tellsHost = false; // that the title screen is gone
    bool clearsOffset = false;
    bool startsWithTouch = true;
    bool followsBanner = true;
    float panelScaleX = 1;
    float panelX = 0;
    std::optional<float> nextX = std::nullopt;
    bool nextFollowsOffset = false;
};

// Row n - 1 belongs to phase n, so the order counts and a number must lie between 1 and 11. Phase
// 5 reads the fifth row: layer scale 0.8, panel at -45, next button at 925.
constexpr FrameValues kFrames[] = {
    {.scaleX = 0.8F, .tellsHost = true},
    {.scaleX = 0.8F, .tellsHost = true},
    {.scaleX = 0.8F, .tellsHost = true, .startsWithTouch = false, .panelX = -10},
    {.clearsOffset = true, .panelScaleX = 0.8F, .panelX = -45},
    {.scaleX = 0.8F, .panelX = -45, .nextX = 925},
    {.panelScaleX = 0.8F, .panelX = -45, .nextX = 1000},
    {.scaleX = 0.8F, .followsBanner = false},
    {.scaleX = 0.8F},
    {.panelScaleX = 0.8F, .nextX = 850, .nextFollowsOffset = true},
    {.panelScaleX = 0.8F, .nextX = 800},
    {.clearsOffset = true},
};

} // namespace

PhaseFrame::PhaseFrame(int number) : number_(number)
{
    const FrameValues& frame = kFrames[number - 1];
    Running_View = number;
    if (frame.tellsHost)
        demoClass::QELPromotion_ShowHomeScreenPopup(false);
    if (frame.clearsOffset)
        I5_Width = 0;
    setTouchEnabled(frame.startsWithTouch);
    setScaleX(frame.scaleX);
    if (frame.followsBanner)
        followBanner(frame.scaleX);
    scheduleOnce(&PhaseFrame::Enable_KeyBack, 2.5F);
}

void PhaseFrame::addSettingPanel(int zOrder)
{
    const FrameValues& frame = kFrames[number_ - 1];
    panel = addChild(SettingPanel::create(), zOrder);
    panel->nextMenu->setVisible(false);
    panel->setScaleX(frame.panelScaleX);
    panel->setX(frame.panelX);
    // A shifted panel and the layout offset together would push part of the home button off the screen.
    const float overhang = panel->toNodeSpace({}).x - panel->homeItem->boundingBox().x;
    // With the button's edge 20 units beyond the origin, it moves 28 and keeps a gap of 8.
    if (overhang > 0)
        panel->homeItem->setX(panel->homeItem->x() + overhang + 8);
    // Without a value the next button stays where the panel's constructor put it.
    if (frame.nextX)
        panel->nextMenu->setPosition(fit(*frame.nextX, 711) +
                                     Vec2{frame.nextFollowsOffset ? I5_Width : 0, 0});
}

void PhaseFrame::addParticleOverlay(Node* parent, int zOrder)
{
    particles = parent->addChild(ParticleSetup::create(), zOrder);
}

HintAnimation* PhaseFrame::addHintOverlay(Node* parent, int zOrder)
{
    return parent->addChild(HintAnimation::create(), zOrder);
}

void PhaseFrame::celebrate(float burstWait, float nextButtonWait)
{
    particles->ResetParticle(true, {}, burstWait);
    // With a wait of zero or less the button shows at once, even if the burst is still pending.
    if (nextButtonWait > 0)
        scheduleOnce(&PhaseFrame::Next_Button, nextButtonWait);
    else
        Next_Button();
}

void PhaseFrame::Next_Button()
{
    panel->nextMenu->setVisible(true);
    panel->Next_Button_Highlight();
}

void PhaseFrame::backKeyPressed()
{
    leavePhase();
    director().replaceScene(TransitionFade::create(0.2F, LevelScreen::scene()));
}
