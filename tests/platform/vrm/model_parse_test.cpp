// Parsing avatar files of every kind, telling VRM 0.x from the rest, and refusing bad input: damaged
// files, URIs that leave the model's folder, and files over the limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/animator.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/sibling_path.h"
#include "platform/vrm/vrm0_reader.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_writer.h"

namespace kelvaro::vrm {
namespace {

using kelvaro::testing::ReadFileBytes;
using kelvaro::testing::TempFolder;
using kelvaro::testing::WriteZip;
using testing::Bytes;
using testing::Describe;
using testing::MakeAvatar;

const std::filesystem::path kModels = std::filesystem::path(KELVARO_SHARED_DIR) / "models";

// The object below `parent` must mirror the glTF nodes in `indices`: same names, same order, same children.
void ExpectTreeMatches(const tinygltf::Model& gltf, const GameObject& parent,
                       const std::vector<int>& indices) {
    // ASSERT leaves this call only, which keeps child(i) in range below; the callers above go on
    // with their own siblings.
    ASSERT_EQ(parent.childCount(), indices.size()) << "children of " << parent.name();
    for (size_t i = 0; i < indices.size(); ++i) {
        const tinygltf::Node& node = gltf.nodes[static_cast<size_t>(indices[i])];
        const GameObject& object = parent.child(i);
        // A node without a name is called after its index, so an unnamed node at index 2 becomes
        // Node2.
        EXPECT_EQ(object.name(), node.name.empty() ? "Node" + std::to_string(indices[i]) : node.name);
        ExpectTreeMatches(gltf, object, node.children);
    }
}

// The nodes that no other node lists as a child, in index order. The import puts these straight
// under the avatar's root, and the order matters because ExpectTreeMatches compares by position.
// Child indices must be in range, since they are used to index the flags.
std::vector<int> ParentlessNodes(const tinygltf::Model& gltf) {
    std::vector<bool> isChild(gltf.nodes.size(), false);
    for (const tinygltf::Node& node : gltf.nodes) {
        for (const int child : node.children) isChild[static_cast<size_t>(child)] = true;
    }
    std::vector<int> roots;
    for (size_t n = 0; n < gltf.nodes.size(); ++n) {
        if (!isChild[n]) roots.push_back(static_cast<int>(n));
    }
    return roots;
}

struct SampleCase {
    const char* file;
    bool vrm0;
    bool vrm1 = false;
};

class SampleModels : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleModels, LoadWithTheFileLayoutAndHumanoidOnlyForVrm) {
    const std::filesystem::path path = kModels / GetParam().file;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample models are not present";
    LoadResult<ParsedModelPtr> parsed = ParseModelFile(path.string());
    ASSERT_TRUE(parsed) << Describe(parsed.error());
    LoadResult<Vrm0Data> vrm = ReadVrm0(*parsed.value());
    EXPECT_EQ(vrm.has_value(), GetParam().vrm0);
    if (!vrm.has_value()) {
        EXPECT_EQ(vrm.error().code, LoadErrorCode::NotVrm0) << vrm.error().message;
    }

    Scene scene;
    testing::Imported imported = testing::ImportParsed(scene, parsed.value());
    ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
    const GameObject& root = *imported.avatar.value().root();
    ExpectTreeMatches(parsed.value()->gltf, root, ParentlessNodes(parsed.value()->gltf));
    const bool carriesVrm = GetParam().vrm0 || GetParam().vrm1;
    EXPECT_EQ(root.GetComponent<VrmMeta>() != nullptr, carriesVrm);
    if (!carriesVrm) {
        EXPECT_EQ(root.GetComponent<Animator>(), nullptr) << "a plain glTF has no humanoid description";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SampleModels,
    ::testing::Values(SampleCase{"Godette_vrm_v4.vrm", true},
                      SampleCase{"VRMC_materials_mtoon_UV_Animation_Test.vrm", false, true},
                      SampleCase{"VRMC_vrm_expressions_isBinary_Overrides.vrm", false, true},
                      SampleCase{"three-vrm-cube/cube.gltf", false, true},
                      SampleCase{"three-vrm-springbone/sphere-collider.gltf", false},
                      SampleCase{"SimpleSkin.gltf", false}, SampleCase{"SimpleMorph.gltf", false}));

TEST(SampleModels, ZipOfAGltfWithItsFilesAndUpperCaseVrmLoad) {
    const std::filesystem::path cube = kModels / "three-vrm-cube";
    if (!std::filesystem::exists(cube)) GTEST_SKIP() << "sample models are not present";
    TempFolder folder;
    std::vector<std::pair<std::string, Bytes>> entries;
    for (const auto& file : std::filesystem::directory_iterator(cube)) {
        entries.emplace_back("cube/" + file.path().filename().string(), ReadFileBytes(file.path()));
    }
    WriteZip(folder.path() / "cube.zip", entries);
    const std::filesystem::path upper =
        folder.Write("GODETTE.VRM", ReadFileBytes(kModels / "Godette_vrm_v4.vrm"));

    Scene scene;
    for (const std::filesystem::path& path : {folder.path() / "cube.zip", upper}) {
        testing::Imported imported = testing::ImportFile(scene, path.string());
        ASSERT_TRUE(imported.avatar) << path << ": " << Describe(imported.avatar.error());
        EXPECT_TRUE(imported.asVrm) << path << ": the cube is VRM 1.0, Godette VRM 0.x";
    }
}

// The test avatar in every form a file can take.
TEST(ModelFileKinds, EveryFormOfTheSameAvatarLoadsAsVrm) {
    const testing::TestModel avatar = MakeAvatar();
    TempFolder folder;
    // The binary form under two extensions, a glTF with its buffer inlined, and one with the
    // buffer in a file beside it. All must import as VRM, so the content decides and not the
    // extension.
    std::vector<std::filesystem::path> paths{
        folder.Write("a.vrm", avatar.Glb()),
        folder.Write("b.glb", avatar.Glb()),
        folder.Write("c.gltf", avatar.GltfWithDataUri()),
        folder.Write("d/d.gltf", avatar.Gltf("d.bin")),
    };
    folder.Write("d/d.bin", avatar.bin);
    const std::string zipped = avatar.Gltf("e.bin");
    // Both entries share a folder, so the buffer's relative URI leads from one to the other.
    WriteZip(folder.path() / "e.zip",
             {{"avatar/e.gltf", Bytes(zipped.begin(), zipped.end())}, {"avatar/e.bin", avatar.bin}});
    paths.push_back(folder.path() / "e.zip");

    for (const std::filesystem::path& path : paths) {
        Scene scene;
        testing::Imported imported = testing::ImportFile(scene, path.string());
        ASSERT_TRUE(imported.avatar) << path << ": " << Describe(imported.avatar.error());
        EXPECT_TRUE(imported.asVrm) << path;
        EXPECT_NE(imported.avatar.value().root()->FindChild("Root/J_Bip_C_Hips/J_Bip_C_Spine"), nullptr)
            << path;
    }
}

// One way for loading to fail. The file is made by a function so that each case can write into the
// temporary folder of its own run.
struct FailureCase {
    const char* name;
    // Writes the file into the folder and returns its path.
    std::function<std::filesystem::path(const TempFolder&)> write;
    LoadErrorCode code;
};

// The cases separate the stages of opening a file. A missing path, a folder and a wrong extension
// have codes of their own, while content that cannot be read as a model gives ParseError. The
// avatar.obj case holds valid model bytes, so the extension alone causes the refusal, and
// damaged.zip starts with the zip signature but has no archive behind it.
std::vector<FailureCase> FailureCases() {
    return {
        {"missing file", [](const TempFolder& f) { return f.path() / "absent.vrm"; },
         LoadErrorCode::FileMissing},
        {"folder",
         [](const TempFolder& f) {
             // The path exists and has a good extension, but it cannot be read as a file, so the
             // code is neither FileMissing nor UnsupportedFileType.
             std::filesystem::create_directory(f.path() / "folder.vrm");
             return f.path() / "folder.vrm";
         },
         LoadErrorCode::Unreadable},
        {"other extension", [](const TempFolder& f) { return f.Write("avatar.obj", MakeAvatar().Glb()); },
         LoadErrorCode::UnsupportedFileType},
        {"text named .glb",
         [](const TempFolder& f) { return f.Write("text.glb", std::string("just some text\n")); },
         LoadErrorCode::ParseError},
        {"truncated .vrm",
         [](const TempFolder& f) {
             Bytes glb = MakeAvatar().Glb();
             // The first half keeps the GLB header, whose stated length is now more than the bytes
             // that follow.
             glb.resize(glb.size() / 2);
             return f.Write("half.vrm", glb);
         },
         LoadErrorCode::ParseError},
        {"broken JSON",
         [](const TempFolder& f) { return f.Write("broken.gltf", std::string("{\"asset\": {")); },
         LoadErrorCode::ParseError},
        {"missing buffer file",
         [](const TempFolder& f) { return f.Write("nobin.gltf", MakeAvatar().Gltf("nobin.bin")); },
         LoadErrorCode::ParseError},
        {"zip without glTF",
         [](const TempFolder& f) {
             WriteZip(f.path() / "empty.zip", {{"readme.txt", Bytes{'h', 'i'}}});
             return f.path() / "empty.zip";
         },
         LoadErrorCode::ParseError},
        {"zip with two glTF",
         [](const TempFolder& f) {
             // Either entry would load by itself. With two there is no telling which is meant, and
             // the load fails instead of taking the first.
             const std::string gltf = MakeAvatar().GltfWithDataUri();
             WriteZip(f.path() / "two.zip", {{"a.gltf", Bytes(gltf.begin(), gltf.end())},
                                             {"b.gltf", Bytes(gltf.begin(), gltf.end())}});
             return f.path() / "two.zip";
         },
         LoadErrorCode::ParseError},
        {"damaged zip",
         [](const TempFolder& f) { return f.Write("damaged.zip", std::string("PK\x03\x04 not really")); },
         LoadErrorCode::ParseError},
    };
}

TEST(ModelFileErrors, EachFailureHasItsCodeAndAMessage) {
    for (const FailureCase& c : FailureCases()) {
        // A folder of its own for each case, so that a file from one cannot change the outcome of
        // another.
        TempFolder folder;
        LoadResult<ParsedModelPtr> parsed = ParseModelFile(c.write(folder).string());
        ASSERT_FALSE(parsed) << c.name;
        EXPECT_EQ(parsed.error().code, c.code) << c.name << ": " << Describe(parsed.error());
        EXPECT_FALSE(parsed.error().message.empty()) << c.name;
    }
}

TEST(ModelFileErrors, MessagesNameTheFileAndTheItemInOneLine) {
    TempFolder folder;
    const LoadResult<ParsedModelPtr> noBuffer =
        ParseModelFile(folder.Write("nobin.gltf", MakeAvatar().Gltf("no%20bin.bin")).string());
    ASSERT_FALSE(noBuffer);
    EXPECT_NE(noBuffer.error().message.find("buffer 0 (no%20bin.bin): its file is not beside the model"),
              std::string::npos)
        << Describe(noBuffer.error());

    struct ImageCase {
        const char* name;
        std::function<void(testing::TestModel&)> change;  // of image 1, which material 1 uses
        std::string named;                                // in the warning, after the file's path
    };
    const std::vector<ImageCase> cases = {
        {"missing file",
         [](testing::TestModel& m) {
             m.json["images"][1] = {{"uri", "skin%20tone.png"}, {"name", "Skin"}};
         },
         "image 1 \"Skin\" (skin%20tone.png) is left out: its file is not beside the model"},
        {"KTX2 in a buffer view",
         [](testing::TestModel& m) {
             const Bytes ktx2 = {0xab, 'K',  'T',  'X',  ' ', '2', '0', 0xbb,
                                 '\r', '\n', 0x1a, '\n', 0,   0,   0,   0};
             m.json["images"][1]["bufferView"] = m.AddView(ktx2.data(), ktx2.size());
         },
         "image 1 is left out: a KTX2 image (glTF extension KHR_texture_basisu)"},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestModel model = MakeAvatar();
        model.json["materials"][1]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 1}};
        c.change(model);
        const std::string stem = "image" + std::to_string(&c - cases.data());
        const std::filesystem::path path = folder.Write(stem + ".gltf", model.Gltf(stem + ".bin"));
        folder.Write(stem + ".bin", model.bin);
        kelvaro::testing::LogCapture warnings{LogLevel::Warning};
        Scene scene;
        const testing::Imported imported = testing::ImportFile(scene, path.string());
        ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
        std::vector<std::string> imageLines;
        for (const std::string& line : warnings.messages) {
            if (line.find("image") != std::string::npos) imageLines.push_back(line);
        }
        ASSERT_EQ(imageLines.size(), 1u) << "one line for the image, none of the parser's own";
        EXPECT_TRUE(imageLines[0].starts_with(path.string() + ": " + c.named)) << imageLines[0];
    }
}

TEST(ModelFileErrors, PlainGltfAndVrm1AreNotVrm0) {
    testing::TestModel plain = MakeAvatar();
    plain.json.erase("extensions");
    plain.json.erase("extensionsUsed");
    testing::TestModel vrm1 = MakeAvatar();
    // The avatar's own extensions stay beside the VRMC_vrm entry; they must not make the file pass
    // as VRM 0.x.
    vrm1.json["extensionsUsed"] = {"VRMC_vrm"};
    vrm1.json["extensions"]["VRMC_vrm"] = {{"specVersion", "1.0"}};
    for (const testing::TestModel* model : {&plain, &vrm1}) {
        // Both parse, even as the Vrm kind: whether there is VRM data is left to ReadVrm0.
        LoadResult<ParsedModelPtr> parsed = ParseModelBytes(model->Glb(), ModelFileKind::Vrm);
        ASSERT_TRUE(parsed) << Describe(parsed.error());
        LoadResult<Vrm0Data> vrm = ReadVrm0(*parsed.value());
        ASSERT_FALSE(vrm);
        EXPECT_EQ(vrm.error().code, LoadErrorCode::NotVrm0);
        EXPECT_NE(vrm.error().message.find("not VRM 0.x"), std::string::npos);
    }
}

// A .gltf in <tmp>/model/ whose buffer (or first image) URI is given; <tmp>/outside.bin exists.
LoadResult<ParsedModelPtr> ParseWithUri(const TempFolder& folder, const std::string& bufferUri,
                                        const std::string& imageUri = "") {
    testing::TestModel avatar = MakeAvatar();
    // A usable buffer is put outside the model's folder as well, so a URI pointing there is
    // refused for its place and not because nothing is found.
    folder.Write("outside.bin", avatar.bin);
    folder.Write("model/sub/model.bin", avatar.bin);
    folder.Write("model/model.bin", avatar.bin);
    folder.Write("model/model data.bin", avatar.bin);
    if (!imageUri.empty()) avatar.json["images"][0] = {{"uri", imageUri}};
    return ParseModelFile(folder.Write("model/avatar.gltf", avatar.Gltf(bufferUri)).string());
}

TEST(SiblingUris, UrisOutsideTheModelsFolderAreRefused) {
    TempFolder folder;
    const std::string absolute = (folder.path() / "outside.bin").string();
    // The forms leave the folder in different ways: a plain parent step, one that appears after
    // percent-decoding, one hidden behind a subfolder that exists, an absolute path, two URI
    // schemes and a drive letter.
    for (const std::string& uri :
         {std::string("../outside.bin"), std::string("%2e%2e/outside.bin"),
          std::string("sub/../../outside.bin"), absolute, std::string("http://example.com/a.bin"),
          std::string("file:///etc/passwd"), std::string("C:/model.bin")}) {
        LoadResult<ParsedModelPtr> parsed = ParseWithUri(folder, uri);
        ASSERT_FALSE(parsed) << uri;
        // A missing buffer file gives ParseError, so RefusedUri shows that the URI itself was
        // turned down.
        EXPECT_EQ(parsed.error().code, LoadErrorCode::RefusedUri) << uri << ": " << Describe(parsed.error());
    }
    // The buffer is good here, so the image URI is the one at fault. No outside.png was written,
    // and the answer is still RefusedUri and not a missing file.
    LoadResult<ParsedModelPtr> image = ParseWithUri(folder, "model.bin", "../outside.png");
    ASSERT_FALSE(image);
    EXPECT_EQ(image.error().code, LoadErrorCode::RefusedUri);
}

TEST(SiblingUris, FilesBesideTheModelAndDataUrisAreRead) {
    TempFolder folder;
    // A leading dot step, a subfolder and a percent-encoded space all stay inside;
    // model%20data.bin must be decoded to find the file named with a space.
    for (const std::string uri : {"model.bin", "./model.bin", "sub/model.bin", "model%20data.bin"}) {
        LoadResult<ParsedModelPtr> parsed = ParseWithUri(folder, uri);
        EXPECT_TRUE(parsed) << uri << ": " << (parsed ? "" : Describe(parsed.error()));
    }
    // The path is tidied on the way: the leading ./ goes, the double slash becomes one and the
    // backslash turns into a forward slash.
    EXPECT_EQ(SiblingPathFromUri("./textures//skin\\face.png").value(), "textures/skin/face.png");
}

struct LimitCase {
    const char* name;
    LoadLimits limits;
    const char* file;  // which form of the test avatar: "vrm", "gltf" (with model.bin) or "zip"
};

TEST(LoadLimits, EachLimitIsEnforced) {
    // Starts from the defaults and changes one value, so a row can fail on no limit but its own.
    auto with = [](auto change) {
        LoadLimits limits;
        change(limits);
        return limits;
    };
    // The values sit under what the test avatar has. The archive holds two files against a limit
    // of 1, and the avatar's thumbnail is 4 pixels wide against 3. The buffer row uses the glTF
    // form, where model.bin is read as a separate file.
    const std::vector<LimitCase> cases = {
        {"file size", with([](LoadLimits& l) { l.maxFileBytes = 1000; }), "vrm"},
        {"buffer size", with([](LoadLimits& l) { l.maxBufferBytes = 100; }), "gltf"},
        {"nodes", with([](LoadLimits& l) { l.maxNodes = 10; }), "vrm"},
        {"node depth", with([](LoadLimits& l) { l.maxNodeDepth = 4; }), "vrm"},
        {"meshes", with([](LoadLimits& l) { l.maxMeshes = 2; }), "vrm"},
        {"textures", with([](LoadLimits& l) { l.maxTextures = 1; }), "vrm"},
        {"vertices", with([](LoadLimits& l) { l.maxVertices = 7; }), "vrm"},
        {"image size", with([](LoadLimits& l) { l.maxImageDimension = 3; }), "vrm"},
        {"zip entries", with([](LoadLimits& l) { l.maxZipEntries = 1; }), "zip"},
        {"zip size", with([](LoadLimits& l) { l.maxZipUncompressedBytes = 2000; }), "zip"},
    };
    const testing::TestModel avatar = MakeAvatar();
    TempFolder folder;
    const std::string gltf = avatar.Gltf("model.bin");
    folder.Write("model.bin", avatar.bin);
    WriteZip(folder.path() / "avatar.zip",
             {{"avatar.gltf", Bytes(gltf.begin(), gltf.end())}, {"model.bin", avatar.bin}});
    const std::map<std::string, std::filesystem::path> files{
        {"vrm", folder.Write("avatar.vrm", avatar.Glb())},
        {"gltf", folder.Write("avatar.gltf", gltf)},
        {"zip", folder.path() / "avatar.zip"},
    };
    for (const LimitCase& c : cases) {
        Scene scene;
        testing::Imported imported = testing::ImportFile(scene, files.at(c.file).string(), c.limits);
        ASSERT_FALSE(imported.avatar) << c.name;
        EXPECT_EQ(imported.avatar.error().code, LoadErrorCode::OverLimit)
            << c.name << ": " << Describe(imported.avatar.error());
        EXPECT_EQ(scene.rootCount(), 0u) << c.name << ": a failed import leaves nothing behind";
    }
    Scene scene;
    EXPECT_TRUE(testing::ImportFile(scene, files.at("zip").string()).avatar)
        << "the same files load within the default limits";
}

}  // namespace
}  // namespace kelvaro::vrm
