#include "tests/players/Players.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// All that the level map starts in its first seconds: its music.
const Names kMapOpening{"LEVEL SCREEN.mp3"};

// Long enough for each way out to have shown the next screen.
constexpr double kIris = 1.6;
constexpr double kFade = 0.3;

Names heardSince(const State& state, std::size_t count)
{
    return {state.sounds.begin() + static_cast<std::ptrdiff_t>(std::min(count, state.sounds.size())),
            state.sounds.end()};
}

// Whether all that is still heard was started since: nothing of before, such as a voice, plays on.
bool onlyPlaysWhatStarted(const State& after, const Names& heard)
{
    return std::ranges::all_of(after.playing, [&](const std::string& sound) {
        return std::ranges::count(after.playing, sound) <= std::ranges::count(heard, sound);
    });
}

std::string coordinates(Vec2 point)
{
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

// The files a phase plays in its first seconds, untouched, when the map opens it: its opening, and enough
// idle picks to meet what it plays by chance.
Names openingFilesOf(int number)
{
    Names files;
    for (const char* seed : {"1", "2"}) {
        Game game({"--seed", seed});
        game.openMap();
        std::size_t beforeBuild = 0;
        game.atMoments(1.0 / 60, [&](Game& watched) {
            if (const State now = watched.state(); now.scene == "LevelScreen")
                beforeBuild = now.sounds.size();
        });
        game.openPhase(number);
        game.stopMoments();
        game.step(12);
        std::ranges::copy(heardSince(game.state(), beforeBuild), std::back_inserter(files));
    }
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// The next phase is built at the press, and chance decides some of what it plays. What the two phases share
// is told apart by what this one would have started meanwhile, and what the next one does not start by
// itself.
bool leftForTheNext(const Names& heard, const Names& thisWouldStart, const Names& nextPlaysByItself)
{
    const auto isThisPhases = [&](const std::string& sound) {
        return std::ranges::count(thisWouldStart, sound) > 0 &&
               std::ranges::count(nextPlaysByItself, sound) == 0;
    };
    return !heard.empty() && heard.front() == "Other button.mp3" &&
           std::none_of(heard.begin() + 1, heard.end(), isThisPhases);
}

// One way out, taken by a copy of the game at one moment of the phase.
struct WayOut {
    std::string how;
    double at = 0;
    std::size_t heardBefore = 0;
    int branch = 0;
};

class Leaving : public TestWithParam<int> {};

TEST_P(Leaving, HearsNothingOfThePhaseAfterHomeBackOrNext)
{
    const int number = GetParam();
    const Phase& phase = kDay[number - 1];
    Game game;
    game.openPhase(number);
    // The back key answers 2.5 s after the build, which was 1.5 s before the iris opened.
    const double backFrom = game.state().time + 1.05;
    std::vector<WayOut> ways;
    std::vector<std::pair<double, std::size_t>> heardBy; // the time and the number of sounds, at each moment
    const auto leaveNow = [&](Game& playing) {
        const State now = playing.state();
        heardBy.emplace_back(now.time, now.sounds.size());
        if (now.scene != phase.scene)
            return;
        // A finger that is down meanwhile comes up after the press, where it is. Some steps hide the panel.
        if (const auto button = now.seen("Setting_menu.png")) {
            const std::string home = coordinates(button->centre());
            ways.push_back({"home", now.time, now.sounds.size(),
                            playing.branch({"down " + home + " 9", "up " + home + " 9", "cancel 0",
                                            "step " + std::to_string(kIris)})});
        }
        if (now.time >= backFrom)
            ways.push_back({"back", now.time, now.sounds.size(),
                            playing.branch({"back", "cancel 0", "step " + std::to_string(kFade)})});
        if (now.seen("setting_next.png")) {
            const std::string next = coordinates(now.get("setting_next.png").centre());
            ways.push_back({"next", now.time, now.sounds.size(),
                            playing.branch({"down " + next + " 9", "up " + next + " 9", "cancel 0",
                                            "step " + std::to_string(kIris)})});
        }
    };
    game.atMoments(0.75, leaveNow);
    phase.play(game);
    game.stopMoments();
    for (int moment = 0; moment < 3; ++moment, game.step(kIris))
        leaveNow(game);

    const Names played = game.state().sounds;
    // What the phase itself started in the time a way out took, when it was not left.
    const auto wouldStart = [&](const WayOut& way) {
        const auto until = std::ranges::find_if(
            heardBy, [&](const auto& moment) { return moment.first >= way.at + kIris - 0.01; });
        const std::size_t heard = until == heardBy.end() ? played.size() : until->second;
        return Names(played.begin() + static_cast<std::ptrdiff_t>(way.heardBefore),
                     played.begin() + static_cast<std::ptrdiff_t>(heard));
    };
    const Names nextOpening = number < std::ssize(kDay) ? openingFilesOf(number + 1) : Names{};
    std::vector<std::string> leaks;
    int nexts = 0;
    for (const WayOut& way : ways) {
        const State after = game.branchState(way.branch);
        const Names heard = heardSince(after, way.heardBefore);
        bool silent = false;
        if (way.how == "next") {
            ++nexts;
            silent = after.scene == kDay[number].scene && leftForTheNext(heard, wouldStart(way), nextOpening);
        } else {
            Names expected = kMapOpening;
            if (way.how == "home")
                expected.insert(expected.begin(), "Other button.mp3");
            silent = after.scene == "LevelScreen" && heard == expected;
        }
        if (!silent || !onlyPlaysWhatStarted(after, heard))
            leaks.push_back(way.how + " at " + std::to_string(way.at) + " s, then " + after.scene + ": " +
                            PrintToString(heard) + ", playing " + PrintToString(after.playing));
    }
    EXPECT_GT(ways.size(), 6U);
    if (number < std::ssize(kDay))
        EXPECT_GE(nexts, 3);
    else
        EXPECT_EQ(nexts, 0);
    EXPECT_THAT(leaks, IsEmpty()) << "of " << ways.size() << " ways out; the next phase plays by itself "
                                  << PrintToString(nextOpening);
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, Leaving, Range(1, static_cast<int>(std::size(kDay)) + 1),
                         [](const TestParamInfo<int>& info) { return "Phase" + std::to_string(info.param); });

} // namespace
