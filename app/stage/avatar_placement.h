// Placement of the current slot's avatar on the stage, and the table of the avatars on stage.
//
// The table: one entry per slot, the avatar filed there. The shell records each avatar in the hand-off
// (Record); an entry reads empty once its avatar has been deleted, so a slot counts as empty when nothing
// was filed there or its avatar is gone. The rotation, the pinch scale and the AR pivot turn read it too.
//
// A newly recorded avatar joins the others side by side: in the next frame, once it stands in its first
// pose, it goes onto the floor (the shadow floor's height) to the right of every other avatar on stage
// (as the viewer first sees them, along world +x), kGapShare of its own width clear of their boxes and
// centred on z = 0, and the camera target glides to it when its slot is current. On an empty stage it
// stays where the shell filed it (the origin), and so does an avatar without anything drawn. The
// arrows, the resets and the AR drag can move it anywhere afterwards.
//
// Every frame, in the ordinary pass:
//   1. held arrows: for each held direction, in the order of MoveDirection, the current avatar moves one
//      step of kStep × the speed multiplier along the direction's world axis (move_direction.h). The step
//      is per frame, not scaled by the frame time, and several held arrows add up;
//   2. AR drag placement, while it is switched on, the current slot holds an avatar and AR mode is on
//      (an AR session given and enabled): when touch 0 has moved this frame or the primary pointer was
//      pressed this frame, a ray from touch 0 is cast against the detected planes, and the avatar and the
//      shadow floor both go to the nearest hit. The avatar's rotation is kept. A finger that is over an
//      interface element, or went down over one, never places the avatar: dragging a slider off its
//      track does not throw the avatar across the floor. A ray that hits nothing moves nothing.
//
// Operations, bound to the interface: Press / Release of the six arrows, CycleMoveSpeed, the three
// resets, GlideCameraToAvatar and SetArDragPlacement. Every one of them does nothing for an empty current
// slot. No bounds apply to positions.
#pragma once

#include <array>
#include <vector>

#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "app/stage/move_direction.h"
#include "platform/ar/ar_plane_raycaster.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace kelvaro {

class AvatarPlacement : public Component {
public:
    // Base step of a held arrow in scene units per frame, and the duration of the camera target's glide to
    // the avatar in seconds. Fixed values of the component, not scene settings.
    static constexpr float kStep = 0.01f;
    static constexpr float kGlideSeconds = 0.35f;
    // The gap between a new avatar and the ones already on stage, as a share of its own width.
    static constexpr float kGapShare = 0.3f;

    struct Dependencies {
        Ref<ModelSlots> slots;
        const Input& input;  // the scene's touches and interface state, for the AR drag placement
        const ui::EventSystem& events;
        Ref<GameObject> cameraTarget;  // the viewer's orbit target, glided onto the avatar
        Ref<GameObject> shadowFloor;
        Ref<ui::Text> speedLabel;  // shows the speed multiplier
        // AR mode is on exactly while the session is given and enabled. The desktop application has none,
        // and no plane raycaster either.
        OptionalRef<Component> arSession;
        OptionalRef<ar::ArPlaneRaycaster> planeRaycaster;
    };

    explicit AvatarPlacement(const Dependencies& dependencies);

    // Files `avatar` as the slot's avatar on stage; it is put beside the others in the next frame.
    void Record(Slot slot, GameObject& avatar);
    // The avatar filed in this slot, or nullptr when the slot is empty.
    GameObject* AvatarIn(Slot slot) const;
    // The current slot's avatar, or nullptr.
    GameObject* CurrentAvatar() const;

    // The current step multiplier: 1, 2 or 0.5.
    float speedMultiplier() const { return speedMultiplier_; }

    // An arrow is held from Press until Release.
    void Press(MoveDirection direction) { held_[Index(direction)] = true; }
    void Release(MoveDirection direction) { held_[Index(direction)] = false; }

    // Steps the multiplier 1 → 2 → 0.5 → 1 and shows it on the speed label as "×2", "×0.5", "×1".
    void CycleMoveSpeed();

    // The current avatar's height becomes 0.
    void ResetHeight();
    // The current avatar goes to the origin, then the camera target glides to it.
    void ResetPosition();
    // Every avatar on stage, in slot order, gets height 0.
    void ResetAllHeights();
    // Glides the camera target to the current avatar over kGlideSeconds (in-out quartic). A glide still
    // running is not stopped; the newer one writes last.
    void GlideCameraToAvatar();

    // Switches the AR drag placement on (as at start) or off.
    void SetArDragPlacement(bool on) { arDragPlacement_ = on; }

protected:
    void Update() override;

private:
    void PlaceBesideOthers(Slot slot);
    void MoveByHeldArrows(GameObject& avatar) const;
    void PlaceOnTouchedPlane(GameObject& avatar);
    bool IsArModeOn() const;
    // Keeps track of the fingers that went down over an interface element, until they lift.
    void TrackFingersFromInterface();
    bool IsFromInterface(const Touch& touch) const;

    Ref<ModelSlots> slots_;
    const Input& input_;
    const ui::EventSystem& events_;
    Ref<GameObject> cameraTarget_;
    Ref<GameObject> shadowFloor_;
    Ref<ui::Text> speedLabel_;
    OptionalRef<Component> arSession_;
    OptionalRef<ar::ArPlaneRaycaster> planeRaycaster_;

    PerSlot<Ref<GameObject>> avatars_;
    std::array<bool, kMoveDirectionCount> held_{};
    bool arDragPlacement_ = true;
    float speedMultiplier_ = 1.0f;
    std::vector<ar::ArRaycastHit> hits_;  // reused for every plane ray
    std::vector<int> fingersFromInterface_;
    std::vector<Slot> newcomers_;  // recorded, to be put beside the others
};

}  // namespace kelvaro
