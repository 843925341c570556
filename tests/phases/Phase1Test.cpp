/*
 * Plays the tooth-brushing scene through a Game, as touches and waits, and checks what is on the
 * screen, which sounds were heard and how the kitten looks. The fixture opens the scene before
 * each test and afterwards expects an empty list of missing things. Tests that start further on
 * follow a fixed number of hints first, then move the finger themselves. They ask for the state
 * afresh after acting, because a State already held is compared as it was when it was taken. Two
 * parametrised fixtures rerun the same play after a different last touch or under a banner.
 */
#include "tests/players/Phase1Player.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

const std::string kRing = "Indication2.png";
const std::string kHome = "Setting_menu.png";
const std::string kTapSound = "tap button.mp3";
const std::string kWater = "water pour in glass NEW.mp3";
// A tap here is expected to make no tap sound, yet it still counts as a touch, which is why the
// sadness test uses it to start and to end his waiting.
constexpr Vec2 kBareWall{700, 700};

// The order matters: the full play compares what was heard with this whole list, so a voice that
// is repeated, skipped or out of turn fails it. The names must match letter for letter, including
// the spaces before the dots.
const Names kVoices = {"TIME TO BRUSH THE TEETH.mp3",
                       "APPLY THE TOOTHE PASTE .mp3",
                       "GOOD JOB .mp3",
                       "BRUSH THE TEETH WELL .mp3",
                       "USE THE TOOTH PICK TO CLEAN THE TEETH .mp3",
                       "TIME TO DO THE GARGLING .mp3",
                       "WOW SO NICE .mp3",
                       "USE THE MOUTH FRESHNER .mp3",
                       "VERY GOOD .mp3",
                       "FEELING FRESH NOW .mp3"};

// The things the hints lead to, in order. The two touches of the tap have no hand.
const Names kStoryboard = {
    "phase1_brush1.png",      "phase1_tooth-pest.png",       "phase1_brush 2.png",
    "phase1_brush 2.png",     "phase1_tooth-picks.png",      "phase1_glass-Empty.png",
    "phase1_cock-Closed.png", "phase1_cock-Open.png",        "phase1_glass-Fill_Anim6.png",
    "phase1_towl.png",        "phase1_mouth-freshber-1.png", "phase1_towl.png"};
// Things to tap out of turn, by how their pictures' names begin.
const std::pair<const char*, Vec2> kAlwaysThere[] = {
    {"phase1_tooth-pest", {170, 90}}, {"phase1_cock", {570, 300}}, {"phase1_brush1", {860, 395}}};
// Each value is the number of hints to follow first, which is also the index in kStoryboard of the
// hint that comes next. Brushing = 3 follows entries 0 to 2 and leaves entry 3, the second
// "phase1_brush 2.png". A step added to the storyboard shifts the values after it.
enum Hint { NoHint = 0, Brushing = 3, Picking = 4, OpeningTap = 6, Wiping = 9, Freshening = 10 };

class Phase1 : public testing::Test {
protected:
    void SetUp() override { game.openPhase(1); }
    // The parametrised fixtures inherit this, so a missing thing fails a test whatever else that
    // test was about.
    void TearDown() override { EXPECT_THAT(game.state().missing, IsEmpty()); }

    // Returns as soon as the last of these hints is followed; the next one need not show yet, so
    // callers go on with awaitHint() or another wait. NoHint follows none.
    void playUpTo(Hint hint)
    {
        for (int done = 0; done < hint; ++done)
            followPhase1Hint(game);
    }

    // Where the hand or the ring points, once what it points at has come to rest.
    Vec2 awaitHint()
    {
        // Either sign is enough, because the touches of the tap show a ring and no hand.
        const auto hinted = [](const State& now) { return now.fingertip() || now.seen(kRing); };
        game.waitUntil("a hint", hinted);
        // What is pointed at may still be moving when the hint appears. The second wait is needed
        // because the hint may have gone during these 0.6 s. If hand and ring both show, the hand
        // wins.
        game.step(0.6);
        const State state = game.waitUntil("a hint", hinted);
        return state.fingertip() ? *state.fingertip() : state.get(kRing).centre();
    }

    // The lowest of several of one name, so that a tooth pick stays the same one when it is lifted.
    Vec2 placeOf(const std::string& name)
    {
        // y grows upwards, so the lowest has the smallest y. A thing that is the only one of its
        // name keeps the place found here; unseen ones are passed over.
        Vec2 place = game.state().get(name).centre();
        for (const Thing& thing : game.state().all(name)) {
            if (thing.isSeen() && thing.centre().y < place.y)
                place = thing.centre();
        }
        return place;
    }

    // The finger alternates between x and x + 1, so every move changes its place while it stays on
    // one spot. An even number of moves ends at x + 1, an odd one at x.
    void hold(Vec2 point, int moves)
    {
        for (int move = 0; move < moves; ++move)
            game.move(point + Vec2{move % 2, 0});
    }

    int heard(const std::string& sound) { return game.state().timesHeard(sound); }
    std::string mood() { return game.state().get("Yellow_teeth").animation; }

    Game game;
};

TEST_F(Phase1, TheHintsLeadThroughEveryStepAndOnToTheBath)
{
    game.waitForSound(kVoices[0]);
    for (const std::string& thing : kStoryboard) {
        SCOPED_TRACE(thing);
        const Vec2 pointedAt = awaitHint();
        const State state = game.state();
        // Several things can share a name, as the tooth picks do, so it is enough that one visible
        // thing contains the point.
        EXPECT_TRUE(std::ranges::any_of(state.all(thing), [&](const Thing& each) {
            return each.isSeen() && each.box.contains(pointedAt);
        }));
        EXPECT_TRUE(state.seen(kHome));
        EXPECT_FALSE(state.seen("setting_next.png"));
        // Comparing the two truth values checks both directions: the standing kitten may not
        // appear before the gargling voice, nor be absent after it.
        EXPECT_EQ(state.seen("Cat_1_Stand").has_value(),
                  state.timesHeard("TIME TO DO THE GARGLING .mp3") > 0);
        followPhase1Hint(game);
    }

    game.waitToSee("setting_next.png");
    const State end = game.state();
    EXPECT_EQ(end.heardOf(kVoices), kVoices);
    EXPECT_THAT(end.heardOf({"water drink.mp3", "water spit.mp3", "particle 2.mp3"}),
                ElementsAre("water drink.mp3", "water spit.mp3", "water drink.mp3", "water spit.mp3",
                            "particle 2.mp3"));
    // One for each ring that shows when the first pick is taken.
    EXPECT_EQ(end.timesHeard("tooth pick.mp3"), 5);
    for (const char* gone :
         {"Yellow_teeth", "phase1_round.png", "phase1_yellow_1.png", "phase1_towl.png",
          "phase1_mouth-freshner-water.png", "Common_Indication_Hand.png", "Indication2.png"})
        EXPECT_FALSE(end.seen(gone)) << gone;

    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase2_BathRoom_View");
}

TEST_F(Phase1, WrongTapsDoNothingAndEveryToolLetGoEarlyFliesBack)
{
    for (const std::string& thing : kStoryboard) {
        SCOPED_TRACE(thing);
        const Vec2 pointedAt = awaitHint();
        const Vec2 home = placeOf(thing);

        // Earlier steps have already made such sounds, so the lists before and after the wrong
        // taps are compared instead of expecting none.
        const Names soundsBefore = game.state().heardOf({kTapSound, "Tap_On.mp3"});
        game.tap(kBareWall);
        for (const auto& [kind, point] : kAlwaysThere) {
            // The thing whose turn it is must not be tapped here, as that would do the step.
            // Comparing beginnings lets "phase1_cock" stand for both the closed and the open tap.
            if (!thing.starts_with(kind))
                game.tap(point);
        }
        EXPECT_EQ(game.state().heardOf({kTapSound, "Tap_On.mp3"}), soundsBefore);

        // The tap is touched in place and not carried, so there is no early release to try.
        if (!thing.starts_with("phase1_cock")) {
            game.down(pointedAt);
            game.move({900, 30});
            EXPECT_FALSE(game.state().seen(kHome));
            game.up({900, 30});
            game.step(0.3);
            EXPECT_LT((placeOf(thing) - home).length(), 10) << "a pulse moves its centre a little";
            EXPECT_TRUE(game.state().seen(kHome));
            EXPECT_FALSE(game.state().seen(kRing));
        }
        // This also shows that the step is still open after the wrong taps and the early release,
        // since the hint has to come back and work.
        followPhase1Hint(game);
    }
    game.waitToSee("setting_next.png");
}

TEST_F(Phase1, TheSecondBrushKeepsItsLookAndOnlyItsFingerCarriesIt)
{
    // The brush is gripped away from its centre, so its place is compared with where it was
    // carried and not with the finger.
    const Vec2 grip = game.state().get("phase1_brush2.png").centre() + Vec2{10, 60};
    game.down(grip);
    game.move(kBareWall);
    const Vec2 carried = placeOf("phase1_brush2.png");
    // A second finger touches, moves and lifts while the first still holds the brush; the brush
    // may shift by less than 1.
    game.down({300, 60}, 1);
    game.move({512, 330}, 1);
    game.up({512, 330}, 1);
    game.step(0.3);
    EXPECT_LT((placeOf("phase1_brush2.png") - carried).length(), 1);
    game.slide(kBareWall, {512, 400});
    game.up({512, 400});
    EXPECT_TRUE(game.state().seen("phase1_brush 1.png"));
    EXPECT_EQ(heard("Ca1_Front Cat_Happy2.mp3"), 1) << "he reacts to the first move only";

    // Bringing the brush over stands for storyboard entry 0, so these two follow entries 1 and 2,
    // and the hint awaited next is the one for brushing.
    followPhase1Hint(game);
    followPhase1Hint(game);
    const Vec2 zoomed = awaitHint();
    game.down(zoomed);
    EXPECT_TRUE(game.state().seen("phase1_brush2_2.png"));
    game.up(zoomed);
    EXPECT_TRUE(game.state().seen("phase1_brush 1.png"));
    // The rest of the scene is played from here, so the step broken off above must still be open.
    playPhase1(game);
}

TEST_F(Phase1, BrushingOneSpotUsesUpThePasteButDoesNotCleanTheTeeth)
{
    playUpTo(Brushing);
    game.down(awaitHint());
    hold({680, 300}, 100);
    // Two starts mean that the hundred moves last longer than 1.07 s, but not the 2.14 s after
    // which a third would come.
    EXPECT_EQ(heard("teeth brush.mp3"), 2) << "it starts again every 1.07 s";
    game.up({680, 300});
    game.step(3);

    const State state = game.state();
    EXPECT_FALSE(state.seen("phase1_pest.png"));
    EXPECT_TRUE(state.seen("phase1_yellow_1.png"));
    EXPECT_TRUE(state.seen("phase1_foam-images.png")) << "foam stays for the next try";

    // The second try starts with the foam left over and must finish the step; the voice that asked
    // for brushing is not repeated for it.
    followPhase1Hint(game);
    game.waitForSound("USE THE TOOTH PICK TO CLEAN THE TEETH .mp3");
    EXPECT_EQ(heard("BRUSH THE TEETH WELL .mp3"), 1);
}

TEST_F(Phase1, APickGrabbedAsItSlidesInGoesHomeAndRemovedDirtStaysRemoved)
{
    // Unseen rings are listed too, so only the visible ones are counted.
    const auto rings = [this] { return std::ranges::count_if(game.state().all(kRing), &Thing::isSeen); };
    playUpTo(Picking);
    const Vec2 sliding = game.waitToSee("phase1_tooth-picks.png").centre();
    game.tap(sliding + Vec2{-40, 0});
    EXPECT_FALSE(game.state().seen(kHome)) << "the pick was caught";
    const Vec2 grip = awaitHint();
    // The scene is narrowed to 0.8 of its width about the middle, 512: 853 lies 341 to the right,
    // 341 * 0.8 = 272.8, so the pick rests at x = 784.8.
    EXPECT_NEAR(placeOf("phase1_tooth-picks.png").x, 512 + 0.8 * (853 - 512), 1);

    game.down(grip);
    game.step(0.1);
    EXPECT_EQ(rings(), 5);
    const Vec2 underSpinach = game.state().get("phase1_dust-1.png").centre() + Vec2{48, -98};
    hold(underSpinach, 10);
    game.up(underSpinach);
    EXPECT_EQ(heard("tooth pick.mp3"), 1);

    // Taking a pick again must show four rings, not five: the piece removed before the first pick
    // was let go stays removed.
    game.down(awaitHint());
    game.step(0.1);
    EXPECT_EQ(rings(), 4);
    EXPECT_FALSE(game.state().seen("phase1_dust-1.png"));
}

TEST_F(Phase1, AFreshenerGrabbedBeforeItsPulseBeginsStaysStillInTheHand)
{
    const std::string freshener = "phase1_mouth-freshber-1.png";
    playUpTo(Freshening);
    // The loop below ends when the bottom of the box is no longer under the screen's edge. It
    // relies on step(0) still moving the game on a little.
    game.waitForSound("USE THE MOUTH FRESHNER .mp3");
    // It slides up from below the screen for 0.5 s; the child takes it as soon as all of it is there.
    while (game.state().get(freshener).box.y < 0)
        game.step(0);
    const Vec2 finger = game.state().get(freshener).centre();
    game.down(finger);
    // Widths are collected as exact values, so a pulse of any size adds a second entry within
    // these 2 s, and a freshener that keeps still leaves just one.
    std::set<float> widths;
    for (int look = 0; look < 20; ++look) {
        game.step(0.1);
        widths.insert(game.state().get(freshener).box.width);
    }
    EXPECT_EQ(widths.size(), 1U) << "it pulses in the hand";
    game.slide(finger, game.state().get(kRing).centre());
    game.step(0.1);
    // The first of the two drinks belongs to the steps played on the way here.
    EXPECT_EQ(heard("water drink.mp3"), 2) << "it is given at the mouth";
}

TEST_F(Phase1, TheTapRunsUntilItIsClosedAndCannotBeBeforeTheGlassIsFull)
{
    playUpTo(OpeningTap);
    const Vec2 handle = awaitHint();
    game.tap(handle);
    game.step(3);
    // Three seconds in, the glass is still filling, so this tap must change nothing: five seconds
    // later the water is still running.
    game.tap(handle);
    game.step(5);
    EXPECT_THAT(game.sound().loops, ElementsAre(kWater));
    EXPECT_TRUE(game.state().seen("phase1_cock-Open.png"));

    game.tap(handle);
    game.step(0.3);
    EXPECT_THAT(game.sound().loops, IsEmpty());
    // This goes through all nodes, visible or not, so the water must be gone and not merely
    // hidden.
    for (const Thing& thing : game.state().nodes)
        EXPECT_THAT(thing.name, Not(StartsWith("phase1_water_")));
}

TEST_F(Phase1, AWipeThatIsBrokenOffGoesOnWhereItStopped)
{
    constexpr Vec2 kUnderMouth{518, 410};
    playUpTo(Wiping);
    game.down(awaitHint());
    hold(kUnderMouth, 40);
    game.send("cancel");
    // Each move takes 3 off the opacity: 255 - 120 = 135 is left after the first forty, and
    // breaking off the touch does not put it back.
    EXPECT_EQ(game.state().get("phase1_spit.png").opacity, 255 - 40 * 3);

    game.down(awaitHint());
    // These 39 moves bring it to 135 - 117 = 18, which still shows. The next one is the eightieth
    // in all and makes it vanish, so both wipes together count as one.
    hold(kUnderMouth, 39);
    EXPECT_TRUE(game.state().seen("phase1_spit.png"));
    game.move(kUnderMouth + Vec2{5, 0});
    EXPECT_FALSE(game.state().seen("phase1_spit.png"));
    game.waitForSound("USE THE MOUTH FRESHNER .mp3");
}

// How the last touch before he is left alone ends: with a tap on the bare wall, or with the brushing steps'
// drops, the last of which is lifted while touch is off, until it comes back a second later.
class Phase1LeftAlone : public Phase1, public testing::WithParamInterface<Hint> {};

TEST_P(Phase1LeftAlone, TheKittenIsSadUntilATouch)
{
    const auto isSad = [](const State& now) { return now.get("Yellow_teeth").animation.starts_with("Sad"); };
    const bool afterDrops = GetParam() != NoHint;
    playUpTo(GetParam());
    if (!afterDrops)
        game.tap(kBareWall);
    // After the drops his waiting starts about a second later, when touch is back, hence 38.5 s
    // and not 37.5 s below.
    const double touched = game.state().time;
    // The limit lies past the latest moment accepted below, 38.5 + 2.6 = 41.1 s, so a kitten that
    // is a little late fails on the time and not on the wait.
    const State sad = game.waitUntil("a sad kitten", isSad, 45);
    EXPECT_EQ(mood(), "Sad_Step_1");
    EXPECT_NEAR(sad.time - touched, afterDrops ? 38.5 : 37.5, 2.6)
        << "35 s, and the glance he is in the middle of";

    game.tap(kBareWall);
    game.step(8);
    EXPECT_THAT(mood(), Not(StartsWith("Sad")));
}

// Runs the test once with no hint followed and a tap on the wall, and once after three hints, when
// no further tap is made.
INSTANTIATE_TEST_SUITE_P(AfterATapOrADrop, Phase1LeftAlone, testing::Values(NoHint, Brushing));

TEST_F(Phase1, TheDuckBouncesAndASecondTapFallsThroughToTheCurtains)
{
    const auto width = [this](const char* name) { return game.state().get(name).box.width; };
    const float duck = width("phase1_Duck.png");
    const float curtains = width("phase1_bg_coutains.png");
    // The duck stands in front of the curtains at this point, so one point serves both taps.
    const Vec2 onDuck{140, 710};

    game.tap(onDuck);
    EXPECT_GT(width("phase1_Duck.png"), duck);
    EXPECT_EQ(width("phase1_bg_coutains.png"), curtains);
    // No time is let pass between the taps, so the duck is still bouncing and the touch reaches
    // what is behind it.
    game.tap(onDuck);
    EXPECT_GT(width("phase1_bg_coutains.png"), curtains);
    game.step(0.3);
    EXPECT_EQ(width("phase1_Duck.png"), duck);
    EXPECT_EQ(width("phase1_bg_coutains.png"), curtains);
}

class Phase1UnderABanner : public Phase1, public testing::WithParamInterface<const char*> {};

TEST_P(Phase1UnderABanner, EachHintNeedsFollowingOnlyOnce)
{
    game.send(std::string("banner ") + GetParam());
    game.step(1);
    // There are exactly as many tries as hints. A hint that had to be followed twice would leave
    // the last step undone, and the wait for the next button would fail.
    for (std::size_t hint = 0; hint < kStoryboard.size(); ++hint)
        followPhase1Hint(game);
    game.waitToSee("setting_next.png");
}

INSTANTIATE_TEST_SUITE_P(BottomAndTop, Phase1UnderABanner, testing::Values("87", "-89"));

} // namespace
