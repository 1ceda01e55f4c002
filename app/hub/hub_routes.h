// The one scene component of the Hub screens: it opens the client library when the scene starts
// (credential from the config folder, sign-in and cache in the data folder, the application's settings
// store for the installation secret and the Hub address), makes the controllers, and turns each interface
// action into a controller call whose renderers it applies to the views. Every frame it hands the
// library's answers, the pictures that arrived and the download's progress to the controllers.
//
// Without a usable credential (or settings store) there is no controller: opening the sign-in panel
// shows the reason on the error line, and every other action shows it there too.
#pragma once

#include <memory>
#include <string>

#include "app/hub/api_controller.h"
#include "app/hub/avatar_loader.h"
#include "app/hub/character_detail_controller.h"
#include "app/hub/character_list_controller.h"
#include "app/hub/download_sheet_controller.h"
#include "app/hub/hub_texts.h"
#include "app/hub/hub_views.h"
#include "app/hub/hub_worker.h"
#include "app/hub/image_cache.h"
#include "app/hub/image_loader.h"
#include "app/hub/loaded_model_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/job_pool.h"
#include "platform/hubclient/hub_client.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

struct HubSetup {
    hub::HubClientOptions client;
    // The application's settings store; none leaves the Hub unusable. Outlives the router.
    SettingsStore* settings = nullptr;
    // Decodes a downloaded avatar's pictures; none leaves the Hub unusable. Outlives the router.
    JobPool* jobs = nullptr;
    // Makes the current slot one that can take a downloaded avatar; false when none can (slot rule in
    // app/slots/arrival_slot.h). Empty: always room.
    std::function<bool()> makeRoom;
    AvatarHandOver handOver;  // empty: downloaded avatars are built and go nowhere
    // Each frame first waits for the Hub's requests and pictures under way (at most ten seconds), so a
    // scripted run's frames mean the same on every machine.
    bool answerWithinFrame = false;
};

class HubRoutes : public Component {
public:
    HubRoutes(HubRootView views, HubSetup setup);
    ~HubRoutes() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowCharacterModels();
    void HideCharacterModels();
    void ChangeTab(CharacterListTab tab);
    void SeeMore();
    void ShowCharacterModel(const hub::CharacterModel& model);
    void HideCharacterModel();
    void CheckAccept(bool accepted);
    void UseCharacterModel();
    void HideDownloadModel();
    void ShowLoadedCharacterModel();
    void ShowCharacterModelProperty();
    void HideCharacterModelProperty();
    void ShowLoginPanel();
    void CloseLoginPanel();
    void Login();
    void Logout();
    void SendAuthorizeCode();  // the text of the panel's code field
    void LocalizeChanged(hub::HubLocale locale);
    void Rendering(const HubRenderer& renderer);

    // None until Start has opened the library, or when it could not.
    ApiController* apiController() { return api_.get(); }
    const CharacterListController* listController() const { return list_.get(); }
    const std::string& startError() const { return startError_; }
    const HubTranslator& texts() const { return texts_; }
    HubImageCache& imageCache() { return imageCache_; }
    bool IsIdle() const;

private:
    HubResponse Respond();
    // False, with the reason on the error line, when the Hub could not start.
    bool Usable();
    void WaitForAnswers();

    HubRootView views_;
    HubSetup setup_;
    HubTranslator texts_;
    HubImageCache imageCache_;
    std::string startError_;
    std::unique_ptr<ApiController> api_;
    std::unique_ptr<PropertySheetController> property_;
    std::unique_ptr<LoadedModelController> loaded_;
    std::unique_ptr<DownloadSheetController> download_;
    std::unique_ptr<CharacterListController> list_;
    std::unique_ptr<HubAvatarLoader> loader_;
    std::unique_ptr<CharacterDetailController> detail_;
    HubImageLoader images_{imageCache_};  // its thread stops before the cache goes
    HubWorker worker_;                    // last: it stops before the controllers and the library it calls go
};

}  // namespace kelvaro
