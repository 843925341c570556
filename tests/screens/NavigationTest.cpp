/*
 * Tests the ways from one screen to another: the back key, the home and next buttons, the iris
 * that hides the change, and the banner that squeezes whatever screen is showing. Much depends on
 * time, since a new screen ignores the back key at first and the iris swaps the scenes partway
 * through, so the steps between the commands are part of what is tested. The iris is judged by
 * comparing screenshots, the rest by the scene, the boxes and the sounds in the state.
 */
#include "engine/image/Image.h"
#include "tests/players/Players.h"
#include "tests/screens/Screens.h"

using namespace testing;

namespace {

// The 0.3 s let a change of scene show before the name is read, and they add to the age of the
// screen for the next press.
std::string sceneAfterBackKey(Game& game)
{
    game.send("back");
    game.step(0.3);
    return game.state().scene;
}

TEST(BackChain, LeadsFromAPhaseOverTheMapToTheHostOnceEachScreenHasSettled)
{
    Game game;
    game.openPhase(1);
    EXPECT_EQ(sceneAfterBackKey(game), "Phase1_ToothBrush_View");
    game.step(1);
    // This press leaves the phase. The one inside the helper follows at once and must not carry on
    // from the map to the title.
    game.send("back");
    EXPECT_EQ(sceneAfterBackKey(game), "LevelScreen") << "two presses, one change of scene";
    EXPECT_THAT(game.sound().loops, IsEmpty());

    // The map is still too new to answer; 2 s later it does.
    EXPECT_EQ(sceneAfterBackKey(game), "LevelScreen");
    game.step(2);
    EXPECT_EQ(sceneAfterBackKey(game), "MainScreen");

    // The title is about 2.6 s old at the first of these presses and 3.2 s at the second, and only
    // the second reaches the host.
    game.step(2.3);
    EXPECT_EQ(sceneAfterBackKey(game), "MainScreen");
    EXPECT_EQ(timesCalled(game.state(), "getInstance"), 0);
    game.step(0.3);
    EXPECT_EQ(sceneAfterBackKey(game), "MainScreen");
    EXPECT_EQ(timesCalled(game.state(), "getInstance"), 1);
}

TEST(Panel, HomeChangesTheSceneOnceWhateverFollows)
{
    Game game;
    game.openPhase(2);
    game.step(2);
    EXPECT_FALSE(game.state().seen("setting_next.png"));
    const Vec2 home = game.state().get("Setting_menu.png").centre();
    const std::string at = std::to_string(home.x) + " " + std::to_string(home.y);
    // Two fingers and the back key within one frame, then more during the iris.
    for (const std::string& command :
         {"down " + at + " 0", "down " + at + " 1", "up " + at + " 0", "up " + at + " 1"})
        game.send(command);
    game.send("back");
    game.step(0.5);
    game.tap(home);
    EXPECT_EQ(sceneAfterBackKey(game), "transition");
    game.step(1);
    const State state = game.state();
    EXPECT_EQ(state.scene, "LevelScreen");
    // The map's music was started once on the way into the phase and once by this return; a second
    // change of scene would add a third.
    EXPECT_EQ(state.timesHeard("LEVEL SCREEN.mp3"), 2);
    EXPECT_EQ(state.timesHeard("Other button.mp3"), 1);
}

TEST(Panel, NextOpensTheFollowingPhaseOnce)
{
    Game game;
    game.openPhase(8);
    playPhase8(game);
    const Vec2 next = game.state().get("setting_next.png").centre();
    game.tap(next);
    // The second tap lands while the first is being carried out. It must neither sound nor skip a
    // phase.
    game.tap(next);
    game.step(1.5);
    EXPECT_EQ(game.state().scene, "Phase9_BusReturnView");
    EXPECT_EQ(game.state().timesHeard("Other button.mp3"), 1);
}

// Taps a button that leaves by the iris and steps a frame at a time until what was on the screen has gone;
// saves that frame, and gives how many frames of the iris came before it.
int framesToTheSwap(Game& game, const std::string& button, const std::filesystem::path& shot)
{
    game.tap(button);
    while (game.state().scene != "transition")
        game.step(0);
    int frames = 0;
    // The old scene is still drawn under the iris at first, so its button stays in view until the
    // swap. Counting begins only once the transition is the running scene.
    for (; game.state().seen(button); ++frames)
        game.step(0);
    game.send("shot " + shot.string());
    return frames;
}

TEST(Iris, ShowsNothingButItselfAtTheSwap)
{
    const DataFolder shots;
    Game game;
    game.openPhase(1);
    game.step(3);
    const int fromPhase = framesToTheSwap(game, "Setting_menu.png", shots.path() / "phase.png");
    game.waitForScene("LevelScreen");
    game.step(6);
    const int fromMap = framesToTheSwap(game, "setting_home.png", shots.path() / "map.png");
    // The same number of frames means the iris has the same size in both shots. Without that, the
    // comparison below would find differences in the iris itself.
    ASSERT_EQ(fromPhase, fromMap);

    const engine::Image intoMap = engine::readImage(shots.path() / "phase.png");
    const engine::Image intoTitle = engine::readImage(shots.path() / "map.png");
    ASSERT_EQ(intoMap.pixels.size(), intoTitle.pixels.size());
    // One shot has the map coming in behind the iris and the other the title, so a pixel that
    // differs lets a scene through. Alpha is left out.
    const auto differs = [&](int x, int y) {
        const engine::Colour one = intoMap.at(x, y);
        const engine::Colour other = intoTitle.at(x, y);
        return one.r != other.r || one.g != other.g || one.b != other.b;
    };
    int seenThrough = 0;
    for (int y = 0; y < intoMap.height; ++y) {
        for (int x = 0; x < intoMap.width; ++x)
            seenThrough += differs(x, y) ? 1 : 0;
    }
    EXPECT_EQ(seenThrough, 0) << "pixels of the scenes behind the iris";
    // Two shots that were equally blank would pass the comparison, so this makes sure that the
    // iris is really there. Rows count from the top, which puts the point 30 pixels above the
    // middle.
    const engine::Colour middle = intoMap.at(intoMap.width / 2, intoMap.height / 2 - 30);
    EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 240) << "the plug is white about its paw";
}

TEST(Iris, CoversTheScreenWhileTheScenesAreSwapped)
{
    Game game;
    game.openMap();
    game.tap("setting_home.png");
    game.step(0.7);
    State state = game.state();
    EXPECT_TRUE(state.seen("Map_1.png"));
    EXPECT_FALSE(state.seen("Main_front-bg.png"));
    // The swap falls between 0.70 and 0.77 s after the tap: the map is seen before it and the
    // title after it.
    game.step(0.07);
    state = game.state();
    EXPECT_FALSE(state.seen("Map_1.png"));
    EXPECT_TRUE(state.seen("Main_front-bg.png"));
    const Rect iris = state.get("TransitionRoundFade.png").box;
    // Joining the screen to the iris adds nothing to its width, so the iris reaches across from
    // side to side.
    EXPECT_EQ(iris.united(kScreen).width, iris.width);
    EXPECT_LT(iris.width, 2048);
}

TEST(Banner, SqueezesTheRunningScreenAndEveryLaterOne)
{
    struct Case {
        const char* notice;
        float titleBottom, titleTop; // squeezed while it shows
        float homeOnMap;             // built squeezed; at 710 without a banner
    };
    // A positive notice takes its room at the bottom and a negative one at the top. "89" leaves
    // 76.8 to 768, which is 0.9 of the height, and "-90" leaves 0 to 683.5, which is 0.89 of it.
    for (const Case& banner : {Case{"89", 76.8F, 768, 715.8F}, Case{"-90", 0, 683.5F, 653.2F}}) {
        SCOPED_TRACE(banner.notice);
        Game game;
        settleOnTitle(game);
        const Rect before = game.state().get("Main_front-bg.png").box;
        game.send(std::string("banner ") + banner.notice);
        game.step(0.25);
        // The squeeze is gradual: after 0.25 s the height must lie between the old and the final
        // one.
        const float halfway = game.state().get("Main_front-bg.png").box.height;
        game.step(0.4);
        const Rect after = game.state().get("Main_front-bg.png").box;
        EXPECT_THAT(halfway, AllOf(Lt(before.height), Gt(after.height)));
        EXPECT_NEAR(after.y, banner.titleBottom, 0.1);
        EXPECT_NEAR(after.top(), banner.titleTop, 0.1);
        // Only the height is squeezed.
        EXPECT_NEAR(after.width, before.width, 0.1);

        game.openMap();
        EXPECT_THAT(game.state().get("setting_home.png").centre(), IsAt(70, banner.homeOnMap));
        game.openPhase(1); // icons are hit where they are seen
        EXPECT_THAT(game.state().get("Setting_menu.png").centre(), IsAt(62.4F, banner.homeOnMap + 0.9F));
    }
}

TEST(Banner, ANoticeDuringATransitionSqueezesTheScreenThatFollows)
{
    struct Case {
        const char* notice;
        double intoTheIris;
        float titleBottom, titleTop;
    };
    Game game;
    game.openMap();
    // The notices come early in the iris, around the swap at about 0.7 s, and late, when the next
    // scene is already in. The game is the same throughout, so each notice also has to replace the
    // squeeze left by the one before.
    for (const Case& banner :
         {Case{"89", 0.1, 76.8F, 768}, Case{"-90", 0.7, 0, 683.5F}, Case{"79", 1.4, 153.6F, 768}}) {
        SCOPED_TRACE(banner.notice);
        game.tap("setting_home.png");
        game.waitUntil("the iris", [](const State& now) { return now.scene == "transition"; });
        game.step(banner.intoTheIris);
        ASSERT_EQ(game.state().scene, "transition");
        game.send(std::string("banner ") + banner.notice);
        settleOnTitle(game);
        const Rect title = game.state().get("Main_front-bg.png").box;
        EXPECT_NEAR(title.y, banner.titleBottom, 0.1);
        EXPECT_NEAR(title.top(), banner.titleTop, 0.1);
        game.tap("Main_play.png");
        game.waitForScene("LevelScreen");
        // Gives the new map time to settle before the next round taps its home button.
        game.step(3);
    }
}

} // namespace
