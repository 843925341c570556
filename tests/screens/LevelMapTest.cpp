/*
 * Tests the level map through the scene it shows and the place of its tiles and icons. One group
 * follows the map's position, through the first tour, under one or two fingers, and out to its
 * edges. The other follows the icons: which touches open a phase, which phase each one opens, and
 * what the map shows on the way back. Positions are offsets in screen units, zero or negative in
 * both directions, with y growing upwards.
 */
#include "tests/screens/Screens.h"
#include "tests/support/Pictures.h"

using namespace testing;

namespace {

// Takes the last node with this picture as the reference. Its corner lies one unit below the map's
// origin, so a tile at (0, -1) means a map at (0, 0).
Vec2 mapPosition(Game& game)
{
    const Rect lowerLeftTile = game.state().all("Level_green_bg_3.png").back().box;
    return {lowerLeftTile.x, lowerLeftTile.y + 1};
}

TEST(LevelMap, TheFirstMapToursTheDayAndIgnoresTouchesUntilItArrives)
{
    Game game;
    settleOnTitle(game);
    game.tap("Main_play.png");
    game.waitForScene("LevelScreen");
    game.step(2.2);
    game.tap("Map_3.png");
    // A finger that came down during the tour never takes hold of the map.
    game.down({500, 300});
    game.step(1.5);
    game.slide({500, 300}, {700, 400});
    game.up({700, 400});
    game.step(2);
    const State state = game.state();
    EXPECT_EQ(state.scene, "LevelScreen");
    // This is where the tour ends, untouched by the tap and the slide made on its way.
    EXPECT_THAT(mapPosition(game), IsAt(-1069, -1620));

    game.tap("setting_home.png");
    settleOnTitle(game);
    game.tap("Main_play.png");
    game.waitForScene("LevelScreen");
    EXPECT_THAT(mapPosition(game), IsAt(0, 0)) << "no second tour";
    game.step(30);
    EXPECT_THAT(game.state().missing, IsEmpty());
}

TEST(LevelMap, FollowsTheFingerAsFarAsItsEdges)
{
    Game game;
    game.openMap();
    game.drag({500, 300}, {400, 450});
    // The map moves as far as the finger: from (-1069, -1620), 100 to the left and 150 up.
    EXPECT_THAT(mapPosition(game), IsAt(-1169, -1470));

    // With two fingers down the later one leads, and the map does not jump between them.
    game.down({200, 200}, 0);
    game.down({800, 500}, 1);
    game.move({210, 200}, 0);
    game.move({750, 500}, 1);
    game.up({210, 200}, 0);
    game.up({750, 500}, 1);
    // Only the later finger's 50 to the left count, from -1169 to -1219; the 10 to the right of
    // the earlier one are ignored.
    EXPECT_THAT(mapPosition(game), IsAt(-1219, -1470));

    // Five drags of 800 by 550 ask for 4000 by 2750, more than the map has left either way, so it
    // has to stop at its corner.
    for (int drags = 0; drags < 5; ++drags)
        game.drag({900, 600}, {100, 50}, 0.1);
    EXPECT_THAT(mapPosition(game), IsAt(-2812, -2304));
    for (int drags = 0; drags < 5; ++drags)
        game.drag({100, 50}, {900, 600}, 0.1);
    EXPECT_THAT(mapPosition(game), IsAt(0, 0));
}

// How much of the screen shows nothing but the sky behind the map.
float bareSky(const State& now)
{
    std::vector<Thing> ground;
    for (const Thing& thing : now.nodes)
        if (thing.name.starts_with("Level_green_bg_") && thing.box.intersects(kScreen))
            ground.push_back(thing);
    int points = 0;
    int bare = 0;
    // Samples the middle of each 16 by 16 square.
    for (float y = 8; y < kScreen.height; y += 16) {
        for (float x = 8; x < kScreen.width; x += 16) {
            ++points;
            // A point is bare when no tile covers it or those that do are clear there. With no
            // tile on the screen all_of holds for every point, and the result is 1.
            bare += std::ranges::all_of(ground, [&](const Thing& tile) {
                return !tile.box.contains({x, y}) || isClearAt(tile, {x, y});
            });
        }
    }
    return static_cast<float>(bare) / static_cast<float>(points);
}

TEST(LevelMap, HasSomethingToSeeAsFarAsItCanBeDragged)
{
    Game game;
    game.openMap();
    // Dragging right and down, then left, up and right visits the four corners in turn: upper
    // left, upper right, lower right, lower left. Six drags of 500 make 3000, more than the map's
    // full width of travel, 2812.
    for (const Vec2 way : {Vec2{1, -1}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        for (int drags = 0; drags < 6; ++drags)
            game.drag(kScreen.centre() - way * 250, kScreen.centre() + way * 250, 0.1);
        const State corner = game.state();
        EXPECT_LT(bareSky(corner), 0.5) << "at " << mapPosition(game).x << ", " << mapPosition(game).y;
    }
}

TEST(LevelMap, OnlyAShortTouchThatIsLiftedOpensAPhase)
{
    Game game;
    game.openMap();
    const auto icon = [&] { return game.state().get("Map_1.png").centre(); };
    // 31 units are already a drag and 29 still a tap, so the limit lies between the two. The icon
    // is looked up anew each time because a drag takes it along.
    game.drag(icon(), icon() - Vec2{31, 0});
    game.down(icon());
    game.send("cancel");
    game.tap(kScreen.centre());
    game.step(2);
    EXPECT_EQ(game.state().scene, "LevelScreen");

    game.drag(icon(), icon() - Vec2{29, 0});
    // A choice takes its time: the map is still there after 1.4 s, and the phase has come by 3.1
    // s.
    game.step(1.4);
    EXPECT_EQ(game.state().scene, "LevelScreen");
    game.step(1.7);
    EXPECT_EQ(game.state().scene, "Phase1_ToothBrush_View");
}

// Whole on the screen, a little in from its edges, and under neither of the buttons at its top.
bool standsClear(const State& map, const std::string& icon)
{
    const Rect box = map.all(icon).at(0).box;
    const Rect inside{8, 8, kScreen.width - 16, kScreen.height - 16};
    // With both opposite corners inside, the whole box is.
    return inside.contains({box.x, box.y}) && inside.contains({box.right(), box.top()}) &&
           std::ranges::none_of(
               Names{"setting_home.png", "MC_Level_Multi.png"},
               [&](const std::string& button) { return map.get(button).box.intersects(box); });
}

TEST(LevelMap, EveryIconOpensItsPhaseAndTheWayBackShowsThatIconAndTheNext)
{
    const Names phases{"Phase1_ToothBrush_View", "Phase2_BathRoom_View", "Phase3_LaunchBox",
                       "Phase4_BusView",         "Phase5_BusInnerView",  "Phase6_BusDriveView",
                       "phase7_PicnicView",      "Phase8_new",           "Phase9_BusReturnView",
                       "Phase10_HidenSeek",      "Phase11_Rhymes"};
    Game game;
    for (int level = 1; level <= std::ssize(phases); ++level) {
        SCOPED_TRACE(level);
        game.openPhase(level);
        EXPECT_EQ(game.state().scene, phases[level - 1]);
        game.tap("Setting_menu.png");
        // Looks at the first state in which the map is back, so the icon has to be in view from
        // the start and not only after a scroll.
        EXPECT_TRUE(standsClear(game.waitForScene("LevelScreen"), "Map_" + std::to_string(level) + ".png"));
        if (level == std::ssize(phases))
            break;
        // Where the two do not fit on one screen, the view goes on to the next icon by itself.
        game.step(3);
        EXPECT_TRUE(standsClear(game.state(), "Map_" + std::to_string(level + 1) + ".png"));
    }
}

TEST(LevelMap, NothingUndoesAChoiceEvenInTheFirstSeconds)
{
    Game game;
    game.openPhase(1);
    game.tap("Setting_menu.png");
    game.waitForScene("LevelScreen"); // 1.5 s old, so its back key is due while the choice is pending
    game.tap("Map_2.png");
    game.step(1.1);
    game.send("back");
    for (const char* other : {"Map_1.png", "setting_home.png", "MC_Level_Multi.png"})
        game.tap(other);
    // The map is about 2.6 s old by now. Had the back key or another button counted, the popup
    // would be open or a scene other than phase 2 would follow.
    EXPECT_EQ(game.state().scene, "LevelScreen");
    EXPECT_FALSE(game.state().seen("PopUp_Box.png"));
    game.step(2);
    EXPECT_EQ(game.state().scene, "Phase2_BathRoom_View");
}

} // namespace
