// Reads glTF accessor data with every bound checked: the accessor's elements must lie inside its
// buffer view (whose bounds the parser checked), strides must hold an element, sparse indices must
// address existing elements. Integer components are converted to float, and divided to 0–1 (or −1–1)
// when the accessor is normalised.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"

namespace kelvaro::vrm {

// count × components floats; `components` must match the accessor's type. An accessor without a
// buffer view (all zeros, or sparse) may not have more than maxElements elements: nothing else bounds it.
LoadResult<std::vector<float>> ReadFloats(const ParsedModel& model, int accessorIndex, int components,
                                          size_t maxElements);

// count × components unsigned integers from an UNSIGNED_BYTE, UNSIGNED_SHORT or UNSIGNED_INT accessor
// (indices, skin joints).
LoadResult<std::vector<std::uint32_t>> ReadUints(const ParsedModel& model, int accessorIndex, int components,
                                                 size_t maxElements);

}  // namespace kelvaro::vrm
