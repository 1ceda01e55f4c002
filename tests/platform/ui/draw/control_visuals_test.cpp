// The tints and carets the controls of one canvas give its graphics.
#include "platform/ui/draw/control_visuals.h"

#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {
namespace {

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(ControlVisualsTest, TheLaterControlInSceneOrderTintsAndOnlyTheCanvasOwnControlsCount) {
    Scene scene;
    GameObject& first = scene.CreateObject("First");
    first.AddComponent<Canvas>();
    Image& shared = scene.CreateObject("Shared", &first).AddComponent<Image>();
    Image& other = scene.CreateObject("Other", &first).AddComponent<Image>();
    auto& earlier = scene.CreateObject("Earlier", &first).AddComponent<Button>();
    auto& later = scene.CreateObject("Later", &first).AddComponent<Button>();
    earlier.targetGraphic = &shared;
    earlier.colors.normal = Color{0.1f, 0.1f, 0.1f, 1.0f};
    later.targetGraphic = &shared;
    later.colors.normal = Color{0.2f, 0.2f, 0.2f, 1.0f};
    // A control on another canvas that targets a graphic of the first one.
    GameObject& second = scene.CreateObject("Second");
    second.AddComponent<Canvas>();
    auto& elsewhere = scene.CreateObject("Elsewhere", &second).AddComponent<Button>();
    elsewhere.targetGraphic = &other;
    elsewhere.colors.normal = Color{0.3f, 0.3f, 0.3f, 1.0f};

    const auto gatherFirst = [&] {
        ControlVisuals visuals;
        const CanvasLayer& layer = UiRegistry::Find(scene)->InDrawOrder().front();
        visuals.Gather(layer.controls, nullptr);
        return visuals;
    };
    ControlVisuals visuals = gatherFirst();
    EXPECT_TRUE(Same(visuals.TintOf(shared), later.colors.normal));
    EXPECT_TRUE(Same(visuals.TintOf(other), kWhite));

    // Moving the earlier one last among its siblings hands it the tint.
    earlier.gameObject().SetParent(nullptr);
    earlier.gameObject().SetParent(&first);
    EXPECT_TRUE(Same(gatherFirst().TintOf(shared), earlier.colors.normal));
    earlier.SetEnabled(false);
    EXPECT_TRUE(Same(gatherFirst().TintOf(shared), later.colors.normal))
        << "a disabled control tints nothing";
}

}  // namespace
}  // namespace kelvaro::ui
