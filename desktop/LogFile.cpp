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
    // Left open for the rest of the process, since any thread may log until the very end.
    std::FILE* file = std::fopen(path.c_str(), "we");
    const std::string failure = file ? "" : std::strerror(errno);
    if (file) {
        std::setvbuf(file, nullptr, _IOLBF, 0);
        if (verbose)
            engine::copyLogTo(file);
        else
            divertStandardError(::fileno(file));
    } else if (!verbose) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        divertStandardError(nowhere);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    if (!file) {
        const std::string sentence =
            "The game keeps no log, since it cannot write " + path.string() + ": " + failure;
        tell((sentence + ".").c_str());
    }
}

// From now on standard error, which the game and the C libraries under it write to, goes to `log`; the
// terminal keeps only what is told.
void LogFile::divertStandardError(int log)
{
    const int terminal = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    std::FILE* toTerminal = terminal >= 0 ? ::fdopen(terminal, "w") : nullptr;
    if (toTerminal && log >= 0 && ::dup2(log, STDERR_FILENO) >= 0) {
        terminal_ = toTerminal;
        return;
    }
    if (toTerminal)
        std::fclose(toTerminal);
    else if (terminal >= 0)
        ::close(terminal);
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
