#include "app/hub/character_list_controller.h"

namespace kelvaro {
namespace {

hub::ListKind KindOf(CharacterListTab tab) {
    switch (tab) {
        case CharacterListTab::Yours:
            return hub::ListKind::Own;
        case CharacterListTab::Like:
            return hub::ListKind::Hearts;
        case CharacterListTab::Pickup:
            break;
    }
    return hub::ListKind::StaffPicks;
}

}  // namespace

CharacterListController::CharacterListController(ApiController& api, const LoadedCharacterModel& loaded)
    : api_(api), loaded_(loaded) {}

CharacterListRenderer CharacterListController::Renderer() const {
    return CharacterListRenderer(model_, loaded_.characterModel.has_value());
}

void CharacterListController::ShowError(const HubResponse& onResponse, const hub::HubError& error) {
    model_.apiError = error.message;
    onResponse(ApiErrorRenderer(error.message));
}

void CharacterListController::ShowCharacterModels(const HubResponse& onResponse) {
    api_.CheckLogin(onResponse, [this, onResponse](const hub::HubUser& account) {
        model_.currentUser = account;
        TabRequest(model_.activeTab, onResponse);
    });
}

void CharacterListController::ChangeTab(CharacterListTab tab, const HubResponse& onResponse) {
    api_.CheckLogin(onResponse, [this, tab, onResponse](const hub::HubUser&) {
        model_.activeTab = tab;
        TabRequest(tab, onResponse);
    });
}

void CharacterListController::TabRequest(CharacterListTab tab, const HubResponse& onResponse) {
    const std::uint64_t request = ++latestRequest_;
    api_.Request<hub::ModelPage>(
        [kind = KindOf(tab)](hub::HubClient& client) {
            return client.api().List(kind, kCharacterListPageSize);
        },
        [this, request, onResponse](hub::ModelPage page) {
            if (request != latestRequest_) return;
            model_.nextHref = std::move(page.nextHref);
            model_.active = true;
            model_.characterModels = std::move(page.models);
            onResponse(Renderer());
        },
        [this, request, onResponse](const hub::HubError& error) {
            if (request == latestRequest_) ShowError(onResponse, error);
        });
}

void CharacterListController::ShowNextCharacterModels(const HubResponse& onResponse) {
    api_.CheckLogin(onResponse, [this, onResponse](const hub::HubUser&) {
        if (model_.nextHref.empty()) return;
        const std::uint64_t request = ++latestRequest_;
        hub::ModelPage current;
        current.nextHref = model_.nextHref;
        api_.Request<hub::ModelPage>(
            [kind = KindOf(model_.activeTab), current](hub::HubClient& client) {
                return client.api().NextPage(kind, current);
            },
            [this, request, onResponse](hub::ModelPage page) {
                if (request != latestRequest_) return;
                model_.MergeCharacterModels(page.models);
                model_.nextHref = std::move(page.nextHref);
                onResponse(Renderer());
            },
            [this, request, onResponse](const hub::HubError& error) {
                if (request == latestRequest_) ShowError(onResponse, error);
            });
    });
}

void CharacterListController::HideCharacterModels(const HubResponse& onResponse) {
    ++latestRequest_;  // a page still on its way does not show the list again
    model_.active = false;
    onResponse(Renderer());
}

}  // namespace kelvaro
