/*
 * Adds commands for measuring and checking to those of the Driver, and acts on them as frames go
 * by. execute() sets intervals and switches that runFrame() reads after the Driver has run its
 * frame; commands it does not know go on to Driver::execute(). Time spent on input commands waits
 * in inputMs_ until the next frame takes it over. While checking is on, a frame goes to
 * drawAndCompare() and is not timed, but filming goes on.
 */
#include "tools/probe/Probe.h"

#include "engine/All.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sys/resource.h>
#include <unistd.h>

using namespace engine;
using nlohmann::json;

namespace {

template <class Work>
double millisecondsOf(Work work)
{
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the process has had of the processor, on all its threads.
double processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    // Time in the program and time in the kernel on its behalf. With several threads at work the
    // sum can grow faster than the clock on the wall.
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

std::string describe(Colour colour)
{
    return std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b);
}

// Looks for the word that equals the field, colon included, and takes the number behind it, which
// is in kB: "VmRSS: 51200 kB" gives 50. If the file or the field is not there, the answer is 0.
double megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kilobytes;
    }
    return kilobytes / 1024;
}

} // namespace

json Probe::execute(const std::string& command, std::istringstream& words)
{
    if (command == "audio") {
        return {{"loops", audio().loopingEffects()},
                {"music", audio().musicVolume()},
                {"effects", audio().effectsVolume()}};
    }
    // A word that is no number sets drawEvery_ to 0, so drawing stops and the answer is false.
    if (command == "draw")
        return {{"ok", static_cast<bool>(words >> drawEvery_)}};
    // The stem is the rest of the line, so it may hold spaces.
    if (command == "film")
        return {{"ok", static_cast<bool>(words >> filmEvery_ && std::getline(words >> std::ws, filmStem_))}};
    if (command == "timings")
        return takeTimings();
    if (command == "layer")
        return layerCost();
    if (command == "memory")
        return {{"resident", megabytes("VmRSS:")}, {"peak", megabytes("VmHWM:")}};
    if (command == "check") {
        const bool valid = static_cast<bool>(words >> checkEvery_) && checkEvery_ > 0;
        std::getline(words >> std::ws, checkStem_);
        return {{"ok", valid}};
    }
    if (command == "differences")
        return {{"compared", compared_}, {"differing", differing_}, {"first", firstDifference_}};
    if (command == "lose") {
        // Read by drawAndCompare() alone, so it takes effect while checking is on. Nothing here
        // turns it off again.
        loseEachFrame_ = true;
        return {{"ok", true}};
    }
    if (command == "context") {
        replaceContext();
        return {{"ok", true}};
    }
    if (command == "branch")
        return branch(words);

    json answer;
    const double taken = millisecondsOf([&] { answer = Driver::execute(command, words); });
    if (command == "down" || command == "up" || command == "back")
        inputMs_ += taken;
    if (command == "state") // beside what the driver tells, what is still being heard
        answer["playing"] = audio().playingEffects();
    return answer;
}

void Probe::runFrame()
{
    // Noted before the frame runs, as the frame may change the scene. Comparing with these
    // afterwards tells whether it built one.
    const Scene* before = director().runningScene();
    const bool wasTransition = director().isInTransition();
    // A transition sends the incoming scene's pictures as it shows it, so that frame builds the scene too.
    const auto* transition = dynamic_cast<const Transition*>(before);
    const bool incomingHidden = transition && !transition->incoming()->isVisible();
    const double processorBefore = processorMilliseconds();
    // The exchange empties inputMs_, so that time spent on input counts for one frame only.
    const double logic = std::exchange(inputMs_, 0) + millisecondsOf([this] { Driver::runFrame(); });
    ++frames_;
    // Adding 10000 and dropping the first digit pads the number: the seventh picture makes 10007
    // and then 0007.
    if (filmEvery_ > 0 && frames_ % filmEvery_ == 0)
        shot(filmStem_ + std::to_string(10000 + ++filmed_).substr(1) + ".png");
    if (checkEvery_ > 0) {
        drawAndCompare();
        return;
    }
    if (drawEvery_ <= 0 || frames_ % drawEvery_ != 0)
        return;
    const double whole = logic + millisecondsOf([this] { draw(); });
    const double processor = processorMilliseconds() - processorBefore;
    if (drawEvery_ != 1)
        return;

    const Scene* scene = director().runningScene();
    // A new scene counts as built in this frame unless a transition was running before: when one
    // ends, its incoming scene takes over and was built earlier. If a transition has just started,
    // the time goes to the scene it brings in.
    if (scene != before && !wasTransition) {
        const auto* starting = dynamic_cast<const Transition*>(scene);
        timings_[nameOf(starting ? *starting->incoming() : *scene)].builds.push_back(whole);
    } else if (scene == before && incomingHidden && transition->incoming()->isVisible()) {
        timings_[nameOf(*transition->incoming())].builds.push_back(whole);
    } else {
        Timings& times = timings_[nameOf(*scene)];
        times.logic.push_back(logic);
        times.frames.push_back(whole);
        times.processor.push_back(processor);
    }
}

void Probe::drawWhole()
{
    director().drawWhole(options().width, options().height);
    // Without this wait layerCost() would time the handing over of the drawing commands, and not
    // the drawing.
    OffscreenContext::finish();
}

// Every frame is drawn on what the one before left, so that damage adds up as it does in a window.
void Probe::drawAndCompare()
{
    if (frames_ % checkEvery_ != 0) {
        if (loseEachFrame_)
            OffscreenContext::scribble();
        draw();
        return;
    }
    const int width = options().width;
    const int height = options().height;
    if (loseEachFrame_)
        OffscreenContext::scribble();
    draw();
    const Image shown = Renderer::readPixels(width, height);
    const Image whole = director().picture(width, height);
    ++compared_;
    // The first pixel that differs, or the end when the pictures are equal.
    const auto difference = std::ranges::mismatch(shown.pixels, whole.pixels).in1;
    // Equal frames leave at the first test and are not counted. The second counts each differing
    // frame but lets only the first one through to be described and saved.
    if (difference == shown.pixels.end() || differing_++ > 0)
        return;
    const auto index = static_cast<int>(difference - shown.pixels.begin());
    // Pixels are stored row by row: with a width of 320, index 1000 is column 40 of row 3.
    firstDifference_ = "frame " + std::to_string(frames_) + " of " + nameOf(*director().runningScene()) +
                       ", pixel " + std::to_string(index % width) + " " + std::to_string(index / width) +
                       " from the top left: " + describe(*difference) + " shown, " +
                       describe(whole.pixels[index]) + " drawn whole";
    if (!checkStem_.empty()) {
        writePng(shown, checkStem_ + "-shown.png");
        writePng(whole, checkStem_ + "-whole.png");
    }
}

json Probe::branch(std::istringstream& words)
{
    std::string file;
    std::string script;
    if (!(words >> file) || !std::getline(words >> std::ws, script))
        throw std::invalid_argument("a file and commands are expected");
    // With SIGCHLD ignored the system clears away ended copies by itself, and none stays behind as
    // a zombie.
    std::signal(SIGCHLD, SIG_IGN); // nobody waits for a copy
    // Text still in the buffer at the fork would be in both processes and could come out twice.
    std::cout.flush();
    const pid_t copy = fork();
    if (copy < 0)
        throw std::runtime_error("the game cannot be copied");
    if (copy > 0)
        return {{"ok", true}};

    json answer;
    std::istringstream commands(script);
    // Each answer replaces the one before, so the last command's is what remains. A command that
    // throws leaves its error as the answer, and the commands after it still run.
    for (std::string line; std::getline(commands, line, ';');) {
        std::istringstream lineWords(line);
        std::string command;
        lineWords >> command;
        try {
            answer = execute(command, lineWords);
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
    }
    // Written under another name and then renamed, so that whoever waits for the file does not
    // find it half written. The unnamed stream closes at the end of its statement, so all the text
    // is out before the rename.
    const std::string part = file + ".part";
    // Bytes that are not valid UTF-8 are replaced, as dump() would otherwise throw and the copy
    // would leave this function by an exception.
    std::ofstream(part) << answer.dump(-1, ' ', false, json::error_handler_t::replace);
    std::error_code lost; // nobody may be waiting any more
    std::filesystem::rename(part, file, lost);
    // The copy shares the drawing context, the data folder and the output with the original: it leaves them
    // as they are.
    std::_Exit(0);
}

json Probe::takeTimings()
{
    json answer = json::object();
    // Takes the whole map and leaves an empty one, so the next answer starts afresh.
    for (const auto& [scene, times] : std::exchange(timings_, {}))
        answer[scene] = {{"logic", times.logic},
                         {"frames", times.frames},
                         {"builds", times.builds},
                         {"processor", times.processor}};
    return answer;
}

// Measured on frames drawn whole and in order, so that the unit does not shrink with the work it measures.
double Probe::layerCost()
{
    constexpr int kLayers = 10;

    // The median keeps a few slow frames from swaying the result: of 41 sorted times, the one at
    // index 20 has twenty on either side.
    const auto medianFrame = [this] {
        std::vector<double> times(41);
        std::ranges::generate(times, [this] { return millisecondsOf([this] { drawWhole(); }); });
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const double without = medianFrame();
    // One parent holds all the layers, so that a single call takes them away again after the
    // second measurement.
    Node* veils = director().runningScene()->addChild(Node::create(), 1);
    for (int count = 0; count < kLayers; ++count) {
        Sprite* veil = veils->addChild(Sprite::create("splash_tovanix.png"));
        veil->setAnchor({});
        // Partly see-through, so that each layer has to be blended with what lies below it.
        veil->setOpacity(128);
    }
    const double with = medianFrame();
    veils->removeFromParent();

    // Spread over ten layers, the difference stands out better from the noise: 12 ms without them
    // and 17 ms with them make 0.5 ms for each. Noise can still bring it below zero.
    return (with - without) / kLayers;
}
