/*
 * Runs a picnic in three stages, each started by the end of the one before: lunch until the fruit
 * is eaten up, then three pieces of bread for the ducks, then food for the fish. Timed callbacks
 * and action sequences pan worldLayer and walk the kittens between the stages, so their durations
 * must agree. Touches are converted to worldLayer's coordinates, and lunch, breadStage and
 * tinState decide what a touch may do. The finger recorded by holdWith is the one that carries a
 * fruit or the tin.
 */
#include "Classes/phases/Phase8_new.h"

#include "Classes/screens/SkyLayer.h"

namespace {

// Where the world layer stands for each view.
constexpr Vec2 kViewOfEntrance{-3150, 0};
constexpr Vec2 kViewOfTables{-1350, 0};
constexpr Vec2 kViewOfDucks{-2550, 0};
constexpr Vec2 kViewOfFish{-200, 0};

constexpr int kTinOrder = 12;
constexpr int kOverlayOrder = 100;

struct Mouth {
    Vec2 point;
    PondKittens::Pupil pupil;
};

// Points are in the world's layout units, before fit. carryFruit tries them in this order, so a
// fruit that covered two mouths at once would go to the earlier entry.
constexpr Mouth mouthPoints[] = {
    {{1453, 440}, PondKittens::Poko}, {{1640, 441}, PondKittens::Sweety}, {{1899, 438}, PondKittens::Pinki},
    {{2079, 437}, PondKittens::Mini}, {{2257, 440}, PondKittens::Mike},
};
// Two fruits in six are eaten without a word.
constexpr const char* kCheers[] = {
    "WOW DELICIOUS .mp3",     "WOW THAT'S NICE.mp3", "YIPPIE THAT'S INTERESTING .mp3", nullptr, nullptr,
    "MUST BE VERY TASTY .mp3"};

// The ducks' resting places, one for each entry of ducks, in the order in which they are fed.
constexpr Vec2 duckPoints[] = {{3250, 314}, {3451, 229}, {3329, 222}};
constexpr Vec2 kBreadPlace{3085, 320};

constexpr Vec2 kTinHome{550, 389};
// The water is all that lies left of and below this point.
constexpr Vec2 kWaterCorner{900, 300};
// carryTin counts finger moves over the water, and the count is kept when the tin is put back, so
// the child may feed the fish in several goes.
constexpr int kShakesToFeedFish = 40;

// Voices of three seconds each, one after another.
Action* say(std::initializer_list<const char*> voices)
{
    std::vector<Action*> steps;
    for (const char* voice : voices)
        steps.push_back(SoundAction::create(voice, 3));
    return sequence(steps);
}

} // namespace

// The opening

Phase8_new::Phase8_new()
    : PhaseFrame(8), worldLayer(createWorld()), hints(createHints()), kittens(worldLayer),
      scenery(worldLayer), lunch(worldLayer, hints), fish(worldLayer)
{
    addSettingPanel(kOverlayOrder);
    addParticleOverlay(worldLayer, kOverlayOrder);
    createDucksAndFood();

    // The camera waits 4 seconds and pans for 7, so it rests on the tables from second 11, two
    // seconds before StartLuch.
    kittens.walkIn(13);
    worldLayer->run(sequence(delay(4), moveTo(7, fit(kViewOfTables))));
    scheduleOnce(&Phase8_new::StartLuch, 13);
    loopSound("Morning ambiance.mp3");
    footstepsId = loopSound("Foot steps.mp3");
    playSound("AW IT'S FUN TIME .mp3");
}

// Runs in the constructor's initialiser list, before the members that are built on the layer it
// returns, so it must not use any of them.
Layer* Phase8_new::createWorld()
{
    SkyLayer* skyLayer = addChild(SkyLayer::create());
    skyLayer->sun->setPosition(skyLayer->sun->position() - fit(420, 200));
    skyLayer->setScaleX(1.3F);

    // The world is a sibling of the sky, not its parent, so the sky stays put while the world
    // pans.
    Layer* world = addChild(Layer::create());
    world->setPosition(fit(kViewOfEntrance));
    return world;
}

// Needs worldLayer, which is declared before hints and therefore already set.
PondLunch::Hints Phase8_new::createHints()
{
    PondLunch::Hints overlays{};
    for (HintAnimation*& overlay : overlays)
        overlay = addHintOverlay(worldLayer, kOverlayOrder);
    return overlays;
}

void Phase8_new::createDucksAndFood()
{
    for (std::size_t duck = 0; duck < ducks.size(); ++duck) {
        ducks[duck] = createSkeleton(worldLayer, "Duck_1", fit(duckPoints[duck]), fitScale(), kPondCastOrder);
        ducks[duck]->setVisible(false);
        playChain(ducks[duck], {"Walk"}, Last::Loops);
        addShadow(ducks[duck], "General_shadow.png", {0, 20}, {0.8, 0.8});
    }
    bread = createSprite(worldLayer, "phase8_bun_1.png", fit(kBreadPlace), kPondCastOrder);
    bread->setScale(fit(0.8, 0.8));
    bread->setVisible(false);
    breadCrumb = createSprite(worldLayer, "phase8_bun_tukdo.png", fit(kBreadPlace), kPondCastOrder);
    breadCrumb->setVisible(false);
    // Unlike the ducks and the bread, the tin is not hidden here; touches on it do nothing until
    // tinState is Offered.
    foodTin = createSprite(worldLayer, "phase8_fish_food_small.png", fit(kTinHome), kTinOrder);
}

// Touches

void Phase8_new::fingerDown(const Touch& touch)
{
    const Vec2 touchPoint = worldLayer->toNodeSpace(touch.location);
    // The first match wins, so one touch does one thing. The holdsFruit test keeps a second finger
    // from picking another fruit while one is being carried.
    if (const std::optional<int> box = lunch.openBoxAt(touchPoint)) {
        panel->setVisible(false);
        kittens.lookAtLunchBox(*box);
    } else if (!lunch.holdsFruit() && lunch.pickFruitAt(touchPoint)) {
        panel->setVisible(false);
        holdWith(touch);
    } else if (breadStage == BreadStage::Offered && bread->hit(touchPoint)) {
        breakBread();
    } else if (tinState == TinState::Offered && foodTin->hit(touchPoint)) {
        pickUpTin();
        holdWith(touch);
    }
}

void Phase8_new::fingerMoved(const Touch& touch)
{
    if (!isHoldingFinger(touch))
        return;
    const Vec2 touchPoint = worldLayer->toNodeSpace(touch.location);
    if (lunch.holdsFruit())
        carryFruit(touchPoint);
    else if (tinState == TinState::Held)
        carryTin(touchPoint);
}

void Phase8_new::fingerUp(const Touch& touch)
{
    const Vec2 touchPoint = worldLayer->toNodeSpace(touch.location);
    logPoint(touchPoint);
    panel->setVisible(true);
    // A fruit that was fed is no longer held, so only one that missed the mouths goes back.
    // Lifting some other finger leaves the fruit and the tin where they are.
    if (isHoldingFinger(touch) && lunch.holdsFruit())
        lunch.putFruitBack();
    if (isHoldingFinger(touch) && tinState == TinState::Held) {
        putTinBack(TinState::Offered);
        hintAtTin(0);
    }
    lunch.remindOfFeeding();
}

void Phase8_new::ignoreTouchesFor(float seconds)
{
    setTouchEnabled(false);
    scheduleOnce(&Phase8_new::ViewEanbled, seconds);
}

// Lunch

void Phase8_new::StartLuch()
{
    schedule(&Phase8_new::IdelAnimation, 1.5F);
    run(sequence(SoundAction::create("IT'S LUNCH TIME NOW.mp3", 4), say({"OPEN YOUR TIFFINE BOXES .mp3"})));
    audio().stopEffect(footstepsId);
    lunch.dropBoxes();
}

void Phase8_new::carryFruit(Vec2 point)
{
    lunch.carryFruitTo(point);
    for (const Mouth& mouth : mouthPoints) {
        if (lunch.heldFruitCovers(fit(mouth.point))) {
            feed(mouth.pupil, fit(mouth.point));
            return;
        }
    }
}

void Phase8_new::feed(PondKittens::Pupil eater, Vec2 mouth)
{
    panel->setVisible(true);
    lunch.feedFruitInto(mouth);
    playSound("eating.mp3");
    // A null pick means no cheer, and then the voice of the previous one is left to finish.
    if (const char* cheer = randomOf(kCheers)) {
        audio().stopEffect(cheerVoiceId);
        cheerVoiceId = playSound(cheer);
    }
    playSound("Ca1_Front Cat_Clap.mp3");
    kittens.eat(eater);
    sparkle(mouth, 0.1F);
    createParticles(worldLayer, "Z_eatingParticles.plist", mouth, kOverlayOrder)->setScale(fit(1, 1));
    if (lunch.isEatenUp())
        scheduleOnce(&Phase8_new::StartDuckEat, 3);
}

// Ducks

// The camera goes to see the ducks arrive, comes back for the kittens and follows them over.
void Phase8_new::StartDuckEat()
{
    loopSound("Morning ambiance.mp3");
    loopSound("Duck_Walk.mp3");
    unschedule(&Phase8_new::IdelAnimation);
    for (SkeletonNode* duck : ducks) {
        duck->setVisible(true);
        // Each duck starts 500 to the right and walks the same distance back, so it ends on its
        // duckPoints entry, where breakBread aims the crumb. It arrives at second 9, just as the
        // camera's wait there ends.
        duck->setPosition(duck->position() + fit(500, 0));
        duck->run(sequence(delay(3), moveBy(6, fit(-500, 0)), delay(4),
                           AddAnimation::create(duck, kTrack, "Idle_EB", true)));
    }
    // The legs add up to 19 seconds, which is when StopWalk runs. The camera is back at the tables
    // after 13, the number given to walkToDucks.
    worldLayer->run(sequence(moveTo(4, fit(kViewOfDucks)), delay(5), moveTo(4, fit(kViewOfTables)),
                             moveTo(6, fit(kViewOfDucks))));
    footstepsId = loopSound("Foot steps.mp3");
    kittens.walkToDucks(13);
    scheduleOnce(&Phase8_new::StopWalk, 19);
}

void Phase8_new::StopWalk()
{
    // Must come before the new voices, which it would otherwise cut off.
    audio().stopAllEffects();
    run(say({"AWW LOOK THERE ARE SMALL DUCKS .mp3", "DO YOU WANT SOME BREAD .mp3", "THEY ARE SO CUTE .mp3"}));
    playSound("Duck 2.mp3");
    breadStage = BreadStage::Offered;
    hints[0]->RoundHint(bread->position(), 3.1F);
    bread->run(sequence(delay(3), show()));
    // breadStage is already Offered, but the bread stays hidden for 3 seconds, so touches are held
    // off for as long.
    ignoreTouchesFor(3);
    for (SkeletonNode* duck : ducks)
        playChain(duck, {"Idle_EB", "Idle", "Idle_EB", "Idle", "Idle_EB"}, Last::Loops);
    kittens.standStill();
    schedule(&Phase8_new::SideCharaterAnimation, 2);
}

void Phase8_new::breakBread()
{
    // Counted first, because the beak and Eating below use breadTaps - 1 as the duck's index. The
    // third tap sets Finished, after which fingerDown no longer calls this, so the index stays
    // within the three ducks.
    if (++breadTaps == 2)
        playSound("AW THEY ARE ENJOYING THE BREAD.mp3");
    playSound("Bread Break.mp3");
    // The crumb is one sprite shared by all the ducks. Its jump takes 0.5 seconds, so this pause
    // keeps the next tap from moving it in flight.
    ignoreTouchesFor(0.6F);
    hints[0]->HideRoundHint();
    if (breadTaps < std::ssize(ducks)) {
        hints[0]->RoundHint(bread->position(), 0.6F);
        sparkle(bread->position(), 0.1F);
    } else {
        breadStage = BreadStage::Finished;
        bread->setVisible(false);
        scheduleOnce(&Phase8_new::StartFishEat, 2);
    }
    // The first tap gives duckPoints[0], {3250, 314}, and so a beak at {3220, 384} before fit.
    const Vec2 beak = fit(duckPoints[breadTaps - 1] + Vec2{-30, 70});
    breadCrumb->setPosition(bread->position());
    breadCrumb->run(sequence(show(), jumpTo(0.5F, beak, 150 * ScreenRatioY(), 1), hide()));
    bread->setPicture(numbered("phase8_bun_", breadTaps + 1));
    Eating();
}

void Phase8_new::Eating()
{
    playSound("Duck_Eat.mp3");
    playChain(ducks[breadTaps - 1], {"Eat", "Idle_EB"}, Last::Loops);
}

// Fish

void Phase8_new::StartFishEat()
{
    fish.stirWater();
    footstepsId = loopSound("Foot steps.mp3");
    scenery.lowerTables();
    // Stopped for the walk and scheduled again by SetFishEat once the kittens stand still.
    unschedule(&Phase8_new::SideCharaterAnimation);
    kittens.walkToFish(9);
    // SetFishEat is chained to the pan itself, so the tin is not offered before the pond is in
    // view.
    worldLayer->run(sequence(moveTo(9, fit(kViewOfFish)), call([this] { SetFishEat(); })));
}

void Phase8_new::SetFishEat()
{
    run(say({"HEY SO MANY FISHES .mp3", "LET'S GIVE SOME FOOD TO THEM .mp3",
             "WOW THE POND IS SO BEAUTIFUL .mp3"}));
    audio().stopEffect(footstepsId);
    loopSound("Water Ambiance.mp3");
    tinState = TinState::Offered;
    ignoreTouchesFor(3);
    hintAtTin(3);
    schedule(&Phase8_new::SideCharaterAnimation, 2);
    kittens.standStill();
    fish.swimIn();
}

void Phase8_new::hintAtTin(float wait)
{
    // Before fit, the hint goes from {550, 364} to {600, 189}, which lies inside the water, left
    // of 900 and below 300.
    hints[0]->OneWayHintAnimation(wait, fit(kTinHome + Vec2{0, -25}), fit(kTinHome + Vec2{50, -200}));
}

void Phase8_new::pickUpTin()
{
    panel->setVisible(false);
    foodTin->setRotation(-60);
    tinState = TinState::Held;
    hints[0]->HideHint();
    playSound("fish food pick.mp3");
}

void Phase8_new::carryTin(Vec2 point)
{
    foodTin->setPosition(aboveFinger(point));
    // The finger is tested, not the tin drawn above it. At {899, 299} before fit food falls; at
    // {900, 200} it does not.
    if (point.x >= fit(kWaterCorner).x || point.y >= fit(kWaterCorner).y)
        return;
    sprinkle(point);
    logLine("FishCounter %d", ++saltCount);
    if (saltCount >= kShakesToFeedFish)
        finish();
}

void Phase8_new::sprinkle(Vec2 point)
{
    // Moves come faster than the sound can play, so it starts at most once in 0.26 seconds, until
    // SetSound clears the flag. The grains and the feeding happen on every move.
    if (!tinSoundBusy) {
        tinSoundBusy = true;
        playSound("fish food come out in tin.mp3");
        scheduleOnce(&Phase8_new::SetSound, 0.26F);
    }
    createParticles(worldLayer, "SaltParticle.plist", point + fit(-40, 90), kTinOrder);
    fish.feed(point, foodTin->boundingBox());
}

void Phase8_new::putTinBack(TinState state)
{
    foodTin->setRotation(0);
    foodTin->setPosition(fit(kTinHome));
    tinState = state;
}

void Phase8_new::finish()
{
    loopSound("Water Ambiance.mp3");
    loopSound("Morning ambiance.mp3");
    // Done makes fingerMoved ignore the finger that is still down, so the count stops here and
    // finish runs once.
    putTinBack(TinState::Done);
    // The finger is still down, and the next button must not wait for it.
    panel->setVisible(true);
    // The overlay has panned with the world, but its shower belongs over the middle of the screen.
    particles->setX(-worldLayer->x());
    celebrate(0, 0);
    fish.swimToAndFro();
}
