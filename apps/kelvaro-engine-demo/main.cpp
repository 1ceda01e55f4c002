// kelvaro-engine-demo: builds a small scene headless, runs seven seconds of frames at 60 fps, and
// prints what its components, routines, delayed calls and tweens did, frame by frame.
#include <cstdio>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/task.h"

namespace kelvaro {
namespace {

void Report(const Scene& scene, const std::string& what) {
    std::printf("frame %3lld  t=%5.3f  %s\n", static_cast<long long>(scene.time().frameCount),
                scene.time().time, what.c_str());
}

// Blinks at irregular intervals: a timer in the fixed step starts a routine of timed steps.
class Blinker : public Component {
protected:
    // Adds up fixed steps and starts a blink once the sum exceeds the threshold, so the first
    // comes just after 2 seconds. The timer keeps counting while the blink plays.
    void FixedUpdate() override {
        countTime_ += scene().time().fixedDeltaTime;
        if (countTime_ <= threshold_) return;
        countTime_ = 0.0f;
        // The previous threshold is the lower bound, so waits do not get shorter: from 2 seconds
        // they drift towards 3.
        threshold_ = scene().random().Range(threshold_, 3.0f);
        StartRoutine(Blink());
    }

private:
    // The requested waits add up to at most 6 × 0.008 + 0.2 = 0.248 seconds, far below the
    // 2-second minimum between starts, so one blink ends before the next begins.
    Routine Blink() {
        for (const float weight : {10.0f, 20.0f, 50.0f, 70.0f}) {
            Report(scene(), gameObject().name() + " eyes " + std::to_string(int(weight)));
            co_await WaitForSeconds(0.008f);
        }
        Report(scene(), gameObject().name() + " eyes closed");
        co_await WaitForSeconds(scene().random().Range(0.03f, 0.2f));
        for (const float weight : {60.0f, 40.0f}) {
            Report(scene(), gameObject().name() + " eyes " + std::to_string(int(weight)));
            co_await WaitForSeconds(0.008f);
        }
        Report(scene(), gameObject().name() + " eyes open");
    }

    float countTime_ = 0.0f;
    float threshold_ = 2.0f;
};

// Stands in for a fade group's opacity.
class Opacity : public Component {
public:
    float alpha = 1.0f;
};

// Shows the notice, flashes it out, and schedules the hiding of the pose buttons.
class Presenter : public Component {
public:
    Ref<Opacity> notice;
    Ref<GameObject> camera;
    Ref<GameObject> avatar;

protected:
    // Uses notice, camera and avatar without a check, so they must be set before Start runs; Main
    // fills them in before its first RunFrame.
    void Start() override {
        // The tween's two functions hold this plain reference, so the Opacity component has to
        // outlive the 0.7-second fade.
        Opacity& group = *notice;
        scene()
            .tweens()
            .TweenFloat(
                group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, 0.0f, 0.7f,
                Ease::Flash(5))
            .OnComplete([this] { Report(scene(), "notice faded out"); });
        scene()
            .tweens()
            .MoveTo(*camera, avatar->transform().position(), 0.35f, EaseType::InOutQuart)
            .OnComplete([this] {
                const glm::vec3 p = camera->transform().position();
                Report(scene(), "camera glided to (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                    ", " + std::to_string(p.z) + ")");
            });
        // The 6-second delay has to stay inside the 7 seconds Main runs, or the call would not be
        // reported.
        Invoke("HiddenUI", 6.0f, [this] { Report(scene(), "pose buttons hidden (delayed call)"); });
        StartRoutine(Capture());
        StartRoutine(LoadAvatar());
    }

    void LateUpdate() override {
        const std::int64_t frame = scene().time().frameCount;
        // Samples every seventh frame up to 42, and 42 frames at 60 fps are 0.7 seconds, the
        // length of the fade.
        if (notice && frame % 7 == 0 && frame <= 42)
            Report(scene(), "notice opacity " + std::to_string(notice->alpha));
    }

private:
    Routine Capture() {
        Report(scene(), "capture: interface hidden");
        // First lets a frame pass, then waits for the end of one, so that the picture is read
        // after a frame drawn with the interface already hidden.
        co_await WaitFrames(1);
        co_await WaitEndOfFrame();
        Report(scene(), "capture: frame rendered, picture read back");
        co_await WaitForSeconds(0.3f);
        Report(scene(), "capture: preview shown");
    }

    // A loader that spreads its work over frames, and the routine that waits for its result.
    Routine Produce(TaskSource<std::string> source) {
        // The source is a by-value parameter, so it lives in the coroutine's own frame across the
        // waits. Three steps of 5 frames put about 15 frames before the result.
        for (int step = 1; step <= 3; ++step) {
            Report(scene(), "loader step " + std::to_string(step));
            co_await WaitFrames(5);
        }
        source.SetResult("Avatar.vrm");
    }
    Routine LoadAvatar() {
        TaskSource<std::string> source;
        // The task must be taken before the source is moved into Produce, as the moved-from source
        // can no longer be relied on for it.
        const Task<std::string> task = source.task();
        StartRoutine(Produce(std::move(source)));
        // Suspends this routine until Produce calls SetResult, then yields the string given there.
        const std::string loaded = co_await task;
        Report(scene(), "loaded " + loaded);
    }
};

int Main() {
    Scene scene;
    // A fixed seed repeats the same blink intervals on each run, so outputs can be compared.
    scene.random().SetSeed(7);
    std::printf("device language: '%s' (%s interface)\n", scene.language().code.c_str(),
                scene.language().IsJapanese() ? "Japanese" : "English");

    GameObject& stage = scene.CreateObject("Stage");
    GameObject& avatar = scene.CreateObject("VRoid0", &stage);
    avatar.transform().SetLocalPosition({0.5f, 0.0f, -1.0f});
    avatar.AddComponent<Blinker>();
    GameObject& camera = scene.CreateObject("ObservationCamera");
    camera.transform().SetPosition({0.0f, 1.4f, 3.0f});
    GameObject& notice = scene.CreateObject("CopiedNotice");
    auto& presenter = scene.CreateObject("Interface").AddComponent<Presenter>();
    presenter.notice = &notice.AddComponent<Opacity>();
    presenter.camera = camera;
    presenter.avatar = avatar;

    // The plain reference avatar must not be used once the object is destroyed; this Ref can still
    // be tested then, which the last report does.
    const Ref<GameObject> avatarRef = avatar;
    // 7 × 60 = 420 frames of a fixed 1/60 second, independent of how fast the program really runs.
    for (int frame = 0; frame < 7 * 60; ++frame) scene.RunFrame(1.0f / 60.0f);

    scene.Destroy(*avatarRef);
    scene.RunFrame(1.0f / 60.0f);
    Report(scene,
           std::string("avatar destroyed; its reference now reads ") + (avatarRef ? "alive" : "empty"));
    return 0;
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
    constexpr const char* kUsage =
        "usage: kelvaro-engine-demo [--help]\n"
        "  runs seven seconds of a small scene headless and prints what happened, frame by frame\n"
        "  --help  print this text\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "kelvaro-engine-demo: unknown argument \"%s\"\n%s", argv[1], kUsage);
        return 2;
    }
    return kelvaro::Main();
}
