#include "platform/vrm/index_lists.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/engine/log.h"
#include "platform/vrm/accessor_reader.h"

namespace kelvaro::vrm {

LoadResult<const IndexLists::Read*> IndexLists::ReadAccessor(const ParsedModel& model, int meshIndex,
                                                             int accessor) {
    if (const auto found = read_.find(accessor); found != read_.end()) return &found->second;
    // Index accessors lie in a buffer view (tinygltf requires one), so their size is bounded by the file.
    KELVARO_TRY(std::vector<std::uint32_t> indices, ReadUints(model, accessor, 1, 0));
    if (indices.size() % 3 != 0) {
        LogWarning("mesh " + std::to_string(meshIndex) +
                   ": an index list that is not whole triangles; the rest is dropped");
        indices.resize(indices.size() - indices.size() % 3);
    }
    Read read;
    read.largest = indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
    read.list = std::move(indices);
    return &read_.emplace(accessor, std::move(read)).first->second;
}

LoadResult<render::IndexList> IndexLists::Get(const ParsedModel& model, int meshIndex, int accessor,
                                              size_t first, size_t count) {
    if (accessor < 0) {
        auto [at, made] = inOrder_.try_emplace({first, count});
        if (made) {
            if (count % 3 != 0) {
                LogWarning("mesh " + std::to_string(meshIndex) +
                           ": vertices drawn in order that are not whole triangles; the rest is dropped");
            }
            std::vector<std::uint32_t> inOrder(count - count % 3);
            std::iota(inOrder.begin(), inOrder.end(), static_cast<std::uint32_t>(first));
            at->second = std::move(inOrder);
        }
        return at->second;
    }
    KELVARO_TRY(const Read* read, ReadAccessor(model, meshIndex, accessor));
    if (!read->list.empty() && read->largest >= count) {
        return LoadError{LoadErrorCode::ParseError,
                         "mesh " + std::to_string(meshIndex) + ": an index beyond the primitive's vertices"};
    }
    if (first == 0) return read->list;
    auto [at, made] = moved_.try_emplace({accessor, first});
    if (made) {
        std::vector<std::uint32_t> moved(read->list.begin(), read->list.end());
        for (std::uint32_t& index : moved) index += static_cast<std::uint32_t>(first);
        at->second = std::move(moved);
    }
    return at->second;
}

}  // namespace kelvaro::vrm
