// The window's title names the current slot's avatar, and nothing once the slot is empty.
#include "app/scene/avatar_title.h"

#include <gtest/gtest.h>

#include "platform/os/scripted_file_picker.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

TEST(AvatarTitle, NamesTheCurrentSlotsAvatar) {
    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    SceneResult<MainScene> built =
        BuildMainScene(scene, picker, jobs, {input, events}, {assets.paths(), false});
    ASSERT_TRUE(built.has_value()) << built.error().message;
    const MainScene& main = built.value();
    scene.RunFrame(1.0f / 60.0f);

    GameObject* avatar = scene.Find("VRoid0");
    ASSERT_NE(avatar, nullptr);
    auto* meta = avatar->GetComponent<vrm::VrmMeta>();
    ASSERT_NE(meta, nullptr);
    meta->title = "Alice";
    EXPECT_EQ(CurrentAvatarName(main), "Alice");
    EXPECT_EQ(WindowTitle(CurrentAvatarName(main)), "Kelvaro — Alice");

    main.slots->Select(Slot::At(3));
    EXPECT_EQ(CurrentAvatarName(main), "");
    EXPECT_EQ(WindowTitle(CurrentAvatarName(main)), "Kelvaro");
    main.slots->Select(Slot::At(0));
    main.deletion->DeleteCurrentAvatar();
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(CurrentAvatarName(main), "");
}

}  // namespace
}  // namespace kelvaro::testing
