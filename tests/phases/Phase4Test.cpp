/*
 * Plays the roll call at the bus by taps and waits on a Game, and judges it from State snapshots
 * taken on the way. The fixture opens phase 4 in its constructor, so a test begins at the start of
 * the scene. followHandTo is the basic move: it waits for the hand, taps where it points and
 * checks that somebody set off. board joins two of these moves for one pupil, and boardPupils
 * takes the class through in calling order. Later tests use the same moves to reach the moment
 * they want to probe.
 */
#include "engine/image/Image.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kAmbience = "outdoor ambiance.mp3";
const std::string kBag = "BusInnerView_bag.png";
const std::string kHand = "Common_Indication_Hand.png";
const std::string kNext = "setting_next.png";
const std::string kWalk = "Foot step.mp3";

std::string tile(int number)
{
    return "phase4_green_bg_" + std::to_string(number) + ".png";
}

Rect hillOf(const State& now)
{
    // Tiles 1 and 4 lie at opposite corners, so the box round both is the box of the whole hill.
    return now.all(tile(1)).at(0).box.united(now.all(tile(4)).at(0).box);
}

bool isTarmac(const State& now, Vec2 point)
{
    // Read on the first call and kept, since the wheel test asks hundreds of times.
    static const std::filesystem::path assets = PEBBLECOVE_BUILT_ASSETS;
    static const engine::Image rightHalf[] = {engine::readImage(assets / tile(2)),
                                              engine::readImage(assets / tile(4))};
    const Rect top = now.all(tile(2)).at(0).box;
    // Screen y grows upwards while picture rows run downwards, hence the subtraction from the top
    // edge. The scale treats the tile as 2048 pixels wide: drawn 1024 wide, a point 100 right of
    // its left edge and 800 below its top becomes pixel (200, 1600).
    const Vec2 pixel = Vec2{point.x - top.x, top.top() - point.y} * (2048 / top.width);
    const int row = static_cast<int>(pixel.y);
    // Tile 4 continues below tile 2 and each counts as 1536 rows, so row 1600 is row 64 of the
    // second picture. The point must lie on the right half of the hill, which is what these two
    // pictures show.
    const engine::Image& picture = rightHalf[row / 1536];
    // A picture may be stored smaller than 2048 wide. At 1024 the step is 2, and pixel (200, 64)
    // is read at (100, 32).
    const int step = 2048 / picture.width;
    // A pixel that is not fully opaque does not count as road. With green at 120, a blue of 99
    // passes and 98 does not.
    const engine::Colour colour = picture.at(static_cast<int>(pixel.x) / step, row % 1536 / step);
    // Bluish grey or a white line: grass and sand have far less blue than green.
    return colour.a == 255 && colour.b > colour.g - 22;
}

class Phase4 : public testing::Test {
protected:
    Phase4() { game.openPhase(4); }

    // The footstep sound stands for a walk: a tap that was accepted raises this count by one, and
    // a tap that was ignored leaves it alone.
    int walks() { return game.state().timesHeard(kWalk); }

    // The hand must point at that view, and a tap there must set somebody walking.
    void followHandTo(const std::string& view)
    {
        game.waitToSee(kHand);
        // Taken before the tap, so that the walk count below has something to be compared with.
        const State now = game.state();
        // Without a fingertip the tap goes to the origin and the check of the box reports it,
        // instead of an empty optional being read.
        const Vec2 fingertip = now.fingertip().value_or(Vec2{});
        EXPECT_TRUE(now.get(view).box.contains(fingertip)) << view;
        game.tap(fingertip);
        EXPECT_EQ(walks(), now.timesHeard(kWalk) + 1) << view;
        // The figure changes to another view as she sets off, so the one that was tapped must be
        // gone without any further wait.
        EXPECT_FALSE(game.state().seen(view)) << view;
    }

    void board(const std::string& cat)
    {
        // A pupil needs two taps, one where she stands and one in side view after the first walk.
        // The second sends her off in back view, and the sitting view ends the boarding. The five
        // pupils thus make ten walks.
        followHandTo(cat + "_Stand");
        followHandTo(cat + "_Side");
        EXPECT_EQ(game.state().get(cat + "_Back").animation, "Walk");
        game.waitToSee(cat + "_Sitting");
    }

    void boardPupils()
    {
        // This is the order of the roll call. followHandTo fails if the hand points at somebody
        // else, so the list cannot be rearranged freely.
        for (const char* cat : {"Cat_4", "Cat_5", "Cat_2", "Cat_1", "Cat_3"})
            board(cat);
    }

    Game game;
};

TEST_F(Phase4, PlaysFromTheMapToTheNextPhase)
{
    EXPECT_THAT(game.state().all(kBag), IsEmpty());
    game.waitToSee(kHand);
    EXPECT_TRUE(game.state().seen("School_Bus_Door1.png"));
    boardPupils();
    EXPECT_TRUE(game.state().seen("School_Bus_Door3.png"));
    followHandTo("Teacher_Cross");
    followHandTo("Teacher_side");
    // The burst has to come before the next button, so the state at the moment of the sound must
    // not show it yet.
    EXPECT_FALSE(game.waitForSound("particle 2.mp3").seen(kNext));

    // The sounds in the order they must be heard. A sound due twice is listed twice, as the
    // opening and closing of the bus door is, and the comparison with the list itself checks both
    // order and count.
    const Names story = {"HEY WE REACH THE HILL .mp3",
                         "IT'S TIME TO GET IN TO THE BUS .mp3",
                         "GOOD MORNING ALL OF YOU .mp3",
                         "MINI ARE YOU HERE .mp3",
                         "YES I AM PRESENT MADAM .mp3",
                         "Bus Driver_bus_get_open_close.mp3",
                         "SWEETY ARE YOU PRESENT HERE .mp3",
                         "YES I AM PRESENT .mp3",
                         "POKO ARE YOU HERE .mp3",
                         "YES MADAM I AM PRESENT .mp3",
                         "MIKE ARE YOU HERE .mp3",
                         "YES MADAM I MA PRESENT GOOD MORNING .mp3",
                         "PINKI ARE YOU HERE .mp3",
                         "MADAM I AM PRESENT .mp3",
                         "Bus Driver_Gear_Change.mp3",
                         "Door open-close.mp3",
                         "Bus Driver_bus_get_open_close.mp3",
                         "Bus start & go.mp3",
                         "particle 2.mp3"};
    const State end = game.state();
    EXPECT_EQ(end.heardOf(story), story);
    EXPECT_THAT(end.missing, IsEmpty());
    EXPECT_THAT(game.sound().loops, ElementsAre(kAmbience, kAmbience, kAmbience));
    EXPECT_TRUE(end.seen("School_Bus_Door1.png"));
    EXPECT_EQ(end.all(kBag).size(), 4U);
    // Collects the figures in drawing order. A standing, side or back view left behind after
    // boarding would show up as an extra name.
    Names cats;
    for (const Thing& thing : end.nodes) {
        if (thing.name.starts_with("Cat_") || thing.name.starts_with("Teacher_"))
            cats.push_back(thing.name);
    }
    EXPECT_THAT(cats, ElementsAre("Cat_2_Sitting", "Cat_Standing", "Cat_4_Sitting", "Cat_3_Sitting",
                                  "Cat_5_Sitting", "Cat_1_Sitting", "Teacher_Cross"));

    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase5_BusInnerView");
}

TEST_F(Phase4, OnlyTheCalledPupilAnswersAndOnlyInHerTurn)
{
    game.tap("Cat_4_Stand"); // from afar
    game.waitToSee(kHand);
    // Cat_4 is called first, so none of these may set off, even with the hand on the screen.
    for (const char* other : {"Cat_3_Stand", "Cat_2_Stand", "Teacher_Cross", "Cat_Standing"})
        game.tap(other);
    EXPECT_EQ(walks(), 0);

    // Two fingers at once are one tap, and she takes no other while she walks and answers.
    const Vec2 mini = game.state().get("Cat_4_Stand").centre();
    game.down(mini);
    game.down(mini, 1);
    game.up(mini, 1);
    game.send("cancel");
    // Keeps tapping her side view for 3.6 seconds, through the walk and the answer.
    for (int taps = 0; taps < 4; ++taps) {
        game.step(0.9);
        game.tap("Cat_4_Side");
    }
    EXPECT_EQ(walks(), 1);
    EXPECT_EQ(game.state().timesHeard("YES I AM PRESENT MADAM .mp3"), 1);

    followHandTo("Cat_4_Side");
    game.waitToSee("Cat_4_Sitting");
    game.step(4);
    game.tap("Cat_5_Stand"); // still being called
    // Both walks are Cat_4's own, so the early tap on Cat_5 counted for nothing.
    EXPECT_EQ(walks(), 2);
    followHandTo("Cat_5_Stand");
}

TEST_F(Phase4, TheWholeClassStandsOnTheScreenForTheRollCall)
{
    game.waitToSee(kHand);
    for (int look = 0; look < 12; ++look) {
        const State now = game.state();
        for (const char* view :
             {"Cat_4_Stand", "Cat_5_Stand", "Cat_2_Stand", "Cat_1_Stand", "Cat_3_Stand", "Teacher_Cross"}) {
            const Rect box = now.get(view).box;
            // The union equals the screen only if no side of the box sticks out of it.
            EXPECT_EQ(box.united(kScreen), kScreen) << view << " at " << now.time;
        }
        game.step(0.5); // while the picker turns their heads
    }
}

TEST_F(Phase4, TheIdlePickerLetsAPupilFinishCheering)
{
    board("Cat_4");
    // Eight looks 0.3 seconds apart cover the first 2.1 seconds in her seat. A glance chosen for
    // her in that time would replace the clap and fail here.
    for (int look = 0; look < 8; ++look) {
        EXPECT_EQ(game.state().get("Cat_4_Sitting").animation, "Clap");
        game.step(0.3);
    }
    game.waitUntil("a glance from her seat", [](const State& now) {
        const std::string animation = now.get("Cat_4_Sitting").animation;
        return animation.starts_with("Left") || animation.starts_with("Right");
    });
}

TEST_F(Phase4, TheTeacherMayBeTappedBeforeTheHandShowsAndNobodyAfterHer)
{
    boardPupils();
    // Long enough for the teacher to accept a tap and too short for the hand to appear; the next
    // check confirms the second half.
    game.step(2.1);
    EXPECT_FALSE(game.state().fingertip());
    game.tap("Teacher_Cross");
    followHandTo("Teacher_side");
    for (int taps = 0; taps < 3; ++taps) {
        game.tap("Teacher_Back");
        game.step(0.5);
    }
    // The condition also serves as a check: the hand must stay away in each state looked at until
    // the button comes.
    const State end = game.waitUntil("the next button", [](const State& now) {
        EXPECT_FALSE(now.fingertip());
        return now.seen(kNext).has_value();
    });
    // Five pupils with two walks each and two for the teacher. The taps on her back view added
    // none.
    EXPECT_EQ(end.timesHeard(kWalk), 12);
    EXPECT_EQ(end.timesHeard("Bus start & go.mp3"), 1);
}

TEST_F(Phase4, TheHillFillsTheScreenAndTheRoadBearsTheWheels)
{
    // If the hill covers the screen, joining the two leaves its box unchanged. The growth in width
    // and height together may reach just under 0.2, for rounding: a strip of 0.1 passes, one of
    // 0.3 fails.
    const auto expectNoGap = [](const State& now) {
        const Rect hill = hillOf(now);
        const Rect needed = hill.united(kScreen);
        EXPECT_LT(needed.width - hill.width + needed.height - hill.height, 0.2) << now.time;
    };
    game.waitUntil("the roll call", [&](const State& now) {
        expectNoGap(now);
        return now.fingertip().has_value();
    });
    boardPupils();
    followHandTo("Teacher_Cross");
    followHandTo("Teacher_side");
    game.waitForSound("Bus start & go.mp3");

    int checked = 0;
    const State gone = game.waitUntil("the bus to be gone", [&](const State& now) {
        expectNoGap(now);
        for (const Thing& thing : now.nodes) {
            // The point where the tyre meets the road, 35 picture pixels below its centre on a
            // hill 4096 wide. With the hill drawn 2048 wide that is 17.5 on the screen.
            const Vec2 tread = thing.centre() - Vec2{0, 35 * hillOf(now).width / 4096};
            if (!thing.name.starts_with("School_Bus_Tyre") || !kScreen.contains(tread))
                continue;
            ++checked;
            EXPECT_TRUE(isTarmac(now, tread)) << tread.x << ", " << tread.y << " at " << now.time;
        }
        return !now.seen("School_Bus_Front.png");
    });
    // Without a minimum the test would also pass if no tyre had been found or none had been on the
    // screen.
    EXPECT_GT(checked, 400);
    EXPECT_TRUE(gone.seen(kNext));
}

} // namespace
