// The stage's two modes, the 3D viewer ("SmartphoneMode") and AR, and everything that follows the mode:
// which camera is live, where the shared gaze target hangs, which buttons are offered and which
// observation control (the viewer's orbit or the AR turn of all avatars) takes the touches.
//
// AR mode is on exactly while the AR session is enabled; isArMode() is a flag of its own that the two
// entering operations keep in step with it (SetArModeFlag changes only the flag).
//
// EnterViewerMode, in this order: flag off and session disabled; the viewer camera shown and the AR
// camera hidden; the gaze target under the viewer camera; the background and position-reset buttons shown,
// the plane-reset and height-reset buttons hidden; the shadow floor to the origin; every avatar's height to
// 0; the orbit pivot glides to the current avatar; if the AR turn is on it goes off and the orbit on (if
// it is off, neither changes, so both stay off); the pose panel is redrawn.
// EnterArMode, in this order: flag on and session enabled; the AR camera shown and the viewer camera
// hidden; the gaze target under the AR camera; the background and position-reset buttons hidden, the
// plane-reset (and plane-visibility) and height-reset buttons shown (and in either mode the mode button names
// the other one); if the orbit is on it goes off and the AR turn on (else neither changes); the pose panel is
// redrawn. Avatars and the floor stay where they are. ChangeMode reports the visit of the mode it enters
// (with the mode it leaves) and enters it.
//
// The observation operations act on the control of the current mode (by the flag): the AR turn in AR
// mode, the orbit otherwise.
#pragma once

#include <functional>

#include "app/stage/avatar_placement.h"
#include "app/stage/usage_reporter.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace kelvaro {

class StageModeSwitch : public Component {
public:
    struct Dependencies {
        Ref<ar::ArSession> session;
        Ref<render::Camera> arCamera;
        Ref<render::Camera> viewerCamera;
        Ref<GameObject> planeResetButton;
        OptionalRef<GameObject> planeVisibilityButton;  // AR mode only, as the plane reset
        Ref<GameObject> heightResetButton;
        Ref<GameObject> positionResetButton;
        OptionalRef<GameObject> backgroundButton;  // the interface has none yet
        OptionalRef<ui::Text> modeButtonLabel;     // shows the mode the button goes to: "AR" or "3D"
        Ref<GameObject> shadowFloor;
        Ref<AvatarPlacement> placement;
        Ref<Component> orbit;   // the viewer's orbit camera
        Ref<Component> arTurn;  // the AR turn and scale of all avatars
        // Each may be empty: then that step does nothing.
        std::function<void()> mountGazeOnArCamera;
        std::function<void()> mountGazeOnViewerCamera;
        std::function<bool()> isPosePanelOpen;
        std::function<void()> redrawPosePanel;  // for the current slot
        UsageReporter reportUsage;
    };

    explicit StageModeSwitch(const Dependencies& dependencies);

    bool isArMode() const { return isArMode_; }
    // The camera the stage is drawn from: the AR camera while it is shown, else the viewer camera.
    const render::Camera& liveCamera() const;

    void ChangeMode();
    void EnterViewerMode();
    void EnterArMode();
    void SetArModeFlag(bool on) { isArMode_ = on; }

    // The current mode's control on, unless the pose panel is open.
    void ActivateObservation();
    // Both controls off.
    void DeactivateObservation();
    // The current mode's control on, whatever is open.
    void ActivateObservationAlways();
    // In AR mode the AR turn off; in the viewer mode the orbit on.
    void ActivateOrbitOrDeactivateArTurn();

private:
    Component& CurrentObservation() const;
    void ShowModeButtons(bool arMode) const;

    Dependencies d_;
    bool isArMode_ = false;
};

}  // namespace kelvaro
