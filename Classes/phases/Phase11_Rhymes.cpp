#include "Classes/phases/Phase11_Rhymes.h"

#include "Classes/phases/Phase11_RhymesOuterView.h"
#include "Classes/phases/RhymeLyrics.h"
#include "Classes/phases/SingAlong.h"
#include "Classes/screens/SkyLayer.h"

namespace {

constexpr float kInteriorShift = 140;

constexpr RhymeLyrics::Cue kCues[] = {{1, 1.5F, 1.5F}, {2, 4, 0.5F}, {3, 5.5F, 2}, {4, 9, 1}, {5, 11, 1}};

struct Animal {
    const char* skeleton;
    Vec2 position;
    Vec2 scale;
};
constexpr Animal kAnimals[] = {
    {"Sheep_2_Dressup", {1328, 420}, {0.15F, 0.15F}},
    {"Sheep_2_Dressup", {1200, 400}, {-0.13F, 0.13F}},
    {"Sheep_2_Dressup", {1128, 420}, {0.15F, 0.15F}},
    {"Elephant", {2992, 371}, {0.4F, 0.4F}},
};

std::vector<SingAlongRole> roles()
{
    const SingAlongAct blink{{"Idle_EB"}};
    const SingAlongAct clap{{"Clap", "Idle_EB"}, kClapSound};
    const SingAlongAct clapAndStare{{"Clap", "Idle"}, kClapSound};
    const SingAlongAct beam{{"Happy", "Idle_EB"}};
    const SingAlongAct cheer{beam.chain, kHappySound};
    const SingAlongAct suddenClap = cuttingIn(maybeSilent(clapAndStare));
    const SingAlongAct suddenCheer = cuttingIn(maybeSilent(cheer));
    return {
        {4, {suddenClap, {{"Left_Down"}}, suddenClap, clapAndStare, {{"Idle"}}}},
        {3, {cuttingIn(maybeSilent(clap)), {{"Right_Down"}}, clap, blink, maybeSilent(clap)}},
        {2, {suddenCheer, blink, suddenCheer, beam, blink, cuttingIn(cheer)}},
        {5, {maybeSilent(clap), blink, clap, maybeSilent(clap), blink, clap}},
        {1,
         {maybeSilent(cheer),
          blink,
          beam,
          {{"Smile_step_2"}},
          maybeSilent(cheer),
          cuttingIn(clap, Last::Loops)}},
    };
}

} // namespace

// The landscape stands 50 units up, so that the windows look out over the fields to the hills and the sky;
// the road picture keeps its road where the windows would otherwise be.
Phase11_Rhymes::Phase11_Rhymes()
    : PhaseFrame(11), landscape(this, {.start = {-4500, 50}, .step = 20, .secondScrolls = false}),
      interior(this, {.scaleX = -1, .teacherPlays = {"Gitar_With_Idle", "Gitar_With_Speaking"}})
{
    addChild(SkyLayer::create())->sun->setVisible(false);
    outerView = addChild(Phase11_RhymesOuterView::create(), 90);
    outerView->setVisible(false);
    addSettingPanel(100);
    panel->setTag(Phase11_RhymesOuterView::kPanelTag);
    addAnimals();
    // The teacher stands by the door at the left; this far in she is seen whole, clear of the home button.
    interior.layer->setX(kInteriorShift * ScreenRatioX());

    const RhymeLyrics lyrics(this, fit(512, 50), 10);
    lyrics.showBand(kCues[0].wait);
    for (const RhymeLyrics::Cue& cue : kCues)
        lyrics.show(cue);
    run(call(StartSoung));
    interior.layer->run(sequence(delay(5), moveBy(5, fit(-500, 0)), delay(1), moveBy(5, fit(500, 0))));
    schedule(&Phase11_Rhymes::setBG);
    schedule(&Phase11_Rhymes::IdelAnimation, 2);
    scheduleOnce(&Phase11_Rhymes::StartOuterView, 13);
}

void Phase11_Rhymes::addAnimals()
{
    for (const Animal& animal : kAnimals) {
        SkeletonNode* figure = createSkeleton(landscape.first(), animal.skeleton, fit(animal.position), 1);
        figure->setScale(fit(animal.scale));
        figure->setAnimation(kTrack, "Idle", true);
    }
}

void Phase11_Rhymes::StartSoung()
{
    playSound("ping pong rhyme.mp3");
}

void Phase11_Rhymes::IdelAnimation()
{
    for (const SingAlongRole& role : roles())
        performOneOf(interior.pupil(role.cat), role.acts);
}

// The song goes on, and this view stays as it is under the other. The layer's own actions go on too: all it
// can be running by now is a banner's squeeze, which must not be left half done.
void Phase11_Rhymes::StartOuterView()
{
    interior.layer->stopAllActions();
    landscape.first()->stopAllActions();
    unschedule(&Phase11_Rhymes::IdelAnimation);
    unschedule(&Phase11_Rhymes::setBG);
    outerView->setVisible(true);
    outerView->StartBus();
}

void Phase11_Rhymes::fingerUp(const Touch& touch)
{
    logPosition(landscape.first()->toNodeSpace(touch.location));
}
