// libFuzzer target for the readers of the Hub's JSON answers: feeds the input to every reader (lists of
// each kind, detail, property sheet, account, download licence, errors, token answers) and, where one
// accepts it, checks what the readers promise: every id is a safe id (short; letters, digits, '-', '_'),
// names shown are the model's or its character's, every condition of a licence falls in a class, and a
// token answer has an access token and an expiry that did not overflow.
//
// Seeds, from the repository root (a page with a next link and a licence, a staff pick, a token answer):
//   mkdir -p /tmp/hub_json_corpus
//   printf
//   '{"data":[{"id":"9007199254740993","license":{"credit":"necessary"}}],"_links":{"next":{"href":"/a"}}}' \
//     > /tmp/hub_json_corpus/page.json
//   printf '{"data":[{"character_model":{"id":"7","latest_character_model_version":{"spec_version":"1.0",
//     "vrm_meta":{"avatarPermission":"everyone"}}}}]}' > /tmp/hub_json_corpus/pick.json
//   printf '{"access_token":"a","expires_in":3600,"created_at":1700000000}' > /tmp/hub_json_corpus/token.json
//   build-fuzz/bin/hub_json_fuzz -max_total_time=180 /tmp/hub_json_corpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/hubclient/hub_json.h"
#include "platform/hubclient/license_class.h"

namespace {

using namespace kelvaro::hub;

void Require(bool property) {
    if (!property) std::abort();
}

void CheckModel(const CharacterModel& model) {
    Require(IsSafeId(model.id));
    Require(model.publisher.id.empty() || IsSafeId(model.publisher.id));
    Require(model.latestVersionId.empty() || IsSafeId(model.latestVersionId));
    Require(&model.ShownName() == (model.name.empty() ? &model.characterName : &model.name));
    if (!model.license) return;
    for (LicenseCondition condition : kLicenseConditions) {
        const auto value = static_cast<std::size_t>(Classify(*model.license, condition));
        Require(value < kLicenseClassCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (ListKind kind : {ListKind::Own, ListKind::Hearts, ListKind::StaffPicks}) {
        if (const auto page = ReadModelPage(text, kind)) {
            for (const CharacterModel& model : page->models) CheckModel(model);
        }
    }
    if (const auto detail = ReadModelDetail(text)) CheckModel(detail->model);
    if (const auto property = ReadModelProperty(text)) Require(IsSafeId(property->id));
    if (const auto account = ReadAccount(text)) Require(IsSafeId(account->id));
    if (const auto license = ReadDownloadLicense(text)) {
        Require(IsSafeId(license->id) && IsSafeId(license->modelId) && IsSafeId(license->versionId));
    }
    (void)ReadServiceError(text);
    (void)ReadOAuthError(text);
    if (const auto tokens = ReadTokenAnswer(text, 1'800'000'000)) {
        Require(!tokens->accessToken.empty());
        Require(tokens->expiresAt <= INT64_MAX / 2);
    }
    return 0;
}
