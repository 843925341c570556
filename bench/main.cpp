// Plays the whole day off screen at 1152 by 768, drawing every frame, and prints what it cost. A frame's cost
// is also given in full-screen blended layers, each a real one drawn whole, and the processor's time in
// shares of a core while the scene plays at 60 frames a second, counting every thread. A scene's building is
// the slowest of the frame that makes it and the frame in which a transition first shows it.

#include "tests/players/Players.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <numeric>

using nlohmann::json;

namespace {

double percentile(std::vector<double> times, double fraction)
{
    if (times.empty())
        return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))];
}

void printRow(const std::string& scene, const json& times, double layer)
{
    const double median = percentile(times.at("frames"), 0.5);
    const std::vector<double> processor = times.at("processor");
    const double perFrame = std::accumulate(processor.begin(), processor.end(), 0.0) /
                            static_cast<double>(std::max<std::size_t>(processor.size(), 1));
    std::printf("%-24s %7.3f %8.2f %8.2f %8.2f %8.0f %8.0f%%\n", scene.c_str(),
                percentile(times.at("logic"), 0.5), median, median / layer,
                percentile(times.at("frames"), 0.99), percentile(times.at("builds"), 1), perFrame * 60 / 10);
}

void benchmark()
{
    const auto start = std::chrono::steady_clock::now();
    Game game;
    game.send("draw 1");
    game.step(0);
    const std::chrono::duration<double> toTitle = std::chrono::steady_clock::now() - start;
    const auto ask = [&](const std::string& question) { return json::parse(game.send(question)); };
    const double layer = ask("layer");
    std::printf("Start to title screen: %.2f s. A full-screen blended layer: %.2f ms.\n", toTitle.count(),
                layer);
    std::printf("Playing the day takes a few minutes.\n\n");
    std::fflush(stdout);

    playTheDay(game);
    const json timings = ask("timings");
    std::printf("%-24s %7s %8s %8s %8s %8s %9s\n", "ms", "logic", "median", "=layers", "99th", "build",
                "cores");
    for (const char* screen : {"MainScreen", "LevelScreen"})
        printRow(screen, timings.at(screen), layer);
    for (const Phase& phase : kDay)
        printRow(phase.scene, timings.at(phase.scene), layer);
    printRow("transition", timings.at("transition"), layer);

    const double oneDay = ask("memory")["peak"];
    game.send("draw 20");
    playTheDay(game);
    playTheDay(game);
    const double threeDays = ask("memory")["peak"];
    std::printf("\nPeak memory: %.0f MB over one day, %.0f MB (%+.1f%%) over three.\n", oneDay, threeDays,
                (threeDays / oneDay - 1) * 100);
}

} // namespace

int main()
{
    try {
        benchmark();
        std::fflush(stdout);
        execl(PEBBLECOVE_BACKGROUND_SCRIPT, "background.sh", PEBBLECOVE_WINDOW, nullptr);
        throw std::runtime_error("the background cannot be measured");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
