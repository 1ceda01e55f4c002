// Placement of the current slot's avatar on the stage, and the table of the avatars on stage.
//
// ModelObject: entry i is the avatar filed in slot i. The shell records each avatar in the hand-off; an
// entry reads empty once its avatar has been deleted, so a slot counts as empty when nothing was filed
// there or its avatar is gone. The observation camera, the mode switch, the licence panel and the
// outline adjustment read it too.
//
// Every frame, in the ordinary pass:
//   1. held arrows: for each held flag, tested in the order up, down, left, right, back, front, the
//      current avatar moves one step of moveSpeed × moveSpeedRatio along a world axis (up +y, down −y,
//      left −x, right +x, back +z, front −z). The step is per frame, not scaled by the frame time, and
//      several held arrows add up;
//   2. AR drag placement, while isMoveModel is on, the current slot holds an avatar and AR mode is on
//      (arSession set and enabled): when touch 0 has moved this frame or the primary pointer was pressed
//      this frame, a ray from touch 0 is cast against the detected planes, and the avatar and the shadow
//      floor both go to the nearest hit. The avatar's rotation is kept. A finger that is over an
//      interface element, or went down over one, never places the avatar: dragging a slider off its
//      track does not throw the avatar across the floor. A ray that hits nothing moves nothing.
//
// Operations, bound to the interface: the Up/Stop pairs of the six arrow buttons (press and release),
// ChangeMoveSpeed, the three resets, SetCameraAtModel and the isMoveModel switches. Every one of them
// does nothing for an empty current slot. No bounds apply to positions.
#pragma once

#include <array>
#include <vector>

#include "app/slots/model_slots.h"
#include "app/stage/ar_plane_raycaster.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace kelvaro {

class ModelPlace : public Component {
public:
    // Base step of a held arrow in scene units per frame, and the duration of the pivot's glide to the
    // avatar in seconds. Fixed values of the component, not scene settings.
    static constexpr float moveSpeed = 0.01f;
    static constexpr float cameraSpeed = 0.35f;

    std::array<Ref<GameObject>, kSlotCount> ModelObject;
    bool isMoveModel = true;  // AR drag placement is on
    bool isUpModel = false;
    bool isDownModel = false;
    bool isLeftModel = false;
    bool isRightModel = false;
    bool isBackModel = false;
    bool isFrontModel = false;
    Ref<ui::Text> moveSpeedRatioText;
    Ref<GameObject> shadowPlane;
    // The AR session: AR mode is on exactly while it is set and enabled. The desktop application has none.
    Ref<Component> arSession;
    Ref<GameObject> ObservationCameraObject_ob;  // the viewer's orbit pivot
    Ref<ModelSlots> _modelNumberManager;
    std::vector<ArRaycastHit> hitList;  // reused for every plane ray

    // The scene's touches and interface state; without them the AR drag placement reads no fingers.
    const Input* input = nullptr;
    const ui::EventSystem* eventSystem = nullptr;

    // The current step multiplier: 1, 2 or 0.5.
    float moveSpeedRatio() const { return moveSpeedRatio_; }

    // The avatar filed in this slot, or nullptr when the slot is empty or there is no such slot.
    GameObject* ModelInSlot(int slot) const;

    void UpModelPosition() { isUpModel = true; }
    void StopUpModelPosition() { isUpModel = false; }
    void DownModelPosition() { isDownModel = true; }
    void StopDownModelPosition() { isDownModel = false; }
    void MoveLeftModelPosition() { isLeftModel = true; }
    void StopMoveLeftModelPosition() { isLeftModel = false; }
    void MoveRightModelPosition() { isRightModel = true; }
    void StopMoveRightModelPosition() { isRightModel = false; }
    void MoveBackModelPosition() { isBackModel = true; }
    void StopMoveBackModelPosition() { isBackModel = false; }
    void MoveFrontModelPosition() { isFrontModel = true; }
    void StopMoveFrontModelPosition() { isFrontModel = false; }

    // Steps the multiplier 1 → 2 → 0.5 → 1 and shows it on moveSpeedRatioText as "×2", "×0.5", "×1".
    void ChangeMoveSpeed();

    // The current avatar's height becomes 0.
    void ResetY_Position();
    // The current avatar goes to the origin, then the pivot glides to it.
    void ResetXYZ_Position();
    // Every avatar on stage, in slot order, gets height 0.
    void AllModelYReset_Position();
    // Glides the orbit pivot to the current avatar over cameraSpeed seconds (in-out quartic). A glide
    // still running is not stopped; the newer one writes last.
    void SetCameraAtModel();

    void SetTruePositionFlag() { isMoveModel = true; }
    void SetFalsePositionFlag() { isMoveModel = false; }

protected:
    void Start() override;
    void Update() override;

private:
    GameObject* CurrentModel() const;
    void MoveByHeldArrows(GameObject& model) const;
    void PlaceOnTouchedPlane(GameObject& model);
    bool IsArModeOn() const;
    // Keeps track of the fingers that went down over an interface element, until they lift.
    void TrackFingersFromInterface();
    bool IsFromInterface(const Touch& touch) const;

    float moveSpeedRatio_ = 1.0f;
    Ref<ArPlaneRaycaster> planeRaycaster_;
    std::vector<int> fingersFromInterface_;
};

}  // namespace kelvaro
