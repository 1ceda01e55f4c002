// Decides once, when the application starts, which mode the stage starts in.
//
// When it starts: reports the application's start; then, while the AR session's state is None or
// CheckingAvailability, runs the availability check one frame at a time until it has an answer (the
// scene's initial state shows meanwhile). Then:
//   - Ready and the start option "start in the 3D viewer" on: reports a visit of the viewer mode, hides
//     the start information and enters the viewer mode; the mode button stays;
//   - Ready otherwise: reports a visit of AR mode, enables the session, puts the avatar of slot 0 (when
//     there is one) at kArAvatarStart and the shadow floor at kArFloorStart, and enters AR mode;
//   - any other answer (unsupported, needs install, installing): reports a visit of the viewer mode,
//     shows the note that AR is unavailable, hides the start information and the mode button, and enters
//     the viewer mode. Nothing is installed and no error is shown.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "app/stage/avatar_placement.h"
#include "app/stage/stage_mode_switch.h"
#include "app/stage/usage_reporter.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace kelvaro {

class StartModeDecision : public Component {
public:
    // Metres from where the device starts: the avatar 2 m ahead and 0.85 m down, the floor 0.85 m down.
    // The device starts looking along −Z, towards the front of avatars filed facing +Z, so "ahead" is −Z.
    static constexpr glm::vec3 kArAvatarStart{0.0f, -0.85f, -2.0f};
    static constexpr glm::vec3 kArFloorStart{0.0f, -0.85f, 0.0f};

    struct Dependencies {
        Ref<ar::ArSession> session;
        Ref<StageModeSwitch> modes;
        Ref<const AvatarPlacement> placement;  // slot 0's avatar is the one placed
        Ref<GameObject> shadowFloor;
        Ref<GameObject> arUnavailableNote;
        Ref<GameObject> startInformation;
        Ref<GameObject> modeButton;
        std::function<bool()> startInViewerMode;  // the user's start option; empty: off
        UsageReporter reportUsage;
    };

    explicit StartModeDecision(const Dependencies& dependencies);

    // True once the mode has been decided.
    bool decided() const { return decided_; }

protected:
    void Start() override;

private:
    Routine Decide();
    void StartInViewerMode();
    void StartInArMode();
    void StartWithoutAr();

    Dependencies d_;
    bool decided_ = false;
};

}  // namespace kelvaro
