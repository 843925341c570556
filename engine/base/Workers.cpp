#include "engine/base/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

// Far enough below the engine's thread that it gets the core whenever it wants it.
constexpr int kLowerPriority = 10;

} // namespace

Workers::Workers(unsigned most)
{
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, std::max(most, 1U));
    threads_.reserve(count);
    for (unsigned started = 0; started < count; ++started)
        threads_.emplace_back([this] { work(); });
}

Workers::~Workers()
{
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void Workers::run(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    queued_.notify_one();
}

void Workers::work()
{
    // They work for the engine's thread, which is the one that must not wait for a core.
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + kLowerPriority);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace engine
