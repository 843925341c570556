/*
 * Tests the title screen by tapping what stands on it and reading back scene, pictures, sounds,
 * volumes and calls to the host. Nearly every test first lets the title settle, because the play
 * button is locked while the title is spoken. Several then tap twice, once shortly before a button
 * or cat is free again and once after, to pin down how long it stays busy. The sharing tests also
 * read the saved picture from a data folder of their own.
 */
#include "engine/image/Image.h"
#include "tests/screens/Screens.h"

using namespace testing;

namespace {

constexpr const char* kTitleVoice = "pebble cove voyage.mp3";
constexpr const char* kShareSheet = "SaveImageAndroidJNI";

TEST(TitleScreen, PlayWaitsForTheTitleToBeSpoken)
{
    Game game;
    game.waitForScene("MainScreen");
    game.step(2.8);
    EXPECT_THAT(game.state().heardOf({"MAIN SCREEN.mp3", kTitleVoice}),
                ElementsAre("MAIN SCREEN.mp3", kTitleVoice));
    // Comes 2.8 s after the title screen, while the voice still holds the button locked.
    game.tap("Main_play.png");
    game.step(0.5);
    EXPECT_EQ(game.state().scene, "MainScreen");

    // Tapping the title speaks it again, once, and locks the button again.
    const Vec2 title = game.state().get("mainTitle_5.png").centre();
    game.tap(title);
    EXPECT_FALSE(game.state().seen("mainTitle_5.png"));
    game.step(1.5);
    game.tap(title);
    game.tap("Main_play.png");
    game.step(0.6);
    EXPECT_EQ(game.state().scene, "MainScreen");
    // Once on arrival and once for the first tap; the tap 1.5 s later came too early to count.
    EXPECT_EQ(game.state().timesHeard(kTitleVoice), 2);

    game.tap("Main_play.png");
    game.tap("Main_play.png");
    game.step(2);
    EXPECT_TRUE(game.state().seen("TransitionRoundFade.png"));
    game.step(0.3);
    const State map = game.state();
    EXPECT_EQ(map.scene, "LevelScreen");
    // Two taps on play start the map only once.
    EXPECT_EQ(map.timesHeard("LEVEL SCREEN.mp3"), 1);
    EXPECT_THAT(map.missing, IsEmpty());
}

TEST(TitleScreen, TheGearFoldsTheButtonsInAndOut)
{
    Game game;
    settleOnTitle(game);
    const Names row{"Main_sound-on.png", "mainscreen_bg_sound_on.png", "main_share.png"};
    // Kept from before the fold, since the taps below need the places where the hidden buttons
    // stood.
    const State open = game.state();

    game.tap("main_setting.png");
    game.step(1.1);
    for (const std::string& button : row) {
        EXPECT_FALSE(game.state().seen(button)) << button;
        game.tap(open.get(button).centre());
    }
    // The one sound is the gear's own, so none of the folded buttons answered.
    EXPECT_EQ(game.state().timesHeard("Other button.mp3"), 1);

    // However fast a child taps, the row ends up where it belongs and nothing gets switched.
    for (int taps = 0; taps < 5; ++taps) {
        game.tap("main_setting.png");
        game.step(0.25);
    }
    // With the tap that folded the row, the gear has had six, an even number, and the row must end
    // up unfolded.
    game.step(1);
    for (const std::string& button : row) {
        const Thing before = open.get(button);
        EXPECT_THAT(game.state().get(button).centre(), IsAt(before.centre().x, before.centre().y)) << button;
        EXPECT_NEAR(game.state().get(button).box.height, before.box.height, 9) << button;
    }

    game.openMap();
    game.send("back");
    settleOnTitle(game);
    EXPECT_FALSE(game.state().seen("main_share.png")) << "only the first title screen opens by itself";
}

TEST(TitleScreen, MusicAndEffectsSwitchEveryTimeAndStaySwitched)
{
    Game game;
    settleOnTitle(game);
    const Vec2 music = game.state().get("Main_sound-on.png").centre();
    const Vec2 effects = game.state().get("mainscreen_bg_sound_on.png").centre();
    // Ends with both off, so that the checks after the visit to the map can tell a kept setting
    // from the one a new game starts with.
    for (const bool on : {false, true, false}) {
        for (const Vec2 button : {music, effects, music}) // a double tap of the music counts once
            game.tap(button);
        game.step(1.2);
        EXPECT_EQ(game.sound().musicVolume, on ? 1 : 0);
        EXPECT_EQ(game.sound().effectsVolume, on ? 1 : 0);
        EXPECT_TRUE(game.state().seen(on ? "Main_sound-on.png" : "main_soundof.png"));
        EXPECT_TRUE(game.state().seen(on ? "mainscreen_bg_sound_on.png" : "mainscreen_bg_sound_off.png"));
    }

    game.openMap();
    EXPECT_EQ(game.sound().musicVolume, 0);
    game.send("back");
    settleOnTitle(game);
    EXPECT_EQ(game.sound().effectsVolume, 0);
    // The rebuilt title shows the off pictures, each just once, and not merely the right volume.
    EXPECT_THAT(game.state().all("main_soundof.png"), SizeIs(1));
    EXPECT_THAT(game.state().all("mainscreen_bg_sound_off.png"), SizeIs(1));
}

TEST(TitleScreen, TheMusicButtonAnswersWhileTheRowFoldsIn)
{
    Game game;
    settleOnTitle(game);
    const Vec2 music = game.state().get("Main_sound-on.png").centre();
    game.tap("main_setting.png");
    // Follows the gear at once, while the music button is still near the place it had.
    game.tap(music);
    EXPECT_EQ(game.sound().musicVolume, 0);
    EXPECT_TRUE(game.state().seen("main_soundof.png"));
    game.step(1.5);
    EXPECT_FALSE(game.state().seen("main_soundof.png")) << "it pulses, and folds in all the same";
}

// They turn to 360 degrees, which from 0 is no turn: they keep still and take the next tap at once.
TEST(TitleScreen, TheEffectsAndShareButtonsKeepStillWhenTapped)
{
    Game game;
    settleOnTitle(game);
    const Vec2 effects = game.state().get("mainscreen_bg_sound_on.png").centre();
    game.tap(effects);
    game.tap(effects);
    // Two taps in a row switch the effects off and on again. Had the second been ignored, the
    // volume would be 0 and only one sound heard.
    EXPECT_EQ(game.sound().effectsVolume, 1);
    EXPECT_EQ(game.state().timesHeard("Other button.mp3"), 2);
    const auto keepsStill = [&](const std::string& button) {
        const Rect still = game.state().get(button).box;
        for (int look = 0; look < 8; ++look) {
            // Looks every 0.1 s for 0.8 s and wants exactly the same box, as even a slight turn or
            // pulse would change it.
            game.step(0.1);
            EXPECT_EQ(game.state().get(button).box, still) << button;
        }
    };
    keepsStill("mainscreen_bg_sound_on.png");
    game.tap("main_share.png");
    keepsStill("main_share.png");
}

TEST(TitleScreen, SharesAPictureAtFullHeightWithoutTheButtons)
{
    const DataFolder data;
    Game game({"--data-dir", data.path()});
    settleOnTitle(game);
    // Squeezes the screen first, so that a picture of full height cannot come from simply saving
    // what is showing.
    game.send("banner 79");
    game.step(1);
    const Thing squeezed = game.state().get("Main_front-bg.png");
    game.tap("main_share.png");
    EXPECT_EQ(timesCalled(game.state(), kShareSheet), 1);

    const engine::Image picture = engine::readImage(data.path() / "Image_Save.png");
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    // Rows count from the top, so 762 is close to the lower edge. That is within the strip of
    // 153.6 units the banner leaves empty on the screen, and grass there means the squeeze was
    // lifted for the picture.
    EXPECT_GT(picture.at(5, 762).g, 150) << "grass down to the lower edge";
    EXPECT_GT(picture.at(47, 110).b, 200) << "sky or cloud in place of the orange gear";
    // The squeeze is back in place once the picture has been taken.
    EXPECT_EQ(game.state().get("Main_front-bg.png").box, squeezed.box);

    game.step(1.5);
    game.tap("main_share.png");
    EXPECT_EQ(timesCalled(game.state(), kShareSheet), 1) << "touch is off for two seconds";
    // Brings the time since the first share to 2.1 s, just past the lock.
    game.step(0.6);
    game.tap("main_share.png");
    EXPECT_EQ(timesCalled(game.state(), kShareSheet), 2);
}

TEST(TitleScreen, OpensNoShareSheetWhenThePictureCannotBeSaved)
{
    const DataFolder data;
    // A folder that is not empty takes the picture's name, so no file can be written there or put
    // in its place.
    std::filesystem::create_directories(data.path() / "Image_Save.png" / "in the way");
    Game game({"--data-dir", data.path()});
    settleOnTitle(game);
    game.tap("main_share.png");
    EXPECT_EQ(timesCalled(game.state(), kShareSheet), 0);
    EXPECT_THAT(game.log(), HasSubstr("could not be saved"));
    // The buttons are hidden for the picture and must come back even when saving fails.
    EXPECT_TRUE(game.state().seen("main_setting.png"));
}

TEST(TitleScreen, EachCatAnswersATapAndGoesBackToIdling)
{
    const std::tuple<const char*, const char*, const char*> cats[] = {
        {"Sket_back", "Happy_EB", "Sket bord back_happy.mp3"},
        {"Sket_Bord", "Happy_EB", "Sket bord_Happy.mp3"},
        {"Main_Cat_4_Stand", "Laugh", "mom_Laugh.mp3"}};
    Game game;
    settleOnTitle(game);
    for (const auto& [cat, animation, voice] : cats) {
        SCOPED_TRACE(cat);
        game.tap(cat);
        EXPECT_EQ(game.state().get(cat).animation, animation);
        // A cat is still busy 2.8 s after its tap and free at 3.1 s. The tap in between leaves no
        // sound, so the count goes from 1 to 2 and not to 3.
        game.step(2.8);
        game.tap(cat);
        EXPECT_EQ(game.state().timesHeard(voice), 1) << "still busy";
        game.step(0.3);
        game.tap(cat);
        EXPECT_EQ(game.state().timesHeard(voice), 2);
        game.waitUntil("a blink",
                       [name = cat](const State& now) { return now.get(name).animation == "Idle_EB"; });
    }
    // A minute of idling gives the cats time for many of their idle moves, and none may add to the
    // missing list.
    game.step(60);
    EXPECT_THAT(game.state().missing, IsEmpty());
}

} // namespace
