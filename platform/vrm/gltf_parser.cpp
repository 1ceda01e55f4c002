#include "platform/vrm/gltf_parser.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/engine/json_nesting.h"
#include "platform/engine/warning_tally.h"
#include "platform/vrm/ascii_case.h"
#include "platform/vrm/glb_container.h"
#include "platform/vrm/gltf_buffers.h"
#include "platform/vrm/gltf_extensions.h"
#include "platform/vrm/json_top_level.h"
#include "platform/vrm/read_file.h"
#include "platform/vrm/sibling_files.h"
#include "platform/vrm/sibling_path.h"
#include "platform/vrm/zip_archive.h"

namespace kelvaro::vrm {
namespace {

// What the tinygltf callbacks share: where sibling files come from, the limits, and the first refusal
// they met (tinygltf itself would only report "file not found").
struct ParseContext {
    const SiblingFiles& files;
    const LoadLimits& limits;
    std::vector<std::vector<std::uint8_t>>& uriImageBytes;
    std::optional<LoadError> failure;
    std::uint64_t bytesRead = 0;  // named by the buffers and read by ReadSibling, against maxTotalBufferBytes

    void Fail(LoadError error) {
        // Later failures are dropped, so the caller sees the one that came first.
        if (!failure) failure = std::move(error);
    }
};

ParseContext& ContextOf(void* user) {
    // The pointer is the context registered in ParseDocument, which stays on that function's stack
    // while the loader runs.
    return *static_cast<ParseContext*>(user);
}

// The checked relative path, or nothing (the refusal noted) for a URI that leaves the model's folder.
std::optional<std::string> CheckedPath(const std::string& path, ParseContext& context) {
    LoadResult<std::string> checked = SiblingPathFromUri(path);
    if (checked) return std::move(checked).value();
    context.Fail(checked.error());
    return std::nullopt;
}

bool SiblingExists(const std::string& path, void* user) {
    ParseContext& context = ContextOf(user);
    const std::optional<std::string> checked = CheckedPath(path, context);
    if (!checked) return false;
    return context.files.Exists(*checked);
}

// tinygltf's own expansion runs shell-style word expansion; paths stay exactly as the file gives them.
std::string KeepPath(const std::string& path, void*) {
    return path;
}

bool ReadSibling(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    ParseContext& context = ContextOf(user);
    const std::optional<std::string> checked = CheckedPath(path, context);
    if (!checked) return false;
    // The rest of the load's budget (what the buffers named) bounds this read too: tinygltf reads a file
    // again for every image that names it.
    const std::uint64_t left = context.limits.maxTotalBufferBytes - context.bytesRead;
    LoadResult<std::vector<std::uint8_t>> bytes =
        context.files.Read(*checked, std::min(context.limits.maxBufferBytes, left));
    if (!bytes && bytes.error().code == LoadErrorCode::OverLimit && left < context.limits.maxBufferBytes) {
        bytes = OverFileBudget(context.limits);
    }
    if (!bytes) {
        if (err != nullptr) *err += bytes.error().message;
        // A missing image is left out with a warning; any other refusal ends the load.
        if (bytes.error().code != LoadErrorCode::FileMissing) context.Fail(bytes.error());
        return false;
    }
    context.bytesRead += bytes->size();
    *out = std::move(bytes).value();
    return true;
}

bool RefuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err != nullptr) *err += "the loader does not write files";
    return false;
}

// Keeps the encoded bytes; decoding happens later, in parallel. Images in a buffer view stay in their buffer.
bool KeepEncodedImage(tinygltf::Image* image, const int imageIndex, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void* user) {
    ParseContext& context = ContextOf(user);
    const size_t index = static_cast<size_t>(imageIndex);
    // Tested before the index is used to grow uriImageBytes, so the file cannot choose how large
    // that vector gets. With a limit of 1024, index 1023 is the last one accepted.
    if (imageIndex < 0 || index >= context.limits.maxTextures) {
        context.Fail({LoadErrorCode::OverLimit,
                      "more than the limit of " + std::to_string(context.limits.maxTextures) + " images"});
        return false;
    }
    // An image without bytes is not an error here: its slot stays empty, and EncodedImageBytes
    // returns an empty span for it.
    if (image->bufferView >= 0 || bytes == nullptr || size <= 0) return true;
    // Slots match glTF image indices, so gaps are filled with empty vectors: if image 0 sits in a
    // buffer view and image 1 comes from a URI, storing image 1 makes two slots and leaves the
    // first empty.
    if (context.uriImageBytes.size() <= index) context.uriImageBytes.resize(index + 1);
    context.uriImageBytes[index].assign(bytes, bytes + size);
    return true;
}

LoadResult<void> CheckCount(std::string_view what, size_t count, size_t limit) {
    if (count <= limit) return {};
    return LoadError{LoadErrorCode::OverLimit, "the file has " + std::to_string(count) + " " +
                                                   std::string(what) + ", above the limit of " +
                                                   std::to_string(limit)};
}

LoadResult<void> CheckLimits(const tinygltf::Model& gltf, const LoadLimits& limits) {
    KELVARO_TRY_VOID(CheckCount("nodes", gltf.nodes.size(), limits.maxNodes));
    KELVARO_TRY_VOID(CheckCount("meshes", gltf.meshes.size(), limits.maxMeshes));
    KELVARO_TRY_VOID(CheckCount("textures", gltf.textures.size(), limits.maxTextures));
    KELVARO_TRY_VOID(CheckCount("images", gltf.images.size(), limits.maxTextures));
    return {};
}

// Every later read goes through a buffer view, so each one must lie inside its buffer.
LoadResult<void> CheckBufferViews(const ParsedModel& model) {
    const tinygltf::Model& gltf = model.gltf;
    for (size_t i = 0; i < gltf.bufferViews.size(); ++i) {
        const tinygltf::BufferView& view = gltf.bufferViews[i];
        const bool bufferExists = view.buffer >= 0 && static_cast<size_t>(view.buffer) < model.buffers.size();
        const size_t bufferSize = bufferExists ? model.buffers[static_cast<size_t>(view.buffer)].size() : 0;
        if (!bufferExists || view.byteOffset > bufferSize || view.byteLength > bufferSize - view.byteOffset) {
            return LoadError{LoadErrorCode::ParseError,
                             "buffer view " + std::to_string(i) + " lies outside its buffer"};
        }
    }
    return {};
}

// tinygltf's lines about files beside the model that it could not read: the importer names each image
// left out, with its file, in a line of its own.
bool IsMissingFileLine(std::string_view line) {
    return line.starts_with("File not found") || line.starts_with("Failed to load external 'uri'");
}

// tinygltf reports some recoverable problems as errors, so both texts become warnings.
// Lines that differ only in their numbers (an index, a count) are of one kind.
void LogWarnings(const std::string& source, const std::string& text) {
    WarningTally warnings;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || IsMissingFileLine(line)) continue;
        std::string kind = line;
        std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
        warnings.Add(kind, source + ": " + ShortLine(line));
    }
}

// tinygltf's first error line; it may quote a whole data: URI, so it is cut short.
std::string FirstLine(const std::string& text) {
    return ShortLine(text.substr(0, text.find('\n')));
}

// Only when tinygltf has failed: the document's extensionsRequired, which may be the cause (a Draco
// mesh has accessors without buffer views, which tinygltf refuses).
std::vector<std::string> RequiredExtensionsOf(std::string_view jsonText) {
    const nlohmann::json document = nlohmann::json::parse(jsonText, nullptr, false);
    std::vector<std::string> required;
    if (!document.is_object() || !document.contains("extensionsRequired")) return required;
    const nlohmann::json& names = document["extensionsRequired"];
    if (!names.is_array()) return required;
    for (const nlohmann::json& name : names) {
        if (name.is_string()) required.push_back(name.get<std::string>());
    }
    return required;
}

// One warning naming the extensions the file uses (without requiring them) that the loader does not read.
void WarnOfUnreadExtensions(const std::string& source, const tinygltf::Model& gltf) {
    const std::vector<std::string> unread = UnsupportedExtensions(gltf.extensionsUsed);
    if (unread.empty()) return;
    WarningTally warnings;
    warnings.Add("extensions left out", source + ": " + NamedExtensions(unread) +
                                            (unread.size() == 1 ? " is" : " are") +
                                            " not supported and left out");
}

// Why a JSON text that the top-level scan could not follow is not JSON, in the JSON library's words (as
// tinygltf would have reported it).
std::string WhyNotJson(std::string_view jsonText) {
    try {
        const nlohmann::json parsed = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        return FirstLine(e.what());
    }
    return "its top-level object could not be read";
}

// The document's buffers read by our own code (each source once), and the JSON text tinygltf parses, in
// which every buffer is a one-byte stand-in.
struct DocumentBuffers {
    GltfBuffers buffers;
    std::string standInJson;
};

LoadResult<DocumentBuffers> ReadDocumentBuffers(std::string_view jsonText, const BufferSources& sources,
                                                const LoadLimits& limits, const std::string& form) {
    const std::optional<std::vector<JsonValueSpan>> members = FindTopLevelMembers(jsonText, "buffers");
    if (!members)
        return LoadError{LoadErrorCode::ParseError, "not a valid " + form + ": " + WhyNotJson(jsonText)};
    if (members->size() > 1) {
        return LoadError{LoadErrorCode::ParseError,
                         "not a valid " + form + ": it has more than one \"buffers\""};
    }
    DocumentBuffers read;
    if (members->empty()) {
        read.standInJson = jsonText;
        return read;
    }
    const JsonValueSpan span = members->front();
    KELVARO_TRY(read.buffers,
                ReadGltfBuffers(jsonText.substr(span.begin, span.end - span.begin), sources, limits));
    read.standInJson.reserve(jsonText.size());
    read.standInJson.append(jsonText.substr(0, span.begin));
    read.standInJson.append(StandInBuffers(read.buffers.views.size()));
    read.standInJson.append(jsonText.substr(span.end));
    return read;
}

// Parses one glTF document (JSON or GLB bytes) whose external files come from `files`.
LoadResult<ParsedModelPtr> ParseDocument(SharedBytes bytes, bool binary, const SiblingFiles& files,
                                         ModelFileKind kind, std::string sourcePath,
                                         const LoadLimits& limits) {
    // The container is read by checked code; tinygltf only sees the JSON.
    std::span<const std::uint8_t> jsonBytes(*bytes);
    std::span<const std::uint8_t> bin;
    if (binary) {
        KELVARO_TRY(const GlbChunks chunks, ReadGlbContainer(*bytes));
        jsonBytes = chunks.json;
        bin = chunks.bin;
    }
    const std::string_view jsonText(reinterpret_cast<const char*>(jsonBytes.data()), jsonBytes.size());
    if (jsonText.size() > std::numeric_limits<unsigned int>::max()) {
        return LoadError{LoadErrorCode::OverLimit, "a glTF document's JSON must be smaller than 4 GiB"};
    }
    // tinygltf parses extras and extensions by recursive descent.
    if (JsonNestsDeeperThan(jsonText)) {
        return LoadError{LoadErrorCode::OverLimit, "the glTF JSON is " + JsonNestingMessage()};
    }
    const std::string form = binary ? "binary glTF (GLB)" : "glTF JSON";
    KELVARO_TRY(DocumentBuffers read,
                ReadDocumentBuffers(jsonText, {binary ? bytes : nullptr, bin, files}, limits, form));

    auto parsed = std::make_shared<ParsedModel>();
    parsed->sourcePath = std::move(sourcePath);
    parsed->kind = kind;
    parsed->limits = limits;
    parsed->buffers = std::move(read.buffers.views);
    parsed->bufferStore = std::move(read.buffers.store);
    ParseContext context{files, limits, parsed->uriImageBytes, std::nullopt, read.buffers.namedFileBytes};

    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&SiblingExists, &KeepPath, &ReadSibling, &RefuseWrite, &context});
    loader.SetImageLoader(&KeepEncodedImage, &context);
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);

    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        const std::string& json = read.standInJson;
        loaded = loader.LoadASCIIFromString(&parsed->gltf, &error, &warning, json.data(),
                                            static_cast<unsigned int>(json.size()), "");
    } catch (const std::bad_alloc&) {
        throw;  // reported by the load's top level
    } catch (const std::exception& e) {
        error = e.what();
        loaded = false;
    }
    read.standInJson = std::string();
    if (context.failure) return *context.failure;
    if (!loaded) {
        KELVARO_TRY_VOID(CheckRequiredExtensions(RequiredExtensionsOf(jsonText)));
        return LoadError{
            LoadErrorCode::ParseError,
            "not a valid " + form + ": " + (error.empty() ? "unknown reason" : FirstLine(error))};
    }
    // tinygltf's stand-ins: one per buffer read here (the scan and tinygltf's parser read one text).
    if (parsed->gltf.buffers.size() != parsed->buffers.size()) {
        return LoadError{LoadErrorCode::ParseError,
                         "not a valid " + form + ": its buffers could not be read"};
    }
    parsed->gltf.buffers.clear();
    KELVARO_TRY_VOID(CheckRequiredExtensions(parsed->gltf.extensionsRequired));
    KELVARO_TRY_VOID(CheckLimits(parsed->gltf, limits));
    KELVARO_TRY_VOID(CheckBufferViews(*parsed));
    parsed->uriImageBytes.resize(parsed->gltf.images.size());

    const std::string shown = parsed->sourcePath.empty() ? "model" : parsed->sourcePath;
    LogWarnings(shown, error);
    LogWarnings(shown, warning);
    WarnOfUnreadExtensions(shown, parsed->gltf);
    return ParsedModelPtr(std::move(parsed));
}

bool IsMetadataEntry(const std::string& name) {
    // Archivers on macOS add "__MACOSX/" copies and "._" resource forks beside every file.
    const size_t slash = name.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    // The "._" test looks at the file name alone, so "models/._a.glb" is caught in any folder.
    return name.rfind("__MACOSX/", 0) == 0 || fileName.rfind("._", 0) == 0;
}

LoadResult<ParsedModelPtr> ParseZip(std::vector<std::uint8_t> bytes, std::string sourcePath,
                                    const LoadLimits& limits) {
    KELVARO_TRY(std::shared_ptr<const ZipArchive> archive, ZipArchive::Open(std::move(bytes), limits));

    std::vector<std::string> documents;
    for (const std::string& name : archive->EntryNames()) {
        if (IsMetadataEntry(name)) continue;
        const std::string lower = AsciiLower(name);
        if (lower.ends_with(".gltf") || lower.ends_with(".glb")) documents.push_back(name);
    }
    if (documents.size() != 1) {
        return LoadError{LoadErrorCode::ParseError,
                         "a zip archive must hold exactly one .gltf or .glb file; this one holds " +
                             std::to_string(documents.size())};
    }
    const std::string& document = documents.front();
    KELVARO_TRY(std::vector<std::uint8_t> documentBytes, archive->Read(document, limits.maxFileBytes));

    const size_t slash = document.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : document.substr(0, slash);
    const ZipFolderFiles files(archive, folder);
    const bool binary = AsciiLower(document).ends_with(".glb");
    return ParseDocument(std::make_shared<const std::vector<std::uint8_t>>(std::move(documentBytes)), binary,
                         files, ModelFileKind::Zip, std::move(sourcePath), limits);
}

LoadResult<ParsedModelPtr> ParseInFolder(std::vector<std::uint8_t> bytes, ModelFileKind kind,
                                         std::string sourcePath, const SiblingFiles& files,
                                         const LoadLimits& limits) {
    if (bytes.size() > limits.maxFileBytes) {
        return LoadError{LoadErrorCode::OverLimit, "the model holds " + std::to_string(bytes.size()) +
                                                       " bytes, above the limit of " +
                                                       std::to_string(limits.maxFileBytes)};
    }
    switch (kind) {
        case ModelFileKind::Zip:
            return ParseZip(std::move(bytes), std::move(sourcePath), limits);
        case ModelFileKind::Gltf:
        case ModelFileKind::Vrm:
        case ModelFileKind::Glb:
            return ParseDocument(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
                                 kind != ModelFileKind::Gltf, files, kind, std::move(sourcePath), limits);
    }
    return LoadError{LoadErrorCode::UnsupportedFileType, "unknown model kind"};
}

}  // namespace

std::span<const std::uint8_t> EncodedImageBytes(const ParsedModel& model, size_t imageIndex) {
    if (imageIndex >= model.gltf.images.size()) return {};
    const tinygltf::Image& image = model.gltf.images[imageIndex];
    if (image.bufferView < 0) {
        if (imageIndex >= model.uriImageBytes.size()) return {};
        return model.uriImageBytes[imageIndex];
    }
    // Buffer views were checked against their buffers when the file was parsed.
    if (static_cast<size_t>(image.bufferView) >= model.gltf.bufferViews.size()) return {};
    const tinygltf::BufferView& view = model.gltf.bufferViews[static_cast<size_t>(image.bufferView)];
    return model.buffers[static_cast<size_t>(view.buffer)].subspan(view.byteOffset, view.byteLength);
}

LoadResult<ParsedModelPtr> ParseModelFile(const std::string& path, const LoadLimits& limits) {
    const std::optional<ModelFileKind> kind = ModelFileKindFromPath(path);
    if (!kind) {
        return LoadError{LoadErrorCode::UnsupportedFileType,
                         path + " does not end in .vrm, .glb, .gltf or .zip"};
    }
    try {
        KELVARO_TRY(std::vector<std::uint8_t> bytes, ReadWholeFile(path, limits.maxFileBytes));
        const FolderFiles files(std::filesystem::path(path).parent_path());
        return ParseInFolder(std::move(bytes), *kind, path, files, limits);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

LoadResult<ParsedModelPtr> ParseModelBytes(std::vector<std::uint8_t> bytes, ModelFileKind kind,
                                           const LoadLimits& limits) {
    try {
        const NoSiblingFiles files;
        return ParseInFolder(std::move(bytes), kind, "", files, limits);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

}  // namespace kelvaro::vrm
