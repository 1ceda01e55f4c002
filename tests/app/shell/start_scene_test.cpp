#include "app/shell/start_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

TEST(StartScene, AsksForTheMainSceneOnceWhenItStarts) {
    Scene scene;
    std::vector<std::string> requested;
    scene.CreateObject("StartScene").AddComponent<StartScene>([&](std::string_view name) {
        requested.emplace_back(name);
    });
    EXPECT_TRUE(requested.empty());

    scene.RunFrame(0.02f);
    scene.RunFrame(0.02f);

    EXPECT_EQ(requested, std::vector<std::string>{"MainScene"});
}

}  // namespace
}  // namespace kelvaro
