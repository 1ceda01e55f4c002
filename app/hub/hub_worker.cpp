#include "app/hub/hub_worker.h"

namespace kelvaro {

HubWorker::HubWorker() : thread_([this] { Loop(); }) {}

HubWorker::~HubWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void HubWorker::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void HubWorker::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
        }
        std::function<void()> answer = job();
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(answer));
        --running_;
    }
}

void HubWorker::DeliverFinished() {
    std::vector<std::function<void()>> answers;
    {
        std::lock_guard lock(mutex_);
        answers.swap(finished_);
    }
    for (auto& answer : answers) answer();
}

bool HubWorker::IsIdle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0 && finished_.empty();
}

}  // namespace kelvaro
