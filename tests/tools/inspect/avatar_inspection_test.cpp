#include "tools/inspect/avatar_inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"
#include "tests/support/test_jobs.h"
#include "tools/avatar/avatar_file.h"
#include "tools/avatar/avatar_options.h"

namespace kelvaro::inspect {
namespace {

namespace fs = std::filesystem;

class AvatarInspectionTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const avatar::AvatarOptions& options) {
        const std::string path = (folder_.path() / name).string();
        const std::string error = avatar::WriteAvatarFile(kelvaro::testing::TestJobs(), path, options);
        EXPECT_EQ(error, "");
        return path;
    }

    const kelvaro::testing::TempFolder folder_;
};

// Looks at direct children only and returns the first match, or nullptr for a node without
// children or without that name. The pointer leads into `node`, so the summary must outlive it.
const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node["children"]) {
        if (child["name"] == name) return &child;
    }
    return nullptr;
}

TEST_F(AvatarInspectionTest, SummarisesWhatTheLoaderBuilt) {
    avatar::AvatarOptions options;
    options.family = avatar::BlendShapeFamily::PrefixedFace;
    const Inspection inspection =
        InspectAvatarFile(kelvaro::testing::TestJobs(), Write("family2.vrm", options));
    ASSERT_EQ(inspection.error, "");
    const nlohmann::json& s = inspection.summary;
    EXPECT_TRUE(s["vrm0"]);
    const nlohmann::json* face = Child(s["tree"], "Face");
    ASSERT_NE(face, nullptr);
    const auto& shapes = (*face)["mesh"]["blendShapes"];
    EXPECT_NE(std::find(shapes.begin(), shapes.end(), "Face.M_F00_000_Fcl_EYE_Close"), shapes.end());
    EXPECT_EQ((*face)["mesh"]["materials"][0]["shader"], "VRM/MToon");
    EXPECT_TRUE((*face)["mesh"]["materials"][0].contains("outlineWidth"));
    ASSERT_NE(Child(s["tree"], "Hairs"), nullptr);
    EXPECT_EQ(s["humanoid"]["Hips"], "J_Bip_C_Hips");
    EXPECT_EQ(s["humanoid"]["Head"], "J_Bip_C_Head");
    EXPECT_TRUE(s["meta"]["thumbnail"].is_object());
    ASSERT_TRUE(s["gaze"].is_object());
    EXPECT_TRUE(s["gaze"]["curveMappers"].contains("verticalUp"));
    EXPECT_FALSE(s["springBoneGroups"].empty());
}

TEST_F(AvatarInspectionTest, ShowsThePiecesAFileLacks) {
    avatar::AvatarOptions options;
    options.noGaze = true;
    options.noThumbnail = true;
    const nlohmann::json s =
        InspectAvatarFile(kelvaro::testing::TestJobs(), Write("bare.vrm", options)).summary;
    EXPECT_TRUE(s["gaze"].is_null());
    EXPECT_TRUE(s["meta"]["thumbnail"].is_null());

    avatar::AvatarOptions plain;
    plain.noVrmExtension = true;
    const nlohmann::json p =
        InspectAvatarFile(kelvaro::testing::TestJobs(), Write("plain.glb", plain)).summary;
    EXPECT_FALSE(p["vrm0"]);
    EXPECT_TRUE(p["humanoid"].is_null());
    EXPECT_TRUE(p["meta"].is_null());
}

TEST_F(AvatarInspectionTest, ReportsLoadErrors) {
    EXPECT_NE(InspectAvatarFile(kelvaro::testing::TestJobs(), (folder_.path() / "missing.vrm").string())
                  .error.find("missing.vrm"),
              std::string::npos);
    const fs::path text = folder_.path() / "notes.glb";
    std::ofstream(text) << "not a model";
    EXPECT_FALSE(InspectAvatarFile(kelvaro::testing::TestJobs(), text.string()).error.empty());
}

}  // namespace
}  // namespace kelvaro::inspect
