/*
 * Plays the packing of the lunch box from the laying of the table to the bag, and checks places,
 * sounds and the kitten's moods. One storyboard lists what each hint leads to and whether it is
 * tapped or carried, and the tests work out from an entry's position what must be visible at that
 * point. Distances in the scene are given as in its layer and turned into screen points first,
 * because the layer is narrowed. Nothing responds until the table is laid, so tests wait for the
 * first hint before they touch, except where the laying itself is tested.
 */
#include "tests/players/Phase3Player.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>
#include <set>

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

namespace {

const std::string kRing = "Indication2.png";
const std::string kHome = "Setting_menu.png";
const std::string kNext = "setting_next.png";
const std::string kCat = "Cat_1_Stand";
const std::string kBox = "ph3_box.png";
const std::string kLid = "ph3_box_cap.png";
const std::string kLidShadow = "ph3_box_cap_shadow.png";
const std::string kBurger = "ph3_burger.png";
const std::string kTapSound = "tap button.mp3";
const std::string kPut = "put sound.mp3";
const std::string kFruitMove = "fruit move.mp3";
const std::string kClap = "Ca1_Front Cat_Clap.mp3";
constexpr Vec2 kBareCloth{400, 20};
constexpr Vec2 kMikesFace{512, 480};

// The things the hints lead to, in order.
struct Beat {
    std::string thing;
    // False for things that are only tapped. The lid is both: tapped to open the box, then carried
    // to close it, and carried again once the bag has been tapped.
    bool carried;
};
// Tests compare entries by position, such as 1 to 6 for the time the lid lies aside, so adding or
// moving an entry means adjusting those bounds.
const Beat kStoryboard[] = {{kLid, false},
                            {kBurger, true},
                            {"ph3_Fruit_8.png", true},
                            {"ph3_Fruit_7.png", true},
                            {"ph3_Fruit_6.png", true},
                            {"ph3_Juice_1.png", true},
                            {kLid, true},
                            {"ph3_bag.png", false},
                            {kLid, true},
                            {"ph3_bag2.png", false}};
const Names kFood = {kBurger, "ph3_Fruit_8.png", "ph3_Fruit_7.png", "ph3_Fruit_6.png", "ph3_Juice_1.png"};

// Where a point of the narrowed layer is on the screen.
Vec2 onScreen(float x, float y)
{
    // Only x is squeezed, to 0.8 about the middle of the screen. The box at x = 901 is 389 to the
    // right, so it shows at 512 + 311.2 = 823.2, while its y stays 201.
    return {512 + (x - 512) * 0.8F, y};
}

class Phase3 : public testing::Test {
protected:
    void SetUp() override { game.openPhase(3); }
    void TearDown() override { EXPECT_THAT(game.state().missing, IsEmpty()); }

    void follow(int hints)
    {
        for (; hints > 0; --hints)
            followPhase3Hint(game);
    }

    Vec2 placeOf(const std::string& name) { return game.state().get(name).centre(); }
    float distance(const std::string& name, Vec2 point) { return (placeOf(name) - point).length(); }
    int heard(const std::string& sound) { return game.state().timesHeard(sound); }
    std::string mood() { return game.state().get(kCat).animation; }

    // Looks twice a second, so 60 s give 120 looks. An animation shorter than half a second can
    // slip through between two of them.
    std::set<std::string> moodsDuring(int seconds)
    {
        std::set<std::string> moods;
        for (int look = 0; look < 2 * seconds; ++look) {
            game.step(0.5);
            moods.insert(mood());
        }
        return moods;
    }

    Game game;
};

TEST_F(Phase3, TheTableIsLaidBeforeAnythingCanBeTouched)
{
    // Ten seconds in, the table is still being laid, so neither the lid nor the hanging utensil
    // may react and the panel is not there yet.
    game.step(10);
    game.tap(kLid);
    game.tap("phs3_Hanger_Item1.png");
    EXPECT_EQ(heard(kTapSound), 0);
    EXPECT_FALSE(game.state().seen("ph3_panel.png"));

    awaitPhase3Hint(game);
    const std::string longCall = "LET'S PACK TIFFIN BOX AND BAG FOR THE WANDERDAY .mp3";
    const std::string shortCall = "TIME TO PACK THE TIFFINE BOX .mp3";
    // Exactly one of the two calls is accepted, in its place between the last food falling and the
    // request to open the lid.
    EXPECT_THAT(
        game.state().heardOf({"table pop up.mp3", "bag,box & plate.mp3", "fruits fall down.mp3",
                              "sandwich & juice fall down.mp3", longCall, shortCall, "open the lid.mp3"}),
        ElementsAre("table pop up.mp3", "bag,box & plate.mp3", "fruits fall down.mp3", "fruits fall down.mp3",
                    "sandwich & juice fall down.mp3", AnyOf(longCall, shortCall), "open the lid.mp3"));
    // These are places in the layer, before the narrowing that onScreen() applies.
    const std::pair<std::string, Vec2> places[] = {
        {"ph3_bag.png", {166, 297}},        {kBox, {901, 201}},
        {"ph3_dish3.png", {694, 141}},      {kBurger, {692, 161}},
        {"ph3_Fruit_dish.png", {520, 224}}, {"ph3_Fruit_8.png", {538, 206}},
        {"ph3_Juice_1.png", {737, 292}},    {"ph3_Juice_shadow.png", {740, 288}},
        {"ph3_panel.png", {840, 595}},      {"ph3_Item_1.png", {923, 685}}};
    for (const auto& [name, place] : places)
        EXPECT_LT(distance(name, onScreen(place.x, place.y)), 1) << name;
}

TEST_F(Phase3, TheHintsLeadThroughEveryStepAndOnToTheBus)
{
    // Such sparkles can be heard while the table is laid, so only those added from here on are
    // counted.
    const int sparklesBefore = heard("particle 1.mp3");
    for (const Beat& beat : kStoryboard) {
        SCOPED_TRACE(beat.thing);
        const Vec2 pointedAt = awaitPhase3Hint(game);
        const State state = game.state();
        EXPECT_TRUE(state.get(beat.thing).box.contains(pointedAt));
        EXPECT_TRUE(state.seen(kHome));
        EXPECT_EQ(state.seen(kNext).has_value(), beat.thing == "ph3_bag2.png");
        // By the time the bag is hinted at, the centre of each piece of food must lie within the
        // box.
        if (beat.thing == "ph3_bag.png") {
            for (const std::string& food : kFood)
                EXPECT_TRUE(state.get(kBox).box.contains(state.get(food).centre())) << food;
        }
        followPhase3Hint(game);
    }

    game.step(1.5);
    const State end = game.state();
    const Names closing = {"bag tap Zip open.mp3", "PUT THE TIFFIN BOX IN THE BAG.mp3",
                           "bag tap Zip close.mp3", "READY TO GO TO THE WANDERDAY .mp3", "particle 2.mp3"};
    EXPECT_EQ(end.heardOf(closing), closing);
    EXPECT_THAT(end.heardOf({kClap, kFruitMove, kPut}),
                ElementsAre(kClap, kFruitMove, kFruitMove, kFruitMove, kPut, kPut, kClap, kPut, kClap));
    // Three remarks are made in all: the first is fixed, the second must be a different one, and
    // the third may be any of the four.
    EXPECT_THAT(end.heardOf({"THIS GOES IN .mp3", "I AM GONNA HAVE LOTS OF FUN .mp3",
                             "IT WILL BE TASTY AND YUMMY .mp3", "WOW .mp3"}),
                ElementsAre("THIS GOES IN .mp3", Not("THIS GOES IN .mp3"), testing::_));
    // Ten entries less the last one give nine.
    EXPECT_EQ(end.timesHeard("particle 1.mp3"), sparklesBefore + 9) << "one for each step but the last";
    for (const Names& gone : {kFood, Names{kBox, kLid, "ph3_boxDummy.png", "ph3_Juice_shadow.png", kRing}}) {
        for (const std::string& name : gone)
            EXPECT_FALSE(end.seen(name)) << name;
    }
    EXPECT_FALSE(end.fingertip());

    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase4_BusView");
}

TEST_F(Phase3, WrongTapsDoNothingAndWhatIsLetGoEarlyGoesBack)
{
    // The lid lies on the table, beside the box, from the burger to the closing of the box; it rocks while it
    // is to be taken.
    const auto checkLid = [this](bool aside, bool rocking = false) {
        const State state = game.state();
        const auto shadow = state.seen(kLidShadow);
        // This stops the check when the shadow is absent although it should show, as the lines
        // below would read an empty value. It leaves only this lambda, and the test goes on.
        ASSERT_EQ(shadow.has_value(), aside);
        if (aside) {
            // A rocking lid may tilt its shadow below the edge, so the bottom is checked only
            // while the lid is still.
            EXPECT_TRUE(rocking || shadow->box.y >= 0) << "the shadow is cut by the bottom edge";
            EXPECT_NEAR(shadow->centre().x, state.get(kLid).centre().x, 3);
            EXPECT_LT(shadow->box.top(), state.get(kLid).centre().y);
        }
    };
    for (const Beat& beat : kStoryboard) {
        SCOPED_TRACE(beat.thing);
        const Vec2 pointedAt = awaitPhase3Hint(game);
        const Vec2 home = placeOf(beat.thing);
        // The loop refers to the entries themselves and does not copy them, so their addresses
        // tell their position. Entries 1 to 6 run from the burger to the closing of the box.
        const bool lidAside = &beat >= &kStoryboard[1] && &beat <= &kStoryboard[6];
        const bool lidRocks = lidAside && beat.thing == kLid;
        checkLid(lidAside, lidRocks);

        const int tapsBefore = heard(kTapSound);
        game.tap(kBareCloth);
        game.tap("ph3_Fruit_1.png");
        // Taps whichever is not due: the box while the bag is hinted at, and the bag otherwise.
        game.tap(beat.thing.starts_with("ph3_bag") ? onScreen(901, 201) : onScreen(166, 297));
        EXPECT_EQ(heard(kTapSound), tapsBefore);
        EXPECT_EQ(game.state().seen("ph3_bag2.png").has_value(), &beat >= &kStoryboard[8]);

        if (beat.carried) {
            game.down(pointedAt);
            game.move(kBareCloth);
            EXPECT_GT(distance(beat.thing, home), 100);
            EXPECT_FALSE(game.state().seen(kHome));
            // While the lid itself is carried it has no shadow on the table; with food in the
            // hand, the lid still lies aside with its shadow.
            checkLid(lidAside && beat.thing != kLid);
            game.send("cancel");
            game.step(0.6);
            EXPECT_LT(distance(beat.thing, home), 1);
            // Checked after each broken-off carry, so the box too has to be back in its place,
            // whatever was carried.
            EXPECT_LT(distance(kBox, onScreen(901, 201)), 1);
            EXPECT_TRUE(game.state().seen(kHome));
            EXPECT_FALSE(game.state().seen(kRing));
            // The juice's shadow stays until the juice is packed, which is entry 5.
            EXPECT_EQ(game.state().seen("ph3_Juice_shadow.png").has_value(), &beat <= &kStoryboard[5]);
            checkLid(lidAside, lidRocks);
        }
        followPhase3Hint(game);
    }
    game.waitForSound("particle 2.mp3");
}

TEST_F(Phase3, OnlyTheFingerThatTookTheFoodCarriesItAndTheFoodItselfMustReachTheBox)
{
    follow(1);
    const Vec2 grip = awaitPhase3Hint(game);
    const Rect box = game.state().get(kBox).box;
    // Food hangs 50 above the finger. With the finger 20 below the top of the box, the burger's
    // centre is 30 above it, so the finger is inside and the food is not.
    const Vec2 highInBox{box.centre().x, box.top() - 20};
    game.down(grip);
    game.move(highInBox);
    // A second finger goes into the box and lifts there; neither may move or pack the burger that
    // the first one holds.
    game.down(kBareCloth, 1);
    game.move(box.centre(), 1);
    game.up(box.centre(), 1);
    game.step(0.6);
    EXPECT_LT(distance(kBurger, highInBox + Vec2{0, 50}), 1);

    // Caught again on its way back, it does not go on flying.
    game.up(highInBox);
    // At 0.2 s the burger is still flying back when it is caught again.
    game.step(0.2);
    game.down(grip);
    game.move(kBareCloth);
    game.step(0.6);
    EXPECT_LT(distance(kBurger, kBareCloth + Vec2{0, 50}), 1);
    EXPECT_FALSE(game.state().fingertip());
    EXPECT_EQ(heard("THIS GOES IN .mp3"), 0);

    // The finger is now 20 below the box, but the burger, 50 higher, is 30 above the bottom edge
    // and so inside. It is packed by this move alone, without a lift.
    game.move({box.centre().x, box.y - 20});
    game.step(0.6);
    EXPECT_LT(distance(kBurger, onScreen(894, 208)), 1);
}

TEST_F(Phase3, ListPicturesRiseUnderTheFingerAndAUtensilSwingsOutBeforeItStartsAgain)
{
    awaitPhase3Hint(game);
    const Vec2 first = placeOf("ph3_Item_2.png");
    const Vec2 second = placeOf("ph3_Item_3.png");
    // Waits 0.4 s for the pictures to settle, then checks both, so each call shows that one rises
    // and also that the other is down.
    const auto expectLifts = [&](float firstLift, float secondLift) {
        game.step(0.4);
        EXPECT_NEAR(placeOf("ph3_Item_2.png").y, first.y + firstLift, 0.5);
        EXPECT_NEAR(placeOf("ph3_Item_3.png").y, second.y + secondLift, 0.5);
    };
    game.down(first);
    expectLifts(25, 0);
    // The finger slides on without lifting: the first picture sinks back as the second one rises.
    game.slide(first, second);
    expectLifts(0, 25);
    game.up(second);
    expectLifts(0, 0);
    EXPECT_EQ(heard(kTapSound), 0);

    const std::string ladle = "phs3_Hanger_Item4.png";
    const Vec2 hanging = placeOf(ladle);
    game.tap(hanging);
    game.step(0.6);
    EXPECT_GT(distance(ladle, hanging), 50);
    // The ladle is tapped where it is in mid-swing, and the count of tap sounds must stay at 1.
    // Only after it has come to rest does a tap start it again.
    game.tap(ladle);
    EXPECT_EQ(heard(kTapSound), 1);
    game.step(5);
    EXPECT_LT(distance(ladle, hanging), 0.5);
    game.tap(hanging);
    EXPECT_EQ(heard(kTapSound), 2);
}

// He rises behind the table, looks about, jumps up, and claps and glances while the child packs to the end:
// all of him stays on the screen, his ears too.
TEST_F(Phase3, MikeStaysInsideTheScreenFromHisPeekToTheEnd)
{
    // Below the table's edge he may reach under the screen; above it nothing of him is cut off.
    const auto inside = [](const Rect& box) { return box.x >= 0 && box.right() <= 1024 && box.top() <= 768; };
    // Looks every tenth of a second for 30 s, which takes in the peek, the jump and, from the
    // touch at 22 s, the clapping.
    for (int tenths = 0; tenths < 300; ++tenths) {
        if (tenths == 220)
            game.tap(kMikesFace);
        game.step(0.1);
        // He is not on the screen at first, and those looks are passed over.
        if (const auto mike = game.state().seen(kCat)) {
            EXPECT_TRUE(inside(mike->box)) << mike->animation << " at " << tenths / 10.0 << " s";
        }
    }
    for (const Beat& beat : kStoryboard) {
        follow(1);
        EXPECT_TRUE(inside(game.state().get(kCat).box)) << "after " << beat.thing;
    }
}

TEST_F(Phase3, MikeClapsWhenTouchedAndAlwaysGoesBackToLookingAbout)
{
    // Touched as he jumps up, he still lands.
    game.waitUntil("the jump",
                   [](const State& now) { return now.seen(kCat) && now.get(kCat).animation == "Jump"; });
    // Lower than kMikesFace, as he is still on his way up.
    game.tap(Vec2{512, 350});
    EXPECT_EQ(mood(), "Clap_Step_1");
    awaitPhase3Hint(game);
    EXPECT_NEAR(game.state().get(kCat).box.y, 230, 5); // his feet behind the table's far edge

    game.step(1);
    game.tap(kMikesFace);
    game.waitUntil(
        "clapping", [](const State& now) { return now.get(kCat).animation == "Clap_Step_2"; }, 1);
    // A touch while he is clapping does not start the clapping over: he stays in the second step
    // and does not return to the first.
    game.tap(kMikesFace);
    EXPECT_EQ(mood(), "Clap_Step_2");
    EXPECT_EQ(heard(kClap), 0);

    // The clap for the lid cuts this one short.
    game.tap(kLid);
    game.step(4);
    const std::set<std::string> moods = moodsDuring(60);
    // The moods over a minute may come only from this list, so clapping must have ended for good,
    // and at least five different ones must turn up, so he cannot be stuck in one.
    EXPECT_THAT(moods, IsSubsetOf({"Idle", "Idle_EB", "Down", "Left_Down", "Left", "Left_Up", "Right_Down",
                                   "Right", "Right_Up"}));
    EXPECT_GE(moods.size(), 5U);
    game.tap(kMikesFace);
    EXPECT_EQ(mood(), "Clap_Step_1");
}

} // namespace
