#include "platform/hubclient/hub_json.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/json_nesting.h"

namespace kelvaro::hub {
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxIdLength = 64;

HubError Bad(const std::string& what) {
    return MakeHubError(HubErrorKind::BadAnswer, "the Hub's answer is not understood: " + what);
}

HubResult<Json> Parse(std::string_view text) {
    if (JsonNestsDeeperThan(text)) return Bad(JsonNestingMessage());
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return Bad("not JSON");
    if (!document.is_object()) return Bad("not a JSON object");
    return document;
}

const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// A string, or a number written out as text (whole numbers exactly, as the parser keeps 64-bit integers).
std::string Text(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
    if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
    return {};
}

bool Flag(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    return value && value->is_boolean() && value->get<bool>();
}

std::int64_t Whole(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_unsigned())
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(value->get<std::uint64_t>(), static_cast<std::uint64_t>(INT64_MAX)));
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        std::int64_t number = 0;
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || number > INT64_MAX / 10 - 9) return 0;
            number = number * 10 + (c - '0');
        }
        return number;
    }
    return 0;
}

const Json& Object(const Json& object, const char* name) {
    static const Json kEmpty = Json::object();
    const Json* value = Member(object, name);
    return value && value->is_object() ? *value : kEmpty;
}

HubResult<std::string> Id(const Json& object, const char* name, const char* what) {
    std::string id = Text(object, name);
    if (!IsSafeId(id)) return Bad(std::string(what) + " without a valid id");
    return id;
}

HubImage ReadImage(const Json& image) {
    return HubImage{Text(image, "url"), static_cast<int>(Whole(image, "width")),
                    static_cast<int>(Whole(image, "height"))};
}

HubUser ReadUser(const Json& user) {
    HubUser out;
    out.id = Text(user, "id");
    if (!IsSafeId(out.id)) out.id.clear();
    out.name = Text(user, "name");
    out.icon = ReadImage(Object(Object(user, "icon"), "sq170"));
    return out;
}

std::string Choice(bool condition, const char* yes, const char* no) {
    return condition ? yes : no;
}

// VRM 1.0 meta, given the VRM 0.x spellings so one classification serves both.
LicenseRecord LicenseFromVrmMeta(const Json& meta) {
    LicenseRecord out;
    auto boolean = [&](const char* name, const char* yes, const char* no) -> std::string {
        const Json* value = Member(meta, name);
        if (!value || !value->is_boolean()) return "default";
        return Choice(value->get<bool>(), yes, no);
    };
    const std::string avatar = Text(meta, "avatarPermission");
    out.characterizationAllowedUser =
        avatar.empty() ? "default" : Choice(avatar == "everyone", "everyone", "author");
    out.violentExpression = boolean("allowExcessivelyViolentUsage", "allow", "disallow");
    out.sexualExpression = boolean("allowExcessivelySexualUsage", "allow", "disallow");
    const std::string commercial = Text(meta, "commercialUsage");
    if (commercial.empty()) {
        out.corporateCommercialUse = out.personalCommercialUse = "default";
    } else {
        out.corporateCommercialUse = Choice(commercial == "corporation", "allow", "disallow");
        out.personalCommercialUse = commercial == "personalNonProfit" ? "nonprofit"
                                    : commercial == "personalProfit" || commercial == "corporation"
                                        ? "profit"
                                        : "disallow";
    }
    const std::string modification = Text(meta, "modification");
    out.modification =
        modification.empty() ? "default" : Choice(modification != "prohibited", "allow", "disallow");
    out.redistribution = boolean("allowRedistribution", "allow", "disallow");
    const std::string credit = Text(meta, "creditNotation");
    out.credit = credit.empty() ? "default" : Choice(credit == "unnecessary", "unnecessary", "necessary");
    return out;
}

std::optional<LicenseRecord> ReadLicense(const Json& model) {
    const Json& version = Object(model, "latest_character_model_version");
    if (Text(version, "spec_version").starts_with("1") && Member(version, "vrm_meta"))
        return LicenseFromVrmMeta(Object(version, "vrm_meta"));
    const Json* license = Member(model, "license");
    if (!license || !license->is_object()) return std::nullopt;
    auto value = [&](const char* name) {
        std::string text = Text(*license, name);
        return text.empty() ? std::string("default") : text;
    };
    return LicenseRecord{value("characterization_allowed_user"),
                         value("violent_expression"),
                         value("sexual_expression"),
                         value("corporate_commercial_use"),
                         value("personal_commercial_use"),
                         value("modification"),
                         value("redistribution"),
                         value("credit")};
}

HubResult<CharacterModel> ReadModel(const Json& model) {
    if (!model.is_object()) return Bad("a character model that is not an object");
    CharacterModel out;
    KELVARO_TRY(out.id, Id(model, "id", "a character model"));
    out.name = Text(model, "name");
    const Json& character = Object(model, "character");
    out.characterName = Text(character, "name");
    out.publisher = ReadUser(Object(character, "user"));
    out.portrait = ReadImage(Object(Object(model, "portrait_image"), "sq150"));
    out.isPrivate = Flag(model, "is_private");
    out.isDownloadable = Flag(model, "is_downloadable");
    out.isOtherUsersAvailable = Flag(model, "is_other_users_available");
    out.isHearted = Flag(model, "is_hearted");
    out.heartCount = Whole(model, "heart_count");
    out.license = ReadLicense(model);
    const Json& version = Object(model, "latest_character_model_version");
    out.latestVersionId = Text(version, "id");
    if (!IsSafeId(out.latestVersionId)) out.latestVersionId.clear();
    out.vrmVersion = Text(version, "spec_version");
    return out;
}

HubResult<Json> Data(std::string_view text) {
    KELVARO_TRY(Json document, Parse(text));
    const Json* data = Member(document, "data");
    if (!data) return Bad("no data");
    return *data;
}

}  // namespace

bool IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

HubResult<HubUser> ReadAccount(std::string_view text) {
    KELVARO_TRY(const Json data, Data(text));
    HubUser user = ReadUser(Object(Object(data, "user_detail"), "user"));
    if (user.id.empty()) return Bad("an account without a valid id");
    return user;
}

HubResult<ModelPage> ReadModelPage(std::string_view text, ListKind kind) {
    KELVARO_TRY(const Json document, Parse(text));
    const Json* data = Member(document, "data");
    if (!data || !data->is_array()) return Bad("a list without its items");
    ModelPage page;
    for (const Json& item : *data) {
        const Json& model = kind == ListKind::StaffPicks ? Object(item, "character_model") : item;
        KELVARO_TRY(CharacterModel read, ReadModel(model));
        page.models.push_back(std::move(read));
    }
    page.nextHref = Text(Object(Object(document, "_links"), "next"), "href");
    return page;
}

HubResult<ModelDetail> ReadModelDetail(std::string_view text) {
    KELVARO_TRY(const Json data, Data(text));
    ModelDetail detail;
    KELVARO_TRY(detail.model, ReadModel(Object(data, "character_model")));
    detail.description = Text(data, "description");
    return detail;
}

HubResult<ModelProperty> ReadModelProperty(std::string_view text) {
    KELVARO_TRY(const Json data, Data(text));
    ModelProperty out;
    KELVARO_TRY(out.id, Id(data, "id", "a property sheet"));
    out.versionId = Text(data, "character_model_version_id");
    out.vrmVersion = Text(data, "spec_version");
    out.exporterVersion = Text(data, "exporter_version");
    out.triangleCount = Whole(data, "triangle_count");
    out.meshCount = Whole(data, "mesh_count");
    out.meshPrimitiveCount = Whole(data, "mesh_primitive_count");
    out.meshPrimitiveMorphCount = Whole(data, "mesh_primitive_morph_count");
    out.materialCount = Whole(data, "material_count");
    out.textureCount = Whole(data, "texture_count");
    out.jointCount = Whole(data, "joint_count");
    const Json* materials = Member(Object(data, "character_model_version_material"), "materials");
    if (materials && materials->is_array()) {
        for (const Json& material : *materials) {
            MaterialRecord record;
            record.name = Text(material, "name");
            const Json* extensions = Member(material, "extensions");
            record.hasExtensions = extensions && extensions->is_object();
            record.isUnlit = record.hasExtensions && extensions->contains("KHR_materials_unlit");
            out.materials.push_back(std::move(record));
        }
    }
    return out;
}

HubResult<DownloadLicense> ReadDownloadLicense(std::string_view text) {
    KELVARO_TRY(const Json data, Data(text));
    DownloadLicense license;
    KELVARO_TRY(license.id, Id(data, "id", "a download licence"));
    KELVARO_TRY(license.modelId, Id(data, "character_model_id", "a download licence's model"));
    KELVARO_TRY(license.versionId, Id(data, "character_model_version_id", "a download licence's version"));
    license.expiresAt = Text(data, "expires_at");
    return license;
}

ServiceErrorRecord ReadServiceError(std::string_view text) {
    const auto document = Parse(text);
    if (!document) return {};
    const Json& error = Object(document.value(), "error");
    return ServiceErrorRecord{Text(error, "code"), Text(error, "message")};
}

std::string ReadOAuthError(std::string_view text) {
    const auto document = Parse(text);
    if (!document) return {};
    std::string error = Text(document.value(), "error");
    const std::string description = Text(document.value(), "error_description");
    if (!description.empty()) error += error.empty() ? description : " (" + description + ")";
    return error;
}

HubResult<TokenAnswer> ReadTokenAnswer(std::string_view text, std::int64_t now) {
    KELVARO_TRY(const Json document, Parse(text));
    TokenAnswer answer;
    answer.accessToken = Text(document, "access_token");
    if (answer.accessToken.empty()) return Bad("a token answer without an access token");
    answer.refreshToken = Text(document, "refresh_token");
    answer.scope = Text(document, "scope");
    const std::int64_t created = std::min<std::int64_t>(
        Member(document, "created_at") ? Whole(document, "created_at") : now, INT64_MAX / 4);
    const std::int64_t lifetime = Whole(document, "expires_in");
    // Without a lifetime the token counts as expiring at once, so it is refreshed before each use.
    answer.expiresAt = created + std::min<std::int64_t>(lifetime, INT64_MAX / 4);
    return answer;
}

}  // namespace kelvaro::hub
