// The VRM data of an avatar file, of either version: what the importer builds the VRM modules from.
//
// ReadVrm tries VRM 1.0 first (a file that carries both is read as 1.0), then VRM 0.x; a file with
// neither fails with LoadErrorCode::NotVrm, and the caller can build it as plain glTF.
#pragma once

#include <variant>

#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

using VrmDocument = std::variant<Vrm0Data, Vrm1Data>;

LoadResult<VrmDocument> ReadVrm(const ParsedModel& model);

}  // namespace kelvaro::vrm
