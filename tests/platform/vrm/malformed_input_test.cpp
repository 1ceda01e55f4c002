// Hostile avatar files, one of each kind of fault: each ends in an error with its code and a short
// message naming what is wrong (or, for the warning flood, in one warning line), never in a crash,
// an over-read, a hang or a large allocation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/engine/scene.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_writer.h"

namespace kelvaro::vrm {
namespace {

using kelvaro::testing::TempFolder;
using testing::Bytes;
using testing::MakeAvatar;
using testing::TestModel;

std::string Deep(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// A GLB of the given JSON text and BIN bytes (its buffer 0), laid out correctly.
Bytes Glb(std::string json, const Bytes& bin) {
    while (json.size() % 4 != 0) json += ' ';
    Bytes out{'g', 'l', 'T', 'F'};
    auto u32 = [&](size_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(2);
    u32(12 + 8 + json.size() + 8 + bin.size());
    u32(json.size());
    u32(0x4E4F534A);
    out.insert(out.end(), json.begin(), json.end());
    u32(bin.size());
    u32(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

// The test avatar as GLB, with "SPLICE" (a string somewhere in its JSON) replaced by raw JSON text.
Bytes Spliced(TestModel model, const std::string& raw) {
    while (model.bin.size() % 4 != 0) model.bin.push_back(0);
    model.json["buffers"] = nlohmann::json::array({{{"byteLength", model.bin.size()}}});
    std::string json = model.json.dump();
    json.replace(json.find("\"SPLICE\""), 8, raw);
    return Glb(json, model.bin);
}

// A JPEG that is only a start-of-frame header claiming width × height.
Bytes JpegHeader(int width, int height) {
    return {0xff,
            0xd8,
            0xff,
            0xc0,
            0,
            17,
            8,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            3,
            1,
            0x11,
            0,
            2,
            0x11,
            0,
            3,
            0x11,
            0,
            0xff,
            0xd9};
}

// A PNG signature and IHDR claiming width × height, without pixel data.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {width, height})
        for (int i = 3; i >= 0; --i) png.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

struct Malformed {
    const char* name;
    std::function<std::filesystem::path(const TempFolder&)> write;
    LoadErrorCode code;
    const char* message;  // a part of the error's message
    LoadLimits limits = {};
};

LoadLimits With(const std::function<void(LoadLimits&)>& change) {
    LoadLimits limits;
    change(limits);
    return limits;
}

std::vector<Malformed> MalformedFiles() {
    return {
        {"20 000 nested arrays in extras",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             model.json["nodes"][0]["extras"] = "SPLICE";
             return f.Write("deep.vrm", Spliced(model, Deep(20000)));
         },
         LoadErrorCode::OverLimit, "nested deeper than the limit of 128 levels"},
        {"20 000 nested arrays in the VRM meta",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             model.json["extensions"]["VRM"]["meta"]["title"] = "SPLICE";
             return f.Write("deep-meta.vrm", Spliced(model, Deep(20000)));
         },
         LoadErrorCode::OverLimit, "nested deeper than the limit"},
        {"BIN chunk running 8 bytes past the end",
         [](const TempFolder& f) {
             Bytes glb = MakeAvatar().Glb();
             const size_t json = glb[12] | glb[13] << 8 | glb[14] << 16;
             const size_t binLength = 20 + json;
             glb[binLength] = static_cast<std::uint8_t>(glb[binLength] + 8);
             return f.Write("lying.glb", glb);
         },
         LoadErrorCode::ParseError, "runs past the end of the file"},
        {"header-only JPEGs of 8000x8000",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             for (int i = 0; i < 8; ++i) {
                 const int image = model.AddImage(JpegHeader(8000, 8000), "image/jpeg");
                 model.json["textures"].push_back({{"source", image}});
             }
             return f.Write("jpegs.vrm", model.Glb());
         },
         LoadErrorCode::OverLimit, "pixels, above the limit of"},
        {"2000 empty morph targets on 2^20 vertices",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             const int count = 1 << 20;
             model.json["accessors"].push_back({{"componentType", 5126},
                                                {"count", count},
                                                {"type", "VEC3"},
                                                {"min", {0, 0, 0}},
                                                {"max", {0, 0, 0}}});
             const int accessor = static_cast<int>(model.json["accessors"].size()) - 1;
             nlohmann::json primitive = {{"attributes", {{"POSITION", accessor}}},
                                         {"targets", nlohmann::json::array()}};
             for (int t = 0; t < 2000; ++t) primitive["targets"].push_back({{"POSITION", accessor}});
             model.json["meshes"].push_back({{"primitives", {primitive}}});
             model.AddNode({{"mesh", static_cast<int>(model.json["meshes"].size()) - 1}});
             return f.Write("morphs.vrm", model.Glb());
         },
         LoadErrorCode::OverLimit, "morph targets"},
        {"one image used by textures of 300 samplers",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             for (int i = 0; i < 300; ++i) {
                 model.json["samplers"].push_back({{"wrapS", 33071}});
                 model.json["textures"].push_back(
                     {{"source", 0}, {"sampler", static_cast<int>(model.json["samplers"].size()) - 1}});
             }
             return f.Write("copies.vrm", model.Glb());
         },
         LoadErrorCode::OverLimit, "pixels, above the limit of 1000",
         With([](LoadLimits& l) { l.maxTotalPixels = 1000; })},
        {"a zip entry named by many buffers",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             nlohmann::json document = nlohmann::json::parse(model.Gltf("avatar.bin"));
             for (int i = 0; i < 50; ++i) document["buffers"].push_back(document["buffers"][0]);
             const std::string text = document.dump();
             kelvaro::testing::WriteZip(
                 f.path() / "many.zip",
                 {{"avatar.gltf", Bytes(text.begin(), text.end())}, {"avatar.bin", model.bin}});
             return f.path() / "many.zip";
         },
         LoadErrorCode::OverLimit, "add up to more than the limit of 5000 bytes",
         With([](LoadLimits& l) { l.maxTotalBufferBytes = 5000; })},
        {"an index accessor shared by 5000 primitives",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             nlohmann::json& primitives = model.json["meshes"][0]["primitives"];
             const nlohmann::json first = primitives[0];
             for (int i = 0; i < 5000; ++i) primitives.push_back(first);
             return f.Write("indices.vrm", model.Glb());
         },
         LoadErrorCode::OverLimit, "triangle indices", With([](LoadLimits& l) { l.maxIndices = 10000; })},
        {"a buffer of byteLength 0",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             model.json["extras"] = "SPLICE";
             Bytes glb = Spliced(model, "0");
             // The first buffer's byteLength, now 0; the BIN chunk stays.
             std::string text(glb.begin(), glb.end());
             const std::string length = "\"byteLength\":" + std::to_string((model.bin.size() + 3) / 4 * 4);
             text.replace(text.find(length), length.size(),
                          "\"byteLength\":0" + std::string(length.size() - 14, ' '));
             return f.Write("zero.glb", Bytes(text.begin(), text.end()));
         },
         LoadErrorCode::ParseError, "has a byteLength of 0"},
        {"a NUL in a long URI",
         [](const TempFolder& f) {
             return f.Write("nul.gltf",
                            MakeAvatar().Gltf(std::string("a\0b", 3) + std::string(500, 'x') + ".bin"));
         },
         LoadErrorCode::RefusedUri, "a\\x00bxxx"},
        {"a 60000x60000 PNG",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             const int image = model.AddImage(PngHeader(60000, 60000), "image/png");
             model.json["textures"].push_back({{"source", image}});
             return f.Write("huge.vrm", model.Glb());
         },
         LoadErrorCode::OverLimit, "60000x60000 pixels, above the limit of 8192"},
        {"a URI that is a link out of the folder",
         [](const TempFolder& f) {
             TestModel model = MakeAvatar();
             f.Write("outside.bin", model.bin);
             std::filesystem::create_directories(f.path() / "model");
             std::filesystem::create_symlink(f.path() / "outside.bin", f.path() / "model" / "linked.bin");
             return f.Write("model/avatar.gltf", model.Gltf("linked.bin"));
         },
         LoadErrorCode::RefusedUri, "leads outside the model's folder"},
    };
}

TEST(MalformedInput, EachFaultEndsInAShortErrorNamingIt) {
    for (const Malformed& c : MalformedFiles()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Scene scene;
        const testing::Imported imported = testing::ImportFile(scene, c.write(folder).string(), c.limits);
        ASSERT_FALSE(imported.avatar);
        const LoadError& error = imported.avatar.error();
        EXPECT_EQ(error.code, c.code) << testing::Describe(error);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << testing::Describe(error);
        EXPECT_LT(error.message.size(), 240u) << "one short line";
        EXPECT_EQ(error.message.find('\n'), std::string::npos);
        EXPECT_EQ(scene.rootCount(), 0u);
    }
}

TEST(MalformedInput, RepeatedFaultsLogOneLineWithTheirCountAndABindWithoutMeshBindsNothing) {
    TestModel model = MakeAvatar();
    for (int n = 0; n < 2000; ++n) model.AddNode({{"name", "Empty" + std::to_string(n)}});
    nlohmann::json& groups = model.json["extensions"]["VRM"]["blendShapeMaster"]["blendShapeGroups"];
    groups[0]["binds"].push_back({{"index", 0}, {"weight", 100}});
    for (int g = 0; g < 500; ++g)
        groups.push_back({{"name", "G" + std::to_string(g)}, {"binds", {{{"index", 0}}}}});
    TempFolder folder;
    kelvaro::testing::LogCapture warnings{LogLevel::Warning};
    Scene scene;
    const testing::Imported imported =
        testing::ImportFile(scene, folder.Write("binds.vrm", model.Glb()).string());
    ASSERT_TRUE(imported.avatar) << testing::Describe(imported.avatar.error());
    size_t bindLines = 0;
    for (const std::string& line : warnings.messages) {
        if (line.find("names no mesh") == std::string::npos) continue;
        ++bindLines;
        EXPECT_NE(line.find("and 500 more like it"), std::string::npos) << line;
    }
    EXPECT_EQ(bindLines, 1u);
}

}  // namespace
}  // namespace kelvaro::vrm
