/*
 * Builds small glTF and VRM models in memory, so that tests can feed the loader without model
 * files on disk. A TestModel holds a JSON document and one binary buffer; its Add methods append
 * to them and return the new entry's index, which the caller puts into later JSON to link the
 * parts. Glb, Gltf and GltfWithDataUri work on copies and fill in the buffer entry themselves, so
 * a model can still be extended or written again afterwards. MakeAvatar fills such a model with a
 * complete avatar, whose node order has to agree with the k constants used in its links.
 */
#include "tests/platform/vrm/test_model.h"

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace kelvaro::vrm::testing {
namespace {

using nlohmann::json;

// Adds zero to three bytes: a size of 10 grows to 12, a size of 12 stays.
void PadTo4(Bytes& bytes, std::uint8_t fill) {
    while (bytes.size() % 4 != 0) bytes.push_back(fill);
}

// Writes the low byte first, as GLB demands whatever the host's byte order: 2 becomes 02 00 00 00.
void AppendU32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Turns each three bytes into four digits of six bits. A short last group is filled with zero bits
// and marked with '=': the single byte 0x4D gives n = 0x4D0000, digits 19 and 16, so "TQ==". Empty
// input gives an empty string.
std::string Base64(const Bytes& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t(bytes[i]) << 16) |
                                (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// VRM 0.x writes vectors as objects with x, y and z, unlike the plain arrays that glTF uses for
// node translations.
json Vec3(float x, float y, float z) {
    return {{"x", x}, {"y", y}, {"z", z}};
}

}  // namespace

// Copies the data into the buffer and describes it with a new view. Padding comes first, so that
// every view starts at a multiple of four, which suits floats and 16-bit indices alike: after
// three indices (6 bytes) at offset 0, the next view starts at 8. The padding belongs to no view.
int TestModel::AddView(const void* data, size_t size) {
    PadTo4(bin, 0);
    const size_t offset = bin.size();
    bin.resize(offset + size);
    std::memcpy(bin.data() + offset, data, size);
    // A missing key is created as null here, and push_back turns null into an array, so the first
    // call needs no setup.
    nlohmann::json& views = json["bufferViews"];
    views.push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
    return static_cast<int>(views.size()) - 1;
}

// The element count is the number of floats divided by the components per element: 12 floats as
// VEC3 make 4. Whatever is not matched by name counts as 16 components, so the type has to be one
// of the four named ones or MAT4. Component type 5126 is glTF's 32-bit float.
int TestModel::AddFloats(const std::vector<float>& values, const char* type) {
    const int components = std::string(type) == "SCALAR" ? 1
                           : std::string(type) == "VEC2" ? 2
                           : std::string(type) == "VEC3" ? 3
                           : std::string(type) == "VEC4" ? 4
                                                         : 16;
    const int view = AddView(values.data(), values.size() * sizeof(float));
    nlohmann::json& accessors = json["accessors"];
    accessors.push_back({{"bufferView", view},
                         {"componentType", 5126},
                         {"count", values.size() / components},
                         {"type", type}});
    return static_cast<int>(accessors.size()) - 1;
}

// Component type 5123 is glTF's unsigned short and has to match the vector's element type.
int TestModel::AddIndices(const std::vector<std::uint16_t>& indices) {
    const int view = AddView(indices.data(), indices.size() * sizeof(std::uint16_t));
    nlohmann::json& accessors = json["accessors"];
    accessors.push_back(
        {{"bufferView", view}, {"componentType", 5123}, {"count", indices.size()}, {"type", "SCALAR"}});
    return static_cast<int>(accessors.size()) - 1;
}

// Takes four joint numbers per vertex, stored as unsigned bytes (5121). They are positions in the
// skin's joint list, not node indices.
int TestModel::AddJoints(const std::vector<std::uint8_t>& joints) {
    const int view = AddView(joints.data(), joints.size());
    nlohmann::json& accessors = json["accessors"];
    accessors.push_back(
        {{"bufferView", view}, {"componentType", 5121}, {"count", joints.size() / 4}, {"type", "VEC4"}});
    return static_cast<int>(accessors.size()) - 1;
}

// The returned index is simply the order of adding, which MakeAvatar relies on for its child
// links.
int TestModel::AddNode(nlohmann::json node) {
    nlohmann::json& nodes = json["nodes"];
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

int TestModel::AddImage(const Bytes& encoded, const char* mimeType) {
    const int view = AddView(encoded.data(), encoded.size());
    nlohmann::json& images = json["images"];
    images.push_back({{"bufferView", view}, {"mimeType", mimeType}});
    return static_cast<int>(images.size()) - 1;
}

// Packs everything into one binary glTF: a 12-byte header, then a JSON chunk and a BIN chunk, each
// with 8 bytes of length and type in front. Both chunks must end on a multiple of four, so the
// JSON is padded with spaces, which parsers skip, and the buffer with zeros.
Bytes TestModel::Glb() const {
    nlohmann::json document = json;
    Bytes body = bin;
    PadTo4(body, 0);
    // Declares the length without padding, while the chunk header below carries the padded one;
    // glTF lets the chunk be up to three bytes longer. With no uri, the buffer refers to the BIN
    // chunk.
    document["buffers"] = nlohmann::json::array({{{"byteLength", bin.size()}}});
    std::string text = document.dump();
    while (text.size() % 4 != 0) text += ' ';

    Bytes out{'g', 'l', 'T', 'F'};
    AppendU32(out, 2);
    // The total covers the header and both chunks with their padding: 100 bytes of text and 40 of
    // data give 12 + 8 + 100 + 8 + 40 = 168.
    AppendU32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + body.size()));
    AppendU32(out, static_cast<std::uint32_t>(text.size()));
    AppendU32(out, 0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    AppendU32(out, static_cast<std::uint32_t>(body.size()));
    AppendU32(out, 0x004E4942);  // "BIN"
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Writes only the JSON and leaves the buffer to be found under bufferUri, so whoever uses this has
// to supply the contents of bin there.
std::string TestModel::Gltf(const std::string& bufferUri) const {
    nlohmann::json document = json;
    document["buffers"] = nlohmann::json::array({{{"byteLength", bin.size()}, {"uri", bufferUri}}});
    return document.dump(1);
}

std::string TestModel::GltfWithDataUri() const {
    return Gltf("data:application/octet-stream;base64," + Base64(bin));
}

// Encodes a square RGBA image whose bytes follow a fixed pattern, so each run yields the same
// pixels. The first pixel is 0, 37, 74, 111; from the eighth byte on values wrap (259 becomes 3).
// The encoder takes a plain function pointer, so the lambda captures nothing and gets the output
// vector through its context argument.
Bytes MakePng(int size) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37);
    Bytes png;
    stbi_write_png_to_func(
        [](void* context, void* data, int length) {
            auto* out = static_cast<Bytes*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data),
                        static_cast<std::uint8_t*>(data) + length);
        },
        &png, size, size, 4, rgba.data(), size * 4);
    return png;
}

// Children are named by k constants before their nodes exist, so the nodes have to be added in
// exactly the order of those constants. Inserting or moving one shifts all later indices and
// breaks the child links, skin, humanoid bones and spring bones.
TestModel MakeAvatar(const AvatarOptions& options) {
    TestModel model;
    // Leaves out "children" for a leaf, since glTF does not allow an empty list there.
    auto node = [&](const char* name, glm::vec3 t, std::vector<int> children = {}) {
        json n = {{"name", name}, {"translation", {t.x, t.y, t.z}}};
        if (!children.empty()) n["children"] = children;
        return model.AddNode(n);
    };
    // Faces −Z: the avatar's left is −X.
    node("Root", {0, 0, 0}, {kHips});
    node("J_Bip_C_Hips", {0, 0.9f, 0}, {kSpine, kLeftUpperLeg, kRightUpperLeg});
    node("J_Bip_C_Spine", {0, 0.1f, 0}, {kChest});
    node("J_Bip_C_Chest", {0, 0.15f, 0}, {kNeck, kLeftUpperArm, kRightUpperArm});
    node("J_Bip_C_Neck", {0, 0.2f, 0}, {kHead});
    node("J_Bip_C_Head", {0, 0.08f, 0}, {kLeftEye, kRightEye, kHair1});
    node("J_Adj_L_FaceEye", {-0.03f, 0.06f, -0.08f});
    node("J_Adj_R_FaceEye", {0.03f, 0.06f, -0.08f});
    // The three hair joints run straight back from the head at rest, 0.1 apart, so gravity has a
    // level chain to pull down.
    node("J_Sec_Hair1_01", {0, 0.12f, 0.06f}, {kHair2});
    node("J_Sec_Hair2_01", {0, 0, 0.1f}, {kHair3});
    node("J_Sec_Hair3_01", {0, 0, 0.1f});
    node("J_Bip_L_UpperLeg", {-0.1f, -0.05f, 0}, {kLeftLowerLeg});
    node("J_Bip_L_LowerLeg", {0, -0.4f, 0}, {kLeftFoot});
    node("J_Bip_L_Foot", {0, -0.4f, 0});
    node("J_Bip_R_UpperLeg", {0.1f, -0.05f, 0}, {kRightLowerLeg});
    node("J_Bip_R_LowerLeg", {0, -0.4f, 0}, {kRightFoot});
    node("J_Bip_R_Foot", {0, -0.4f, 0});
    node("J_Bip_L_UpperArm", {-0.15f, 0.12f, 0}, {kLeftLowerArm});
    node("J_Bip_L_LowerArm", {-0.25f, 0, 0}, {kLeftHand});
    node("J_Bip_L_Hand", {-0.25f, 0, 0});
    node("J_Bip_R_UpperArm", {0.15f, 0.12f, 0}, {kRightLowerArm});
    node("J_Bip_R_LowerArm", {0.25f, 0, 0}, {kRightHand});
    node("J_Bip_R_Hand", {0.25f, 0, 0});
    model.AddNode({{"name", "Face"}, {"mesh", 0}, {"skin", 0}});
    model.AddNode({{"name", "Body"}, {"mesh", 1}});
    model.AddNode({{"name", "Hairs"}, {"children", {kHair001}}});
    model.AddNode({{"name", "Hair001"}, {"mesh", 2}});
    model.AddNode({{"name", "secondary"}});
    // Lists only nodes without a parent; Hair001 is reached through Hairs.
    model.json["scenes"] = json::array({{{"nodes", {kRoot, kFace, kBody, kHairs, kSecondary}}}});
    model.json["scene"] = 0;

    // A quad in front of the face; two primitives share its vertices, as VRoid's face materials do.
    const int positions = model.AddFloats(
        {-0.1f, 1.3f, -0.1f, 0.1f, 1.3f, -0.1f, 0.1f, 1.5f, -0.1f, -0.1f, 1.5f, -0.1f}, "VEC3");
    const int normals = model.AddFloats({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}, "VEC3");
    const int uv = model.AddFloats({0, 1, 1, 1, 1, 0, 0, 0}, "VEC2");
    // Joint 1 is the second entry of the skin below, the head. With a weight of 1 there, all four
    // vertices follow the head alone.
    const int joints = model.AddJoints({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    const int weights = model.AddFloats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4");
    // Offsets per vertex, in the order of the positions: the lower two rise and the upper two sink
    // by 0.01, which narrows the quad. The mouth shape only lowers the bottom edge.
    const int eyeClose = model.AddFloats({0, 0.01f, 0, 0, 0.01f, 0, 0, -0.01f, 0, 0, -0.01f, 0}, "VEC3");
    const int mouthA = model.AddFloats({0, -0.02f, 0, 0, -0.02f, 0, 0, 0, 0, 0, 0, 0}, "VEC3");
    const json attributes = {{"POSITION", positions},
                             {"NORMAL", normals},
                             {"TEXCOORD_0", uv},
                             {"JOINTS_0", joints},
                             {"WEIGHTS_0", weights}};
    // The order here fixes the morph indices: 0 closes the eyes, 1 is the mouth shape. The target
    // names and the blend shape binds further down depend on it.
    const json targets = json::array({{{"POSITION", eyeClose}}, {{"POSITION", mouthA}}});
    const json targetNames = {{"targetNames", {"Fcl_EYE_Close", "Fcl_MTH_A"}}};
    const json face = {{"name", "Face.baked"},
                       {"primitives",
                        {{{"attributes", attributes},
                          {"indices", model.AddIndices({0, 1, 2})},
                          {"material", 0},
                          {"targets", targets},
                          {"extras", targetNames}},
                         {{"attributes", attributes},
                          {"indices", model.AddIndices({0, 2, 3})},
                          {"material", 1},
                          {"targets", targets},
                          {"extras", targetNames}}}}};
    const json plainQuad = {{"attributes", {{"POSITION", positions}, {"NORMAL", normals}}},
                            {"indices", model.AddIndices({0, 1, 2, 0, 2, 3})}};
    model.json["meshes"] = json::array({face,
                                        {{"name", "Body.baked"}, {"primitives", {plainQuad}}},
                                        {{"name", "Hair001.baked"}, {"primitives", {plainQuad}}}});
    std::vector<float> bindPoses;
    // Makes one identity matrix for each of the skin's two joints: of the 16 entries, 0, 5, 10 and
    // 15 form the diagonal and are the ones divisible by 5.
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 16; ++i) bindPoses.push_back(i % 5 == 0 ? 1.0f : 0.0f);
    }
    model.json["skins"] = json::array(
        {{{"joints", {kHips, kHead}}, {"inverseBindMatrices", model.AddFloats(bindPoses, "MAT4")}}});

    // The two images differ in size, so a test can tell which one a texture led to. Their order
    // matters to the "source" values below.
    model.AddImage(MakePng(2), "image/png");
    model.AddImage(MakePng(4), "image/png");
    model.json["samplers"] =
        json::array({{{"magFilter", 9728}, {"minFilter", 9728}, {"wrapS", 33071}, {"wrapT", 33071}}});
    // Texture 0 uses the sampler above (nearest filtering, clamped edges); texture 1 names none
    // and so falls back to glTF's defaults.
    model.json["textures"] = json::array({{{"source", 0}, {"sampler", 0}}, {{"source", 1}}});
    model.json["materials"] = json::array(
        {{{"name", "Face_MToon"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}},
         {{"name", "Body_Standard"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.5, 0.5, 0.5, 1.0}}}}}});

    json humanBones = json::array();
    const std::vector<std::pair<const char*, int>> bones = {{"hips", kHips},
                                                            {"spine", kSpine},
                                                            {"chest", kChest},
                                                            {"neck", kNeck},
                                                            {"head", kHead},
                                                            {"leftEye", kLeftEye},
                                                            {"rightEye", kRightEye},
                                                            {"leftUpperLeg", kLeftUpperLeg},
                                                            {"leftLowerLeg", kLeftLowerLeg},
                                                            {"leftFoot", kLeftFoot},
                                                            {"rightUpperLeg", kRightUpperLeg},
                                                            {"rightLowerLeg", kRightLowerLeg},
                                                            {"rightFoot", kRightFoot},
                                                            {"leftUpperArm", kLeftUpperArm},
                                                            {"leftLowerArm", kLeftLowerArm},
                                                            {"leftHand", kLeftHand},
                                                            {"rightUpperArm", kRightUpperArm},
                                                            {"rightLowerArm", kRightLowerArm},
                                                            {"rightHand", kRightHand}};
    for (const auto& [bone, index] : bones)
        humanBones.push_back({{"bone", bone}, {"node", index}, {"useDefaultValues", true}});

    // Starts as an explicit array, because a plain json value would be null. The group is written
    // whatever the options say; headCollider only decides whether the hair's bone group refers to
    // it, through the list holding 0 or an empty one.
    json colliderGroups = json::array();
    // Beside where the hair tip hangs under a gravity power of 1; offsets are written in the exporter's
    // left-handed space (z = −0.141 is 0.141 behind the head).
    colliderGroups.push_back(
        {{"node", kHead}, {"colliders", {{{"offset", Vec3(0, -0.054f, -0.141f)}, {"radius", 0.04}}}}});
    model.json["extensionsUsed"] = {"VRM"};
    // Much of this block points back into the glTF parts. The meta texture 1 leads to the 4-pixel
    // image, Blink and LookUp drive morph targets 0 and 1 of the face mesh, and materialProperties
    // repeats the order and names of the materials. The hair's bone group lists only kHair1, the
    // top of the chain; the other joints are its descendants. Nested braces become an object only
    // if each element is a pair that starts with a string, so {1, 0, 0, 1} stays an array and a
    // changed brace level alters the JSON's shape.
    model.json["extensions"]["VRM"] = {
        {"exporterVersion", "KelvaroTest-1.0"},
        {"specVersion", "0.0"},
        {"meta",
         {{"title", "Test Avatar"},
          {"version", "1.0"},
          {"author", "Kelvaro"},
          {"contactInformation", "kelvaro@example.com"},
          {"reference", ""},
          {"texture", 1},
          {"allowedUserName", "Everyone"},
          {"violentUssageName", "Disallow"},
          {"sexualUssageName", "Disallow"},
          {"commercialUssageName", "Allow"},
          {"otherPermissionUrl", ""},
          {"licenseName", "CC_BY"},
          {"otherLicenseUrl", ""}}},
        {"humanoid", {{"humanBones", humanBones}}},
        {"firstPerson",
         {{"firstPersonBone", kHead},
          {"firstPersonBoneOffset", Vec3(0, 0.06f, 0)},
          {"lookAtTypeName", options.lookAtType},
          {"lookAtHorizontalOuter", {{"xRange", 90}, {"yRange", 12}}},
          {"lookAtHorizontalInner", {{"xRange", 90}, {"yRange", 8}}},
          {"lookAtVerticalDown", {{"xRange", 90}, {"yRange", 10}}},
          {"lookAtVerticalUp", {{"xRange", 90}, {"yRange", 10}}}}},
        {"blendShapeMaster",
         {{"blendShapeGroups",
           {{{"name", "Blink"},
             {"presetName", "blink"},
             {"binds", {{{"mesh", 0}, {"index", 0}, {"weight", 100}}}}},
            {{"name", "LookUp"},
             {"presetName", "lookup"},
             {"binds", {{{"mesh", 0}, {"index", 1}, {"weight", 50}}}}},
            {{"name", "Blush"},
             {"presetName", "unknown"},
             {"materialValues",
              {{{"materialName", "Face_MToon"},
                {"propertyName", "_Color"},
                {"targetValue", {1, 0, 0, 1}}}}}}}}}},
        {"secondaryAnimation",
         {{"boneGroups",
           {{{"comment", "hair"},
             {"stiffiness", options.stiffness},
             {"gravityPower", options.gravityPower},
             {"gravityDir", Vec3(0, -1, 0)},
             {"dragForce", 0.4},
             {"center", -1},
             {"hitRadius", 0.02},
             {"bones", {kHair1}},
             {"colliderGroups", options.headCollider ? json{0} : json::array()}}}},
          {"colliderGroups", colliderGroups}}},
        {"materialProperties",
         {{{"name", "Face_MToon"},
           {"shader", "VRM/MToon"},
           {"renderQueue", -1},
           {"floatProperties", {{"_OutlineWidth", 0.3}, {"_BlendMode", 1}, {"_Cutoff", 0.4}}},
           {"vectorProperties", {{"_Color", {1, 0.8, 0.8, 1}}, {"_MainTex", {0, 0, 1, 1}}}},
           {"textureProperties", {{"_MainTex", 0}}}},
          {{"name", "Body_Standard"}, {"shader", "VRM_USE_GLTFSHADER"}}}}};
    return model;
}

}  // namespace kelvaro::vrm::testing
