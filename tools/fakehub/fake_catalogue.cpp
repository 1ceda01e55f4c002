#include "tools/fakehub/fake_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "tools/avatar/avatar_builder.h"
#include "tools/avatar/avatar_gltf.h"

namespace kelvaro::fakehub {
namespace {

constexpr std::size_t kModelCount = 30;
// 2^53 + 1: the first whole number a double cannot hold. The ids go up in twos from it, all odd, so none
// of them survives a trip through a double.
constexpr std::uint64_t kFirstModelId = 9007199254740993ull;

avatar::AvatarOptions LookOptions(std::size_t look) {
    avatar::AvatarOptions options;
    switch (look) {
        case 0:
            options.title = "Kelvaro Plain";
            break;
        case 1:
            options.family = avatar::BlendShapeFamily::PrefixedFace00;
            options.title = "Kelvaro Prefixed";
            break;
        default:
            options.faceNodeBaked = true;
            options.noGaze = true;
            options.title = "Kelvaro Baked";
            break;
    }
    options.author = "kelvaro-fakehub";
    return options;
}

nlohmann::json LicenseRecord(std::size_t which) {
    switch (which) {
        case 0:  // OK everywhere, for-profit, credit needed
            return {{"characterization_allowed_user", "everyone"},
                    {"violent_expression", "allow"},
                    {"sexual_expression", "allow"},
                    {"corporate_commercial_use", "allow"},
                    {"personal_commercial_use", "profit"},
                    {"modification", "allow"},
                    {"redistribution", "allow"},
                    {"credit", "necessary"}};
        case 1:  // NG everywhere, credit not needed
            return {{"characterization_allowed_user", "author"},
                    {"violent_expression", "disallow"},
                    {"sexual_expression", "disallow"},
                    {"corporate_commercial_use", "disallow"},
                    {"personal_commercial_use", "disallow"},
                    {"modification", "disallow"},
                    {"redistribution", "disallow"},
                    {"credit", "unnecessary"}};
        case 2:  // nothing set
            return {{"characterization_allowed_user", "default"},
                    {"violent_expression", "default"},
                    {"sexual_expression", "default"},
                    {"corporate_commercial_use", "default"},
                    {"personal_commercial_use", "default"},
                    {"modification", "default"},
                    {"redistribution", "default"},
                    {"credit", "default"}};
        case 3:  // non-profit only
            return {{"characterization_allowed_user", "everyone"},
                    {"violent_expression", "disallow"},
                    {"sexual_expression", "disallow"},
                    {"corporate_commercial_use", "disallow"},
                    {"personal_commercial_use", "nonprofit"},
                    {"modification", "allow"},
                    {"redistribution", "disallow"},
                    {"credit", "necessary"}};
        default:
            return nullptr;  // a VRM 1.0 model: the conditions are in its meta
    }
}

nlohmann::json Image(const std::string& origin, const std::string& id, const char* size, int pixels) {
    return {{"url", origin + "/images/" + id + "/" + size + ".png"},
            {"url2x", nullptr},
            {"width", pixels},
            {"height", pixels}};
}

}  // namespace

const FakeModel* FakeCatalogue::Find(const std::string& id) const {
    const auto found =
        std::find_if(models.begin(), models.end(), [&](const FakeModel& m) { return m.id == id; });
    return found == models.end() ? nullptr : &*found;
}

FakeCatalogue MakeCatalogue(JobPool& jobs, std::size_t lookCount) {
    FakeCatalogue catalogue;
    catalogue.accounts = {{"1000000000000000001", "Aoi Fake"}, {"1000000000000000002", "Ren Fake"}};
    for (std::size_t look = 0; look < std::clamp<std::size_t>(lookCount, 1, kLookCount); ++look) {
        const avatar::GlbResult glb = avatar::WriteAvatarGlb(avatar::BuildAvatar(jobs, LookOptions(look)));
        if (!glb.error.empty()) throw std::runtime_error("cannot build a model file: " + glb.error);
        catalogue.looks.push_back(glb.bytes);
    }
    for (std::size_t i = 0; i < kModelCount; ++i) {
        FakeModel model;
        model.id = std::to_string(kFirstModelId + 2 * i);
        model.versionId = std::to_string(kFirstModelId + 1000001 + 2 * i);
        model.characterName = "Character " + std::to_string(i + 1);
        // Every third model has no name of its own, as often on the service: clients show the character's.
        model.name = i % 3 == 2 ? "" : "Model " + std::to_string(i + 1);
        model.owner = i < 3 ? 0 : 1;
        model.look = i % catalogue.looks.size();
        model.licenseTemplate = i % kLicenseTemplateCount;
        model.isPrivate = i == 2;
        catalogue.models.push_back(model);
    }
    for (std::size_t i = 3; i < 28; ++i) catalogue.hearts.push_back(i);
    for (std::size_t i = 0; i < kModelCount; ++i) catalogue.staffPicks.push_back(i);
    return catalogue;
}

nlohmann::json ModelRecord(const FakeCatalogue& catalogue, const FakeModel& model, const std::string& origin,
                           std::size_t viewer) {
    const FakeAccount& owner = catalogue.accounts[model.owner];
    const bool vrm1 = model.licenseTemplate == kLicenseTemplateCount - 1;
    const bool hearted =
        viewer == 0 && std::find_if(catalogue.hearts.begin(), catalogue.hearts.end(), [&](auto i) {
                           return catalogue.models[i].id == model.id;
                       }) != catalogue.hearts.end();
    nlohmann::json version = {{"id", model.versionId},
                              {"created_at", "2026-05-01T10:00:00.000+09:00"},
                              {"spec_version", vrm1 ? "1.0" : "0.0"},
                              {"exporter_version", "kelvaro-fakehub"},
                              {"original_file_size", catalogue.looks[model.look].size()}};
    if (vrm1) {
        version["vrm_meta"] = {{"avatarPermission", "onlySeparatelyLicensedPerson"},
                               {"allowExcessivelyViolentUsage", false},
                               {"allowExcessivelySexualUsage", false},
                               {"commercialUsage", "personalProfit"},
                               {"allowPoliticalOrReligiousUsage", false},
                               {"allowAntisocialOrHateUsage", false},
                               {"modification", "allowModification"},
                               {"allowRedistribution", false},
                               {"creditNotation", "required"}};
    }
    nlohmann::json record = {
        {"id", model.id},
        {"name", model.name.empty() ? nlohmann::json(nullptr) : nlohmann::json(model.name)},
        {"is_private", model.isPrivate},
        {"is_downloadable", true},
        {"is_comment_off", false},
        {"is_other_users_available", true},
        {"is_hearted", hearted},
        {"portrait_image",
         {{"is_default_image", false},
          {"sq150", Image(origin, model.id, "sq150", 150)},
          {"sq300", Image(origin, model.id, "sq300", 300)}}},
        {"created_at", "2026-05-01T10:00:00.000+09:00"},
        {"heart_count", 7 * (model.licenseTemplate + 1)},
        {"download_count", 3},
        {"character",
         {{"id", model.id + "0"},
          {"name", model.characterName},
          {"is_private", false},
          {"user",
           {{"id", owner.id},
            {"pixiv_user_id", "1"},
            {"name", owner.name},
            {"icon", {{"is_default_image", true}, {"sq170", Image(origin, owner.id, "sq170", 170)}}}}}}},
        {"latest_character_model_version", version},
    };
    const nlohmann::json license = LicenseRecord(model.licenseTemplate);
    if (!license.is_null()) record["license"] = license;
    return record;
}

nlohmann::json PropertyRecord(const FakeCatalogue& catalogue, const FakeModel& model) {
    const std::size_t look = model.look;
    return {{"id", model.id},
            {"character_model_version_id", model.versionId},
            {"spec_version", "0.0"},
            {"exporter_version", "kelvaro-fakehub"},
            {"triangle_count", 12000 + 1000 * look},
            {"mesh_count", 3},
            {"mesh_primitive_count", 9},
            {"mesh_primitive_morph_count", 52},
            {"material_count", 3},
            {"texture_count", 4},
            {"joint_count", 64},
            {"character_model_version_material",
             {{"materials",
               {{{"name", "Body"}, {"extensions", nlohmann::json::object()}},
                {{"name", "Face"}, {"extensions", {{"KHR_materials_unlit", nlohmann::json::object()}}}},
                {{"name", "Hair"}}}},
              {"extensions_vrm_materialproperties", nullptr}}},
            {"character_model_version_bounding_box",
             {{"max", {{"x", 0.4}, {"y", 1.6}, {"z", 0.2}}}, {"min", {{"x", -0.4}, {"y", 0}, {"z", -0.2}}}}},
            {"original_file_size", catalogue.looks[look].size()}};
}

}  // namespace kelvaro::fakehub
