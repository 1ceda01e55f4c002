// Reading the service's JSON answers into the records of hub_records.h.
//
// API answers come in the envelope {"data": ..., "error": {...}, "_links": {"next": {"href": ...}}}; token
// answers are plain OAuth JSON. The readers accept missing or null fields (they keep their zero values),
// numbers given as strings and ids given as whole numbers (written out exactly), and refuse text that is
// not JSON, nests too deeply, or lacks an id where one is required. Ids are checked to be short and made
// of letters, digits, '-' and '_' only, since they become parts of URLs and cache names.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/hubclient/hub_error.h"
#include "platform/hubclient/hub_records.h"

namespace kelvaro::hub {

enum class ListKind { Own, Hearts, StaffPicks };

HubResult<HubUser> ReadAccount(std::string_view text);
// Staff picks wrap each model as {"character_model": ...}; the other lists give models directly.
HubResult<ModelPage> ReadModelPage(std::string_view text, ListKind kind);
HubResult<ModelDetail> ReadModelDetail(std::string_view text);
HubResult<ModelProperty> ReadModelProperty(std::string_view text);
HubResult<DownloadLicense> ReadDownloadLicense(std::string_view text);
// The envelope's error record, if the text is an envelope with one.
ServiceErrorRecord ReadServiceError(std::string_view text);
// OAuth "error" (and "error_description") of a refused token request, empty when absent.
std::string ReadOAuthError(std::string_view text);
// `now` (Unix seconds) stands in for a missing created_at.
HubResult<TokenAnswer> ReadTokenAnswer(std::string_view text, std::int64_t now);

bool IsSafeId(std::string_view id);

}  // namespace kelvaro::hub
