/*
 * Drives the language popup as a player would, by tapping its cards from the title and from the
 * map, and judges a choice by the title picture that follows. The tests cover what each card
 * brings, how the cards are laid out, whether a choice lasts into a second run, and that the
 * screen beneath takes no taps while the popup is open.
 */
#include "Classes/foundation/Languages.h"
#include "tests/screens/Screens.h"

using namespace testing;

namespace {

// English has a picture name of its own; the others carry their number, so 26 gives
// "MS_Title_26.png".
std::string titleOf(int language)
{
    return language == kEnglish ? "mainTitle_5.png" : "MS_Title_" + std::to_string(language) + ".png";
}

TEST(LanguagePopup, EachButtonBringsTheTitleInItsLanguage)
{
    Game game;
    settleOnTitle(game);
    int button = 0;
    // The position in this list is the card's number: card 0 brings language 54 and card 6 brings
    // 26, which the restart test below relies on.
    for (const int language : {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}) {
        game.tap("MC_Level_Multi.png");
        game.tap("Language_" + std::to_string(button++) + ".png");
        game.step(2.5);
        EXPECT_TRUE(game.state().seen(titleOf(language))) << language;
        // The button count has already moved on here: after the first card it is 1 and two calls
        // are expected, one of them from before any choice.
        EXPECT_EQ(timesCalled(game.state(), "call_multilang"), 1 + button);
    }
    EXPECT_THAT(game.state().missing, IsEmpty());
}

TEST(LanguagePopup, EveryDeviceLanguageHasATitle)
{
    // The index in the table is the language number itself. The locale is given at the start, so
    // each one needs a new game.
    for (int language = 0; language < std::ssize(DeviceLanguageTable); ++language) {
        Game game({"--locale", std::string(DeviceLanguageTable[language])});
        game.step(2.5);
        EXPECT_TRUE(game.state().seen(titleOf(language))) << language;
    }
}

// The cards stand in rows and columns with the same gap between each two, on the title and on the map.
TEST(LanguagePopup, LaysItsCardsOutEvenly)
{
    for (const bool onMap : {false, true}) {
        SCOPED_TRACE(Message() << "on the map " << onMap);
        Game game;
        onMap ? game.openMap() : settleOnTitle(game);
        game.tap("MC_Level_Multi.png");
        game.step(0.5);
        const State popup = game.state();
        const auto card = [&](int number) {
            return popup.get("Language_" + std::to_string(number) + ".png").box;
        };
        const float gap = card(1).x - card(0).right();
        EXPECT_GT(gap, 5);
        for (int number = 1; number < 11; ++number) {
            // Four cards make a row. Cards 4 and 8 begin a new one, so they have no left neighbour
            // to measure from and must line up with card 0 instead.
            if (number % 4 != 0) {
                EXPECT_NEAR(card(number).x - card(number - 1).right(), gap, 0.5) << number;
                EXPECT_EQ(card(number).y, card(number - 1).y) << number;
            } else {
                EXPECT_EQ(card(number).x, card(0).x) << number;
            }
        }
    }
}

TEST(LanguagePopup, AChoiceOnTheMapLeadsToTheTitleAndSurvivesARestart)
{
    const DataFolder data;
    const Names germanDevice{"--data-dir", data.path(), "--locale", "de"};
    {
        Game game(germanDevice);
        game.openMap();
        game.tap("MC_Level_Multi.png");
        game.tap("Language_6.png");
        game.send("back"); // must not take the choice's timer away with the popup
        game.step(1);
        EXPECT_TRUE(game.state().seen(titleOf(26)));
    }
    // The first run ended with its scope, and this one gets the same arguments, so the choice can
    // reach it only through the data folder.
    Game restarted(germanDevice);
    restarted.step(1);
    EXPECT_TRUE(restarted.state().seen(titleOf(26)));
}

TEST(LanguagePopup, ShieldsTheScreenUntilItIsClosed)
{
    for (const bool onMap : {false, true}) {
        for (const bool byBackKey : {false, true}) {
            SCOPED_TRACE(Message() << "on the map " << onMap << ", by the back key " << byBackKey);
            Game game;
            onMap ? game.openMap() : settleOnTitle(game);
            const State before = game.state();
            const Vec2 button = before.get(onMap ? "setting_home.png" : "main_setting.png").centre();
            game.tap("MC_Level_Multi.png");
            game.tap(button);
            game.tap("MC_Level_Multi.png");
            // The one sound belongs to the tap that opened the popup; the two taps on covered
            // buttons add none.
            EXPECT_EQ(game.state().timesHeard("Other button.mp3"), 1);

            if (byBackKey)
                game.send("back");
            else
                game.tap("PopUp_Close.png");
            game.step(0.5);
            const State after = game.state();
            EXPECT_EQ(after.scene, before.scene);
            EXPECT_THAT(after.all("PopUp_Box.png"), IsEmpty());
            EXPECT_EQ(after.host.back(), onMap ? "showMore" : "mainScreenTrue");
            game.tap(button);
            // The same spot answers again, which shows that the shield went with the popup.
            EXPECT_EQ(game.state().timesHeard("Other button.mp3"), after.timesHeard("Other button.mp3") + 1);
        }
    }
}

} // namespace
