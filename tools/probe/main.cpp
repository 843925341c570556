// pebblecove-drive with a few more things to ask, for the tests and the benchmark. It only watches.

#include "engine/audio/Audio.h"
#include "tools/drive/Driver.h"

namespace {

class Probe : public Driver {
public:
    using Driver::Driver;

private:
    nlohmann::json execute(const std::string& command, std::istringstream& words) override
    {
        if (command == "audio") {
            return {{"loops", engine::audio().loopingEffects()},
                    {"music", engine::audio().musicVolume()},
                    {"effects", engine::audio().effectsVolume()}};
        }
        return Driver::execute(command, words);
    }
};

} // namespace

int main(int count, char** arguments)
{
    return serveCommands<Probe>(count, arguments);
}
