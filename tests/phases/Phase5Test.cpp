/*
 * Plays the lunch in the bus, where lids are tapped open and fruit is dragged from a box to the
 * pupil it belongs to. Unlike a fixture that opens its phase at once, this one leaves that to the
 * tests, since some must act before the lids may be opened or arrive from another phase.
 * reachFeeding brings the scene to the point where fruit can be moved, and markedBy turns the
 * hands and rings on the screen into names that can be compared. Several tests disturb the play
 * and then call playPhase5, so the phase must still be playable after the disturbance.
 */
#include "tests/players/Players.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

using testing::IsEmpty;

namespace {

const std::string kBoxA = "BusinnerView_box2.png";
const std::string kLidA = "BusinnerView_cap2.png";
const std::string kBoxB = "BusinnerView_box5.png";
const std::string kLidB = "BusinnerView_cap5.png";
const std::string kBoxC = "Ph8_Lunch_Box5.png";
const std::string kLidC = "Ph8_Lunch_Box_Cap5.png";
const std::string kMelon = "BusinnerView_Fruit6.png";
const std::string kPinki = "Cat_3_Sitting";
const std::string kMini = "Cat_4_Sitting";
const std::string kSweety = "Cat_5_Sitting";
const std::string kHand = "Common_Indication_Hand.png";
const std::string kRing = "Indication2.png";
const std::string kHome = "Setting_menu.png";
const std::string kNext = "setting_next.png";
const std::string kEating = "eating.mp3";
const std::string kPickUp = "put sound.mp3";

// How much of `box` lies under any of `covers`, from 0 to 1, sampled on a grid.
float shareCovered(const Rect& box, const std::vector<Rect>& covers)
{
    // Tests the centres of 576 cells. A point under two covers counts once, so overlaps do not add
    // up, and an empty list gives 0. A cover over exactly the left half takes 12 of the 24
    // columns, 288 points, and gives 0.5.
    constexpr int kSteps = 24;
    int covered = 0;
    for (int column = 0; column < kSteps; ++column)
        for (int row = 0; row < kSteps; ++row) {
            const Vec2 point{box.x + box.width * (column + 0.5F) / kSteps,
                             box.y + box.height * (row + 0.5F) / kSteps};
            covered +=
                std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(point); }) ? 1 : 0;
        }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

class Phase5 : public testing::Test {
protected:
    void reachFeeding()
    {
        game.openPhase(5);
        // The rings tell that the two needed lids can be opened; a tap on them before that is
        // ignored. The third box stays shut here, and tests that want its fruit open it
        // themselves.
        game.waitToSee(kRing);
        game.tap(kLidA);
        game.tap(kLidB);
        game.step(0.6);
    }
    Vec2 at(const std::string& name) { return game.state().get(name).centre(); }
    int heard(const std::string& sound) { return game.state().timesHeard(sound); }
    // The boxes and pupils that a hand's fingertip or a ring is on.
    Names markedBy(const std::string& pointer)
    {
        const State now = game.state();
        // The hand points with a finger 35 left of and 45 above the centre of its picture, while a
        // ring marks what its centre is on. A hand centred at (400, 300) points at (365, 345).
        const Vec2 tip = pointer == kHand ? Vec2{-35, 45} : Vec2{};
        Names marked;
        // Names come out in the order of the pointers, not of the list below. A pointer gives one
        // name at most, boxes being tried before pupils, and a pointer on none of them gives
        // nothing.
        for (const Thing& thing : now.all(pointer))
            for (const std::string& name : {kBoxA, kBoxB, kBoxC, kPinki, kMini, kSweety})
                if (now.all(name).front().box.contains(thing.centre() + tip)) {
                    marked.push_back(name);
                    break;
                }
        return marked;
    }

    Game game;
};

TEST_F(Phase5, PlaysFromTheAnnouncementToTheNextPhase)
{
    reachFeeding();
    EXPECT_EQ(markedBy(kHand), (Names{kBoxA, kBoxB, kBoxC}));
    // The two open boxes have lost their rings, and the extra one still waits to be opened.
    EXPECT_EQ(markedBy(kRing), Names{kBoxC});

    // The hand moves to the mouth, and a finger that follows it there feeds the pupil.
    const Vec2 box = at(kBoxA);
    game.down(box);
    game.step(0.6);
    // While the fruit of box A is held, its hand shows the way to Pinki and the hand on box B is
    // gone.
    EXPECT_EQ(markedBy(kHand), (Names{kPinki, kBoxC}));
    // The first hand is the one on Pinki, as the check above has just shown.
    const Vec2 mouth = game.state().all(kHand).front().centre() + Vec2{-35, 45};
    // Slides without lifting: she must eat as soon as the fruit arrives. The menu button stays
    // hidden until the finger goes up.
    game.slide(box, mouth);
    EXPECT_EQ(game.state().get(kPinki).animation, "Eat");
    EXPECT_FALSE(game.state().seen(kHome));
    game.up(mouth);
    EXPECT_TRUE(game.state().seen(kHome));
    EXPECT_EQ(markedBy(kHand), (Names{kBoxB, kBoxC}));

    game.drag(at(kBoxB), at(kMini));
    // The time of the last needed feeding, from which the wait for the next button is measured.
    const double fed = game.state().time;
    // Both needed pupils have eaten, so a touch on another fruit must not add a third pick-up
    // sound.
    game.tap("BusinnerView_Fruit7.png");
    EXPECT_EQ(heard(kPickUp), 2) << "the lunch is over";
    game.waitToSee(kNext);
    const State end = game.state();
    EXPECT_NEAR(end.time - fed, 11, 0.3);
    EXPECT_THAT(markedBy(kHand), IsEmpty());

    const Names story{"Bus Inside sound.mp3",
                      "WELCOME TO WANDERDAY.mp3",
                      "YOU CAN ENJOY YOUR FOOD NOW .mp3",
                      "LET'S OPEN OUR TIFFINE BOXES.mp3",
                      "TIME TO HAVE FOOD .mp3",
                      "WOW THAT'S NICE.mp3",
                      kPickUp,
                      kEating,
                      kPickUp,
                      kEating,
                      "AW IT'S FUN TIME .mp3",
                      "Bus Inside sound.mp3",
                      "particle 2.mp3"};
    EXPECT_EQ(game.waitForSound("particle 2.mp3").heardOf(story), story);
    // Round brackets make this two copies of the name; the loop must have been started twice.
    EXPECT_EQ(game.sound().loops, Names(2, "Bus Inside sound.mp3"));
    EXPECT_THAT(end.missing, IsEmpty());
    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase6_BusDriveView");
}

TEST_F(Phase5, OnlyTheExtraBoxOpensEarlyAndFruitWaitsForBothLids)
{
    game.openPhase(5);
    game.waitForSound("LET'S OPEN OUR TIFFINE BOXES.mp3");
    // Before the rings come, these three taps may open the extra box alone, hence a single cry of
    // delight.
    for (const std::string& lid : {kLidA, kLidB, kLidC})
        game.tap(lid);
    EXPECT_EQ(heard("WOW THAT'S NICE.mp3"), 1);
    EXPECT_EQ(game.state().get(kSweety).animation, "Left_Down");

    game.waitToSee(kRing);
    EXPECT_EQ(markedBy(kRing), (Names{kBoxA, kBoxB})) << "none round the box that is open already";
    game.tap(kLidB);
    // Box A is still shut, so the fruit of the open box B must stay where it is, with no pick-up
    // sound and no hand to invite a drag.
    game.drag(at(kBoxB), at(kMini));
    EXPECT_EQ(heard(kPickUp), 0);
    EXPECT_THAT(markedBy(kHand), IsEmpty());
    playPhase5(game);
}

TEST_F(Phase5, FruitGoesHomeFromTheWrongPupilAndTheExtraBoxEndsNothing)
{
    reachFeeding();
    const Vec2 home = at(kMelon);
    // Two pupils it does not belong to and a spot with nobody there. After each try the fruit must
    // be back and the hands must again be on the three boxes.
    for (const Vec2 wrong : {at(kPinki), at(kSweety), Vec2{600, 40}}) {
        game.drag(home, wrong);
        EXPECT_LT((at(kMelon) - home).length(), 3);
        EXPECT_EQ(markedBy(kHand), (Names{kBoxA, kBoxB, kBoxC}));
    }
    EXPECT_EQ(heard(kEating), 0);

    // Feeds Sweety from the extra box and Mini from hers, which leaves Pinki as the one still
    // needed.
    game.tap(kLidC);
    game.drag(at(kBoxC), at(kSweety));
    game.drag(at(kBoxB), at(kMini));
    game.step(0.3);
    game.drag(at("BusinnerView_Fruit7.png"), at(kMini));
    EXPECT_EQ(heard(kEating), 2) << "nobody eats twice";
    // Longer than the 11 seconds the next button takes after the last needed feeding, so its
    // absence shows that the extra box did not stand in for box A.
    game.step(12);
    EXPECT_FALSE(game.state().seen(kNext));
    EXPECT_EQ(markedBy(kHand), Names{kBoxA});
    playPhase5(game);
}

TEST_F(Phase5, FruitStaysWithItsOwnFingerUntilThatIsCancelled)
{
    reachFeeding();
    const Vec2 home = at(kMelon);
    game.down(home);
    game.move({600, 100});
    // A second finger tries to carry the fruit of box A to Mini while the first still holds the
    // melon.
    game.down(at(kBoxA), 1);
    game.move(at(kMini), 1);
    game.up(at(kMini), 1);
    // A held fruit floats 70 above the finger, so the finger at (600, 100) puts it at (600, 170).
    EXPECT_LT((at(kMelon) - Vec2{600, 170}).length(), 3);
    EXPECT_FALSE(game.state().seen(kHome));

    game.send("cancel");
    // Lets the game take in the cancel without letting time pass.
    game.step(0);
    EXPECT_LT((at(kMelon) - home).length(), 3);
    EXPECT_TRUE(game.state().seen(kHome));
}

// Opened, each lid lies under its box on the pupil's lap rather than in the air beside it.
TEST_F(Phase5, OpenLidsLieUnderTheirBoxes)
{
    reachFeeding();
    game.tap(kLidC);
    game.step(1);
    const State open = game.state();
    for (const auto& [lid, box] : {std::pair{kLidA, kBoxA}, {kLidB, kBoxB}, {kLidC, kBoxC}}) {
        const Vec2 lidAt = open.get(lid).centre();
        const Thing under = open.get(box);
        EXPECT_TRUE(under.box.contains(lidAt)) << lid;
        // Inside the box is not enough, the lid must also lie low in it: with the box centred at
        // height 200, the lid's centre has to be below 180.
        EXPECT_LT(lidAt.y, under.centre().y - 20) << lid;
    }
}

// While she welcomes the pupils and when she speaks at the end, the teacher is wholly in view; while they eat
// she is wholly out of it. Only the pans carry her across the screen's edge.
TEST_F(Phase5, TheTeacherIsNeverCutByTheEdgeOfTheScreen)
{
    // Looks her up through `all`, which must find her even when she is beyond the edge of the
    // screen.
    const auto teacher = [this] { return game.state().all("Teacher_Cross").front().box; };
    const auto inView = [](const Rect& box) { return box.x >= 0 && box.right() <= 1024; };
    game.openPhase(5);
    game.step(3.5);
    EXPECT_TRUE(inView(teacher())) << "welcoming, " << teacher().x << " to " << teacher().right();
    game.waitToSee(kRing);
    // Her left edge is at or past the right edge of the screen, so no part of her shows.
    EXPECT_GE(teacher().x, 1024) << "at lunch";
    playPhase5(game);
    game.step(8); // the look back down the bus and forward again
    EXPECT_TRUE(inView(teacher())) << "at the end, " << teacher().x << " to " << teacher().right();
}

// Wherever the camera rests, on the teacher or on the lunch, each pupil is whole and clear of the buttons, or
// wholly out of sight; and each is seen whole at one of them, not mostly behind the pupils drawn in front.
TEST_F(Phase5, TheCameraRestsOnlyWherePupilsAreWholeAndClearOfTheButtons)
{
    const Names pupils = {"Cat_1_Sitting", "Cat_2_Sitting", kPinki, kMini, kSweety};
    std::set<std::string> seenWhole;
    std::string firstFault;
    std::optional<float> wallWas;
    game.openPhase(5);
    // Runs beside the play until stopMoments. The function keeps its findings in the variables
    // above by reference, so it has to be stopped before they are read and go out of scope.
    game.atMoments(0.1, [&](Game& watched) {
        const State now = watched.state();
        const float wall = now.all("Phase5_innerView_bus_iner_view.png").at(0).box.x;
        // The camera rests if the wall has not moved sideways since the last look. The first look
        // has nothing to compare with and does not count.
        const bool resting = wallWas && std::abs(*wallWas - wall) < 0.01F; // the bob is up and down only
        wallWas = wall;
        std::vector<Thing> drawn; // the pupils, from back to front
        std::ranges::copy_if(now.nodes, std::back_inserter(drawn),
                             [&](const Thing& thing) { return std::ranges::count(pupils, thing.name) > 0; });
        for (auto pupil = drawn.begin(); pupil != drawn.end(); ++pupil) {
            const Rect box = pupil->box;
            // Nothing is asked of a pupil while the camera moves or while she is wholly off the
            // screen.
            if (!resting || !box.intersects(kScreen))
                continue;
            std::string fault = box.united(kScreen) == kScreen ? "" : "cut by the edge";
            for (const std::string& button : {kHome, kNext})
                if (const auto seen = now.seen(button); seen && box.intersects(seen->box))
                    fault = "under " + button;
            // Pupils later in the drawing order can hide this one. For the last of them the list
            // is empty and the covered share is 0.
            std::vector<Rect> inFront;
            std::transform(std::next(pupil), drawn.end(), std::back_inserter(inFront),
                           [](const Thing& thing) { return thing.box; });
            // At most half hidden counts as seen whole. A pupil hidden more than that is no fault
            // in itself, but she must then be seen better at another rest.
            if (fault.empty() && shareCovered(box, inFront) <= 0.5F)
                seenWhole.insert(pupil->name);
            else if (!fault.empty() && firstFault.empty())
                firstFault =
                    (std::ostringstream() << pupil->name << " " << fault << " at " << now.time << " s "
                                          << box.x << "," << box.y << "," << box.right() << "," << box.top())
                        .str();
        }
    });
    playPhase5(game);
    game.step(12); // past the look forward to the teacher at the end
    game.stopMoments();
    // Compared as text, so that a failure prints who was cut or covered, when and where.
    EXPECT_EQ(firstFault, "");
    EXPECT_EQ(seenWhole, std::set<std::string>(pupils.begin(), pupils.end()));
}

TEST_F(Phase5, PlaysWithoutTheLayoutOffset)
{
    game.openPhase(4); // clears the offset until the title screen
    game.step(1.5);
    game.send("back");
    game.waitForScene("LevelScreen");
    game.step(3.2);
    reachFeeding();
    playPhase5(game);
    const State end = game.state();
    EXPECT_TRUE(kScreen.contains(end.get("Teacher_Cross").centre()));
    EXPECT_THAT(end.missing, IsEmpty());
}

} // namespace
