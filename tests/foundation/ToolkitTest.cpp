/*
 * Puts nodes on the stage, moves time on with step() and sends touches through running, then
 * checks the nodes, the sounds and the painted canvas. How many seconds a test steps decides
 * whether it looks before, during or after an action. The fixture sets the screen to 1024 by 768,
 * and the offsets and touch points in the tests are chosen for that size.
 */
#include "Classes/foundation/ActionEffects.h"
#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Effects.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/foundation/SpriteFloodFill.h"
#include "Classes/foundation/XTLayer.h"
#include "Classes/screens/HintAnimation.h"
#include "Classes/screens/ParticleSetup.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

class Toolkit : public EngineTest {
protected:
    Toolkit() { My_ScreenSize = {1024, 768}; }

    // The wait comes after the move, with the finger still down. With no seconds there is no step,
    // so touch and release fall in the same frame; with equal ends no move is sent.
    void stroke(Vec2 from, Vec2 to, double seconds)
    {
        running.touchDown(0, from);
        if (from != to)
            running.touchMove(0, to);
        if (seconds > 0)
            step(seconds);
        running.touchUp(0, to);
    }
};

TEST_F(Toolkit, InstantStepsChangeTheirNodeBetweenTheStepsAroundThem)
{
    Sprite* sprite = createSprite(stage, "shadow.png", 0, 0);
    sprite->run(sequence(SoundAction::create("GOOD JOB .mp3", 1), ZorderChange::create(10),
                         TagChange::create(4), ImageChange::create("Indication2.png"), moveBy(1, {60, 0})));
    step(0.9);
    EXPECT_THAT(stepped.sounds, ElementsAre("GOOD JOB .mp3"));
    EXPECT_EQ(sprite->zOrder(), 0);
    // 1.5 seconds in all: the sound step holds the sequence for 1, the instant steps pass at once,
    // and half of the one-second move has gone 30 of its 60 points.
    step(0.6);
    EXPECT_EQ(sprite->zOrder(), 10);
    EXPECT_EQ(sprite->tag(), 4);
    EXPECT_EQ(sprite->contentName(), "Indication2.png");
    EXPECT_NEAR(sprite->x(), 30, 0.01);
}

TEST_F(Toolkit, AReactionReplacesTheIdleAndMarksTheCharacterBusyForItsLength)
{
    SkeletonNode* kitten = createSkeleton(stage, "Cat_1_Stand", {}, 1);
    playChain(kitten, {"Idle_EB"}, Last::Loops);
    const float seconds = PlayReaction(kitten, {"Happy", "Idle_EB"}, Last::Loops);
    // The returned time covers the whole chain, one round of the looping idle included, and the
    // kitten is busy until it has passed.
    EXPECT_NEAR(seconds, 1.07 + GetAnimationDuration(kitten, "Idle_EB"), 0.02);
    EXPECT_EQ(kitten->currentAnimation(kTrack), "Happy");
    step(seconds - 0.1);
    EXPECT_TRUE(isBusy(kitten));
    step(5);
    EXPECT_FALSE(isBusy(kitten));
    EXPECT_EQ(kitten->currentAnimation(kTrack), "Idle_EB");

    stage->run(AddAnimation::create(kitten, 5, "Clap", false));
    step(0);
    EXPECT_EQ(kitten->currentAnimation(kTrack), "Clap");
    // Names are matched by case: "HAPPY" is not "Happy" and has no length.
    EXPECT_EQ(GetAnimationDuration(kitten, "HAPPY"), 0);
}

TEST_F(Toolkit, EffectsStartAndEndWhereTheyShould)
{
    const Vec2 home{300, 200};
    // One whole screen up, down, left and right. Kinds 0 to 3 start that far away and come home;
    // kinds 4 to 7 start at home and leave the same ways, so kind 6 ends at x = 300 - 1024 = -724.
    const Vec2 ways[] = {{0, 768}, {0, -768}, {-1024, 0}, {1024, 0}};
    for (int kind = 0; kind <= 12; ++kind) {
        Sprite* sprite = createSprite(stage, "shadow.png", home);
        ActionEffects::EntryAction(sprite, 0.2F, 0.1F, static_cast<EntryEffectKind>(kind));
        EXPECT_EQ(sprite->position(), kind < 4 ? home + ways[kind] : home) << kind;
        step(0.3);
        EXPECT_EQ(sprite->scaleY() != 1, kind == 8 || kind == 9 || kind == 11) << kind;
        // For kinds 8, 9 and 11 the jelly starts from a changed scale, and it must still end at 1
        // by 1.
        Effects::SmartJelly_Square(sprite, 0.1F, 0);
        step(1);
        EXPECT_EQ(sprite->position(), kind / 4 == 1 ? home + ways[kind % 4] : home) << kind;
        EXPECT_EQ(sprite->scale(), (Vec2{1, 1})) << kind;
    }
}

TEST_F(Toolkit, ANewHintReplacesTheOldAndOneBurstIsPendingAtATime)
{
    HintAnimation* hint = stage->addChild(HintAnimation::create());
    hint->BlinkHint({300, 200}, 5);
    hint->OneWayHintAnimation(1, {100, 100}, {400, 100});
    step(1.5);
    EXPECT_NEAR(hint->hand->boundingBox().centre().x, 300, 0.1);
    EXPECT_FALSE(hint->hand->boundingBox().empty());
    hint->OneWayHintAnimation(1, {100, 100}, {400, 100});
    // Hiding must also stop the hint that has just begun, or the hand would be visible again two
    // seconds later.
    hint->HideHint();

    ParticleSetup* particles = stage->addChild(ParticleSetup::create());
    particles->ResetParticle(false, {300, 200}, 1);
    // Asked for while the first burst is still pending, so just one sound may follow.
    particles->ResetParticle(true, {300, 200}, 9);
    step(2);
    EXPECT_EQ(hint->hand->opacity(), 0);
    EXPECT_THAT(stepped.sounds, ElementsAre("particle 2.mp3"));
    // The middle of the top edge, 1024 / 2 by 768, and not the point passed in.
    EXPECT_EQ(particles->children().at(0)->position(), (Vec2{512, 768}));
}

// Collects the gestures in one string, so that an extra or a missing one fails the comparison.
struct Gestures : XTLayer {
    void xtTapGesture(Vec2) override { seen += "tap "; }
    void xtDoubleTapGesture(Vec2) override { seen += "double "; }
    void xtLongTapGesture(Vec2) override { seen += "long "; }
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override
    {
        seen += testing::PrintToString(std::tuple(static_cast<int>(direction), distance, speed));
    }
    std::string seen;
};

TEST_F(Toolkit, GesturesAreToldApart)
{
    Gestures* layer = stage->addChild(make<Gestures>());
    layer->setTouchEnabled(true);
    // Way, seconds held, number of strokes and the gestures expected. Speed is in points per
    // millisecond: 40 over 200 gives 0.2, and 50 in no time counts as 50 over 1. A slow stroke, a
    // diagonal one and a triple tap give nothing.
    const std::tuple<Vec2, double, int, std::string> cases[] = {{{40, 0}, 0.2, 1, "(0, 40, 0.2)"},
                                                                {{0, -50}, 0, 1, "(2, 50, 50)"},
                                                                {{40, 0}, 0.6, 1, ""},
                                                                {{90, 90}, 0.1, 1, ""},
                                                                {{0, 0}, 2.5, 1, "long "},
                                                                {{0, 0}, 0.05, 1, "tap "},
                                                                {{0, 0}, 0.05, 2, "double "},
                                                                {{0, 0}, 0.05, 3, ""}};
    for (const auto& [way, seconds, times, gesture] : cases) {
        for (int count = 0; count < times; ++count)
            stroke({500, 400}, Vec2{500, 400} + way, seconds);
        // Leaves time for a tap to be told from a double one, and keeps taps of different cases
        // apart.
        step(1);
        EXPECT_EQ(std::exchange(layer->seen, {}), gesture);
    }
}

TEST_F(Toolkit, ColouringKeepsToTheLinesAndToTheCanvas)
{
    constexpr Colour kInk{20, 20, 20};
    constexpr Colour kRed{255, 0, 0};
    constexpr Colour kGreen{0, 255, 0};
    Image art{1000, 100, std::vector<Colour>(100000)}; // a line down the middle, and an island left of it
    // Clamping y keeps the island's ink between rows 20 and 80, so a fill has to go round its ends
    // to reach both (0, 99) and (499, 0).
    for (int y = 0; y < 100; ++y)
        art.at(500, y) = art.at(250, std::clamp(y, 20, 80)) = kInk;
    auto* page = stage->addChild(make<SpriteFloodFill>("art", art));
    const auto colours = [&] {
        const auto& canvas = page->canvas();
        return std::vector{canvas.pixelAt(0, 99), canvas.pixelAt(499, 0), canvas.pixelAt(500, 50),
                           canvas.pixelAt(999, 50), canvas.pixelAt(999, 0)};
    };

    page->setPaintColour(kRed);
    // Just one of the four taps may fill and sound. The first lands on column 500, the line
    // itself, since 512.5 * 1000 / 1024 is about 500.5; the third is too large to be turned into
    // an int.
    for (const Vec2 tap : {Vec2{512.5, 384}, {5, 5}, {-1e30, 1e30}, {100, 384}})
        stroke(tap, tap, 0);
    EXPECT_THAT(colours(), ElementsAre(kRed, kRed, kInk, Colour{}, Colour{}));
    EXPECT_THAT(stepped.sounds, ElementsAre("Color fill tap.mp3"));

    page->setPaintColour(kGreen);
    // A drag paints along its way and does not fill: (999, 50) turns green, (999, 0) stays clear,
    // and the line it crosses keeps its ink.
    stroke({400, 384}, {1300, 384}, 0.1);
    EXPECT_THAT(colours(), ElementsAre(kRed, kRed, kInk, kGreen, Colour{}));
    EXPECT_THAT(stepped.sounds, Contains("color paint.mp3"));
    page->replaceColour(kRed, kGreen);
    EXPECT_THAT(colours(), ElementsAre(kGreen, kGreen, kInk, kGreen, Colour{}));
    page->clear();
    EXPECT_THAT(colours(), ElementsAre(Colour{}, Colour{}, kInk, Colour{}, Colour{}));
}

} // namespace
