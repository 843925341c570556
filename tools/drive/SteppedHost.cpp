/*
 * Gives the game a folder to write to, notes the platform calls it makes and sends its messages to
 * the log. A folder made here is removed along with the host, while one named in the options is
 * kept.
 */
#include "tools/drive/SteppedHost.h"

#include "engine/base/Log.h"

#include <cstdlib>

std::filesystem::path makeTemporaryFolder()
{
    // mkdtemp writes over the six X's in place, so it needs a string it may change.
    std::string name = std::filesystem::temp_directory_path() / "pebblecove-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("no temporary folder can be made");
    return name;
}

SteppedHost::SteppedHost(Options options)
    : options_(std::move(options)), ownsDataFolder_(options_.dataFolder.empty()), random_(options_.seed)
{
    // ownsDataFolder_ is settled before this, as the path is no longer empty afterwards.
    if (ownsDataFolder_)
        options_.dataFolder = makeTemporaryFolder();
    std::error_code ignored; // the game plays on without a folder to write to
    std::filesystem::create_directories(options_.dataFolder, ignored);
}

SteppedHost::~SteppedHost()
{
    std::error_code ignored;
    if (ownsDataFolder_)
        std::filesystem::remove_all(options_.dataFolder, ignored);
}

std::string SteppedHost::languageCode()
{
    // "en_GB.UTF-8" gives "en". Without a separator the search gives npos, and the whole locale is
    // kept.
    return options_.locale.substr(0, options_.locale.find_first_of("_-.@"));
}

bool SteppedHost::callStatic(const engine::HostCall& call)
{
    calls.push_back(call.method);
    return true;
}

void SteppedHost::showMessageBox(const std::string& title, const std::string& message)
{
    engine::logLine("%s: %s", title.c_str(), message.c_str());
}
