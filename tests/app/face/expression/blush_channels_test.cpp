// The face driver's seven cheek-blush channels on a copy of the blush asset: resolving on the right blush
// mesh, and the visibility and signed placement writes on both meshes. Also the companion that resolves a
// scene-placed driver when it starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/face/cheek_blush.h"
#include "app/face/vroid_blend_shape_cs.h"
#include "tests/app/face/expression/shape_meshes.h"
#include "tests/support/log_capture.h"

namespace kelvaro::testing {
namespace {

using Driver = VRoidBlendShape_cs;

// A driver with a copy of the blush asset, resolved.
struct BlushedDriver {
    // The two blush objects have to be assigned before SetSekimenBlendShape, which looks up the
    // meshes and shape indices from them. The tests can then write weights straight away.
    BlushedDriver() {
        GameObject& blush = blushAsset.Instantiate(scene);
        right = blush.FindChild(kCheekBlushRightName);
        left = blush.FindChild(kCheekBlushLeftName);
        driver = &scene.CreateObject("Avatar").AddComponent<Driver>();
        driver->sekimen_R_ob = right;
        driver->sekimen_L_ob = left;
        driver->SetSekimenBlendShape();
    }
    float Right(std::string_view shape) const { return ShapeWeight(*right, shape); }
    float Left(std::string_view shape) const { return ShapeWeight(*left, shape); }

    // Declared first, so it is destroyed last. The three pointers below refer to objects living in
    // this scene and are valid only as long as it is.
    Scene scene;
    CheekBlushTemplate blushAsset;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    Driver* driver = nullptr;
};

TEST(BlushChannels, TheAssetResolvesAllSevenInOrder) {
    const BlushedDriver blushed;
    const Driver& d = *blushed.driver;
    EXPECT_EQ(d.sekimen_R_skinnedMeshRenderer.Get(),
              blushed.right->GetComponent<render::SkinnedMeshRenderer>());
    EXPECT_EQ(d.sekimen_L_skinnedMeshRenderer.Get(),
              blushed.left->GetComponent<render::SkinnedMeshRenderer>());
    // The expected numbers are the positions of the shapes in the asset: Front 0, Up 1, Down 2,
    // Right 3, Left 4, Big 5, Small 6.
    EXPECT_EQ(std::vector<std::int32_t>({d.cheeks_Index, d.cheeks_Up_Index, d.cheeks_Down_Index,
                                         d.cheeks_MoveR_Index, d.cheeks_MoveL_Index, d.cheeks_Big_Index,
                                         d.cheeks_Small_Index}),
              std::vector<std::int32_t>({0, 1, 2, 3, 4, 5, 6}));
}

TEST(BlushChannels, TheRightMeshsIndicesServeBothMeshes) {
    Scene scene;
    // The two meshes list the same shapes in opposite orders, so an index tells which mesh it was
    // looked up on: "Front" is 6 on the right mesh and 0 on the left.
    GameObject& right =
        AddShapeMesh(scene, "Sekimen_R", {"Small", "Big", "Left", "Right", "Down", "Up", "Front"});
    GameObject& left =
        AddShapeMesh(scene, "Sekimen_L", {"Front", "Up", "Down", "Right", "Left", "Big", "Small"});
    Driver& driver = scene.CreateObject("Avatar").AddComponent<Driver>();
    driver.sekimen_R_ob = right;
    driver.sekimen_L_ob = left;
    driver.SetSekimenBlendShape();
    EXPECT_EQ(driver.cheeks_Index, 6);
    EXPECT_EQ(driver.cheeks_Small_Index, 0);

    driver.Change_Cheeks_Blend(30.0f);
    EXPECT_EQ(ShapeWeight(right, "Front"), 30.0f);
    EXPECT_EQ(ShapeWeight(left, "Small"), 30.0f);  // index 6 on the left mesh
    EXPECT_EQ(ShapeWeight(left, "Front"), 0.0f);
}

TEST(BlushChannels, BlushObjectsWithoutMeshesLeaveTheChannelsMissing) {
    Scene scene;
    // Opened before the driver resolves, so the single message expected at the end covers both the
    // failed lookup and the two writes after it. Writes to a missing channel must stay silent.
    LogCapture log({LogLevel::Warning});
    Driver& driver = scene.CreateObject("Avatar").AddComponent<Driver>();
    driver.sekimen_R_ob = scene.CreateObject("Sekimen_R");
    driver.sekimen_L_ob = scene.CreateObject("Sekimen_L");
    driver.SetSekimenBlendShape();
    EXPECT_EQ(driver.cheeks_Index, -1);
    EXPECT_EQ(driver.cheeks_Small_Index, -1);
    driver.Change_Cheeks_Blend(40.0f);
    driver.Change_Cheeks_MoveX_Blend(-40.0f);
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST(BlushWrites, VisibilityGoesToBothMeshesUnchanged) {
    const BlushedDriver blushed;
    // The values 150 and -20 lie outside the usual 0 to 100, so any clamping on the way to the
    // meshes would show.
    for (float weight : {100.0f, 150.0f, -20.0f}) {
        blushed.driver->Change_Cheeks_Blend(weight);
        EXPECT_EQ(blushed.Right("Front"), weight);
        EXPECT_EQ(blushed.Left("Front"), weight);
    }
}

TEST(BlushWrites, SidewaysTheBlushesMoveAsMirrorImages) {
    const BlushedDriver blushed;
    // A positive value goes to "Right" on the right mesh but to "Left" on the left mesh, so the
    // two blushes move in opposite directions along X.
    blushed.driver->Change_Cheeks_MoveX_Blend(40.0f);
    EXPECT_EQ(blushed.Right("Right"), 40.0f);
    EXPECT_EQ(blushed.Left("Left"), 40.0f);
    EXPECT_EQ(blushed.Right("Left"), 0.0f);
    EXPECT_EQ(blushed.Left("Right"), 0.0f);

    // A negative value is written as its size to the opposite pair, so -40 puts 40 on "Left" of
    // the right mesh and on "Right" of the left one.
    blushed.driver->Change_Cheeks_MoveX_Blend(-40.0f);
    EXPECT_EQ(blushed.Right("Left"), 40.0f);
    EXPECT_EQ(blushed.Left("Right"), 40.0f);
    EXPECT_EQ(blushed.Right("Right"), 40.0f);  // the other sign's shape keeps its weight
    EXPECT_EQ(blushed.Left("Left"), 40.0f);
}

TEST(BlushWrites, UpDownAndSizeWriteTheShapeOfTheirSignOnBothMeshes) {
    struct Case {
        // A pointer to the driver's method lets both channels run through the same checks, as they
        // differ only in the shapes they write.
        void (Driver::*write)(float);
        const char* positiveShape;
        const char* negativeShape;
    };
    const Case cases[] = {
        {&Driver::Change_Cheeks_MoveY_Blend, "Up", "Down"},
        {&Driver::Change_Cheeks_Scale_Blend, "Big", "Small"},
    };
    for (const Case& c : cases) {
        // A new driver for each case, so that no weight from the channel tested before is left on
        // the meshes.
        const BlushedDriver blushed;
        (blushed.driver->*c.write)(30.0f);
        EXPECT_EQ(blushed.Right(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Left(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Right(c.negativeShape), 0.0f);

        (blushed.driver->*c.write)(-150.0f);
        // The sign only picks the shape and the size passes unclamped: -150 arrives as 150, while
        // the 30 written before stays on the positive shape.
        EXPECT_EQ(blushed.Right(c.negativeShape), 150.0f);
        EXPECT_EQ(blushed.Left(c.negativeShape), 150.0f);
        EXPECT_EQ(blushed.Right(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Left(c.positiveShape), 30.0f);
    }
}

TEST(BlushWrites, ZeroMovesNothing) {
    const BlushedDriver blushed;
    Driver& d = *blushed.driver;
    // Weights of both signs go in first (25 sideways, 35 on "Down", 45 on "Big"), so a zero that
    // cleared either side would change the snapshots.
    d.Change_Cheeks_MoveX_Blend(25.0f);
    d.Change_Cheeks_MoveY_Blend(-35.0f);
    d.Change_Cheeks_Scale_Blend(45.0f);
    const std::vector<float> right = ShapeWeights(*blushed.right);
    const std::vector<float> left = ShapeWeights(*blushed.left);
    // Zero belongs to neither sign, so it writes to neither shape. A caller cannot use it to take
    // a placement back to rest.
    d.Change_Cheeks_MoveX_Blend(0.0f);
    d.Change_Cheeks_MoveY_Blend(0.0f);
    d.Change_Cheeks_Scale_Blend(0.0f);
    EXPECT_EQ(ShapeWeights(*blushed.right), right);
    EXPECT_EQ(ShapeWeights(*blushed.left), left);
}

}  // namespace
}  // namespace kelvaro::testing
