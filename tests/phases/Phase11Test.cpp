#include "tests/players/Players.h"
#include "tests/support/Pictures.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

const std::string kSong = "ping pong rhyme.mp3";
const std::string kBus = "School_Bus_Front.png";
const std::string kHome = "Setting_menu.png";

// Each line, and a moment in the middle of its singing.
const std::pair<double, const char*> kLines[] = {
    {2.7, "we are playing a tune"}, {4.75, "and singing a song"}, {7, "with a bing and a bong and a bing"},
    {10, "bong bing boo"},          {12, "bing bong bing"},       {14.5, "bing bong bingly bangly boo"},
    {17, "bong bing boo"},          {19, "bing bong bing"},       {21, "bing bong bingly bangly boo"},
};

// Only a lyric is a text with no file ending, along the bottom of the screen.
std::vector<Thing> lyricsShown(const State& now)
{
    std::vector<Thing> lyrics;
    for (const Thing& thing : now.nodes)
        if (thing.opacity > 0 && thing.animation.empty() && std::abs(thing.centre().y - 50) < 1 &&
            !thing.name.ends_with(".png") && !thing.name.ends_with(".plist"))
            lyrics.push_back(thing);
    return lyrics;
}

// Opens the phase and keeps time with its song, which starts with the iris.
struct Rhyme {
    explicit Rhyme(const Names& options = {}) : game(options)
    {
        game.openPhase(11);
        start = game.state().time - 1.5;
    }
    State at(double seconds)
    {
        game.step(start + seconds - game.state().time);
        return game.state();
    }

    Game game;
    double start = 0;
};

// The baker tells when it sings each line. A line is sung from the moment it begins to appear until it begins
// to fade, give or take the ring of the voice.
TEST(Phase11, EachLineIsSungWhileItIsShown)
{
    struct Line {
        std::string words;
        double from = 0, to = 0;
    };
    std::vector<Line> sung;
    std::ifstream record(std::filesystem::path(PEBBLECOVE_BUILT_ASSETS) / "ping pong rhyme.lines");
    for (Line line; record >> line.from >> line.to && std::getline(record >> std::ws, line.words);)
        sung.push_back(line);
    ASSERT_EQ(sung.size(), std::size(kLines));

    Game game;
    game.chooseLevel(11);
    while (game.state().timesHeard(kSong) == 0)
        game.step(0);
    const double start = game.state().time;
    std::vector<Line> shown; // from its first appearance to the last moment it is wholly there
    std::vector<double> lastSeen;
    for (State now = game.state(); now.time < start + 23; game.step(1.0 / 30), now = game.state()) {
        const double at = now.time - start;
        for (const Thing& lyric : lyricsShown(now)) {
            std::size_t line = 0;
            while (line < shown.size() && (shown[line].words != lyric.name || lastSeen[line] < at - 0.1))
                ++line;
            if (line == shown.size()) {
                shown.push_back({lyric.name, at, at});
                lastSeen.push_back(at);
            }
            lastSeen[line] = at;
            if (lyric.opacity == 255)
                shown[line].to = at;
        }
    }
    ASSERT_EQ(shown.size(), sung.size());
    for (std::size_t index = 0; index < sung.size(); ++index) {
        SCOPED_TRACE(sung[index].words);
        EXPECT_EQ(shown[index].words, sung[index].words);
        EXPECT_GE(sung[index].from, shown[index].from - 0.05);
        EXPECT_LE(sung[index].to, shown[index].to + 0.15);
    }
}

TEST(Phase11, SingsEveryLineInTimeWhateverIsTouchedAndEndsWithTheHomeButton)
{
    Rhyme rhyme;
    Game& game = rhyme.game;
    for (const auto& [seconds, line] : kLines) {
        const State now = rhyme.at(seconds);
        const std::vector<Thing> shown = lyricsShown(now);
        ASSERT_EQ(shown.size(), 1U) << line;
        EXPECT_EQ(shown[0].name, line);
        EXPECT_EQ(shown[0].opacity, 255);
        EXPECT_NEAR(shown[0].centre().x, seconds < 13 ? 512 : 542, 2);
        EXPECT_EQ(now.seen(kBus).has_value(), seconds > 13);
        EXPECT_EQ(now.all("Teacher_Cross").back().animation, "Gitar_With_Speaking");
        game.drag({950, 711}, {500, 300}, 0.1);
    }
    EXPECT_EQ(rhyme.at(23).get("Teacher_Cross").animation, "Gitar_With_Idle");
    EXPECT_FALSE(rhyme.at(26).seen(kBus));
    EXPECT_EQ(rhyme.at(27.3).timesHeard("particle 2.mp3"), 0);
    const float homeWidth = game.state().get(kHome).box.width;

    const State end = rhyme.at(28.65);
    EXPECT_EQ(end.heardOf({kSong, "particle 2.mp3"}), (Names{kSong, "particle 2.mp3"}));
    EXPECT_NEAR(end.get(kHome).box.width / homeWidth, 0.9, 0.02);
    EXPECT_NEAR(rhyme.at(31.65).get(kHome).box.width / homeWidth, 1, 0.02);
    EXPECT_FALSE(end.seen("setting_next.png"));
    EXPECT_THAT(lyricsShown(end), IsEmpty());
    EXPECT_THAT(end.missing, IsEmpty());

    playPhase11(game);
    game.tap(kHome);
    game.waitForScene("LevelScreen");
}

// Inside the bus and out, each line is written on the same band, and no one stands with their feet behind it.
TEST(Phase11, TheLinesStandOnOneBandThatHidesNoFeet)
{
    const std::string band = "Phase11_lyric_band.png";
    Rhyme rhyme;
    Rhyme again;
    for (const auto& [seconds, line] : kLines) {
        SCOPED_TRACE(line);
        const State now = rhyme.at(seconds);
        const std::vector<Thing> shown = lyricsShown(now);
        const std::optional<Thing> under = now.seen(band);
        ASSERT_EQ(shown.size(), 1U);
        ASSERT_TRUE(under && under->opacity == 255);
        EXPECT_TRUE(under->box.contains({shown[0].box.x, shown[0].box.y}) &&
                    under->box.contains({shown[0].box.right(), shown[0].box.top()}));
    }

    for (double seconds = 1.5; seconds < 23; seconds += 0.25) {
        const State now = again.at(seconds);
        const std::optional<Thing> under = now.seen(band);
        if (!under || under->opacity < 128)
            continue;
        for (const Thing& figure : now.nodes) {
            // A figure's box holds a little clear edge round its pictures.
            if (!figure.animation.empty() && figure.isSeen() && figure.box.intersects(under->box)) {
                EXPECT_GE(figure.box.y, under->box.top() - 8) << figure.name << " at " << seconds << " s";
            }
        }
    }
}

// At the start she stands by the door, whole, before the view pans along the seats.
TEST(Phase11, TheTeacherIsSeenWholeAtTheStart)
{
    Rhyme rhyme;
    for (const double seconds : {1.5, 3.0, 4.9}) {
        const Rect teacher = rhyme.at(seconds).get("Teacher_Cross").box;
        EXPECT_TRUE(kScreen.contains({teacher.x, teacher.y}) &&
                    kScreen.contains({teacher.right(), teacher.top()}))
            << "at " << seconds << " s";
    }
}

TEST(Phase11, TheLinesFitTheScreenInEveryLanguageOfThePopup)
{
    for (const char* locale : {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"}) {
        Rhyme rhyme({"--locale", locale});
        for (const auto& [seconds, english] : kLines) {
            SCOPED_TRACE(std::string(locale) + ": " + english);
            const std::vector<Thing> shown = lyricsShown(rhyme.at(seconds));
            ASSERT_EQ(shown.size(), 1U);
            const Rect box = shown[0].box;
            EXPECT_TRUE(box.x > 0 && box.right() < kScreen.width && box.y >= 0 && box.height > 40);
            if (seconds < 5) { // the rest is nonsense, which some languages spell as English does
                EXPECT_NE(shown[0].name, english);
            }
        }
        EXPECT_THAT(rhyme.game.state().missing, IsEmpty());
    }
}

TEST(Phase11, TheWindowsLookOutOnTheSky)
{
    Rhyme rhyme;
    const State now = rhyme.at(2);
    const Thing inside = now.get("Phase5_innerView_bus_iner_view.png"); // mirrored, as the whole interior is
    int windows = 0;
    int sky = 0;
    for (float x = 0; x < kScreen.width; x += 8) {
        const Vec2 nearTheTop{x, 700};
        if (!isClearAt(inside, nearTheTop, true))
            continue;
        ++windows;
        const auto landscape = now.all("Phase6_MainBg_1.png");
        sky += std::ranges::all_of(landscape, [&](const Thing& tile) {
            return !tile.box.contains(nearTheTop) || isClearAt(tile, nearTheTop);
        });
    }
    EXPECT_GT(windows, 32); // a quarter of the top: the door is at the left of this view
    EXPECT_GT(sky, windows * 3 / 4);
}

TEST(Phase11, OnePressOfTheBackKeyMakesOneFadeFromEitherView)
{
    for (const double seconds : {3.0, 15.0}) {
        Rhyme rhyme;
        const int mapsBefore = rhyme.at(seconds).timesHeard("LEVEL SCREEN.mp3");
        rhyme.game.send("back");
        rhyme.game.step(0.3);
        EXPECT_EQ(rhyme.game.state().scene, "LevelScreen");
        rhyme.game.step(2);
        EXPECT_EQ(rhyme.game.state().scene, "LevelScreen");
        EXPECT_EQ(rhyme.game.state().timesHeard("LEVEL SCREEN.mp3"), mapsBefore + 1);
    }
}

} // namespace
