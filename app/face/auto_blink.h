// The automatic blink of one avatar: sits on the avatar root and animates the eye-close blend shape of
// its face mesh. The model set-up attaches it, enabled, built with the face object and the shape names.
//
// Start resolves the face mesh and the eye-close shape (−1 when the face has no such shape or no skinned
// mesh; the blink then writes nothing to the mesh).
//
// Timer, at every fixed step while enabled: the time since the last trigger grows by the step; once it
// exceeds the trigger threshold (at first 2 s) it goes back to 0, the threshold is replaced by a uniform
// draw between itself and 3 s, and a blink starts. So the first blink comes just after 2 s and later
// intervals only grow, towards 3 s. Disabling the component stops the timer and keeps its state.
//
// A blink writes the weights 10, 20, 50, 70 and 100 (closing), holds for a uniform 0.03–0.2 s, then
// writes 60, 40 and 0 (opening); every other step waits 0.008 s, which is one frame at normal rates.
// A blink that has begun runs to its end even if the component is disabled meanwhile.
//
// Key hook (optional, off unless given the scene's keys): on every frame while the A key is held, the
// weight flips between 0 and 100 (anything but 0 becomes 0) and is written to the shape.
//
// Other components switch it with its enable flag (blink_switch.h).
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/input/input.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"

namespace kelvaro {

class AutoBlink : public Component {
public:
    // The face it animates, and the names of the naming family the set-up matched there.
    struct Face {
        Ref<GameObject> object;  // "Face" or "Face.baked"
        std::string eyesClosed;  // the shape the blink drives
        // The blink does not use these; they record which family this face was found to have.
        std::string smilingEyes;
        std::string mouthA;
    };

    explicit AutoBlink(Face face);

    // Replaces the face before the blink starts (the set-up reuses an avatar's blink component).
    void SetFace(Face face) { face_ = std::move(face); }
    // Optional: turns the A-key hook on; it stays still while `keyboardTaken` says the keys go to typing.
    void EnableKeyHook(const Input& keys, std::function<bool()> keyboardTaken = {}) {
        keys_ = &keys;
        keyboardTaken_ = std::move(keyboardTaken);
    }
    // Blinks through the avatar's own "blink" expression (weight / 100 as its value) instead of a face
    // shape: for a VRM 1.0 avatar whose face has none of the naming families' shapes.
    void UseExpression(vrm::VrmBlendShapeProxy& expressions) { expressions_ = &expressions; }

    const Face& face() const { return face_; }
    const render::SkinnedMeshRenderer* faceMesh() const { return faceMesh_.Get(); }
    int shapeIndex() const { return shapeIndex_; }
    float weight() const { return weight_; }
    float secondsSinceTrigger() const { return secondsSinceTrigger_; }
    float triggerSeconds() const { return triggerSeconds_; }

    // The time of the fixed step that starts the next blink.
    double NextDueTime() const override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Routine Blink();
    void WriteWeight(float weight);

    Face face_;
    const Input* keys_ = nullptr;
    std::function<bool()> keyboardTaken_;
    Ref<render::SkinnedMeshRenderer> faceMesh_;  // taken from the face object at start
    Ref<vrm::VrmBlendShapeProxy> expressions_;
    int shapeIndex_ = -1;
    float weight_ = 0.0f;  // the weight written last, 0–100
    float secondsSinceTrigger_ = 0.0f;
    // The current trigger threshold, and the lower bound of the next draw.
    float triggerSeconds_;
};

}  // namespace kelvaro
