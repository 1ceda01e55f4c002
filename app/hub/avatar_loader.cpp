#include "app/hub/avatar_loader.h"

#include <atomic>

#include "platform/engine/log.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"

namespace kelvaro {

struct HubAvatarLoader::Prepared {
    vrm::ParsedModelPtr model;
    std::optional<vrm::Vrm0Data> vrm;  // none: built as plain glTF (VRM 1.0 and other files)
};

namespace {

hub::HubResult<std::shared_ptr<HubAvatarLoader::Prepared>> DownloadAndParse(
    hub::HubClient& client, const std::string& modelId, const std::shared_ptr<std::atomic<float>>& reported) {
    KELVARO_TRY(hub::DownloadedModel file,
                client.downloader().Download(modelId, [reported](float p) { reported->store(p); }));
    auto parsed = vrm::ParseModelBytes(std::move(file.bytes), vrm::ModelFileKind::Vrm);
    if (!parsed) {
        return hub::MakeHubError(hub::HubErrorKind::Download,
                                 "the downloaded model cannot be read: " + parsed.error().message);
    }
    auto prepared = std::make_shared<HubAvatarLoader::Prepared>();
    prepared->model = parsed.value();
    if (auto vrm = vrm::ReadVrm0(*prepared->model)) prepared->vrm = std::move(vrm).value();
    return prepared;
}

}  // namespace

HubAvatarLoader::HubAvatarLoader(ApiController& api, Scene& scene, JobPool& jobs)
    : api_(api), scene_(scene), jobs_(jobs) {}

HubAvatarLoader::~HubAvatarLoader() = default;

void HubAvatarLoader::Load(const hub::CharacterModel& model, AvatarLoadCallbacks callbacks) {
    if (loading_) {
        if (callbacks.failed) callbacks.failed("another model is still loading");
        return;
    }
    loading_ = true;
    callbacks_ = std::move(callbacks);
    reported_ = std::make_shared<std::atomic<float>>(0.0f);
    shown_ = 0.0f;
    api_.Request<std::shared_ptr<Prepared>>(
        [id = model.id, reported = reported_](hub::HubClient& client) {
            return DownloadAndParse(client, id, reported);
        },
        [this](std::shared_ptr<Prepared> prepared) {
            ready_ = std::move(prepared);
            if (callbacks_.progress) callbacks_.progress(1.0f);
        },
        [this](const hub::HubError& error) {
            loading_ = false;
            if (callbacks_.failed) callbacks_.failed(error.message);
        });
}

void HubAvatarLoader::Poll() {
    if (ready_) {
        Build();
        return;
    }
    if (!loading_ || !reported_) return;
    const float reported = reported_->load();
    if (reported != shown_ && reported < 1.0f) {
        shown_ = reported;
        if (callbacks_.progress) callbacks_.progress(reported);
    }
}

void HubAvatarLoader::Build() {
    const std::shared_ptr<Prepared> prepared = std::move(ready_);
    ready_.reset();
    loading_ = false;
    const AvatarLoadCallbacks callbacks = std::move(callbacks_);
    callbacks_ = {};
    if (callbacks.room && !callbacks.room()) {
        if (callbacks.noRoom) callbacks.noRoom();
        return;
    }
    auto built = vrm::AvatarImporter(scene_, jobs_, prepared->model, prepared->vrm).LoadNow();
    if (!built && prepared->vrm && built.error().code == vrm::LoadErrorCode::NotVrm0)
        built = vrm::AvatarImporter(scene_, jobs_, prepared->model, std::nullopt).LoadNow();
    if (!built || built.value().root() == nullptr) {
        const std::string message =
            built ? std::string("the downloaded model has no avatar") : built.error().message;
        LogWarning("VRoid Hub: " + message);
        if (callbacks.failed) callbacks.failed(message);
        return;
    }
    if (callbacks.loaded) callbacks.loaded(std::move(built).value());
}

}  // namespace kelvaro
