#include "app/face/breath_controller.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

constexpr float kHalfPi = 1.5707964f;

// A bone's forward, right and up axes, in the order they are compared.
constexpr std::array<glm::vec3, 3> kAxes{glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 0.0f),
                                         glm::vec3(0.0f, 1.0f, 0.0f)};
// The Ease that turns about each of them: forward is z, right is x, up is y.
constexpr std::array<size_t, 3> kEaseOfAxis{2, 0, 1};

// The local rotation a bone had before `segment`'s last bend, when nothing has written it since.
glm::quat Unbent(const BreathController::Segment& segment, const Transform& bone) {
    return bone.localRotation() == segment.bent ? segment.bent * glm::inverse(segment.bend)
                                                : bone.localRotation();
}

}  // namespace

Ref<GameObject> BreathController::BoneObject(HumanBodyBones bone) const {
    Transform* transform = animator_ ? animator_->GetBoneTransform(bone) : nullptr;
    return transform != nullptr ? &transform->gameObject() : nullptr;
}

void BreathController::Start() {
    animator_ = gameObject().GetComponent<Animator>();
    if (!animator_ || animator_->runtimeAnimatorController() == nullptr) {
        LogWarning("BreathController on " + gameObject().name() +
                   ": the avatar has no animation controller, so it does not breathe");
        return;
    }
    phase_ = Phase::Inhaling;

    Transform& root = transform();
    const glm::quat rootRotation = root.rotation();
    root.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const std::array<HumanBodyBones, 4> bones{HumanBodyBones::Spine, HumanBodyBones::Chest,
                                              HumanBodyBones::Neck, HumanBodyBones::Head};
    const std::array<std::array<float, 2>, 4> angles{{{settings.spineInhale, settings.spineExhale},
                                                      {settings.chestInhale, settings.chestExhale},
                                                      {settings.neckInhale, settings.neckExhale},
                                                      {settings.headInhale, settings.headExhale}}};
    for (size_t i = 0; i < segments_.size(); ++i) {
        segments_[i] = {bones[i], BoneObject(bones[i]), {}};
        Configure(segments_[i], root, angles[i][0], angles[i][1]);
    }
    root.SetRotation(rootRotation);

    leftShoulder_ = BoneObject(HumanBodyBones::LeftShoulder);
    if (!leftShoulder_) leftShoulder_ = BoneObject(HumanBodyBones::LeftUpperArm);
    rightShoulder_ = BoneObject(HumanBodyBones::RightShoulder);
    if (!rightShoulder_) rightShoulder_ = BoneObject(HumanBodyBones::RightUpperArm);

    StartEases();
    stage_ = scene().AddStageCallback(FrameStage::PostAnimation, [this] { Step(); });
}

BreathController::BendAxis BreathController::ChooseBendAxis(float forward, float right, float up) {
    const std::array<float, 3> dots{forward, right, up};
    size_t chosen = 0;
    for (size_t i = 1; i < dots.size(); ++i) {
        // A later axis wins only when strictly closer to the line.
        if (1.0f - std::abs(dots[i]) < 1.0f - std::abs(dots[chosen])) chosen = i;
    }
    return {kEaseOfAxis[chosen], dots[chosen] < 0.0f ? -1.0f : 1.0f};
}

void BreathController::Configure(Segment& segment, const Transform& root, float inhale, float exhale) const {
    if (!segment.object) return;
    const Transform& bone = segment.object->transform();
    std::array<float, 3> dots{};
    for (size_t i = 0; i < kAxes.size(); ++i) {
        dots[i] = glm::dot(root.InverseTransformDirection(bone.TransformDirection(kAxes[i])), root.right());
    }
    const BendAxis axis = ChooseBendAxis(dots[0], dots[1], dots[2]);
    Ease& ease = segment.axes[axis.ease];
    ease.inhale = axis.sign * inhale;
    ease.exhale = axis.sign * exhale;
    ease.inhaleSeconds = settings.inhaleSeconds;
    ease.exhaleSeconds = settings.exhaleSeconds;
}

void BreathController::StartEases() {
    const bool inhaling = phase_ == Phase::Inhaling;
    for (Segment& segment : segments_) {
        for (Ease& ease : segment.axes) {
            const float target = (inhaling ? ease.inhale : ease.exhale) * settings.effectRate;
            ease.startTime = Now();
            ease.startValue = ease.lastValue;
            ease.change = target - ease.lastValue;
            ease.seconds = inhaling ? ease.inhaleSeconds : ease.exhaleSeconds;
        }
    }
}

float BreathController::Evaluate(Ease& ease) const {
    // In whole ticks since the ease began: slow motion, redrawn only when it has moved visibly.
    const float t =
        static_cast<float>(std::floor((Now() - ease.startTime) * kTicksPerSecond) / kTicksPerSecond);
    const float length = ease.seconds * settings.durationRate;
    const float b = ease.startValue;
    const float c = ease.change;
    float value = b + c;
    if (t < length) {
        if (phase_ == Phase::Inhaling && settings.inhaleEasing == InhaleEasing::EaseOutSine) {
            value = b + c * std::sin(t / length * kHalfPi);
        } else {
            const float u = t / (length * 0.5f);
            value =
                u < 1.0f ? b + c * 0.5f * u * u : b - c * 0.5f * ((u - 1.0f) * ((u - 1.0f) - 2.0f) - 1.0f);
        }
    }
    ease.lastValue = value;
    return value;
}

bool BreathController::IsOver(const Ease& ease) const {
    return ease.seconds == 0.0f || Now() - ease.startTime >= double(ease.seconds * settings.durationRate);
}

bool BreathController::Bend() {
    GameObject* left = leftShoulder_.Get();
    GameObject* right = rightShoulder_.Get();
    const glm::quat leftRotation = left != nullptr ? left->transform().rotation() : glm::quat();
    const glm::quat rightRotation = right != nullptr ? right->transform().rotation() : glm::quat();
    bool over = true;
    std::array<glm::quat, 4> bends;
    bool unchanged = true;  // no new bend, and no pose written over the last
    for (size_t i = 0; i < segments_.size(); ++i) {
        Segment& segment = segments_[i];
        glm::vec3 degrees;
        for (size_t axis = 0; axis < 3; ++axis) {
            degrees[static_cast<glm::length_t>(axis)] = Evaluate(segment.axes[axis]);
            over = over && IsOver(segment.axes[axis]);
        }
        // Positive bends forward: against the right-handed turn about the right-pointing axis.
        bends[i] = EulerToQuat(-degrees);
        const GameObject* bone = segment.object.Get();
        unchanged = unchanged && (bone == nullptr || (bends[i] == segment.bend &&
                                                      bone->transform().localRotation() == segment.bent));
    }
    // Bending again would move the bones by rounding errors, and the shoulders with them.
    if (unchanged) return over;
    for (size_t i = 0; i < segments_.size(); ++i) {
        Segment& segment = segments_[i];
        GameObject* bone = segment.object.Get();
        if (bone == nullptr) continue;
        Transform& transform = bone->transform();
        const glm::quat pose = Unbent(segment, transform);
        segment.bend = bends[i];
        transform.SetLocalRotation(pose * segment.bend);
        // As the transform keeps it, so that the comparison next frame is exact.
        segment.bent = transform.localRotation();
    }
    if (left != nullptr) left->transform().SetRotation(leftRotation);
    if (right != nullptr) right->transform().SetRotation(rightRotation);
    return over;
}

void BreathController::TakeBackBend() {
    for (Segment& segment : segments_) {
        if (GameObject* bone = segment.object.Get())
            bone->transform().SetLocalRotation(Unbent(segment, bone->transform()));
        segment.bend = segment.bent = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

void BreathController::Step() {
    if (!isActiveAndEnabled()) return;
    if (!animator_ || !animator_->isActiveAndEnabled()) {
        TakeBackBend();
        return;
    }
    const bool over = Bend();
    switch (phase_) {
        case Phase::Inhaling:
            if (over) {
                phase_ = Phase::Exhaling;
                StartEases();
            }
            break;
        case Phase::Exhaling:
            if (over) {
                phase_ = Phase::Rest;
                restEnd_ = Now() + double(settings.restSeconds * settings.durationRate);
            }
            break;
        case Phase::Rest:
            if (restEnd_ <= Now()) {
                phase_ = Phase::Inhaling;
                StartEases();
            }
            break;
    }
}

}  // namespace kelvaro
