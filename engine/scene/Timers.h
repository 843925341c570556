#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr std::uint32_t kForever = 4294967295U;

// The timers of one node.
class Timers {
public:
    // Fires after `delay`, then `repeats` more times, `interval` apart. When a timer with this key is
    // already waiting, only its interval changes; an empty key matches no other.
    void add(const std::string& key, std::function<void(float)> callback, float interval,
             std::uint32_t repeats, float delay);
    void remove(const std::string& key);
    void clear();
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    bool empty() const { return timers_.empty(); }

    // Takes note of the timers that the next advance() is for, so that one added in between waits a frame.
    void beginFrame();
    void advance(double seconds, const std::function<bool()>& mayRun);

private:
    struct Timer;
    Timer* find(const std::string& key) const;

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> due_;
};

} // namespace engine
