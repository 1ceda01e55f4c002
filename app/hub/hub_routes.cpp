#include "app/hub/hub_routes.h"

#include <chrono>
#include <thread>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

constexpr auto kAnswerWait = std::chrono::seconds(10);

}  // namespace

HubRoutes::HubRoutes(HubRootView views, HubSetup setup)
    : views_(std::move(views)), setup_(std::move(setup)) {}

HubRoutes::~HubRoutes() = default;

void HubRoutes::Start() {
    const hub::HubClientOptions& options = setup_.client;
    if (options.configFolder.empty() || options.dataFolder.empty()) {
        startError_ = std::string(hub::kMissingCredentialMessage);
    } else if (setup_.settings == nullptr || !setup_.settings->IsOpen() || setup_.jobs == nullptr) {
        startError_ = "the Hub needs the application's settings, which are not available";
    } else if (auto client = hub::HubClient::Open(options, *setup_.settings); !client) {
        startError_ = client.error().message;
    } else {
        api_ = std::make_unique<ApiController>(std::move(client).value(), worker_);
        property_ = std::make_unique<PropertySheetController>(*api_);
        loaded_ = std::make_unique<LoadedModelController>(*property_, setup_.handOver);
        download_ = std::make_unique<DownloadSheetController>();
        list_ = std::make_unique<CharacterListController>(*api_, loaded_->model());
        loader_ = std::make_unique<HubAvatarLoader>(*api_, scene(), *setup_.jobs);
        detail_ = std::make_unique<CharacterDetailController>(CharacterDetailController::Dependencies{
            *api_, *list_, *download_, *loaded_, *loader_, texts_, setup_.makeRoom});
        return;
    }
    LogError("VRoid Hub: " + startError_);
}

bool HubRoutes::IsIdle() const {
    return worker_.IsIdle() && images_.IsIdle() && !(loader_ && loader_->IsLoading());
}

void HubRoutes::WaitForAnswers() {
    const auto until = std::chrono::steady_clock::now() + kAnswerWait;
    while ((!worker_.IsIdle() || !images_.IsIdle()) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Answers that have arrived may start the next request (the list after a sign-in).
        worker_.DeliverFinished();
        images_.DeliverFinished();
    }
}

void HubRoutes::Update() {
    if (loader_) loader_->Poll();
    if (setup_.answerWithinFrame) WaitForAnswers();
    worker_.DeliverFinished();
    images_.DeliverFinished();
}

void HubRoutes::OnDestroy() {
    if (api_) api_->Close();
}

HubResponse HubRoutes::Respond() {
    return [this](const HubRenderer& renderer) { Rendering(renderer); };
}

void HubRoutes::Rendering(const HubRenderer& renderer) {
    const HubRenderContext context{texts_, images_,
                                   [this](const hub::CharacterModel& model) { ShowCharacterModel(model); }};
    renderer.Rendering(views_, context);
}

bool HubRoutes::Usable() {
    if (api_) return true;
    Rendering(ApiErrorRenderer(startError_));
    return false;
}

void HubRoutes::ShowCharacterModels() {
    if (Usable()) list_->ShowCharacterModels(Respond());
}

void HubRoutes::HideCharacterModels() {
    if (Usable()) list_->HideCharacterModels(Respond());
}

void HubRoutes::ChangeTab(CharacterListTab tab) {
    if (Usable()) list_->ChangeTab(tab, Respond());
}

void HubRoutes::SeeMore() {
    if (Usable()) list_->ShowNextCharacterModels(Respond());
}

void HubRoutes::ShowCharacterModel(const hub::CharacterModel& model) {
    if (Usable()) detail_->ShowCharacterModel(model, Respond());
}

void HubRoutes::HideCharacterModel() {
    if (!Usable()) return;
    detail_->HideCharacterModel(Respond());
    if (loaded_->model().active) loaded_->HideLoadedCharacterModel(Respond());
}

void HubRoutes::CheckAccept(bool accepted) {
    if (Usable()) detail_->CheckAccept(accepted, Respond());
}

void HubRoutes::UseCharacterModel() {
    if (Usable()) detail_->UseCharacterModel(Respond());
}

void HubRoutes::HideDownloadModel() {
    if (Usable()) download_->Close(Respond());
}

void HubRoutes::ShowLoadedCharacterModel() {
    if (Usable()) loaded_->ShowLoadedCharacterModel(Respond());
}

void HubRoutes::ShowCharacterModelProperty() {
    if (Usable()) property_->ShowCharacterModelProperty(Respond());
}

void HubRoutes::HideCharacterModelProperty() {
    if (Usable()) property_->HideCharacterModelProperty(Respond());
}

void HubRoutes::ShowLoginPanel() {
    if (api_) {
        api_->OpenLogin(Respond());
        return;
    }
    // No controller: the panel shows why, with none of its controls.
    SignInModel unusable;
    unusable.active = true;
    unusable.state = AuthorizationState::RequestFailed;
    Rendering(LoginRenderer(unusable));
    if (views_.login.loginConnectButton) views_.login.loginConnectButton->gameObject().SetActive(false);
    if (views_.login.loginFailureMessage) views_.login.loginFailureMessage->gameObject().SetActive(false);
    Rendering(ApiErrorRenderer(startError_));
}

void HubRoutes::CloseLoginPanel() {
    if (api_) {
        api_->CloseLogin(Respond());
    } else {
        Rendering(LoginRenderer(SignInModel{}));  // hides the panel and the error line
    }
}

void HubRoutes::Login() {
    if (Usable()) api_->Login(Respond());
}

void HubRoutes::Logout() {
    if (!Usable()) return;
    api_->Logout(Respond());
    list_->HideCharacterModels(Respond());
}

void HubRoutes::SendAuthorizeCode() {
    if (Usable() && views_.login.codeInput) api_->SendAuthorizationCode(views_.login.codeInput->text());
}

void HubRoutes::LocalizeChanged(hub::HubLocale locale) {
    texts_.ChangeTo(locale);
}

}  // namespace kelvaro
