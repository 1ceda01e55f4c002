#include "platform/vrm/gltf_buffers.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/vrm/sibling_path.h"

namespace kelvaro::vrm {
namespace {

LoadError Bad(size_t index, const std::string& why) {
    return {LoadErrorCode::ParseError, "buffer " + std::to_string(index) + " " + why};
}

// The byteLength, at least 1 and within the limit for one buffer.
LoadResult<std::uint64_t> ByteLength(const nlohmann::json& buffer, size_t index, const LoadLimits& limits) {
    const auto length = buffer.find("byteLength");
    if (length == buffer.end() || !length->is_number()) return Bad(index, "has no byteLength");
    const double value = length->get<double>();
    if (!(value >= 1.0) || value != std::floor(value)) {
        return Bad(index,
                   "has a byteLength of " + length->dump() + "; it must be a whole number of at least 1");
    }
    if (value > double(limits.maxBufferBytes)) {
        return LoadError{LoadErrorCode::OverLimit, "buffer " + std::to_string(index) + " holds " +
                                                       length->dump() + " bytes, above the limit of " +
                                                       std::to_string(limits.maxBufferBytes)};
    }
    return static_cast<std::uint64_t>(value);
}

class BufferReader {
public:
    BufferReader(const BufferSources& sources, const LoadLimits& limits)
        : sources_(sources), limits_(limits) {}

    LoadResult<void> Read(const nlohmann::json& buffer, size_t index) {
        if (!buffer.is_object()) return Bad(index, "is not a JSON object");
        KELVARO_TRY(const std::uint64_t length, ByteLength(buffer, index, limits_));
        const auto uri = buffer.find("uri");
        if (uri == buffer.end()) return FromBin(index, length);
        if (!uri->is_string()) return Bad(index, "has a uri that is not a string");
        const std::string& text = uri->get_ref<const std::string&>();
        if (tinygltf::IsDataURI(text)) return FromDataUri(text, index, length);
        return FromFile(text, index, length);
    }

    GltfBuffers Take() { return std::move(buffers_); }

private:
    // `bytes` (store entry `entry`) as buffer `index`, which must be exactly `length` long.
    LoadResult<void> Add(size_t entry, size_t index, std::uint64_t length, const std::string& source) {
        const std::vector<std::uint8_t>& bytes = *buffers_.store[entry];
        if (bytes.size() != length) {
            return Bad(index, "(" + source + ") holds " + std::to_string(bytes.size()) +
                                  " bytes, not its byteLength of " + std::to_string(length));
        }
        buffers_.views.emplace_back(bytes);
        return {};
    }

    LoadResult<void> FromBin(size_t index, std::uint64_t length) {
        if (!sources_.container) return Bad(index, "has no uri");
        if (sources_.bin.empty()) return Bad(index, "has no uri, and the GLB has no BIN chunk");
        if (length > sources_.bin.size()) {
            return Bad(index, "has a byteLength of " + std::to_string(length) + ", more than the " +
                                  std::to_string(sources_.bin.size()) + " bytes of the GLB's BIN chunk");
        }
        if (std::find(buffers_.store.begin(), buffers_.store.end(), sources_.container) ==
            buffers_.store.end())
            buffers_.store.push_back(sources_.container);
        buffers_.views.push_back(sources_.bin.first(length));
        return {};
    }

    LoadResult<void> FromDataUri(const std::string& uri, size_t index, std::uint64_t length) {
        auto [known, added] = dataUris_.try_emplace(uri, buffers_.store.size());
        if (added) {
            auto bytes = std::make_shared<std::vector<std::uint8_t>>();
            std::string mimeType;
            if (!tinygltf::DecodeDataURI(bytes.get(), mimeType, uri, length, false))
                return Bad(index, "has a data: URI that is not base64 buffer data: " + ShownUri(uri));
            buffers_.store.push_back(std::move(bytes));
        }
        return Add(known->second, index, length, "its data: URI");
    }

    LoadResult<void> FromFile(const std::string& uri, size_t index, std::uint64_t length) {
        KELVARO_TRY(const std::string path, SiblingPathFromUri(PercentDecoded(uri)));
        const std::string shown = ShownUri(uri);
        const auto known = files_.find(path);
        const std::uint64_t size = known != files_.end() ? buffers_.store[known->second]->size() : 0;
        const std::uint64_t left = limits_.maxTotalBufferBytes - buffers_.namedFileBytes;
        if (known != files_.end()) {
            if (size > left) return OverFileBudget(limits_);
            buffers_.namedFileBytes += size;
            return Add(known->second, index, length, shown);
        }
        LoadResult<std::vector<std::uint8_t>> bytes =
            sources_.files.Read(path, std::min(limits_.maxBufferBytes, left));
        if (!bytes) {
            if (bytes.error().code == LoadErrorCode::FileMissing)
                return Bad(index, "(" + shown + "): its file is not beside the model");
            if (bytes.error().code == LoadErrorCode::OverLimit && left < limits_.maxBufferBytes)
                return OverFileBudget(limits_);
            return std::move(bytes).error();
        }
        buffers_.namedFileBytes += bytes->size();
        files_.emplace(path, buffers_.store.size());
        buffers_.store.push_back(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes).value()));
        return Add(buffers_.store.size() - 1, index, length, shown);
    }

    const BufferSources& sources_;
    const LoadLimits& limits_;
    GltfBuffers buffers_;
    std::map<std::string, size_t> files_;          // store entry by checked path
    std::map<std::string_view, size_t> dataUris_;  // store entry by URI (held by the parsed JSON)
};

}  // namespace

LoadResult<GltfBuffers> ReadGltfBuffers(std::string_view buffersJson, const BufferSources& sources,
                                        const LoadLimits& limits) {
    // The caller has checked the document's nesting, so this parse cannot recurse deeply.
    const nlohmann::json buffers = nlohmann::json::parse(buffersJson, nullptr, false);
    if (!buffers.is_array())
        return LoadError{LoadErrorCode::ParseError, "the glTF JSON's \"buffers\" is not an array"};
    BufferReader reader(sources, limits);
    for (size_t i = 0; i < buffers.size(); ++i) KELVARO_TRY_VOID(reader.Read(buffers[i], i));
    return reader.Take();
}

std::string StandInBuffers(size_t count) {
    std::string text = "[";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += R"({"byteLength":1,"uri":"data:application/octet-stream;base64,AA=="})";
    }
    return text + "]";
}

LoadError OverFileBudget(const LoadLimits& limits) {
    return {LoadErrorCode::OverLimit, "the files named beside the model add up to more than the limit of " +
                                          std::to_string(limits.maxTotalBufferBytes) +
                                          " bytes (a file named twice counts twice)"};
}

std::string PercentDecoded(std::string_view uri) {
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    for (size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
            i += 2;
        } else {
            decoded += uri[i];
        }
    }
    return decoded;
}

}  // namespace kelvaro::vrm
