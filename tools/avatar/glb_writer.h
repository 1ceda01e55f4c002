// Builds a binary glTF 2.0 file (GLB): collects binary data into one buffer with a buffer view per
// block (4-byte aligned) and accessors describing it, next to the JSON document, and writes the
// 12-byte header, the JSON chunk and the BIN chunk.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

namespace kelvaro::avatar {

class GlbWriter {
public:
    // The JSON document; "buffers", "bufferViews" and "accessors" are filled by the writer.
    nlohmann::json& Document() { return document_; }

    // Vertex attributes (ARRAY_BUFFER views). Positions carry the min/max bounds glTF requires.
    int AddPositions(std::span<const glm::vec3> values);
    int AddVec3(std::span<const glm::vec3> values);
    int AddVec2(std::span<const glm::vec2> values);
    int AddVec4(std::span<const glm::vec4> values);
    int AddJoints(std::span<const glm::u16vec4> values);
    // Triangle indices (ELEMENT_ARRAY_BUFFER view), unsigned 32-bit.
    int AddIndices(std::span<const std::uint32_t> values);
    // Column-major 4x4 matrices (inverse bind matrices).
    int AddMatrices(std::span<const glm::mat4> values);
    // A buffer view holding an encoded image; returns the view's index.
    int AddImageData(std::span<const std::uint8_t> bytes);

    // The finished file.
    std::vector<std::uint8_t> Finish() const;

private:
    int AddView(const void* data, size_t size, int target);
    int AddAccessor(int view, int componentType, size_t count, const char* type);

    nlohmann::json document_;
    std::vector<std::uint8_t> binary_;
};

}  // namespace kelvaro::avatar
