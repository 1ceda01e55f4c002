#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/game_object.h"

namespace kelvaro {
namespace detail {

struct TweenState {
    Ref<SceneObject> target;
    std::function<void(float)> apply;  // writes the value at a progress (0: start value, 1: end value)
    float duration = 0.0f;
    Ease ease;
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    double elapsed = 0.0;         // seconds advanced since it was made or restarted, delay included
    std::int64_t startFrame = 0;  // the frame it was made or restarted in; it moves from the next one on
    bool finished = false;        // completed, killed or dropped
};

}  // namespace detail

using detail::TweenState;

namespace {

// Progress at a point of one play; plays of odd number run backwards in a yoyo loop.
float ProgressAt(const TweenState& tween, std::int64_t play, double along) {
    const bool backwards = tween.loopType == LoopType::Yoyo && play % 2 == 1;
    return Evaluate(tween.ease, static_cast<float>(backwards ? 1.0 - along : along));
}

void Complete(TweenState& tween) {
    tween.finished = true;
    tween.apply(ProgressAt(tween, std::max(tween.loops, 1) - 1, 1.0));
    if (auto callback = std::move(tween.onComplete)) callback();
}

void Step(TweenState& tween) {
    const double playing = tween.elapsed - tween.delay;
    if (playing < 0.0) return;
    const bool instant = tween.duration <= 0.0f;
    if (instant || (tween.loops >= 0 && playing + kTimeTolerance >= double(tween.duration) * tween.loops)) {
        Complete(tween);
        return;
    }
    const double plays = playing / tween.duration;
    const double play = std::floor(plays);
    tween.apply(ProgressAt(tween, static_cast<std::int64_t>(play), plays - play));
}

}  // namespace

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->finished && state->target;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto state = state_.lock()) {
        state->loops = count < 0 ? -1 : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (const auto state = state_.lock()) state->finished = true;
}

TweenRunner::TweenRunner(const FrameTime& clock) : clock_(clock) {}

TweenRunner::~TweenRunner() = default;

Tween TweenRunner::MoveTo(GameObject& object, const glm::vec3& worldPosition, float duration, Ease ease) {
    const glm::vec3 from = object.transform().position();
    // The runner applies a tween only while its target lives, so the Ref is never empty here.
    auto apply = [moved = Ref<GameObject>(object), from, to = worldPosition](float progress) {
        moved->transform().SetPosition(glm::mix(from, to, progress));
    };
    return Add(object, std::move(apply), duration, ease);
}

Tween TweenRunner::TweenFloat(SceneObject& target, std::function<float()> get, std::function<void(float)> set,
                              float to, float duration, Ease ease) {
    const float from = get();
    auto apply = [set = std::move(set), from, to](float progress) { set(glm::mix(from, to, progress)); };
    return Add(target, std::move(apply), duration, ease);
}

Tween TweenRunner::Add(SceneObject& target, std::function<void(float)> apply, float duration, Ease ease) {
    auto tween = std::make_shared<TweenState>();
    tween->target = Ref<SceneObject>(target);
    tween->apply = std::move(apply);
    tween->duration = duration;
    tween->ease = ease;
    tween->startFrame = clock_.frameCount;
    tweens_.push_back(tween);
    return Tween(tween);
}

bool TweenRunner::IsTweening(const SceneObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return !tween->finished && tween->target == &target; });
}

void TweenRunner::Kill(const SceneObject& target) {
    for (const auto& tween : tweens_) {
        if (tween->target == &target) tween->finished = true;
    }
}

void TweenRunner::Restart(const SceneObject& target) {
    // A copy: applying the start values may make new tweens.
    const auto tweens = tweens_;
    for (const auto& tween : tweens) {
        if (tween->finished || tween->target != &target) continue;
        tween->elapsed = 0.0;
        tween->startFrame = clock_.frameCount;
        tween->apply(ProgressAt(*tween, 0, 0.0));
    }
}

bool TweenRunner::HasActive() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const auto& tween) { return !tween->finished && tween->target; });
}

void TweenRunner::Advance() {
    const size_t count = tweens_.size();  // tweens made during the pass move from the next frame on
    for (size_t i = 0; i < count; ++i) {
        // A copy of the owner: the tween's callbacks may make new tweens while it runs.
        const std::shared_ptr<TweenState> tween = tweens_[i];
        if (tween->finished) continue;
        if (!tween->target) {
            tween->finished = true;
            continue;
        }
        if (clock_.frameCount <= tween->startFrame) continue;
        tween->elapsed += clock_.deltaTime;
        Step(*tween);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished; });
}

}  // namespace kelvaro
