/*
 * Ties the game to a Linux desktop: it finds the assets beside the program, picks a data folder
 * for the user, reads the language from the locale and answers the game's host calls. Missing
 * assets stop the start with an exception, while a data folder that cannot be made does not.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// An unset variable reads the same as an empty one.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path findAssets()
{
    std::error_code error;
    // Starting from the program's own path makes the result independent of the folder the game is
    // launched from.
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    if (!fs::is_directory(folder, error) || fs::is_empty(folder, error))
        throw std::runtime_error("The game's pictures and sounds are missing from " + folder.string() +
                                 "; run ./play to make them.");
    return folder;
}

fs::path makeDataFolder()
{
    fs::path base = environment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME all lead to the default under HOME.
    if (!base.is_absolute())
        base = fs::path(environment("HOME")) / ".local/share";
    std::error_code ignored; // the game plays on without a folder to write to
    fs::create_directories(base / "pebblecove", ignored);
    return base / "pebblecove";
}

} // namespace

DesktopHost::DesktopHost()
{
    const fs::path assets = findAssets(); // first, so that a game that cannot start makes no folder
    setFolders(assets, makeDataFolder());
}

std::string DesktopHost::languageCode()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        // "pt_BR.UTF-8" gives "pt", and a name with none of these marks is kept whole. An empty
        // result passes the turn to the next variable.
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        if (!language.empty())
            return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

bool DesktopHost::callStatic(const engine::HostCall& call)
{
    if (call.method == "SaveImageAndroidJNI" && call.argument) {
        std::printf("Your picture is in %s\n", (writableFolder() / *call.argument).c_str());
        std::fflush(stdout);
    }
    return true;
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}
