// Data that a file names many times is read once and shared: buffers naming one file, zip entry or data:
// URI read that source once (a GLB's BIN chunk is read in place), primitives naming one index accessor
// share one index list, and textures of one image and sampler one render texture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/engine/scene.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/json_top_level.h"
#include "platform/vrm/texture_builder.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_writer.h"

namespace kelvaro::vrm {
namespace {

using kelvaro::testing::TempFolder;
using testing::Bytes;
using testing::Describe;
using testing::MakeAvatar;
using testing::TestModel;

// The avatar's .gltf with its one buffer repeated, so that `copies` buffers name the same source.
std::string RepeatedBuffer(const std::string& gltf, int copies) {
    nlohmann::json document = nlohmann::json::parse(gltf);
    for (int i = 1; i < copies; ++i) document["buffers"].push_back(document["buffers"][0]);
    return document.dump();
}

Bytes AsBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

size_t BytesHeld(const ParsedModel& model) {
    size_t held = 0;
    for (const auto& bytes : model.bufferStore) held += bytes->size();
    return held;
}

TEST(SharedData, BuffersNamingOneSourceReadItOnce) {
    const TestModel model = MakeAvatar();
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const TempFolder&)> write;
        size_t heldBytes;
    };
    const std::vector<Case> cases = {
        {"a zip entry",
         [&](const TempFolder& f) {
             kelvaro::testing::WriteZip(
                 f.path() / "a.zip",
                 {{"a.gltf", AsBytes(RepeatedBuffer(model.Gltf("a.bin"), 4))}, {"a.bin", model.bin}});
             return f.path() / "a.zip";
         },
         model.bin.size()},
        {"a file beside the model",
         [&](const TempFolder& f) {
             f.Write("a.bin", model.bin);
             return f.Write("a.gltf", RepeatedBuffer(model.Gltf("a.bin"), 4));
         },
         model.bin.size()},
        {"a data: URI",
         [&](const TempFolder& f) { return f.Write("a.gltf", RepeatedBuffer(model.GltfWithDataUri(), 4)); },
         model.bin.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto parsed = ParseModelFile(c.write(folder).string());
        ASSERT_TRUE(parsed) << Describe(parsed.error());
        const ParsedModel& read = *parsed.value();
        ASSERT_EQ(read.buffers.size(), 4u);
        for (const auto& buffer : read.buffers) {
            EXPECT_EQ(buffer.data(), read.buffers[0].data()) << "one copy, shared";
            EXPECT_EQ(buffer.size(), model.bin.size());
        }
        EXPECT_EQ(BytesHeld(read), c.heldBytes);
        Scene scene;
        EXPECT_TRUE(testing::ImportParsed(scene, parsed.value()).avatar);
    }
}

TEST(SharedData, AGlbsBinChunkIsReadInPlace) {
    const Bytes glb = MakeAvatar().Glb();
    const auto parsed = ParseModelBytes(glb, ModelFileKind::Glb);
    ASSERT_TRUE(parsed) << Describe(parsed.error());
    const ParsedModel& read = *parsed.value();
    ASSERT_EQ(read.bufferStore.size(), 1u);
    EXPECT_EQ(read.bufferStore[0]->size(), glb.size()) << "the file itself, not a copy of its BIN chunk";
    const std::uint8_t* file = read.bufferStore[0]->data();
    ASSERT_EQ(read.buffers.size(), 1u);
    EXPECT_GT(read.buffers[0].data(), file);
    EXPECT_LE(read.buffers[0].data() + read.buffers[0].size(), file + glb.size());
}

TEST(SharedData, PrimitivesNamingOneIndexAccessorShareOneIndexList) {
    TestModel model = MakeAvatar();
    nlohmann::json& primitives = model.json["meshes"][0]["primitives"];
    const nlohmann::json first = primitives[0];
    for (int i = 0; i < 3; ++i) primitives.push_back(first);
    Scene scene;
    const testing::Imported imported =
        testing::ImportParsed(scene, ParseModelBytes(model.Glb(), ModelFileKind::Vrm).value());
    ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
    const auto* face =
        imported.avatar->root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    ASSERT_NE(face, nullptr);
    const std::vector<render::SubMesh>& subMeshes = face->mesh->subMeshes;
    ASSERT_EQ(subMeshes.size(), 5u);
    EXPECT_FALSE(subMeshes[1].indices.SharesStorageWith(subMeshes[0].indices)) << "an accessor of its own";
    for (const size_t s : {2u, 3u, 4u}) {
        EXPECT_TRUE(subMeshes[s].indices.SharesStorageWith(subMeshes[0].indices)) << s;
        EXPECT_EQ(subMeshes[s].indices.values(), subMeshes[0].indices.values());
    }
}

TEST(SharedData, TexturesOfOneImageAndSamplerShareOneRenderTexture) {
    tinygltf::Model gltf;
    gltf.images.resize(1);
    gltf.samplers.resize(1);
    for (const int sampler : {-1, -1, -1, 0}) {
        tinygltf::Texture texture;
        texture.source = 0;
        texture.sampler = sampler;
        gltf.textures.push_back(texture);
    }
    std::vector<std::optional<DecodedImage>> images(1);
    images[0] = DecodedImage{2, 2, Bytes(16, 7)};
    const std::vector<render::TexturePtr> textures = BuildTextures(gltf, images);
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_EQ(textures[1], textures[0]);
    EXPECT_EQ(textures[2], textures[0]);
    ASSERT_NE(textures[3], nullptr);
    EXPECT_NE(textures[3], textures[0]) << "another sampler: its own texture";
    EXPECT_EQ(textures[3]->rgba, textures[0]->rgba);
}

TEST(SharedData, AChangedIndexListIsTheOnlyOneChanged) {
    render::IndexList first{0, 1, 2, 2, 1, 3};
    render::IndexList second = first;
    ASSERT_TRUE(second.SharesStorageWith(first));
    second[0] = 3;
    EXPECT_FALSE(second.SharesStorageWith(first));
    EXPECT_EQ(first.values(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(second.values(), (std::vector<std::uint32_t>{3, 1, 2, 2, 1, 3}));
}

TEST(SharedData, TheTopLevelScanFindsAMemberHoweverItsNameIsWritten) {
    struct Case {
        const char* json;
        std::vector<std::string> values;  // of the top-level "buffers" members
    };
    const std::vector<Case> cases = {
        {R"({"buffers":[1,2]})", {"[1,2]"}},
        {"\xEF\xBB\xBF { \"a\" : {\"buffers\": 1}, \"buffers\" : [ {\"x\":\"]}\"} ] }",
         {"[ {\"x\":\"]}\"} ]"}},
        {R"({"buff\u0065rs":[],"s":"\"buffers\":2"})", {"[]"}},
        {R"({"buffers":1,"buffers":"two"})", {"1", "\"two\""}},
        {R"({"nested":[[{"buffers":0}]]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto found = FindTopLevelMembers(c.json, "buffers");
        ASSERT_TRUE(found);
        std::vector<std::string> values;
        for (const JsonValueSpan& span : *found)
            values.push_back(std::string(c.json).substr(span.begin, span.end - span.begin));
        EXPECT_EQ(values, c.values);
    }
    for (const char* broken :
         {"[]", R"({"buffers":[1,2})", R"({"buffers":"open)", R"({"a" 1})", R"({"\u00zz":1})"}) {
        EXPECT_FALSE(FindTopLevelMembers(broken, "buffers")) << broken;
    }
}

}  // namespace
}  // namespace kelvaro::vrm
