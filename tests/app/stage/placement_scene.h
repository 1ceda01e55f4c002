// A small headless stage for the placement tests: the slot manager, the placement table with its
// rotation and pinch components, the scene's input and interface events, an orbit pivot, a shadow
// floor, a scripted AR session and plane raycaster, and one interface panel in the lower-left corner
// of a 1080 × 1920 canvas. Avatars are plain objects filed straight into the table.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/slots/model_slots.h"
#include "app/stage/ar_plane_raycaster.h"
#include "app/stage/model_place.h"
#include "app/stage/vroid_pinch_in_out.h"
#include "app/stage/vroid_rotate.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace kelvaro::testing {

// Stands in for the AR framework's session: only its enabled state is read.
class ScriptedArSession : public Component {};

// Answers every ray with the same scripted hits and records where the rays came from.
class ScriptedPlaneRaycaster : public ArPlaneRaycaster {
public:
    std::vector<ArRaycastHit> planeHits;
    std::vector<glm::vec2> rays;

    bool Raycast(glm::vec2 screenPoint, std::vector<ArRaycastHit>& hits) override {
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

    PlacementScene();

    // A plain object standing in for an avatar, filed in the table's entry for `slot`.
    GameObject& FileAvatar(int slot, const glm::vec3& position = glm::vec3(0.0f));
    // Queues the events, then runs one frame of `seconds`.
    void Frame(std::vector<InputEvent> events = {}, float seconds = kFrameSeconds);
    void RunFrames(int count, float seconds = kFrameSeconds);

    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};

    ModelSlots& slots;
    ModelPlace& place;
    VRoidRotate& rotate;
    VRoidPinchInOut& pinch;
    ScriptedPlaneRaycaster& raycaster;
    ScriptedArSession& arSession;
    GameObject& pivot;
    GameObject& shadowPlane;
    ui::Text& speedLabel;
};

}  // namespace kelvaro::testing
