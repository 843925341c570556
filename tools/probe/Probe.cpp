#include "tools/probe/Probe.h"

#include "engine/All.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

using namespace engine;
using nlohmann::json;

namespace {

template <class Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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
    if (command == "draw")
        return {{"ok", static_cast<bool>(words >> drawEvery_)}};
    if (command == "film")
        return {{"ok", static_cast<bool>(words >> filmEvery_ && std::getline(words >> std::ws, filmStem_))}};
    if (command == "timings")
        return takeTimings();
    if (command == "layer")
        return layerCost();
    if (command == "memory")
        return {{"resident", megabytes("VmRSS:")}, {"peak", megabytes("VmHWM:")}};
    if (command == "branch")
        return branch(words);

    json answer;
    const double taken = millisecondsOf([&] { answer = Driver::execute(command, words); });
    if (command == "down" || command == "up" || command == "back")
        inputMs_ += taken;
    return answer;
}

void Probe::runFrame()
{
    const Scene* before = director().runningScene();
    const bool wasTransition = director().isInTransition();
    const double logic = std::exchange(inputMs_, 0) + millisecondsOf([this] { Driver::runFrame(); });
    ++frames_;
    if (filmEvery_ > 0 && frames_ % filmEvery_ == 0)
        shot(filmStem_ + std::to_string(10000 + ++filmed_).substr(1) + ".png");
    if (drawEvery_ <= 0 || frames_ % drawEvery_ != 0)
        return;
    const double whole = logic + millisecondsOf([this] { draw(); });
    if (drawEvery_ != 1)
        return;

    const Scene* scene = director().runningScene();
    if (scene != before && !wasTransition) {
        const auto* transition = dynamic_cast<const Transition*>(scene);
        timings_[nameOf(transition ? *transition->incoming() : *scene)].builds.push_back(whole);
    } else {
        timings_[nameOf(*scene)].logic.push_back(logic);
        timings_[nameOf(*scene)].frames.push_back(whole);
    }
}

json Probe::branch(std::istringstream& words)
{
    std::string file;
    std::string script;
    if (!(words >> file) || !std::getline(words >> std::ws, script))
        throw std::invalid_argument("a file and commands are expected");
    std::signal(SIGCHLD, SIG_IGN); // nobody waits for a copy
    std::cout.flush();
    const pid_t copy = fork();
    if (copy < 0)
        throw std::runtime_error("the game cannot be copied");
    if (copy > 0)
        return {{"ok", true}};

    json answer;
    std::istringstream commands(script);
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
    const std::string part = file + ".part";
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
    for (const auto& [scene, times] : std::exchange(timings_, {}))
        answer[scene] = {{"logic", times.logic}, {"frames", times.frames}, {"builds", times.builds}};
    return answer;
}

double Probe::layerCost()
{
    constexpr int kLayers = 10;
    const auto medianFrame = [this] {
        std::vector<double> times(41);
        std::ranges::generate(times, [this] { return millisecondsOf([this] { draw(); }); });
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const double without = medianFrame();
    Node* veils = director().runningScene()->addChild(Node::create(), 1);
    for (int count = 0; count < kLayers; ++count) {
        Sprite* veil = veils->addChild(Sprite::create("splash_tovanix.png"));
        veil->setAnchor({});
        veil->setOpacity(128);
    }
    const double with = medianFrame();
    veils->removeFromParent();
    return (with - without) / kLayers;
}
