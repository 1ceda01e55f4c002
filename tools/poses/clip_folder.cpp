/*
 * Keeps the numbered clip files of one category in step with a list of clips. Writing creates the
 * folder, deletes the files that the listing function finds, then writes from 01 upwards, so a
 * shorter list leaves no old numbers behind. Listing and writing must agree on the name form, or
 * old files would escape the deletion.
 */
#include "tools/poses/clip_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "platform/humanoid/clip_json.h"

namespace kelvaro::poses {
namespace {

// Exactly two digits and the extension: "01.json" passes, "1.json" and "notes.json" do not and are
// left alone.
bool IsClipFileName(const std::string& name) {
    return name.size() == 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name.ends_with(".json");
}

std::string ClipFileName(size_t index) {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu.json", index + 1);
    return name;
}

}  // namespace

std::vector<std::filesystem::path> CategoryClipFiles(const std::filesystem::path& posesFolder,
                                                     std::string_view category) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code overload a missing folder gives an end iterator, hence an empty list and
    // no exception.
    for (const auto& entry : std::filesystem::directory_iterator(posesFolder / category, error)) {
        if (entry.is_regular_file() && IsClipFileName(entry.path().filename().string()))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; with two fixed digits, path order equals number order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string WriteCategoryClips(const std::filesystem::path& posesFolder, std::string_view category,
                               std::span<const AnimationClip> clips) {
    // The hundredth clip would become "100.json", which the name check does not recognise.
    if (clips.size() > 99) return "more than 99 clips in " + std::string(category);
    const std::filesystem::path folder = posesFolder / category;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    for (const std::filesystem::path& old : CategoryClipFiles(posesFolder, category)) {
        if (!std::filesystem::remove(old, error))
            return "cannot remove " + old.string() + ": " + error.message();
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::filesystem::path path = folder / ClipFileName(i);
        std::ofstream out(path);
        out << WriteClipJson(clips[i]);
        if (!out) return "cannot write " + path.string();
    }
    return "";
}

}  // namespace kelvaro::poses
