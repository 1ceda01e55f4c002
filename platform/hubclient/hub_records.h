// The service's records as the application reads them: the account, character models with their
// licence, pages of a list, a model's detail and property sheet, a download licence and a token answer.
// Every field but the ids may be missing in an answer and then keeps its zero value; ids are strings,
// since they exceed what a double holds exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::hub {

struct HubImage {
    std::string url;
    int width = 0;
    int height = 0;
};

struct HubUser {
    std::string id;
    std::string name;
    HubImage icon;  // icon.sq170
};

// The eight conditions of use as the service spells their values ("default", "allow", "everyone", ...).
// A VRM 1.0 model's conditions are read from its meta and given the same spellings.
struct LicenseRecord {
    std::string characterizationAllowedUser;
    std::string violentExpression;
    std::string sexualExpression;
    std::string corporateCommercialUse;
    std::string personalCommercialUse;
    std::string modification;
    std::string redistribution;
    std::string credit;
};

struct CharacterModel {
    std::string id;
    std::string name;           // empty when the service has none; show characterName then
    std::string characterName;  // character.name
    HubUser publisher;          // character.user
    HubImage portrait;          // portrait_image.sq150
    bool isPrivate = false;
    bool isDownloadable = false;
    bool isOtherUsersAvailable = false;
    bool isHearted = false;
    std::int64_t heartCount = 0;
    std::optional<LicenseRecord> license;  // none when the service gives no conditions
    std::string latestVersionId;
    std::string vrmVersion;

    const std::string& ShownName() const { return name.empty() ? characterName : name; }
};

struct ModelPage {
    std::vector<CharacterModel> models;
    std::string nextHref;  // _links.next.href; empty on the last page
};

struct ModelDetail {
    CharacterModel model;
    std::string description;
};

struct MaterialRecord {
    std::string name;
    bool hasExtensions = false;
    bool isUnlit = false;  // extensions carry KHR_materials_unlit
};

struct ModelProperty {
    std::string id;
    std::string versionId;
    std::string vrmVersion;
    std::string exporterVersion;
    std::int64_t triangleCount = 0;
    std::int64_t meshCount = 0;
    std::int64_t meshPrimitiveCount = 0;
    std::int64_t meshPrimitiveMorphCount = 0;
    std::int64_t materialCount = 0;
    std::int64_t textureCount = 0;
    std::int64_t jointCount = 0;
    std::vector<MaterialRecord> materials;
};

struct DownloadLicense {
    std::string id;
    std::string modelId;
    std::string versionId;
    std::string expiresAt;
};

// The service's own error record (envelope "error").
struct ServiceErrorRecord {
    std::string code;
    std::string message;
};

struct TokenAnswer {
    std::string accessToken;
    std::string refreshToken;  // empty when the answer carries none
    std::string scope;
    std::int64_t expiresAt = 0;  // Unix seconds: created_at + expires_in
};

}  // namespace kelvaro::hub
