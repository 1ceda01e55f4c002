#include "platform/hubclient/server_thread.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace kelvaro::hub {

std::thread ListenInBackground(httplib::Server& server) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([&server, ended] {
        server.listen_after_bind();
        *ended = true;
    });
    while (!server.is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return thread;
}

}  // namespace kelvaro::hub
