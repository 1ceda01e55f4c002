// A file's glTF extensions against those the loader reads: a required one it does not read fails the
// load with a line naming it, one only used is named in a single warning and the model still loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/vrm/gltf_parser.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/log_capture.h"

namespace kelvaro::vrm {
namespace {

using testing::Describe;
using testing::MakeAvatar;

struct ExtensionCase {
    const char* name;
    std::vector<std::string> used;  // besides VRM
    std::vector<std::string> required;
    bool dracoAccessor;              // indices without a buffer view, which tinygltf refuses
    std::vector<std::string> named;  // in the error, or (when the load succeeds) in the one warning
    bool loads;
};

TEST(GltfExtensions, RequiredOnesTheLoaderDoesNotReadFailAndUsedOnesAreNamedInAWarning) {
    const std::vector<ExtensionCase> cases = {
        {"Draco required",
         {"KHR_draco_mesh_compression"},
         {"KHR_draco_mesh_compression"},
         true,
         {"KHR_draco_mesh_compression"},
         false},
        {"meshopt and basisu required",
         {"EXT_meshopt_compression", "KHR_texture_basisu"},
         {"EXT_meshopt_compression", "KHR_texture_basisu"},
         false,
         {"EXT_meshopt_compression", "KHR_texture_basisu"},
         false},
        {"unknown required", {"EXT_made_up"}, {"EXT_made_up"}, false, {"EXT_made_up"}, false},
        {"read ones required and used",
         {"KHR_mesh_quantization", "KHR_materials_unlit", "KHR_materials_emissive_strength",
          "KHR_texture_transform"},
         {"VRM", "KHR_mesh_quantization", "KHR_texture_transform"},
         false,
         {},
         true},
        {"unread ones only used",
         {"EXT_meshopt_compression", "EXT_made_up"},
         {},
         false,
         {"EXT_meshopt_compression", "EXT_made_up"},
         true},
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestModel model = MakeAvatar();
        for (const std::string& name : c.used) model.json["extensionsUsed"].push_back(name);
        if (!c.required.empty()) model.json["extensionsRequired"] = c.required;
        if (c.dracoAccessor) {
            const int indices = model.json["meshes"][0]["primitives"][0]["indices"];
            model.json["accessors"][size_t(indices)].erase("bufferView");
        }
        kelvaro::testing::LogCapture warnings{LogLevel::Warning};
        LoadResult<ParsedModelPtr> parsed = ParseModelBytes(model.Glb(), ModelFileKind::Vrm);
        if (!c.loads) {
            ASSERT_FALSE(parsed);
            EXPECT_EQ(parsed.error().code, LoadErrorCode::UnsupportedExtension) << Describe(parsed.error());
            EXPECT_EQ(parsed.error().message.find('\n'), std::string::npos);
            for (const std::string& name : c.named)
                EXPECT_NE(parsed.error().message.find(name), std::string::npos) << Describe(parsed.error());
            continue;
        }
        ASSERT_TRUE(parsed) << Describe(parsed.error());
        Scene scene;
        const testing::Imported imported = testing::ImportParsed(scene, parsed.value());
        ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
        EXPECT_TRUE(imported.asVrm);
        std::vector<std::string> extensionLines;
        for (const std::string& line : warnings.messages) {
            if (line.find("extension") != std::string::npos) extensionLines.push_back(line);
        }
        if (c.named.empty()) {
            EXPECT_TRUE(extensionLines.empty()) << extensionLines.front();
            continue;
        }
        ASSERT_EQ(extensionLines.size(), 1u);
        for (const std::string& name : c.named)
            EXPECT_NE(extensionLines[0].find(name), std::string::npos) << extensionLines[0];
    }
}

TEST(GltfExtensions, TheDracoSampleBoxFailsNamingItsExtension) {
    const std::filesystem::path path =
        std::filesystem::path(KELVARO_SHARED_DIR) / "models/khronos/Box/glTF-Draco/Box.gltf";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample models are not present";
    const LoadResult<ParsedModelPtr> parsed = ParseModelFile(path.string());
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().code, LoadErrorCode::UnsupportedExtension) << Describe(parsed.error());
    EXPECT_NE(parsed.error().message.find("KHR_draco_mesh_compression"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::vrm
