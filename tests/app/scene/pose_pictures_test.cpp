#include "app/scene/pose_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

// Pictures of one pixel whose red value is the pose's first muscle × 100; counts what it photographs.
struct FakePhotographer {
    int taken = 0;
    bool fails = false;

    PosePhotographer Get() {
        return [this](const HumanPose& pose) -> Result<render::Texture, std::string> {
            if (fails) return Unexpected(std::string("no camera"));
            ++taken;
            render::Texture picture;
            picture.width = 1;
            picture.height = 1;
            picture.rgba = {static_cast<std::uint8_t>(pose.muscles[0] * 100.0f), 0, 0, 255};
            return picture;
        };
    }
};

struct PictureButtons {
    explicit PictureButtons(const std::filesystem::path& cache) {
        std::array<Ref<ui::Image>, kPoseButtonCount> images;
        for (size_t k = 0; k < kPoseButtonCount; ++k) {
            GameObject& object = scene.CreateObject("Picture" + std::to_string(k));
            object.AddComponent<ui::RectTransform>();
            images[k] = object.AddComponent<ui::Image>();
        }
        pictures = &scene.CreateObject("PosePictures").AddComponent<PosePictures>(images, cache);
        for (size_t k = 0; k < kPoseButtonCount; ++k) this->images[k] = images[k].Get();
    }

    int Red(size_t button) const {
        const auto& sprite = images[button]->sprite;
        return sprite ? sprite->rgba[0] : -1;
    }

    Scene scene;
    PosePictures* pictures = nullptr;
    std::array<ui::Image*, kPoseButtonCount> images{};
};

std::vector<PosePictureSubject> Subjects(std::initializer_list<std::pair<const char*, float>> list) {
    std::vector<PosePictureSubject> subjects;
    for (const auto& [key, value] : list) {
        HumanPose pose;
        pose.muscles[0] = value;
        subjects.push_back({key, pose});
    }
    return subjects;
}

TEST(PosePictures, FillInOnePerStepAndComeBackFromTheCacheAfterARestart) {
    TempFolder cache;
    FakePhotographer camera;
    {
        PictureButtons buttons(cache.path());
        buttons.pictures->Show(Subjects({{"a", 0.1f}, {"b", 0.2f}, {"a", 0.1f}}));
        EXPECT_EQ(buttons.Red(0), -1) << "the menu shows before any picture is made";
        EXPECT_TRUE(buttons.pictures->PhotographNext(camera.Get()));
        EXPECT_EQ(buttons.Red(0), 10);
        EXPECT_EQ(buttons.Red(2), 10) << "a pose shown twice is photographed once";
        EXPECT_EQ(buttons.Red(1), -1);
        EXPECT_TRUE(buttons.pictures->PhotographNext(camera.Get()));
        EXPECT_EQ(buttons.Red(1), 20);
        EXPECT_FALSE(buttons.pictures->PhotographNext(camera.Get()));
        EXPECT_EQ(camera.taken, 2);
        EXPECT_EQ(buttons.Red(3), -1) << "buttons past the list show none";

        // Another category: the first one's pictures are kept for when it shows again.
        buttons.pictures->Show(Subjects({{"c", 0.3f}}));
        EXPECT_EQ(buttons.Red(0), -1);
        buttons.pictures->Show(Subjects({{"b", 0.2f}}));
        EXPECT_EQ(buttons.Red(0), 20);
    }
    PictureButtons restarted(cache.path());
    camera.fails = true;
    restarted.pictures->Show(Subjects({{"b", 0.2f}, {"a", 0.1f}}));
    EXPECT_TRUE(restarted.pictures->PhotographNext(camera.Get()));
    EXPECT_TRUE(restarted.pictures->PhotographNext(camera.Get()));
    EXPECT_EQ(restarted.Red(0), 20);
    EXPECT_EQ(restarted.Red(1), 10);
    EXPECT_EQ(camera.taken, 2) << "read from the cache folder, not photographed again";
}

TEST(PosePictures, APictureThatCannotBeMadeLeavesItsButtonWithout) {
    PictureButtons buttons({});
    FakePhotographer camera;
    camera.fails = true;
    buttons.pictures->Show(Subjects({{"a", 0.1f}}));
    EXPECT_TRUE(buttons.pictures->PhotographNext(camera.Get()));
    EXPECT_FALSE(buttons.pictures->PhotographNext(camera.Get())) << "it is not tried every frame";
    EXPECT_EQ(buttons.Red(0), -1);
}

TEST(PosePictures, KeysFollowWhatThePictureShows) {
    const std::vector<std::uint8_t> one{1, 2, 3};
    const std::vector<std::uint8_t> other{1, 2, 4};
    EXPECT_EQ(PosePictureKey(one), PosePictureKey(one));
    EXPECT_NE(PosePictureKey(one), PosePictureKey(other));
    EXPECT_EQ(PosePictureKey(one).size(), 16u);

    OriginalPoseTable table;
    const auto before = OriginalPoseSubjects(table);
    ASSERT_EQ(before.size(), kPoseButtonCount);
    EXPECT_EQ(before[0].key, before[1].key) << "empty slots show the same default pose";
    HumanPose pose;
    pose.muscles[5] = 0.25f;
    table.Store(1, pose);
    const auto after = OriginalPoseSubjects(table);
    EXPECT_EQ(after[0].key, before[0].key);
    EXPECT_NE(after[1].key, before[1].key) << "a saved slot gets a new picture";
    EXPECT_EQ(after[1].pose.muscles[5], 0.25f);
}

}  // namespace
}  // namespace kelvaro::testing
