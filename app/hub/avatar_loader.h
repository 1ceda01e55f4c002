// Loads a character model as an avatar: the download (the client library's model loader, with its
// sealed cache) and the parsing run on the Hub worker; progress reports reach the main thread when Poll
// runs there (the router does so every frame); the avatar is built on the main thread, in the frame after
// the download has ended, so that the "loading" state is drawn first. Before building, `room` is asked
// whether there is a slot for the avatar: without one nothing is built (the model stays in the cache).
//
// One load at a time; a second Load while one runs is refused as a failure.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/hub/api_controller.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro {

struct AvatarLoadCallbacks {
    std::function<void(float)> progress;
    std::function<bool()> room;  // empty: always room
    std::function<void()> noRoom;
    std::function<void(vrm::LoadedAvatar)> loaded;
    std::function<void(const std::string& message)> failed;
};

class HubAvatarLoader {
public:
    HubAvatarLoader(ApiController& api, Scene& scene, JobPool& jobs);
    ~HubAvatarLoader();

    void Load(const hub::CharacterModel& model, AvatarLoadCallbacks callbacks);
    void Poll();
    bool IsLoading() const { return loading_; }

    struct Prepared;

private:
    void Build();

    ApiController& api_;
    Scene& scene_;
    JobPool& jobs_;
    bool loading_ = false;
    AvatarLoadCallbacks callbacks_;
    std::shared_ptr<std::atomic<float>> reported_;
    float shown_ = 0.0f;
    std::shared_ptr<Prepared> ready_;  // downloaded and parsed, built at the next Poll
};

}  // namespace kelvaro
