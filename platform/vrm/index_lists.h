// The triangle index lists of one load, each glTF index accessor read once: primitives naming the same
// accessor over the same vertices share one list (render::IndexList), and one over other vertices gets
// the list moved by their first vertex without reading the accessor again. A primitive without indices
// draws its vertices in order; such lists are shared the same way.
//
// Every index is checked against the vertices the primitive draws from. An index list that is not whole
// triangles loses its rest, with one warning per accessor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/render/index_list.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"

namespace kelvaro::vrm {

class IndexLists {
public:
    // The triangles of index accessor `accessor` (−1: none) over the vertices [first, first + count) of
    // the mesh being built, as indices into the mesh's vertices.
    LoadResult<render::IndexList> Get(const ParsedModel& model, int meshIndex, int accessor, size_t first,
                                      size_t count);

private:
    struct Read {
        render::IndexList list;  // as the accessor has them
        std::uint32_t largest = 0;
    };

    LoadResult<const Read*> ReadAccessor(const ParsedModel& model, int meshIndex, int accessor);

    std::map<int, Read> read_;                                        // by accessor
    std::map<std::pair<int, size_t>, render::IndexList> moved_;       // by accessor and first vertex
    std::map<std::pair<size_t, size_t>, render::IndexList> inOrder_;  // by first vertex and count
};

}  // namespace kelvaro::vrm
