#include "platform/hubclient/loopback_receiver.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/hubclient/server_thread.h"

namespace kelvaro::hub {
namespace {

constexpr const char* kDonePage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Kelvaro</title></head><body>"
    "<h1>Kelvaro</h1><p>The sign-in has reached Kelvaro. You may close this page and go back to the "
    "application.</p><p>Kelvaro "
    "にサインインしました。このページを閉じて、アプリに戻ってください。</p></body></html>";

}  // namespace

struct LoopbackReceiver::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<RedirectAnswer> answer;
};

LoopbackReceiver::LoopbackReceiver(std::unique_ptr<State> state) : state_(std::move(state)) {}

LoopbackReceiver::~LoopbackReceiver() {
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

HubResult<std::unique_ptr<LoopbackReceiver>> LoopbackReceiver::Start() {
    auto state = std::make_unique<State>();
    State* shared = state.get();
    state->server.Get(".*", [shared](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("code") && !request.has_param("error")) {
            response.status = 404;
            return;
        }
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->answer) {
                shared->answer =
                    RedirectAnswer{request.get_param_value("code"), request.get_param_value("state"),
                                   request.get_param_value("error")};
            }
        }
        shared->arrived.notify_all();
        response.set_content(kDonePage, "text/html; charset=utf-8");
    });
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0)
        return MakeHubError(HubErrorKind::SignInRefused,
                            "cannot listen on 127.0.0.1 for the sign-in's answer");
    state->thread = ListenInBackground(state->server);
    return std::unique_ptr<LoopbackReceiver>(new LoopbackReceiver(std::move(state)));
}

int LoopbackReceiver::Port() const {
    return state_->port;
}

std::string LoopbackReceiver::RedirectUri() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

std::optional<RedirectAnswer> LoopbackReceiver::Wait(std::chrono::seconds timeout,
                                                     const std::function<bool()>& cancelled) {
    constexpr auto kCancelCheck = std::chrono::milliseconds(200);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::optional<RedirectAnswer> answer;
    {
        std::unique_lock lock(state_->mutex);
        while (!state_->answer && std::chrono::steady_clock::now() < deadline &&
               !(cancelled && cancelled())) {
            state_->arrived.wait_until(lock,
                                       std::min(deadline, std::chrono::steady_clock::now() + kCancelCheck));
        }
        answer = state_->answer;
    }
    // Let the page reach the browser before the listener goes.
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
    return answer;
}

}  // namespace kelvaro::hub
