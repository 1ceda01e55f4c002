// The body builds: each keeps the soles on the floor and changes the legs, arms and breadth as it says,
// moving the skin with the bones.
#include "tools/avatar/body_proportions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/support/test_jobs.h"
#include "tools/avatar/avatar_builder.h"

namespace kelvaro::avatar {
namespace {

struct Measures {
    float lowest = std::numeric_limits<float>::max();  // of every vertex
    float legLength = 0.0f;                            // thigh joint to ankle
    float armLength = 0.0f;                            // shoulder joint to wrist
    float waistHalfWidth = 0.0f;                       // of the body mesh at the chest joint's height
    float headHeight = 0.0f;                           // head joint above the neck joint
};

Measures Measure(BodyBuild build) {
    AvatarOptions options;
    options.body = build;
    const AvatarDocument document = BuildAvatar(kelvaro::testing::TestJobs(), options);
    const Skeleton& skeleton = document.skeleton;
    Measures measures;
    measures.legLength = skeleton.Position("J_Bip_L_UpperLeg").y - skeleton.Position("J_Bip_L_Foot").y;
    measures.armLength = skeleton.Position("J_Bip_L_Hand").x - skeleton.Position("J_Bip_L_UpperArm").x;
    measures.headHeight = skeleton.Position("J_Bip_C_Head").y - skeleton.Position("J_Bip_C_Neck").y;
    // The arms lie far above the waist in the T-pose.
    const float waist = skeleton.Position("J_Bip_C_Spine").y;
    for (const Mesh& mesh : document.meshes) {
        for (const Primitive& primitive : mesh.primitives) {
            for (const Vertex& vertex : primitive.vertices) {
                measures.lowest = std::min(measures.lowest, vertex.position.y);
                if (mesh.nodeName == "Body" && std::abs(vertex.position.y - waist) < 0.01f)
                    measures.waistHalfWidth = std::max(measures.waistHalfWidth, std::abs(vertex.position.x));
            }
        }
    }
    return measures;
}

TEST(BodyProportions, EachBuildStandsOnTheFloorWithItsOwnProportions) {
    struct Case {
        BodyBuild build;
        const char* name;
        float legs, arms, breadth;  // expected ratios to the default build
    };
    const Case cases[] = {
        {BodyBuild::Short, "short", 0.78f, 0.82f, 1.0f},
        {BodyBuild::Long, "long", 1.2f, 1.16f, 1.0f},
        {BodyBuild::Stocky, "stocky", 0.9f, 0.92f, 1.3f},
    };
    const Measures standard = Measure(BodyBuild::Default);
    EXPECT_NEAR(standard.lowest, 0.0f, 0.002f);
    for (const Case& c : cases) {
        const Measures built = Measure(c.build);
        EXPECT_NEAR(built.lowest, 0.0f, 0.002f) << c.name;
        EXPECT_NEAR(built.legLength / standard.legLength, c.legs, 0.01f) << c.name;
        EXPECT_NEAR(built.armLength / standard.armLength, c.arms, 0.02f) << c.name;
        EXPECT_NEAR(built.waistHalfWidth / standard.waistHalfWidth, c.breadth, 0.05f) << c.name;
        EXPECT_NEAR(built.headHeight, standard.headHeight, 1e-5f) << c.name << ": the head keeps its size";
    }
}

}  // namespace
}  // namespace kelvaro::avatar
