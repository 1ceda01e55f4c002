#include "app/stage/start_mode_decision.h"

namespace kelvaro {
namespace {

bool IsChecking(ar::ArSessionState state) {
    return state == ar::ArSessionState::None || state == ar::ArSessionState::CheckingAvailability;
}

}  // namespace

StartModeDecision::StartModeDecision(const Dependencies& dependencies) : d_(dependencies) {
    RequireRef(d_.session, "the start decision needs the AR session");
    RequireRef(d_.modes, "the start decision needs the mode switch");
    RequireRef(d_.placement, "the start decision needs the placement");
    RequireRef(d_.shadowFloor, "the start decision needs the shadow floor");
    RequireRef(d_.arUnavailableNote, "the start decision needs the AR-unavailable note");
    RequireRef(d_.startInformation, "the start decision needs the start information");
    RequireRef(d_.modeButton, "the start decision needs the mode button");
}

void StartModeDecision::Start() {
    StartRoutine(Decide());
}

Routine StartModeDecision::Decide() {
    ReportStart(d_.reportUsage);
    while (IsChecking(d_.session->state()) && IsChecking(d_.session->CheckAvailability())) {
        co_await WaitFrames(1);
    }
    if (d_.session->state() != ar::ArSessionState::Ready) {
        StartWithoutAr();
    } else if (d_.startInViewerMode && d_.startInViewerMode()) {
        StartInViewerMode();
    } else {
        StartInArMode();
    }
    decided_ = true;
}

void StartModeDecision::StartInViewerMode() {
    ReportScreenVisit(d_.reportUsage, kViewerModeScreen);
    d_.startInformation->SetActive(false);
    d_.modes->EnterViewerMode();
}

void StartModeDecision::StartInArMode() {
    ReportScreenVisit(d_.reportUsage, kArModeScreen);
    d_.session->SetEnabled(true);
    if (GameObject* avatar = d_.placement->AvatarIn(Slot::At(0)))
        avatar->transform().SetPosition(kArAvatarStart);
    d_.shadowFloor->transform().SetPosition(kArFloorStart);
    d_.modes->EnterArMode();
}

void StartModeDecision::StartWithoutAr() {
    ReportScreenVisit(d_.reportUsage, kViewerModeScreen);
    d_.arUnavailableNote->SetActive(true);
    d_.startInformation->SetActive(false);
    d_.modeButton->SetActive(false);
    d_.modes->EnterViewerMode();
}

}  // namespace kelvaro
