#include "desktop/LogFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path stateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base = state ? state : "";
    if (!base.is_absolute()) {
        const char* home = std::getenv("HOME");
        base = fs::path(home ? home : "") / ".local/state";
    }
    return base / "pebblecove";
}

} // namespace

LogFile::LogFile(bool verbose)
{
    const fs::path path = stateFolder() / "pebblecove.log";
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Open for the rest of the process, since any thread may log until the very end.
    std::FILE* file = std::fopen(path.c_str(), "we");
    const std::string failure = file ? "" : std::strerror(errno);
    if (file)
        std::setvbuf(file, nullptr, _IOLBF, 0);

    if (verbose) {
        if (file)
            engine::copyLogTo(file);
    } else {
        const int terminal = ::dup(STDERR_FILENO);
        const int log = file ? ::fileno(file) : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        std::FILE* toTerminal = terminal >= 0 ? ::fdopen(terminal, "w") : nullptr;
        if (toTerminal && log >= 0 && ::dup2(log, STDERR_FILENO) >= 0)
            terminal_ = toTerminal;
        else if (toTerminal)
            std::fclose(toTerminal);
        if (!file && log >= 0)
            ::close(log);
    }
    if (!file) {
        const std::string sentence =
            "The game keeps no log, since it cannot write " + path.string() + ": " + failure;
        tell((sentence + ".").c_str());
    }
}

LogFile::~LogFile()
{
    if (terminal_ != stderr)
        std::fclose(terminal_);
}

void LogFile::tell(const char* sentence) const
{
    engine::logLine("%s", sentence);
    if (terminal_ != stderr) {
        std::fprintf(terminal_, "%s\n", sentence);
        std::fflush(terminal_);
    }
}
