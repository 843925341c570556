#pragma once

#include <cstdio>

namespace engine {

// Writes one line to standard error, and to the copy if there is one. May be called from any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

// From now on every line goes to this file as well. The file stays open for the rest of the process.
void copyLogTo(std::FILE* file);

} // namespace engine
