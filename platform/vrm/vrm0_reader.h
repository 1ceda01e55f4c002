// Makes VRM 0.x data from a parsed model: reads the "VRM" extension into Vrm0Data.
//
// Fails with LoadErrorCode::NotVrm0 for anything that is not VRM 0.x: a VRM 1.0 file (VRMC_vrm, which
// wins when a file carries both), a plain glTF without the extension, or a "VRM" extension whose
// specVersion is not 0.x. The caller can then build the same parsed model as plain glTF.
// Fields of the wrong type are read as their defaults and logged as warnings.
#pragma once

#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"
#include "platform/vrm/vrm0_schema.h"

namespace kelvaro::vrm {

LoadResult<Vrm0Data> ReadVrm0(const ParsedModel& model);

}  // namespace kelvaro::vrm
