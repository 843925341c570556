/*
 * Runs a game program as a child process and plays it over one socket: a line of text goes out, a
 * line of JSON comes back. Touches, steps and queries all go through send(), which throws with the
 * end of the log when the answer is empty or an error. step() counts time in whole frames of a
 * sixtieth of a second and cuts it where a moment falls due. The waiting methods alternate state()
 * with short steps, and the map and phase methods build on them. Copies made by branch() answer
 * through numbered files in a temporary folder instead.
 */
#include "tests/support/Game.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;

std::vector<Thing> State::all(const std::string& name) const
{
    std::vector<Thing> found;
    std::ranges::copy_if(nodes, std::back_inserter(found),
                         [&](const Thing& thing) { return thing.name == name; });
    return found;
}

// Searches from the back: nodes come in drawing order, so the last match lies on top.
std::optional<Thing> State::seen(const std::string& name) const
{
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [&](const Thing& thing) { return thing.name == name && thing.isSeen(); });
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

Thing State::get(const std::string& name) const
{
    if (const auto thing = seen(name))
        return *thing;
    throw std::runtime_error(name + " is not to be seen in " + scene + " at " + std::to_string(time) + " s");
}

int State::timesHeard(const std::string& sound) const
{
    return static_cast<int>(std::ranges::count(sounds, sound));
}

Names State::heardOf(const Names& wanted) const
{
    Names heard = sounds;
    std::erase_if(heard, [&](const std::string& sound) { return std::ranges::count(wanted, sound) == 0; });
    return heard;
}

// With the hand's centre at (500, 300) the tip is at (465, 345), up and to the left, since y grows
// upwards.
std::optional<Vec2> State::fingertip() const
{
    const auto hand = seen("Common_Indication_Hand.png");
    return hand ? std::optional(hand->centre() + Vec2{-35, 45}) : std::nullopt;
}

namespace {

// "playing" and a node's "animation" may be left out and then stay empty; the other keys must be
// there.
State stateFrom(const json& answer)
{
    State state{answer["time"],
                answer["scene"],
                {},
                answer["sounds"],
                answer["host"],
                answer["missing"],
                answer.value("playing", Names{})};
    for (const json& node : answer["nodes"]) {
        // The box arrives as left, bottom, right, top, while Rect takes a width and a height: 10,
        // 20, 110, 70 becomes {10, 20, 100, 50}.
        const std::array<float, 4> edges = node["box"];
        state.nodes.push_back({node["name"],
                               {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]},
                               node["opacity"],
                               node.value("animation", "")});
    }
    return state;
}

} // namespace

Game::Game(const Names& options, const std::string& program) : log_(std::tmpfile())
{
    int ends[2];
    if (!log_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no way to talk to the game");
    Names words = options;
    words.insert(words.begin(), program);
    // These pointers lead into `words`, which must not change or go before the spawn; a null
    // pointer ends the list.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, fileno(log_), STDERR_FILENO);
    const int error = posix_spawn(&process_, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Were this end left open here, reading would not come to an end when the game dies, and
    // send() would wait out its full patience.
    close(ends[1]);
    socket_ = ends[0];
    answers_ = fdopen(socket_, "r");
    if (error != 0)
        throw std::runtime_error(program + " cannot be started");
}

Game::~Game()
{
    // Ends the game's input, which is its sign to finish. Only after waitpid() is the log
    // complete.
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(process_, &status, 0);
    if (status != 0) {
        const std::string text = log();
        std::fprintf(stderr, "The game ended with status %d. Its log ends:\n%s\n", status,
                     text.substr(text.size() - std::min<std::size_t>(text.size(), 8000)).c_str());
        std::abort();
    }
    // Closes socket_ as well, which fdopen() handed over to this stream.
    std::fclose(answers_);
    std::fclose(log_);
    std::error_code ignored; // a copy that was not waited for may still be writing
    if (!branchFolder_.empty())
        std::filesystem::remove_all(branchFolder_, ignored);
}

std::string Game::log() const
{
    // The game's standard error shares this file's offset. Going to the end leaves it where the
    // next output belongs, and pread() reads from the start without moving it; rewinding would
    // make the game write over its own log.
    std::string text(lseek(fileno(log_), 0, SEEK_END), '\0');
    text.resize(std::max<ssize_t>(0, pread(fileno(log_), text.data(), text.size(), 0)));
    return text;
}

void Game::fail(const std::string& why) const
{
    const std::string text = log();
    throw std::runtime_error(why + "\nThe log ends:\n" +
                             text.substr(text.size() - std::min<std::size_t>(text.size(), 400)));
}

std::string Game::send(const std::string& line)
{
    constexpr int kPatienceMs = 240000;
    // MSG_NOSIGNAL keeps a write to a game that has ended from killing the caller with SIGPIPE;
    // the missing answer is reported below instead.
    const std::string message = line + "\n";
    ::send(socket_, message.data(), message.size(), MSG_NOSIGNAL);
    // A game that stays silent for 240 s is killed, so that getline() meets the end of the stream
    // rather than blocking for ever.
    if (pollfd answer{socket_, POLLIN, 0}; poll(&answer, 1, kPatienceMs) == 0)
        kill(process_, SIGKILL);
    char* buffer = nullptr;
    std::size_t size = 0;
    // The length counts the newline, which is dropped. At the end of the stream it is -1, which
    // gives an empty answer and so a failure.
    const ssize_t length = getline(&buffer, &size, answers_);
    std::string answer(buffer ? buffer : "", std::max<ssize_t>(length - 1, 0));
    std::free(buffer);
    if (answer.empty() || answer.starts_with("{\"error\""))
        fail("'" + line + "' was answered with '" + answer + "'");
    return answer;
}

State Game::state()
{
    return stateFrom(json::parse(send("state")));
}

Sound Game::sound()
{
    const json answer = json::parse(send("audio"));
    return {answer["loops"], answer["music"], answer["effects"]};
}

void Game::step(double seconds)
{
    // With a moment every 30 frames, step(1.2) is 72 frames: 30, moment, 30, moment, 12, which
    // leaves 18 to the next. Even step(0) is one frame.
    long frames = std::max(1L, std::lround(seconds * 60));
    while (moment_ && frames >= framesToMoment_) {
        stepFrames(framesToMoment_);
        frames -= framesToMoment_;
        // Set before the call, and the loop tests moment_ again after it, so a moment may call
        // stopMoments().
        framesToMoment_ = momentFrames_;
        moment_(*this);
    }
    stepFrames(frames);
    framesToMoment_ -= frames;
}

void Game::stepFrames(long frames)
{
    // Zero frames remain when a step ends right on a moment. They must not be sent, as the driver
    // runs one frame even for "step 0".
    if (frames > 0)
        send("step " + std::to_string(static_cast<double>(frames) / 60));
}

void Game::atMoments(double period, std::function<void(Game&)> moment)
{
    moment_ = std::move(moment);
    momentFrames_ = std::max(1L, std::lround(period * 60));
    framesToMoment_ = momentFrames_;
    moment_(*this);
}

int Game::branch(const Names& commands)
{
    if (branchFolder_.empty()) {
        std::string folder = (std::filesystem::temp_directory_path() / "pebblecove-branches-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            fail("no folder for copies of the game");
        branchFolder_ = folder;
    }
    // {"step 1", "back"} becomes "branch FOLDER/1 step 1; back; state", and the copy's answer is
    // looked for in the file FOLDER/1.
    std::string line = "branch " + branchFolder_ + "/" + std::to_string(++branches_);
    for (const std::string& command : commands)
        line += " " + command + ";";
    send(line + " state");
    return branches_;
}

State Game::branchState(int branch)
{
    const std::filesystem::path file = branchFolder_ + "/" + std::to_string(branch);
    // Looks once a millisecond, for about 240 s of real time. The file is read as soon as it
    // exists, so it must appear with the whole answer in it.
    for (int waited = 0; !std::filesystem::exists(file); ++waited) {
        if (waited > 240000)
            fail("copy " + std::to_string(branch) + " of the game did not answer");
        usleep(1000);
    }
    std::ifstream text(file);
    const json answer = json::parse(text);
    if (answer.contains("error"))
        fail("copy " + std::to_string(branch) + " of the game answered " + answer.dump());
    return stateFrom(answer);
}

void Game::touch(const char* command, Vec2 point, int finger)
{
    send(std::string(command) + " " + std::to_string(point.x) + " " + std::to_string(point.y) + " " +
         std::to_string(finger));
    // One frame, taken through step() so that it counts towards the next moment.
    step(0);
}

void Game::down(Vec2 point, int finger)
{
    touch("down", point, finger);
}

void Game::move(Vec2 point, int finger)
{
    touch("move", point, finger);
}

void Game::up(Vec2 point, int finger)
{
    touch("up", point, finger);
}

void Game::tap(Vec2 point)
{
    down(point);
    up(point);
}

void Game::slide(Vec2 from, Vec2 to, double seconds)
{
    const long frames = std::max(1L, std::lround(seconds * 60));
    // Starts one part along the way, as the finger is already at `from`, and ends exactly on `to`.
    // The default 0.4 s makes 24 moves of a frame each.
    for (long frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
}

void Game::drag(Vec2 from, Vec2 to, double seconds)
{
    down(from);
    slide(from, to, seconds);
    up(to);
}

State Game::waitUntil(const std::string& what, const std::function<bool(const State&)>& holds, double limit)
{
    State now = state();
    // The limit is in the game's time, not real time. A condition that holds already returns
    // without a step.
    for (const double deadline = now.time + limit; !holds(now); now = state()) {
        if (now.time > deadline)
            fail("waited in vain in " + now.scene + " for " + what);
        step(0.1);
    }
    return now;
}

State Game::waitForScene(const std::string& scene)
{
    return waitUntil(scene, [&](const State& now) { return now.scene == scene; });
}

State Game::waitForSound(const std::string& sound, int times)
{
    return waitUntil(sound, [&](const State& now) { return now.timesHeard(sound) >= times; });
}

Thing Game::waitToSee(const std::string& name)
{
    return waitUntil(name, [&](const State& now) { return now.seen(name).has_value(); }).get(name);
}

void Game::openMap()
{
    waitForScene("MainScreen");
    step(3.2); // the play button waits for the title's voice
    tap("Main_play.png");
    waitForScene("LevelScreen");
    step(3.2);
}

void Game::chooseLevel(int number)
{
    if (state().scene != "LevelScreen")
        openMap();
    // Asks the game anew at each call, because every drag may have moved the icon.
    const auto icon = [&] { return state().all("Map_" + std::to_string(number) + ".png").at(0).centre(); };
    constexpr Rect kClearOfButtons{60, 60, 904, 560};
    for (int drags = 0; drags < 12 && !kClearOfButtons.contains(icon()); ++drags) {
        const Vec2 way = kScreen.centre() - icon();
        // The drag is centred on the screen and at most 600 by 500 long, so it stays on the
        // screen. An icon at (1400, 384) is -888 from the centre across, so half is cut to -300
        // and the finger goes from x 812 to 212.
        const Vec2 half{std::clamp(way.x / 2, -300.0F, 300.0F), std::clamp(way.y / 2, -250.0F, 250.0F)};
        drag(kScreen.centre() - half, kScreen.centre() + half, 0.1);
    }
    tap(icon());
}

void Game::openPhase(int number)
{
    chooseLevel(number);
    // Without this wait the next one would hold at once, while the map is still the scene.
    waitForScene("transition");
    waitUntil("the iris to open", [](const State& now) { return now.scene != "transition"; });
}

void Game::goToNextPhase()
{
    tap(waitToSee("setting_next.png").centre());
    waitForScene("transition");
    waitUntil("the iris to open", [](const State& now) { return now.scene != "transition"; });
}
