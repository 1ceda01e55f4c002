// What the stand-in Hub service holds: two accounts, thirty character models owned by them (ids beyond
// 2^53, so a client that reads them as doubles gets them wrong), the first account's hearts and the
// staff picks (every model, in order), and a model file for each of a few looks written by the avatar maker.
// The models' conditions of use cycle through templates that together give every licence class, one of them a
// VRM 1.0 model whose conditions are in its meta.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/job_pool.h"

namespace kelvaro::fakehub {

struct FakeAccount {
    std::string id;
    std::string name;
};

struct FakeModel {
    std::string id;
    std::string versionId;
    std::string name;
    std::string characterName;
    std::size_t owner = 0;  // index into accounts
    std::size_t look = 0;   // index into looks
    std::size_t licenseTemplate = 0;
    bool isPrivate = false;
};

struct FakeCatalogue {
    std::vector<FakeAccount> accounts;
    std::vector<FakeModel> models;
    std::vector<std::vector<std::uint8_t>> looks;  // model files (binary glTF)
    std::vector<std::size_t> hearts;               // the first account's hearted models, newest first
    std::vector<std::size_t> staffPicks;

    const FakeModel* Find(const std::string& id) const;
};

inline constexpr std::size_t kLicenseTemplateCount = 5;
inline constexpr std::size_t kLookCount = 3;

// Builds the model files too, a second or two each; tests that need no variety build one look.
FakeCatalogue MakeCatalogue(JobPool& jobs, std::size_t lookCount = kLookCount);

// The service's CharacterModel record of a model, with portrait addresses on `origin`.
nlohmann::json ModelRecord(const FakeCatalogue& catalogue, const FakeModel& model, const std::string& origin,
                           std::size_t viewer);
nlohmann::json PropertyRecord(const FakeCatalogue& catalogue, const FakeModel& model);

}  // namespace kelvaro::fakehub
