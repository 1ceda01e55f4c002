#include "app/face/auto_blink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/key.h"

namespace kelvaro {
namespace {

constexpr float kFirstTriggerSeconds = 2.0f;
constexpr float kLongestTriggerSeconds = 3.0f;
constexpr std::array kClosingWeights{10.0f, 20.0f, 50.0f, 70.0f};
constexpr float kClosedWeight = 100.0f;
constexpr std::array kOpeningWeights{60.0f, 40.0f};
constexpr float kOpenWeight = 0.0f;
constexpr float kStepSeconds = 0.008f;
constexpr float kClosedHoldMinSeconds = 0.03f;
constexpr float kClosedHoldMaxSeconds = 0.2f;

constexpr Key kHookKey = KeyForCharacter('a');

}  // namespace

AutoBlink::AutoBlink(Face face) : face_(std::move(face)), triggerSeconds_(kFirstTriggerSeconds) {}

void AutoBlink::Start() {
    faceMesh_ = face_.object ? face_.object->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    const bool hasMesh = faceMesh_ && faceMesh_->mesh;
    shapeIndex_ = hasMesh ? faceMesh_->mesh->GetBlendShapeIndex(face_.eyesClosed) : -1;
    if (shapeIndex_ < 0 && !expressions_) {
        LogWarning("AutoBlink: the face has no blend shape \"" + face_.eyesClosed + "\"; no blink is shown");
    }
}

void AutoBlink::FixedUpdate() {
    secondsSinceTrigger_ += scene().time().fixedDeltaTime;
    if (secondsSinceTrigger_ <= triggerSeconds_) return;
    secondsSinceTrigger_ = 0.0f;
    triggerSeconds_ = scene().random().Range(triggerSeconds_, kLongestTriggerSeconds);
    StartRoutine(Blink());
}

double AutoBlink::NextDueTime() const {
    const double step = scene().time().fixedDeltaTime;
    const double steps = std::floor((triggerSeconds_ - secondsSinceTrigger_) / step) + 1.0;
    return scene().time().time + std::max(steps, 1.0) * step;
}

void AutoBlink::Update() {
    if (keys_ == nullptr || !keys_->GetKey(kHookKey) || (keyboardTaken_ && keyboardTaken_())) return;
    WriteWeight(weight_ == 0.0f ? kClosedWeight : kOpenWeight);
}

Routine AutoBlink::Blink() {
    for (const float weight : kClosingWeights) {
        WriteWeight(weight);
        co_await WaitForSeconds(kStepSeconds);
    }
    WriteWeight(kClosedWeight);
    co_await WaitForSeconds(scene().random().Range(kClosedHoldMinSeconds, kClosedHoldMaxSeconds));
    for (const float weight : kOpeningWeights) {
        WriteWeight(weight);
        co_await WaitForSeconds(kStepSeconds);
    }
    WriteWeight(kOpenWeight);
}

void AutoBlink::WriteWeight(float weight) {
    weight_ = weight;
    if (expressions_) {
        expressions_->SetValue("blink", weight / 100.0f);
    } else if (faceMesh_) {
        faceMesh_->SetBlendShapeWeight(shapeIndex_, weight);
    }
}

}  // namespace kelvaro
