/*
 * Each Add call appends raw bytes to one growing buffer and records a view of them in the JSON
 * document; all but the image call add an accessor on top and return its index, which the caller
 * puts into its own JSON. Finish then joins document and buffer into the file, so all data and
 * JSON edits must come before it.
 */
#include "tools/avatar/glb_writer.h"

#include <limits>
#include <string>

namespace kelvaro::avatar {

namespace {

// Numeric codes fixed by glTF: the first two are view targets, the rest component types.
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;

// Shifts the bytes out lowest first, as GLB needs, whatever the host's byte order: 104 becomes 68
// 00 00 00 in hex.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Padding goes in before the offset is read, so after a 10-byte block the next one starts at 12.
// The padding belongs to no view's byteLength. A target of 0 leaves the key out, as for matrices
// and images, which are neither vertex nor index data.
int GlbWriter::AddView(const void* data, size_t size, int target) {
    while (binary_.size() % 4 != 0) binary_.push_back(0);
    nlohmann::json view = {{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", size}};
    if (target != 0) view["target"] = target;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    binary_.insert(binary_.end(), bytes, bytes + size);
    document_["bufferViews"].push_back(view);
    return static_cast<int>(document_["bufferViews"].size()) - 1;
}

int GlbWriter::AddAccessor(int view, int componentType, size_t count, const char* type) {
    document_["accessors"].push_back(
        {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return static_cast<int>(document_["accessors"].size()) - 1;
}

int GlbWriter::AddPositions(std::span<const glm::vec3> values) {
    const int accessor = AddVec3(values);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : values) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // With no values the bounds would stay inverted at the float limits, so they collapse to zero.
    if (values.empty()) low = high = glm::vec3(0.0f);
    document_["accessors"][accessor]["min"] = {low.x, low.y, low.z};
    document_["accessors"][accessor]["max"] = {high.x, high.y, high.z};
    return accessor;
}

int GlbWriter::AddVec3(std::span<const glm::vec3> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), kArrayBuffer), kFloat, values.size(),
                       "VEC3");
}

int GlbWriter::AddVec2(std::span<const glm::vec2> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), kArrayBuffer), kFloat, values.size(),
                       "VEC2");
}

int GlbWriter::AddVec4(std::span<const glm::vec4> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), kArrayBuffer), kFloat, values.size(),
                       "VEC4");
}

int GlbWriter::AddJoints(std::span<const glm::u16vec4> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), kArrayBuffer), kUnsignedShort,
                       values.size(), "VEC4");
}

int GlbWriter::AddIndices(std::span<const std::uint32_t> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), kElementArrayBuffer), kUnsignedInt,
                       values.size(), "SCALAR");
}

int GlbWriter::AddMatrices(std::span<const glm::mat4> values) {
    return AddAccessor(AddView(values.data(), values.size_bytes(), 0), kFloat, values.size(), "MAT4");
}

int GlbWriter::AddImageData(std::span<const std::uint8_t> bytes) {
    return AddView(bytes.data(), bytes.size(), 0);
}

// Works on copies, so the writer's own state stays unpadded and without "buffers".
std::vector<std::uint8_t> GlbWriter::Finish() const {
    std::vector<std::uint8_t> binary = binary_;
    while (binary.size() % 4 != 0) binary.push_back(0);
    nlohmann::json document = document_;
    document["buffers"] = nlohmann::json::array({{{"byteLength", binary.size()}}});
    std::string json = document.dump();
    while (json.size() % 4 != 0) json.push_back(' ');

    std::vector<std::uint8_t> file;
    // Both chunks are already padded here, since their lengths must be multiples of 4: 61 bytes of
    // JSON and 10 of data give 12 + 8 + 64 + 8 + 12 = 104.
    const size_t total = 12 + 8 + json.size() + 8 + binary.size();
    file.reserve(total);
    file.insert(file.end(), {'g', 'l', 'T', 'F'});
    // The container version, followed by the length of the whole file, header included.
    AppendU32(file, 2);
    AppendU32(file, static_cast<std::uint32_t>(total));
    AppendU32(file, static_cast<std::uint32_t>(json.size()));
    file.insert(file.end(), {'J', 'S', 'O', 'N'});
    file.insert(file.end(), json.begin(), json.end());
    AppendU32(file, static_cast<std::uint32_t>(binary.size()));
    file.insert(file.end(), {'B', 'I', 'N', '\0'});
    file.insert(file.end(), binary.begin(), binary.end());
    return file;
}

}  // namespace kelvaro::avatar
