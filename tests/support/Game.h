#pragma once

#include "engine/base/Geometry.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using engine::Rect;
using engine::Vec2;
using Names = std::vector<std::string>;

constexpr Rect kScreen{0, 0, 1024, 768};

// A sprite, skeleton, particle system or label that is not hidden.
struct Thing {
    std::string name;
    Rect box;
    int opacity = 255;
    std::string animation;

    Vec2 centre() const { return box.centre(); }
    bool isSeen() const { return opacity > 0 && box.intersects(kScreen); }
};

struct State {
    double time = 0;
    std::string scene;
    std::vector<Thing> nodes;
    Names sounds; // these three since the start, in order
    Names host;
    Names missing;
    Names playing; // the effects still being heard now, as the probe tells

    // Everything of that name, on the screen or off it, in drawing order.
    std::vector<Thing> all(const std::string& name) const;
    // The topmost of that name that can be seen.
    std::optional<Thing> seen(const std::string& name) const;
    // The same, but throws when there is none.
    Thing get(const std::string& name) const;
    int timesHeard(const std::string& sound) const;
    // Which of these sounds have started, in order and with repeats.
    Names heardOf(const Names& wanted) const;
    // The tip of the hint hand, while it can be seen.
    std::optional<Vec2> fingertip() const;
};

struct Sound {
    Names loops; // the looping effects that have not been stopped
    float musicVolume = 0;
    float effectsVolume = 0;
};

// The real game in a process of its own, played as a child plays it. Whatever goes wrong is thrown, with the
// end of the game's log.
class Game {
public:
    // `options` are those of pebblecove-drive, such as {"--seed", "7"}.
    explicit Game(const Names& options = {}, const std::string& program = PEBBLECOVE_PROBE);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // A game that does not end cleanly, as after a sanitizer's report, aborts the caller.
    ~Game();

    // One command, such as "back" or "banner 89", and its answer.
    std::string send(const std::string& line);
    State state();
    Sound sound();
    std::string log() const;

    void step(double seconds);
    // Each touch takes a frame.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    void tap(const std::string& name) { tap(state().get(name).centre()); }
    // Moves a finger that is down along a line, a little every frame.
    void slide(Vec2 from, Vec2 to, double seconds = 0.4);
    void drag(Vec2 from, Vec2 to, double seconds = 0.4);

    // Steps a tenth of a second at a time until it holds; throws when it does not come to in time.
    State waitUntil(const std::string& what, const std::function<bool(const State&)>& holds,
                    double limit = 60);
    State waitForScene(const std::string& scene);
    // Until it has started that many times since the start of the game.
    State waitForSound(const std::string& sound, int times = 1);
    Thing waitToSee(const std::string& name);

    // From a fresh start to the map, with its tour over.
    void openMap();
    // From a fresh start, or from the map, to the tap on that phase's icon.
    void chooseLevel(int number);
    // The same, and on to the moment the iris has opened on that phase.
    void openPhase(int number);
    // Waits for the next button, taps it, and waits for the iris to open.
    void goToNextPhase();

    // From now on `moment` runs at once and then each time the clock has gone on by `period`, between frames,
    // however the time is stepped; until stopMoments(). It must not step.
    void atMoments(double period, std::function<void(Game&)> moment);
    void stopMoments() { moment_ = nullptr; }
    // A copy of the game, split off now, runs these commands by itself and then "state", while this game
    // goes on untouched. Gives the number under which branchState() will have the copy's answer.
    int branch(const Names& commands);
    // Waits for that copy to end.
    State branchState(int branch);

private:
    void touch(const char* command, Vec2 point, int finger);
    void stepFrames(long frames);
    [[noreturn]] void fail(const std::string& why) const;

    std::function<void(Game&)> moment_;
    long momentFrames_ = 0;
    long framesToMoment_ = 0;
    std::string branchFolder_;
    int branches_ = 0;

    int process_ = 0;
    int socket_ = -1;
    std::FILE* answers_ = nullptr;
    std::FILE* log_ = nullptr;
};
