/*
 * Runs a fixed-step timer that launches a routine, which writes a timed sequence of weights to one
 * blend shape. Start has to resolve the renderer and index before those writes can reach a mesh.
 * Routine and key hook share one write path, so eye_weight holds the latest value whichever of
 * them wrote it.
 */
#include "app/face/eye_close_cs.h"

#include <array>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/key.h"

namespace kelvaro {
namespace {

constexpr std::array kClosingWeights{10.0f, 20.0f, 50.0f, 70.0f};
constexpr float kClosedWeight = 100.0f;
constexpr std::array kOpeningWeights{60.0f, 40.0f};
constexpr float kOpenWeight = 0.0f;
constexpr float kStepSeconds = 0.008f;
constexpr float kClosedHoldMinSeconds = 0.03f;
constexpr float kClosedHoldMaxSeconds = 0.2f;

constexpr Key kTestHookKey = KeyForCharacter('a');

}  // namespace

void Eye_Close_cs::Start() {
    skinnedMeshRenderer = blend_ob ? blend_ob->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    eye_weight = 0.0f;
    const bool hasMesh = skinnedMeshRenderer && skinnedMeshRenderer->mesh;
    eye_Index = hasMesh ? skinnedMeshRenderer->mesh->GetBlendShapeIndex(eye_close_BlendName) : -1;
    if (eye_Index < 0) {
        LogWarning("Eye_Close_cs: the face has no blend shape \"" + eye_close_BlendName +
                   "\"; no blink is shown");
    }
}

void Eye_Close_cs::FixedUpdate() {
    countTime += scene().time().fixedDeltaTime;
    if (countTime <= blinkTriggerTime_min) return;
    countTime = 0.0f;
    // The draw becomes the next lower bound: if 2.0 yields 2.4, the following draw lies between
    // 2.4 and 3.0.
    blinkTriggerTime_min = scene().random().Range(blinkTriggerTime_min, blinkTriggerTime_max);
    StartRoutine(Blink());
}

void Eye_Close_cs::Update() {
    if (input == nullptr || !input->GetKey(kTestHookKey)) return;
    // This does not cancel a running blink, whose next step overwrites the value.
    WriteEyeWeight(eye_weight == 0.0f ? kClosedWeight : kOpenWeight);
}

// The nominal waits add up to at most 4 × 0.008 + 0.2 + 2 × 0.008 = 0.248 s, far below the initial
// 2 s threshold.
Routine Eye_Close_cs::Blink() {
    for (const float weight : kClosingWeights) {
        WriteEyeWeight(weight);
        co_await WaitForSeconds(kStepSeconds);
    }
    WriteEyeWeight(kClosedWeight);
    co_await WaitForSeconds(scene().random().Range(kClosedHoldMinSeconds, kClosedHoldMaxSeconds));
    for (const float weight : kOpeningWeights) {
        WriteEyeWeight(weight);
        co_await WaitForSeconds(kStepSeconds);
    }
    WriteEyeWeight(kOpenWeight);
}

void Eye_Close_cs::WriteEyeWeight(float weight) {
    eye_weight = weight;
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(eye_Index, weight);
}

}  // namespace kelvaro
