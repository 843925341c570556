#pragma once

namespace engine {

// Writes one line to standard error. May be called from any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

} // namespace engine
