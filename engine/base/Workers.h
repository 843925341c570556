#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads, started once, that run jobs in the order they are given. Starting a thread costs more than
// many of the jobs it would run.
class Workers {
public:
    // One thread for each core, up to `most`.
    explicit Workers(unsigned most);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Runs what is still queued, then ends the threads.
    ~Workers();

    // A job must not throw.
    void run(std::function<void()> job);
    std::size_t count() const { return threads_.size(); }

private:
    void work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::vector<std::thread> threads_; // last, so that they start after what they use
};

// Threads for short jobs of the running engine, such as parsing a file. They end with the engine, after
// finishing what they were given.
Workers& workers();

} // namespace engine
