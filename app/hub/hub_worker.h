// The thread the Hub screens' library calls run on, so that sign-in, requests and downloads never hold
// up a frame: calls run one after another, in the order given, and each one's answer is handed back
// on the main thread when DeliverFinished runs there (the router does so every frame).
//
// Going away waits for the call that is running; calls not yet started are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvaro {

class HubWorker {
public:
    HubWorker();
    ~HubWorker();
    HubWorker(const HubWorker&) = delete;
    HubWorker& operator=(const HubWorker&) = delete;

    // `work` runs on the worker; `done` gets its result on the main thread.
    template <class T>
    void Run(std::function<T()> work, std::function<void(T)> done) {
        Post([work = std::move(work), done = std::move(done)]() -> std::function<void()> {
            auto result = std::make_shared<T>(work());
            return [done, result] { done(std::move(*result)); };
        });
    }

    // Runs the answers that have arrived; main thread only.
    void DeliverFinished();
    bool IsIdle() const;

private:
    using Job = std::function<std::function<void()>()>;
    void Post(Job job);
    void Loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::function<void()>> finished_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kelvaro
