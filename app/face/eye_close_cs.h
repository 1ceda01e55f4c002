// The automatic blink of one avatar: sits on the avatar root and animates the eye-close blend shape of
// its face mesh. The model set-up attaches it, enabled, and hands it the face object and the shape names.
//
// Start resolves `skinnedMeshRenderer` from `blend_ob` and `eye_Index` from `eye_close_BlendName`
// (−1 when the face has no such shape or no skinned mesh; the blink then writes nothing to the mesh).
//
// Timer, at every fixed step while enabled: `countTime` grows by the step; once it exceeds
// `blinkTriggerTime_min` it goes back to 0, the threshold is replaced by a uniform draw between itself
// and `blinkTriggerTime_max`, and a blink starts. So the first blink comes just after 2 s and later
// intervals only grow, towards 3 s. Disabling the component stops the timer and keeps its state.
//
// A blink writes the weights 10, 20, 50, 70 and 100 (closing), holds for a uniform 0.03–0.2 s, then
// writes 60, 40 and 0 (opening); every other step waits 0.008 s, which is one frame at normal rates.
// A blink that has begun runs to its end even if the component is disabled meanwhile.
//
// Test hook: on every frame while the A key is held, `eye_weight` flips between 0 and 100 (anything but
// 0 becomes 0) and is written to the shape. Without `input` the hook reads no keys.
//
// The component has no operations for other components; it is switched with its enable flag.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/input/input.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

class Eye_Close_cs : public Component {
public:
    Ref<GameObject> blend_ob;  // the face object, "Face" or "Face.baked"
    std::string eye_close_BlendName;
    // The smiling-eyes and mouth-A names of the naming family the set-up matched. The blink does not use
    // them; they record which family this face was found to have.
    std::string Smile_BlendName;
    std::string mouth_a_BlendName;

    Ref<render::SkinnedMeshRenderer> skinnedMeshRenderer;  // taken from blend_ob at start
    int eye_Index = -1;
    float eye_weight = 0.0f;  // the weight written last, 0–100
    float countTime = 0.0f;   // seconds since the last blink was triggered
    // The current trigger threshold, and the lower bound of the next draw. Only the component sets these.
    float blinkTriggerTime_min = 2.0f;
    float blinkTriggerTime_max = 3.0f;

    // The scene's keys, for the test hook.
    const Input* input = nullptr;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Routine Blink();
    void WriteEyeWeight(float weight);
};

}  // namespace kelvaro
