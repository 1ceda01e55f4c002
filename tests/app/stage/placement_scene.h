// A small headless stage for the placement tests: the slot manager, the avatar placement with its
// rotation and pinch-scale components, the scene's input and interface events, a camera target, a
// shadow floor, a scripted AR session and plane raycaster, the three rotation sliders and their (closed)
// panel, and one interface panel in the lower-left corner of a 1080 × 1920 canvas. Avatars are plain
// objects recorded straight into the placement table.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/slots/model_slots.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/avatar_rotation.h"
#include "app/stage/pinch_scale.h"
#include "platform/ar/ar_plane_raycaster.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvaro::testing {

// Stands in for the AR framework's session: only its enabled state is read.
class ScriptedArSession : public Component {};

// Answers every ray with the same scripted hits and records where the rays came from.
class ScriptedPlaneRaycaster : public ar::ArPlaneRaycaster {
public:
    std::vector<ar::ArRaycastHit> planeHits;
    std::vector<glm::vec2> rays;

    bool Raycast(glm::vec2 screenPoint, std::vector<ar::ArRaycastHit>& hits) override {
        rays.push_back(screenPoint);
        hits = planeHits;
        return !hits.empty();
    }
};

struct PlacementScene {
    // A point on the interface panel and one on the open stage, in screen pixels.
    static constexpr glm::vec2 kOnPanel{100.0f, 100.0f};
    static constexpr glm::vec2 kOnStage{600.0f, 1000.0f};
    static constexpr float kFrameSeconds = 0.02f;

    struct Options {
        bool withArSession = true;
    };

    PlacementScene() : PlacementScene(Options{}) {}
    explicit PlacementScene(const Options& options);

    // A plain object standing in for an avatar, recorded as the slot's avatar.
    GameObject& FileAvatar(int slot, const glm::vec3& position = glm::vec3(0.0f));
    // Queues the events, then runs one frame of `seconds`.
    void Frame(std::vector<InputEvent> events = {}, float seconds = kFrameSeconds);
    void RunFrames(int count, float seconds = kFrameSeconds);

    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};

    ModelSlots& slots;
    ScriptedPlaneRaycaster& raycaster;
    ScriptedArSession& arSession;
    GameObject& pivot;
    GameObject& shadowPlane;
    ui::Text& speedLabel;
    ui::Slider& turnSlider;
    ui::Slider& tiltSlider;
    ui::Slider& rollSlider;
    GameObject& sliderPanel;  // the panel the sliders sit on, closed at start
    AvatarPlacement& place;
    AvatarRotation& rotate;
    PinchScale& pinch;
};

}  // namespace kelvaro::testing
