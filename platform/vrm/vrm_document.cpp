#include "platform/vrm/vrm_document.h"

#include "platform/vrm/vrm0_reader.h"
#include "platform/vrm/vrm1_reader.h"

namespace kelvaro::vrm {

LoadResult<VrmDocument> ReadVrm(const ParsedModel& model) {
    LoadResult<Vrm1Data> vrm1 = ReadVrm1(model);
    if (vrm1) return VrmDocument(std::move(vrm1).value());
    if (vrm1.error().code != LoadErrorCode::NotVrm) return std::move(vrm1).error();
    LoadResult<Vrm0Data> vrm0 = ReadVrm0(model);
    if (vrm0) return VrmDocument(std::move(vrm0).value());
    if (vrm0.error().code != LoadErrorCode::NotVrm0) return std::move(vrm0).error();
    return LoadError{LoadErrorCode::NotVrm, "not VRM: the file has neither VRMC_vrm nor a VRM extension"};
}

}  // namespace kelvaro::vrm
