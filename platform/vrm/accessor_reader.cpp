#include "platform/vrm/accessor_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace kelvaro::vrm {
namespace {

// Components per element of an accessor type (SCALAR 1 … MAT4 16), or 0 for an unknown type.
int ComponentsOf(int accessorType) {
    switch (accessorType) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        // VEC4 and MAT2 share a count, so the type check in PlanAccessor accepts either when a
        // caller asks for 4 components.
        case TINYGLTF_TYPE_VEC4:
        case TINYGLTF_TYPE_MAT2:
            return 4;
        case TINYGLTF_TYPE_MAT3:
            return 9;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        default:
            return 0;
    }
}

// Size of one component in bytes, or 0 for a type that is not handled. A 0 has to be rejected
// before LocateElements, which divides by a stride that can fall back to the element size.
int ComponentBytes(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

bool IsUnsignedInteger(int componentType) {
    return componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
           componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
           componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// Copies the bytes instead of casting the pointer, because offsets and strides from the file may
// leave a value unaligned for T.
template <class T>
T Load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

float ComponentAsFloat(const std::uint8_t* at, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const float v = Load<std::uint8_t>(at);
            return normalized ? v / 255.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const float v = Load<std::int8_t>(at);
            // Signed ranges have one more negative value than positive: -128 / 127 is about
            // -1.008, so it is clamped to -1. The 16-bit case below does the same for -32768.
            return normalized ? std::max(v / 127.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const float v = Load<std::uint16_t>(at);
            return normalized ? v / 65535.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const float v = Load<std::int16_t>(at);
            return normalized ? std::max(v / 32767.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            // The normalized flag has no effect here, and integers above 16,777,216 may be
            // rounded, since a float holds 24 significant bits.
            return static_cast<float>(Load<std::uint32_t>(at));
        default:
            return 0.0f;
    }
}

// Signed and float types give 0 instead of an error, so callers must check the type first:
// ReadUints does it for the accessor and PlanAccessor for sparse indices.
std::uint32_t ComponentAsUint(const std::uint8_t* at, int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Load<std::uint8_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Load<std::uint16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(at);
        default:
            return 0;
    }
}

LoadError Bad(int accessorIndex, const std::string& why) {
    return {LoadErrorCode::ParseError, "accessor " + std::to_string(accessorIndex) + ": " + why};
}

// Elements `stride` bytes apart from `first`; checked to lie inside their buffer view.
struct ElementRun {
    // Points into the model's own buffer and owns nothing, so the model must outlive the run.
    const std::uint8_t* first = nullptr;
    size_t stride = 0;
};

LoadResult<ElementRun> LocateElements(const ParsedModel& model, int accessorIndex, int viewIndex,
                                      size_t offset, size_t count, size_t elementBytes, bool useViewStride) {
    const tinygltf::Model& gltf = model.gltf;
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= gltf.bufferViews.size()) {
        return Bad(accessorIndex, "names a missing buffer view");
    }
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(viewIndex)];
    const size_t stride = useViewStride && view.byteStride != 0 ? view.byteStride : elementBytes;
    if (stride < elementBytes) return Bad(accessorIndex, "its stride is smaller than one element");
    // offset + stride × (count − 1) + elementBytes ≤ byteLength, without overflow.
    if (count != 0 && (offset > view.byteLength || elementBytes > view.byteLength - offset ||
                       (count - 1) > (view.byteLength - offset - elementBytes) / stride)) {
        return Bad(accessorIndex, "its elements lie outside the buffer view");
    }
    // The parser checked that every buffer view lies inside its buffer.
    const std::span<const std::uint8_t> buffer = model.buffers[static_cast<size_t>(view.buffer)];
    return ElementRun{buffer.data() + view.byteOffset + offset, stride};
}

// Where an accessor's data is, everything checked before anything is read or allocated.
struct AccessorPlan {
    size_t count = 0;
    int componentType = 0;
    size_t componentBytes = 0;
    bool normalized = false;
    std::optional<ElementRun> dense;  // none: the elements start as zeros
    size_t sparseCount = 0;
    // Set only for a sparse accessor, as are the type and values below; sparseCount stays 0
    // otherwise, so none of them is read.
    ElementRun sparseIndices;
    int sparseIndexType = 0;
    ElementRun sparseValues;
};

LoadResult<AccessorPlan> PlanAccessor(const ParsedModel& model, int accessorIndex, int components,
                                      size_t maxElements) {
    const tinygltf::Model& gltf = model.gltf;
    if (accessorIndex < 0 || static_cast<size_t>(accessorIndex) >= gltf.accessors.size()) {
        return Bad(accessorIndex, "does not exist");
    }
    const tinygltf::Accessor& accessor = gltf.accessors[static_cast<size_t>(accessorIndex)];
    if (ComponentsOf(accessor.type) != components) return Bad(accessorIndex, "has the wrong element type");
    AccessorPlan plan;
    plan.count = accessor.count;
    plan.componentType = accessor.componentType;
    plan.componentBytes = static_cast<size_t>(ComponentBytes(accessor.componentType));
    plan.normalized = accessor.normalized;
    if (plan.componentBytes == 0) return Bad(accessorIndex, "has an unsupported component type");
    const size_t elementBytes = plan.componentBytes * static_cast<size_t>(components);

    if (accessor.bufferView >= 0) {
        KELVARO_TRY(plan.dense, LocateElements(model, accessorIndex, accessor.bufferView, accessor.byteOffset,
                                               accessor.count, elementBytes, true));
    } else if (accessor.count > maxElements) {
        return LoadError{LoadErrorCode::OverLimit, "accessor " + std::to_string(accessorIndex) + " has " +
                                                       std::to_string(accessor.count) +
                                                       " elements, above the limit of " +
                                                       std::to_string(maxElements)};
    }
    if (!accessor.sparse.isSparse) return plan;

    const auto& sparse = accessor.sparse;
    if (sparse.count < 0 || static_cast<size_t>(sparse.count) > accessor.count ||
        sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0 ||
        !IsUnsignedInteger(sparse.indices.componentType)) {
        return Bad(accessorIndex, "has a bad sparse section");
    }
    plan.sparseCount = static_cast<size_t>(sparse.count);
    plan.sparseIndexType = sparse.indices.componentType;
    KELVARO_TRY(plan.sparseIndices,
                LocateElements(model, accessorIndex, sparse.indices.bufferView,
                               static_cast<size_t>(sparse.indices.byteOffset), plan.sparseCount,
                               static_cast<size_t>(ComponentBytes(sparse.indices.componentType)), false));
    KELVARO_TRY(plan.sparseValues, LocateElements(model, accessorIndex, sparse.values.bufferView,
                                                  static_cast<size_t>(sparse.values.byteOffset),
                                                  plan.sparseCount, elementBytes, false));
    return plan;
}

// Reads every element into out (count × components values), converting each component with `convert`.
template <class T, class Convert>
LoadResult<std::vector<T>> ReadElements(const ParsedModel& model, int accessorIndex, int components,
                                        size_t maxElements, Convert convert) {
    KELVARO_TRY(const AccessorPlan plan, PlanAccessor(model, accessorIndex, components, maxElements));
    const size_t width = static_cast<size_t>(components);
    std::vector<T> out(plan.count * width, T{});
    auto store = [&](size_t element, const std::uint8_t* at) {
        for (size_t c = 0; c < width; ++c)
            out[element * width + c] = convert(at + c * plan.componentBytes, plan);
    };
    if (plan.dense) {
        for (size_t i = 0; i < plan.count; ++i) store(i, plan.dense->first + i * plan.dense->stride);
    }
    for (size_t i = 0; i < plan.sparseCount; ++i) {
        const std::uint32_t target =
            ComponentAsUint(plan.sparseIndices.first + i * plan.sparseIndices.stride, plan.sparseIndexType);
        if (target >= plan.count) return Bad(accessorIndex, "has a sparse index beyond its elements");
        store(target, plan.sparseValues.first + i * plan.sparseValues.stride);
    }
    return out;
}

}  // namespace

LoadResult<std::vector<float>> ReadFloats(const ParsedModel& model, int accessorIndex, int components,
                                          size_t maxElements) {
    return ReadElements<float>(model, accessorIndex, components, maxElements,
                               [](const std::uint8_t* at, const AccessorPlan& plan) {
                                   return ComponentAsFloat(at, plan.componentType, plan.normalized);
                               });
}

LoadResult<std::vector<std::uint32_t>> ReadUints(const ParsedModel& model, int accessorIndex, int components,
                                                 size_t maxElements) {
    const tinygltf::Model& gltf = model.gltf;
    if (accessorIndex >= 0 && static_cast<size_t>(accessorIndex) < gltf.accessors.size() &&
        !IsUnsignedInteger(gltf.accessors[static_cast<size_t>(accessorIndex)].componentType)) {
        return Bad(accessorIndex, "must hold unsigned integers");
    }
    return ReadElements<std::uint32_t>(model, accessorIndex, components, maxElements,
                                       [](const std::uint8_t* at, const AccessorPlan& plan) {
                                           return ComponentAsUint(at, plan.componentType);
                                       });
}

}  // namespace kelvaro::vrm
