#include "app/stage/stage_mode_switch.h"

namespace kelvaro {

StageModeSwitch::StageModeSwitch(const Dependencies& dependencies) : d_(dependencies) {
    RequireRef(d_.session, "the mode switch needs the AR session");
    RequireRef(d_.arCamera, "the mode switch needs the AR camera");
    RequireRef(d_.viewerCamera, "the mode switch needs the viewer camera");
    RequireRef(d_.planeResetButton, "the mode switch needs the plane reset button");
    RequireRef(d_.heightResetButton, "the mode switch needs the height reset button");
    RequireRef(d_.positionResetButton, "the mode switch needs the position reset button");
    RequireRef(d_.shadowFloor, "the mode switch needs the shadow floor");
    RequireRef(d_.placement, "the mode switch needs the placement");
    RequireRef(d_.orbit, "the mode switch needs the orbit camera");
    RequireRef(d_.arTurn, "the mode switch needs the AR turn");
}

const render::Camera& StageModeSwitch::liveCamera() const {
    return d_.arCamera->gameObject().activeInHierarchy() ? *d_.arCamera : *d_.viewerCamera;
}

void StageModeSwitch::ChangeMode() {
    if (d_.session->enabled()) {
        ReportScreenVisit(d_.reportUsage, kViewerModeScreen, kArModeScreen);
        EnterViewerMode();
    } else {
        ReportScreenVisit(d_.reportUsage, kArModeScreen, kViewerModeScreen);
        EnterArMode();
    }
}

void StageModeSwitch::EnterViewerMode() {
    isArMode_ = false;
    d_.session->SetEnabled(false);
    d_.viewerCamera->gameObject().SetActive(true);
    d_.arCamera->gameObject().SetActive(false);
    if (d_.mountGazeOnViewerCamera) d_.mountGazeOnViewerCamera();
    ShowModeButtons(false);
    d_.shadowFloor->transform().SetPosition(glm::vec3(0.0f));
    d_.placement->ResetAllHeights();
    d_.placement->GlideCameraToAvatar();
    if (d_.arTurn->enabled()) {
        d_.arTurn->SetEnabled(false);
        d_.orbit->SetEnabled(true);
    }
    if (d_.redrawPosePanel) d_.redrawPosePanel();
}

void StageModeSwitch::EnterArMode() {
    isArMode_ = true;
    d_.session->SetEnabled(true);
    d_.arCamera->gameObject().SetActive(true);
    d_.viewerCamera->gameObject().SetActive(false);
    if (d_.mountGazeOnArCamera) d_.mountGazeOnArCamera();
    ShowModeButtons(true);
    if (d_.orbit->enabled()) {
        d_.orbit->SetEnabled(false);
        d_.arTurn->SetEnabled(true);
    }
    if (d_.redrawPosePanel) d_.redrawPosePanel();
}

void StageModeSwitch::ShowModeButtons(bool arMode) const {
    if (GameObject* background = d_.backgroundButton.Get()) background->SetActive(!arMode);
    if (ui::Text* label = d_.modeButtonLabel.Get()) label->text = arMode ? "3D" : "AR";
    d_.positionResetButton->SetActive(!arMode);
    d_.planeResetButton->SetActive(arMode);
    if (GameObject* planeVisibility = d_.planeVisibilityButton.Get()) planeVisibility->SetActive(arMode);
    d_.heightResetButton->SetActive(arMode);
}

Component& StageModeSwitch::CurrentObservation() const {
    return isArMode_ ? *d_.arTurn : *d_.orbit;
}

void StageModeSwitch::ActivateObservation() {
    if (d_.isPosePanelOpen && d_.isPosePanelOpen()) return;
    CurrentObservation().SetEnabled(true);
}

void StageModeSwitch::DeactivateObservation() {
    d_.orbit->SetEnabled(false);
    d_.arTurn->SetEnabled(false);
}

void StageModeSwitch::ActivateObservationAlways() {
    CurrentObservation().SetEnabled(true);
}

void StageModeSwitch::ActivateOrbitOrDeactivateArTurn() {
    if (isArMode_) {
        d_.arTurn->SetEnabled(false);
    } else {
        d_.orbit->SetEnabled(true);
    }
}

}  // namespace kelvaro
