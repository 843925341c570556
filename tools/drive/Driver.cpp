/*
 * Reads commands from standard input, carries them out on the engine and prints one line of JSON
 * for each. execute() picks the action, and whatever it throws becomes an "error" answer, so one
 * bad line does not end the session. Frames run only through "step", by way of the virtual
 * runFrame(); touches and keys reach the engine at once, between frames. Drawing is separate from
 * running: here just "shot" draws, and drawnInto_ remembers whether the surface still holds the
 * last picture.
 */
#include "tools/drive/Driver.h"

#include "Classes/foundation/AppDelegate.h"
#include "Classes/foundation/HostNotices.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"

#include <cxxabi.h>

#include <iostream>
#include <utility>

using nlohmann::json;

namespace {

template <class Number>
Number readNumber(std::istream& words)
{
    // The number must end at a space or the end of the line: "5x" is refused, and so is "1.5"
    // where an int is read, as the reading stops at the point.
    Number number{};
    if (!(words >> number) || (!words.eof() && std::isspace(words.peek()) == 0))
        throw std::invalid_argument("a number is expected");
    return number;
}

bool atEnd(std::istream& words)
{
    // Tests for the end first, since skipping spaces on a stream already there would mark it as
    // failed.
    return words.eof() || (words >> std::ws).eof();
}

std::string restOf(std::istream& words)
{
    std::string rest;
    // Skips the spaces in front but keeps those inside, so a file name may contain some.
    std::getline(words >> std::ws, rest);
    return rest;
}

double rounded(double value)
{
    return std::round(value * 100) / 100;
}

json describe(engine::Node& node, const engine::Transform& toWorld, std::string name)
{
    // Sent as left, bottom, right, top, the order in which the tests' stateFrom() reads it.
    const engine::Rect box = toWorld(node.localBox());
    json entry{{"name", std::move(name)},
               {"box", {rounded(box.x), rounded(box.y), rounded(box.right()), rounded(box.top())}},
               {"opacity", node.opacity()}};
    if (const auto* skeleton = dynamic_cast<engine::SkeletonNode*>(&node))
        entry["animation"] = skeleton->shownAnimation();
    return entry;
}

} // namespace

Driver::Options Driver::Options::parse(int count, char** arguments)
{
    Options options;
    // Options come in pairs after the program's name. A name without a value gets an empty one,
    // which is refused.
    for (int index = 1; index < count; index += 2) {
        const std::string name = arguments[index];
        const std::string value = index + 1 < count ? arguments[index + 1] : "";
        std::istringstream words(value);
        // Takes the letter between the two numbers: "1152x768" gives 1152, 'x' and 768, with
        // nothing allowed after it.
        char by = 0;
        bool valid = !value.empty();
        if (name == "--seed")
            valid = words >> options.host.seed && words.eof();
        else if (name == "--data-dir")
            options.host.dataFolder = value;
        else if (name == "--assets")
            options.host.assetFolder = value;
        else if (name == "--locale")
            options.host.locale = value;
        else
            valid = name == "--size" && words >> options.width >> by >> options.height && words.eof() &&
                    by == 'x' && std::min(options.width, options.height) > 0;
        if (!valid)
            throw std::invalid_argument("usage: pebblecove-drive [--seed N] [--data-dir DIR] [--assets DIR] "
                                        "[--locale CODE] [--size WxH]");
    }
    return options;
}

// The members are made in the order of their declaration, the context before the engine, and
// destroyed in reverse, so the engine goes while its host and context still exist.
Driver::Driver(const Options& options)
    : options_(options), context_(std::in_place, options.width, options.height), host_(options.host),
      engine_(host_)
{
    engine_.setSurfaceSize(options.width, options.height);
    engine_.launch(std::make_unique<AppDelegate>());
}

void Driver::serve()
{
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        json answer;
        try {
            answer = execute(command, words);
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // Bytes that are not valid UTF-8 are replaced, as dump() would otherwise throw here,
        // outside the try. std::endl flushes, which matters because the other side waits for this
        // line before it sends more.
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}

json Driver::execute(const std::string& command, std::istringstream& words)
{
    if (command == "state")
        return state();
    if (command == "step")
        step(words);
    else if (command == "down" || command == "move" || command == "up" || command == "cancel")
        touch(command, words);
    else if (command == "back")
        engine_.backKey();
    else if (command == "background")
        engine_.enterBackground();
    else if (command == "foreground")
        engine_.enterForeground();
    else if (command == "banner")
        HostNotices::banner(restOf(words).c_str());
    else if (command == "shot")
        shot(restOf(words));
    else
        throw std::invalid_argument("unknown command '" + command + "'");
    return {{"ok", true}};
}

void Driver::step(std::istringstream& words)
{
    const auto seconds = readNumber<double>(words);
    if (seconds < 0 || seconds > 1e6)
        throw std::invalid_argument("the time is out of range");
    // Rounds to whole frames, so 0.016667 is one frame, and runs at least one even for 0.
    for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames)
        runFrame();
}

void Driver::runFrame()
{
    host_.stepFrame();
    engine_.update();
}

void Driver::touch(const std::string& command, std::istringstream& words)
{
    engine::Vec2 point;
    if (command != "cancel") {
        point.x = readNumber<float>(words);
        point.y = readNumber<float>(words);
    }
    // The finger may be left out: "down 100 200" is finger 0, and "cancel 2" has no point. All
    // numbers are read before the engine is called, so a malformed one leaves the game as it was.
    const int finger = atEnd(words) ? 0 : readNumber<int>(words);
    if (command == "down")
        engine_.touchDown(finger, point);
    else if (command == "move")
        engine_.touchMove(finger, point);
    else if (command == "up")
        engine_.touchUp(finger, point);
    else
        engine_.touchCancel(finger);
}

void Driver::draw()
{
    // Passes 0 for the first picture on a surface and 1 for those after it, until forgetSurface()
    // starts over.
    engine_.draw(std::exchange(drawnInto_, true) ? 1 : 0);
    OffscreenContext::finish();
}

void Driver::replaceContext()
{
    // The old context goes before the new one is made, and the engine is told last, when there is
    // a new one to use.
    context_.reset();
    context_.emplace(options_.width, options_.height);
    forgetSurface();
    engine_.contextRecreated();
}

void Driver::shot(const std::string& file)
{
    // Draws without running a frame, so a picture does not move the clock.
    draw();
    if (!engine::writePng(engine::Renderer::readPixels(options_.width, options_.height), file))
        throw std::runtime_error("cannot write '" + file + "'");
}

std::string Driver::nameOf(const engine::Scene& scene)
{
    // Tested first, as a transition is itself the running scene while it lasts. Any other scene
    // goes by its first child, so it must have one.
    if (dynamic_cast<const engine::Transition*>(&scene))
        return "transition";
    const engine::Node& layer = *scene.children().front();
    // The demangled name is allocated with malloc(), hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

json Driver::state()
{
    json nodes = json::array();
    engine::director().runningScene()->visitShown(
        {}, [&](engine::Node& node, const engine::Transform& toWorld) {
            // Nodes without a content name are left out. The rest keep the order of the visit,
            // which State::seen() relies on to find the topmost.
            if (std::string name = node.contentName(); !name.empty())
                nodes.push_back(describe(node, toWorld, std::move(name)));
        });
    return {{"time", host_.now()},       {"scene", nameOf(*engine::director().runningScene())},
            {"nodes", std::move(nodes)}, {"sounds", host_.sounds},
            {"host", host_.calls},       {"missing", host_.missing}};
}
