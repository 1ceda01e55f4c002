#include "tests/app/face/blink/blink_scene.h"

#include <memory>

#include "platform/render/mesh.h"

namespace kelvaro::testing {

BlinkScene::BlinkScene(std::uint32_t seed) {
    scene.random().SetSeed(seed);
    scene.SetFixedDeltaTime(kFixedStepSeconds);
}

BlinkingAvatar BlinkScene::AddAvatar(const std::vector<std::string>& faceShapes) {
    GameObject& root = scene.CreateObject("VRoid" + std::to_string(avatarCount_++));
    GameObject& faceObject = scene.CreateObject("Face", &root);

    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "Face";
    mesh->positions = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    mesh->subMeshes.push_back({{0, 1, 2}});
    for (const std::string& name : faceShapes) {
        mesh->blendShapes.push_back({name, std::vector<glm::vec3>(3, glm::vec3(0.0f, 0.0f, 0.01f)), {}});
    }
    auto& face = faceObject.AddComponent<render::SkinnedMeshRenderer>();
    face.mesh = mesh;

    auto& blink =
        root.AddComponent<AutoBlink>(AutoBlink::Face{faceObject, kEyeCloseName, "Fcl_EYE_Joy", "Fcl_MTH_A"});
    return {&root, &face, &blink};
}

void BlinkScene::RunFrames(int count, float step) {
    for (int i = 0; i < count; ++i) scene.RunFrame(step);
}

std::vector<WeightChange> BlinkScene::RecordEyeClose(const BlinkingAvatar& avatar, double seconds,
                                                     float step) {
    std::vector<WeightChange> changes;
    // Starting from the present weight keeps the first frame from being listed unless it really
    // changes something.
    float shown = avatar.EyeCloseWeight();
    const double end = scene.time().time + seconds;
    // The end is measured in scene time, so the step must move that time forward or the loop does
    // not finish.
    while (scene.time().time < end) {
        scene.RunFrame(step);
        const float weight = avatar.EyeCloseWeight();
        if (weight != shown) changes.push_back({scene.time().time, weight});
        shown = weight;
    }
    return changes;
}

bool BlinkScene::RunUntilEyeClose(const BlinkingAvatar& avatar, float weight, double seconds) {
    const double end = scene.time().time + seconds;
    while (scene.time().time < end) {
        scene.RunFrame(kFixedStepSeconds);
        // Compared exactly and only after whole frames, so a weight that is passed over between
        // two frames is not noticed.
        if (avatar.EyeCloseWeight() == weight) return true;
    }
    return false;
}

std::vector<double> BlinkStarts(const std::vector<WeightChange>& changes) {
    std::vector<double> starts;
    for (const WeightChange& change : changes) {
        // Changes to 0, 10, 50 and 10 would count as two starts, because each arrival at exactly
        // 10 is taken.
        if (change.weight == 10.0f) starts.push_back(change.time);
    }
    return starts;
}

}  // namespace kelvaro::testing
