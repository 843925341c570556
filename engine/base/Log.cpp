#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void logLine(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "%s\n", line);
}

} // namespace engine
