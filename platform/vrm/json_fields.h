// Lenient reading of the JSON members of VRM extensions: missing members give the default, members of
// the wrong type give the default and a warning naming where they were (one line per kind of fault).
// Shared by the VRM 0.x and VRM 1.0 readers; knows nothing of either version's members.
#pragma once

#include <algorithm>
#include <cfloat>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/warning_tally.h"

namespace kelvaro::vrm {

using nlohmann::json;

// JSON numbers are doubles; out-of-range values become the nearest float instead of undefined ones.
inline float ToFloat(const json& number) {
    const double d = number.get<double>();
    return static_cast<float>(std::clamp(d, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// An index or count that fits an int, or nothing.
inline std::optional<int> ToInt(const json& number) {
    if (!number.is_number()) return std::nullopt;
    const double d = number.get<double>();
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<long long>(d)))
        return std::nullopt;
    return static_cast<int>(d);
}

// Whether a file names the extension: among its root's extensions, or in its extensionsUsed list.
inline bool MentionsExtension(const json& extensions, const std::vector<std::string>& extensionsUsed,
                              const std::string& name) {
    return extensions.contains(name) ||
           std::find(extensionsUsed.begin(), extensionsUsed.end(), name) != extensionsUsed.end();
}

// Reads optional members of one JSON object leniently: missing members give the default, members of
// the wrong type give the default and a warning naming where they were.
class Fields {
public:
    Fields(const json& object, std::string where, WarningTally& warnings)
        : object_(object), where_(std::move(where)), warnings_(warnings) {}
    // The fields of a member object, whose warnings go to the same tally.
    Fields In(const json& object, std::string where) const {
        return Fields(object, std::move(where), warnings_);
    }

    const json* Member(const char* key, json::value_t type) const {
        if (!object_.is_object()) return nullptr;
        const auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return nullptr;
        const bool numberWanted = type == json::value_t::number_float;
        if (numberWanted ? it->is_number() : it->type() == type) return &*it;
        warnings_.Add(std::string("wrong type of ") + key,
                      "VRM " + where_ + "." + key + " has the wrong type; using its default");
        return nullptr;
    }
    std::string String(const char* key, std::string fallback = {}) const {
        const json* v = Member(key, json::value_t::string);
        return v != nullptr ? v->get<std::string>() : fallback;
    }
    float Float(const char* key, float fallback) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? ToFloat(*v) : fallback;
    }
    std::optional<float> OptionalFloat(const char* key) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? std::optional<float>(ToFloat(*v)) : std::nullopt;
    }
    int Int(const char* key, int fallback) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? ToInt(*v).value_or(fallback) : fallback;
    }
    bool Bool(const char* key, bool fallback) const {
        const json* v = Member(key, json::value_t::boolean);
        return v != nullptr ? v->get<bool>() : fallback;
    }
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) const {
        const json* v = Member(key, json::value_t::object);
        if (v == nullptr) return fallback;
        const Fields xyz = In(*v, where_ + "." + key);
        return {xyz.Float("x", fallback.x), xyz.Float("y", fallback.y), xyz.Float("z", fallback.z)};
    }
    // A vector stored as a JSON array [x, y, z] (VRM 1.0); missing items keep the fallback's.
    glm::vec3 Vec3Array(const char* key, glm::vec3 fallback) const {
        const json* v = Member(key, json::value_t::array);
        if (v == nullptr) return fallback;
        for (size_t i = 0; i < 3 && i < v->size(); ++i) {
            if ((*v)[i].is_number()) fallback[static_cast<int>(i)] = ToFloat((*v)[i]);
        }
        return fallback;
    }
    const json& Object(const char* key) const {
        const json* v = Member(key, json::value_t::object);
        return v != nullptr ? *v : Empty();
    }
    const json& Array(const char* key) const {
        const json* v = Member(key, json::value_t::array);
        return v != nullptr ? *v : Empty();
    }
    std::vector<int> Ints(const char* key) const {
        std::vector<int> values;
        for (const json& item : Array(key)) {
            if (const std::optional<int> value = ToInt(item)) values.push_back(*value);
        }
        return values;
    }
    const std::string& where() const { return where_; }

private:
    static const json& Empty() {
        static const json empty;
        return empty;
    }

    const json& object_;
    std::string where_;
    WarningTally& warnings_;
};

inline std::string Indexed(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

inline glm::vec4 ReadVec4(const json& values, glm::vec4 fallback) {
    if (!values.is_array()) return fallback;
    glm::vec4 v = fallback;
    for (size_t i = 0; i < 4 && i < values.size(); ++i) {
        if (values[i].is_number()) v[static_cast<int>(i)] = ToFloat(values[i]);
    }
    return v;
}

}  // namespace kelvaro::vrm
