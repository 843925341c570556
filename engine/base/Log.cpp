/*
 * Formats each line once, then writes it to standard error and to the copy, if set.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>

namespace engine {
namespace {

// Atomic because it may be set while other threads log.
std::atomic<std::FILE*> copy{nullptr};

} // namespace

void logLine(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a line after 1023 characters.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "%s\n", line);
    if (std::FILE* file = copy.load()) {
        std::fprintf(file, "%s\n", line);
        // Leaves nothing in the buffer to be lost in a crash.
        std::fflush(file);
    }
}

void copyLogTo(std::FILE* file)
{
    copy.store(file);
}

} // namespace engine
