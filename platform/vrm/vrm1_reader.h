// Makes VRM 1.0 data from a parsed model: reads VRMC_vrm, VRMC_springBone, and each node's
// VRMC_node_constraint and each material's VRMC_materials_mtoon into Vrm1Data.
//
// Fails with LoadErrorCode::NotVrm0 (the code for "not this VRM version") when the file has no VRMC_vrm
// extension or its specVersion is not 1.0 ("1.0-beta" is read as 1.0). Fields of the wrong type are read as
// their defaults and logged as warnings.
#pragma once

#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

LoadResult<Vrm1Data> ReadVrm1(const ParsedModel& model);

}  // namespace kelvaro::vrm
