/*
 * Shows the bus from outside: the road slides past behind it while the last four lines of the
 * rhyme appear. The constructor only prepares the picture, and nothing but the lyrics drifts until
 * StartBus sets the road, the wheels and the cues going. From then on CheckComplete watches the
 * road's position, and at its end trades the scrolling for the bus driving off. ViewComplete
 * follows four seconds later and clears Rhyme2ndView_Started, the flag that lets the driver and
 * the pupils act.
 */
#include "Classes/phases/Phase11_RhymesOuterView.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/phases/RoadsideScenery.h"
#include "Classes/phases/SingAlong.h"
#include "Classes/screens/SettingPanel.h"
#include "Classes/screens/SkyLayer.h"

namespace {

constexpr RhymeLyrics::Cue kCues[] = {{6, 0, 2}, {7, 3, 1}, {8, 5, 1}};
constexpr RhymeLyrics::Cue kLastCue{9, 7, 1};
constexpr Vec2 kLyricsStart{412, 50};
constexpr float kMonkeyLift = 45;

// The distance is for a tenth of a second, so scroll(20) makes 200 units a second. It never ends
// by itself; whoever starts it has to stop it.
Action* scroll(float tenthOfASecond)
{
    return forever(moveBy(0.1F, fit(tenthOfASecond, 0)));
}

std::vector<SingAlongRole> roles()
{
    const SingAlongAct blink{{"Idle_EB"}};
    const SingAlongAct smile{{"Smile_step_2"}};
    const SingAlongAct clap{{"Clap", "Idle_EB"}, kClapSound};
    const SingAlongAct beam{{"Happy", "Idle_EB"}};
    // The same movements as beam, but the last one repeats until something else is played.
    const SingAlongAct beamOn{.chain = beam.chain, .last = Last::Loops};
    const std::vector<SingAlongAct> clapper{clap, blink, clap, blink, clap, {{"Speech"}}};
    return {
        {4, clapper},
        {5, clapper},
        {1, {beam, blink, beam, smile, beam, cuttingIn({beam.chain, "Ca2_Sit Cat_Happy.mp3"})}},
        {2, {beamOn, blink, beamOn, smile, beamOn, cuttingIn({beam.chain, kHappySound}, Last::Loops)}},
        {3, {clap, blink, blink, clap, blink, cuttingIn(clap, Last::Loops)}},
    };
}

} // namespace

Phase11_RhymesOuterView::Phase11_RhymesOuterView()
    : road(addLandscape()), nearSide(addChild(Layer::create(), 1)),
      particles(addChild(ParticleSetup::create(), 100)),
      bus(this, {.position = fit(100, -45), .facesLeft = true, .hidesGlasses = false}),
      lyrics(this, fit(kLyricsStart), 100)
{
    setTouchEnabled(true);
    playChain(bus.teacher, {"Gitar_With_Speaking"}, Last::Loops);
    // The monkey stands up on the grass by the pavement, so that the band of the lines leaves his feet seen.
    nearSide->setPosition(road->position() + fit(0, kMonkeyLift));
    animals.CreateAnimal(road, 300, nearSide);
    // The lines drift to the middle while this view is hidden; after that its own drift holds them still.
    for (Label* label : lyrics.labels)
        label->run(scroll(1));
    lyrics.band->run(scroll(1));
    lyrics.showBand(0);
}

Layer* Phase11_RhymesOuterView::addLandscape()
{
    addChild(SkyLayer::create())->sky->setScaleX(2);
    Layer* layer = RoadsideScenery::createRoad(this, RoadsideScenery::TreeRow::Staggered);
    layer->setPosition(fit(-2150, 0));
    return layer;
}

void Phase11_RhymesOuterView::StartBus()
{
    Rhyme2ndView_Started = true;
    road->run(scroll(20));
    nearSide->run(scroll(20));
    // The whole view creeps left at 10 units a second, and the lines' own scroll(1) cancels that
    // exactly. The road is left with 200 - 10 = 190 units a second on the screen.
    run(scroll(-1));
    bus.StartBob();
    bus.SpinWheels();
    for (const RhymeLyrics::Cue& cue : kCues)
        lyrics.show(cue);
    // The last line is kept apart from kCues because it also carries the teacher's change back to
    // playing without singing.
    lyrics.show(kLastCue, AddAnimation::create(bus.teacher, kTrack, "Gitar_With_Idle", true));
    // Half a second after the last line is done: 7 + 1 + 0.5 = 8.5 seconds from the start, then
    // another half second of fading.
    lyrics.band->run(sequence(delay(kLastCue.wait + kLastCue.hold + 0.5F), fadeOut(0.5F), hide()));
    schedule(&Phase11_RhymesOuterView::IdelAnimation, 2);
    schedule(&Phase11_RhymesOuterView::CheckComplete);
}

void Phase11_RhymesOuterView::IdelAnimation()
{
    // Comes before the test of the flag, so the animals at the roadside go on acting after the bus
    // has left.
    animals.startActs();
    if (!Rhyme2ndView_Started)
        return;
    performOneOf(bus.driver, {{{"Idle_EB"}}, {{"Drive_Down"}}, {{"Idle_EB"}}, {{"Drive_Left"}}});
    for (const SingAlongRole& role : roles())
        performOneOf(bus.seat(role.cat).pupil, role.acts);
}

// Where the road ends, the view stands still and the bus drives on.
void Phase11_RhymesOuterView::CheckComplete()
{
    // The road starts at -2150 and moves right. If ScreenRatioX is 1, I5_Width is 0 and fit
    // changes nothing, it passes -20 after 2130 / 200, or about 10.7 seconds, when the last line
    // is already over.
    if (road->x() <= -20 * ScreenRatioX() - static_cast<float>(I5_Width))
        return;
    unschedule(&Phase11_RhymesOuterView::CheckComplete);
    // The view and the labels must stop together, since each drift only makes up for the other.
    stopAllActions();
    road->stopAllActions();
    nearSide->stopAllActions();
    for (Label* label : lyrics.labels)
        label->stopAllActions();
    bus.bodyLayer->stopAllActions();
    // A function and not an action is handed over, because one action can drive only one node and
    // each layer needs its own.
    bus.runOnLayers([] { return moveBy(2, fit(-2 * (550 + I5_Width), 0)); });
    scheduleOnce(&Phase11_RhymesOuterView::ViewComplete, 4);
}

// There is no next phase, so it is the home button that pulses.
void Phase11_RhymesOuterView::ViewComplete()
{
    particles->ResetParticle(true, {}, 0);
    // Without a settings panel under that tag the cast gives null and the pulse is left out.
    if (const auto* panel = dynamic_cast<SettingPanel*>(parent()->childByTag(kPanelTag)))
        panel->homeItem->run(forever(scaleTo(1, fitScale(0.9F)), scaleTo(1, fitScale())));
    Rhyme2ndView_Started = false;
}

void Phase11_RhymesOuterView::fingerUp(const Touch& touch)
{
    logPosition(road->toNodeSpace(touch.location));
}
