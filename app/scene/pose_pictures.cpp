#include "app/scene/pose_pictures.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/posing/pose_category_folders.h"
#include "app/posing/stored_number.h"
#include "platform/engine/log.h"
#include "platform/render/png_writer.h"
#include "platform/vrm/image_decoder.h"

namespace kelvaro {
namespace {

constexpr int kLargestCachedSide = 1024;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string NumberedFileName(size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number) + ".json";
}

}  // namespace

// FNV-1a: the key only tells pictures apart, it guards nothing.
std::string PosePictureKey(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::array<std::vector<PosePictureSubject>, kPoseCategoryCount> PresetPoseSubjects(
    const std::filesystem::path& posesFolder, const PoseCategoryClips& clips) {
    std::array<std::vector<PosePictureSubject>, kPoseCategoryCount> subjects;
    for (PoseCategory category : kPoseCategories) {
        const PoseClipList& list = clips[Index(category)];
        for (size_t k = 0; k < list.size(); ++k) {
            const auto file = posesFolder / kPoseCategoryFolders[Index(category)] / NumberedFileName(k + 1);
            PosePictureSubject subject{"pose-" + PosePictureKey(ReadBytes(file)), {}};
            list[k]->Sample(0.0f, subject.pose);
            subjects[Index(category)].push_back(std::move(subject));
        }
    }
    return subjects;
}

std::vector<PosePictureSubject> OriginalPoseSubjects(const OriginalPoseTable& table) {
    std::vector<PosePictureSubject> subjects;
    for (size_t slot = 0; slot < kPoseButtonCount; ++slot) {
        const StoredPose& stored = table.slot(slot);
        std::string numbers;
        for (const double value : stored.muscles) numbers += FormatStoredNumber(value) + ",";
        for (const double value : stored.bodyPosition) numbers += FormatStoredNumber(value) + ",";
        for (const double value : stored.bodyRotation) numbers += FormatStoredNumber(value) + ",";
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(numbers.data());
        subjects.push_back({"original-" + PosePictureKey({bytes, numbers.size()}), table.PoseOf(slot)});
    }
    return subjects;
}

PosePictures::PosePictures(std::array<Ref<ui::Image>, kPoseButtonCount> pictures,
                           std::filesystem::path cacheFolder)
    : pictures_(std::move(pictures)), cacheFolder_(std::move(cacheFolder)) {
    for (const Ref<ui::Image>& picture : pictures_) RequireRef(picture, "a pose button's picture");
}

void PosePictures::Show(std::vector<PosePictureSubject> subjects) {
    shown_ = std::move(subjects);
    for (size_t k = 0; k < pictures_.size(); ++k) ShowOn(k);
}

void PosePictures::ShowOn(size_t button) {
    ui::Image& image = *pictures_[button];
    render::TexturePtr picture;
    if (button < shown_.size()) {
        const auto found = made_.find(shown_[button].key);
        if (found != made_.end()) picture = found->second;
    }
    image.sprite = picture;
    image.color = picture ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 0.0f};
}

bool PosePictures::PhotographNext(const PosePhotographer& photograph) {
    for (size_t k = 0; k < shown_.size() && k < pictures_.size(); ++k) {
        const PosePictureSubject& subject = shown_[k];
        if (made_.count(subject.key) != 0) continue;
        render::TexturePtr picture = ReadCached(subject.key);
        if (!picture && photograph) {
            auto taken = photograph(subject.pose);
            if (taken) {
                picture = std::make_shared<render::Texture>(std::move(taken.value()));
                WriteCached(subject.key, *picture);
            } else if (made_.empty()) {
                LogWarning("The pose pictures cannot be made: " + taken.error());
            }
        }
        made_[subject.key] = picture;
        // Every button showing this pose gets it (two slots may hold the same pose).
        for (size_t b = 0; b < shown_.size() && b < pictures_.size(); ++b) {
            if (shown_[b].key == subject.key) ShowOn(b);
        }
        return true;
    }
    return false;
}

render::TexturePtr PosePictures::ReadCached(const std::string& key) const {
    if (cacheFolder_.empty()) return nullptr;
    const std::filesystem::path file = cacheFolder_ / (key + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto decoded = vrm::DecodeImage(ReadBytes(file), kLargestCachedSide);
    if (!decoded) return nullptr;  // a damaged file is made again
    auto picture = std::make_shared<render::Texture>();
    picture->name = key;
    picture->width = decoded.value().width;
    picture->height = decoded.value().height;
    picture->rgba = std::move(decoded.value().rgba);
    return picture->IsValid() ? picture : nullptr;
}

void PosePictures::WriteCached(const std::string& key, const render::Texture& picture) const {
    if (cacheFolder_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(cacheFolder_, error);
    auto png = render::EncodePng(picture);
    if (!png) return;
    // Written aside and renamed, so that a picture cut off by a crash is never read.
    const std::filesystem::path file = cacheFolder_ / (key + ".png");
    const std::filesystem::path partial = cacheFolder_ / (key + ".png.partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
        if (!out.flush()) return;
    }
    std::filesystem::rename(partial, file, error);
}

}  // namespace kelvaro
