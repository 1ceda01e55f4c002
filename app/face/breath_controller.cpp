#include "app/face/breath_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

constexpr float kHalfPi = 1.5707964f;
// An ease moves the trunk by about this many pixels a step, and turns no bone by more than this many
// degrees: seen from the front the bend moves the trunk mostly towards the viewer, by little on screen, but
// it turns the surfaces, and a degree's turn changes the light they catch by under 2 % (sin 1°).
constexpr float kPixelsPerStep = 1.0f;
constexpr float kDegreesPerStep = 1.0f;
// More steps than this an ease never needs: its frames come at the display's rate long before.
constexpr float kMostSteps = 10000.0f;
// A step or a phase's end is due this long after the numbers reach it, so that it has surely been reached.
constexpr double kStepMargin = 1e-4;
// The crown lies this many times the neck's length above the head bone.
constexpr float kCrownAboveHead = 2.0f;

// A bone's forward, right and up axes, in the order they are compared.
constexpr std::array<glm::vec3, 3> kAxes{glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 0.0f),
                                         glm::vec3(0.0f, 1.0f, 0.0f)};
// The Ease that turns about each of them: forward is z, right is x, up is y.
constexpr std::array<size_t, 3> kEaseOfAxis{2, 0, 1};
// The local axis each Ease turns about.
constexpr std::array<glm::vec3, 3> kAxisOfEase{glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f),
                                               glm::vec3(0.0f, 0.0f, 1.0f)};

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
    easeStart_ = Now();
    easeSeconds_ = 0.0f;
    for (Segment& segment : segments_) {
        for (Ease& ease : segment.axes) {
            const float target = (inhaling ? ease.inhale : ease.exhale) * settings.effectRate;
            ease.startTime = easeStart_;
            ease.startValue = ease.lastValue;
            ease.change = target - ease.lastValue;
            ease.seconds = inhaling ? ease.inhaleSeconds : ease.exhaleSeconds;
            easeSeconds_ = std::max(easeSeconds_, ease.seconds);
        }
    }
    if (!measure_) {
        steps_ = 0;
        return;
    }
    float turn = 0.0f;
    for (const Segment& segment : segments_) {
        for (const Ease& ease : segment.axes) turn = std::max(turn, std::abs(ease.change));
    }
    const float steps = std::max(ChangeInPixels() / kPixelsPerStep, turn / kDegreesPerStep);
    steps_ = std::isfinite(steps) ? static_cast<int>(std::clamp(std::ceil(steps), 1.0f, kMostSteps)) : 1;
}

float BreathController::ChangeInPixels() const {
    // Points of the trunk, each moved by the bends of the segments (spine first) below it.
    struct Point {
        glm::vec3 position;
        size_t below;
    };
    std::array<Point, 6> points{};
    size_t count = 0;
    const auto add = [&](const GameObject* bone, size_t below) {
        if (bone != nullptr) points[count++] = {bone->transform().position(), below};
    };
    const GameObject* neck = segments_[2].object.Get();
    const GameObject* head = segments_[3].object.Get();
    add(segments_[1].object.Get(), 1);
    add(neck, 2);
    add(head, 3);
    add(leftShoulder_.Get(), 2);
    add(rightShoulder_.Get(), 2);
    if (neck != nullptr && head != nullptr) {
        const glm::vec3 top = head->transform().position();
        points[count++] = {top + kCrownAboveHead * (top - neck->transform().position()), 4};
    }
    float largest = 0.0f;
    for (size_t p = 0; p < count; ++p) {
        // Small turns: each moves the point along the turn's axis crossed with the way from its pivot.
        glm::vec3 moved(0.0f);
        for (size_t i = 0; i < points[p].below; ++i) {
            const GameObject* bone = segments_[i].object.Get();
            if (bone == nullptr) continue;
            const Transform& pivot = bone->transform();
            for (size_t axis = 0; axis < kAxisOfEase.size(); ++axis) {
                // A positive angle turns against the axis (see Bend).
                const float turn = -glm::radians(segments_[i].axes[axis].change);
                moved += turn * glm::cross(pivot.TransformDirection(kAxisOfEase[axis]),
                                           points[p].position - pivot.position());
            }
        }
        largest = std::max(largest, measure_(points[p].position, points[p].position + moved));
    }
    return largest;
}

float BreathController::Progress(float t, float length) const {
    if (t >= length) return 1.0f;
    if (phase_ == Phase::Inhaling && settings.inhaleEasing == InhaleEasing::EaseOutSine) {
        return std::sin(t / length * kHalfPi);
    }
    const float u = t / (length * 0.5f);
    return u < 1.0f ? 0.5f * u * u : -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float BreathController::TimeAtProgress(float share, float length) const {
    if (phase_ == Phase::Inhaling && settings.inhaleEasing == InhaleEasing::EaseOutSine) {
        return length * std::asin(share) / kHalfPi;
    }
    const float u = share <= 0.5f ? std::sqrt(2.0f * share) : 2.0f - std::sqrt(2.0f - 2.0f * share);
    return u * length * 0.5f;
}

float BreathController::Evaluate(Ease& ease) const {
    float share = Progress(static_cast<float>(Now() - ease.startTime), ease.seconds * settings.durationRate);
    // In whole steps: the bones move only once the change shows on screen.
    if (steps_ > 0 && share < 1.0f) share = std::floor(share * float(steps_)) / float(steps_);
    ease.lastValue = ease.startValue + ease.change * share;
    return ease.lastValue;
}

double BreathController::NextDueTime() const {
    if (!animator_ || !animator_->isActiveAndEnabled()) return kNeverDue;
    if (phase_ == Phase::Rest) return restEnd_ + kStepMargin;
    const float length = easeSeconds_ * settings.durationRate;
    const double end = easeStart_ + double(length) + kStepMargin;
    if (steps_ == 0) return std::min(Now(), end);
    const float share = Progress(static_cast<float>(Now() - easeStart_), length);
    const float next = (std::floor(share * float(steps_)) + 1.0f) / float(steps_);
    if (next >= 1.0f) return end;
    return std::min(end, easeStart_ + double(TimeAtProgress(next, length)) + kStepMargin);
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
