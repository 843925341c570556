#pragma once

#include "engine/Engine.h"
#include "engine/scene/Layer.h"
#include "tools/drive/OffscreenContext.h"
#include "tools/drive/SteppedHost.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

// The real game off screen on a stepped clock, played by commands of one line each.
class Driver {
public:
    struct Options {
        SteppedHost::Options host;
        int width = 1152;
        int height = 768;

        // Throws std::invalid_argument.
        static Options parse(int count, char** arguments);
    };

    explicit Driver(const Options& options);
    virtual ~Driver() = default;

    // Answers each line of standard input with a line of JSON, until the input ends.
    void serve();

protected:
    // Throws to answer with an error.
    virtual nlohmann::json execute(const std::string& command, std::istringstream& words);
    virtual void runFrame();
    // Draws the frame over the last one drawn, which the surface keeps unless its context is new or it was
    // forgotten.
    void draw();
    // The surface no longer holds the last frame drawn: the next is drawn whole.
    void forgetSurface() { drawnInto_ = false; }
    void shot(const std::string& file);
    // As when a host loses its drawing context with everything in it and makes a new one.
    void replaceContext();
    const Options& options() const { return options_; }
    // The class of the scene's layer, or "transition".
    static std::string nameOf(const engine::Scene& scene);

private:
    void step(std::istringstream& words);
    void touch(const std::string& command, std::istringstream& words);
    nlohmann::json state();

    Options options_;
    std::optional<OffscreenContext> context_;
    bool drawnInto_ = false; // since the context was made
    SteppedHost host_;
    engine::Engine engine_;
};

// The whole of a main() around a kind of Driver.
template <class Kind>
int serveCommands(int count, char** arguments)
{
    try {
        Kind(Driver::Options::parse(count, arguments)).serve();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
