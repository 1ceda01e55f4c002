// CPU-side rendering data: draw order, mesh checks before upload, lookup-table strips.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/lookup_table.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::render {
namespace {

TEST(DrawListTest, OpaqueNearFirstThenCutoutThenTransparentFarFirst) {
    // object, queue, distance
    std::vector<DrawItem> items = {
        {0, 0, nullptr, 3000, 2.0f, 0}, {1, 0, nullptr, 2000, 5.0f, 1}, {2, 0, nullptr, 3000, 6.0f, 2},
        {3, 0, nullptr, 2450, 1.0f, 3}, {4, 0, nullptr, 2000, 1.0f, 4}, {5, 0, nullptr, 2501, 9.0f, 5},
        {6, 0, nullptr, 3000, 6.0f, 6},  // ties with item 2: kept in order of addition
    };
    // Queues go in rising order. Within 2000, item 4 at distance 1 precedes item 1 at 5; within
    // 3000 it is the other way round, 2 and 6 at distance 6 before 0 at 2, since blending needs
    // what lies behind to be drawn already.
    SortDrawItems(items);
    std::vector<size_t> order;
    for (const DrawItem& item : items) order.push_back(item.object);
    EXPECT_EQ(order, (std::vector<size_t>{4, 1, 3, 5, 2, 6, 0}));
}

TEST(MeshProblemTest, InconsistentMeshesAreRefusedWithAReason) {
    // A whole box passes, so each refusal below comes from the damage done to it.
    EXPECT_EQ(FindMeshProblem(MakeBox({1, 1, 1})), "");
    struct Case {
        const char* what;
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"no vertices", [](Mesh& m) { m.positions.clear(); }},
        {"short normal stream", [](Mesh& m) { m.normals.pop_back(); }},
        {"index past the last vertex", [](Mesh& m) { m.subMeshes[0].indices[4] = 9999; }},
        {"not triangles", [](Mesh& m) { m.subMeshes[0].indices.pop_back(); }},
        {"joint without bind pose",
         [](Mesh& m) {
             // Joints and weights agree with the vertex count here, so the missing bind pose is
             // the problem that is left.
             m.joints.assign(m.positions.size(), glm::u16vec4(0));
             m.weights.assign(m.positions.size(), glm::vec4(1, 0, 0, 0));
         }},
        {"joints without weights",
         [](Mesh& m) {
             m.bindPoses.assign(1, glm::mat4(1.0f));
             m.joints.assign(m.positions.size(), glm::u16vec4(0));
         }},
        {"short blend shape",
         [](Mesh& m) {
             // One offset for a box of many vertices.
             m.blendShapes.push_back({"Smile", {glm::vec3(0.0f)}, {}});
         }},
    };
    for (const Case& c : cases) {
        // A fresh box for each case keeps the damage from adding up.
        Mesh mesh = MakeBox({1, 1, 1});
        c.spoil(mesh);
        EXPECT_NE(FindMeshProblem(mesh), "") << c.what;
    }
}

TEST(LookupTableTest, NeutralStripBecomesIdentityVolume) {
    const Texture strip = NeutralLutStrip(4);
    ASSERT_EQ(LutStripSize(strip), 4);
    const std::vector<std::uint8_t> volume = LutStripToVolume(strip);
    // Entry (r, g, b) holds the colour (r, g, b) / 3.
    for (int b = 0; b < 4; ++b) {
        for (int g = 0; g < 4; ++g) {
            for (int r = 0; r < 4; ++r) {
                // Red runs fastest, then green, then blue, at four bytes an entry: r = 1, g = 2, b
                // = 3 starts at ((3 * 4 + 2) * 4 + 1) * 4 = 228. The values step by 255 / 3 = 85.
                const size_t at = ((size_t(b) * 4 + g) * 4 + r) * 4;
                EXPECT_EQ(volume[at], r * 85);
                EXPECT_EQ(volume[at + 1], g * 85);
                EXPECT_EQ(volume[at + 2], b * 85);
            }
        }
    }
    // The image's bottom row is green 0.
    EXPECT_EQ(strip.rgba[(size_t(3) * strip.width) * 4 + 1], 0);
    // The top row holds full green, so LutStripToVolume has to turn the rows over to put green 0
    // first.
    EXPECT_EQ(strip.rgba[1], 255);
}

TEST(LookupTableTest, OnlyStripsOfNSquaredByNAreTables) {
    Texture wrong = NeutralLutStrip(4);
    // A table of size 4 is 16 x 4 pixels, so a width of 15 breaks the N * N by N shape.
    wrong.width = 15;
    EXPECT_EQ(LutStripSize(wrong), 0);
    EXPECT_EQ(LutStripSize(NeutralLutStrip(32)), 32);
    Texture tiny = NeutralLutStrip(2);
    EXPECT_EQ(LutStripSize(tiny), 2);
    tiny.rgba.pop_back();
    EXPECT_EQ(LutStripSize(tiny), 0) << "pixels that do not match the size";
}

}  // namespace
}  // namespace kelvaro::render
