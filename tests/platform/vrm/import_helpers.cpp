#include "tests/platform/vrm/import_helpers.h"

#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/vrm_document.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::vrm::testing {

Imported ImportParsed(Scene& scene, const ParsedModelPtr& parsed) {
    Imported imported;
    LoadResult<VrmDocument> vrm = ReadVrm(*parsed);
    imported.asVrm = vrm.has_value();
    std::optional<VrmDocument> data;
    if (vrm.has_value()) data = std::move(vrm).value();
    imported.avatar = AvatarImporter(scene, kelvaro::testing::TestJobs(), parsed, std::move(data)).LoadNow();
    return imported;
}

Imported ImportFile(Scene& scene, const std::string& path, const LoadLimits& limits) {
    LoadResult<ParsedModelPtr> parsed = ParseModelFile(path, limits);
    if (!parsed) {
        Imported failed;
        failed.avatar = parsed.error();
        return failed;
    }
    return ImportParsed(scene, parsed.value());
}

std::string Describe(const LoadError& error) {
    return std::string(LoadErrorCodeName(error.code)) + ": " + error.message;
}

}  // namespace kelvaro::vrm::testing
