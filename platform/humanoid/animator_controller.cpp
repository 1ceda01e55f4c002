/*
 * Builds the tables that playback reads: layers, their states, and the named places that hold
 * clips. A state stores a place index, not a clip, so adding one first finds or makes its place,
 * and states that name the same place share one clip.
 */
#include "platform/humanoid/animator_controller.h"

#include <bit>

namespace kelvaro {

int AnimatorStateNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would sign-extend where char is signed and give a
        // different hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return std::bit_cast<int>(hash);
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    layers_.push_back({std::move(name), defaultWeight, {}});
    return static_cast<int>(layers_.size()) - 1;
}

void AnimatorController::AddState(int layer, std::string stateName, std::string_view clipPlace, float speed) {
    // Hashed first, because the next line moves stateName away.
    const int hash = AnimatorStateNameHash(stateName);
    layers_.at(layer).states.push_back({std::move(stateName), hash, PlaceFor(clipPlace), speed});
}

void AnimatorController::SetDefaultClip(std::string_view clipPlace,
                                        std::shared_ptr<const AnimationClip> clip) {
    defaultClips_.at(PlaceFor(clipPlace)) = std::move(clip);
}

int AnimatorController::FindClipPlace(std::string_view name) const {
    for (size_t i = 0; i < places_.size(); ++i) {
        if (places_[i] == name) return static_cast<int>(i);
    }
    return kNoClipPlace;
}

int AnimatorController::PlaceFor(std::string_view name) {
    if (const int found = FindClipPlace(name); found != kNoClipPlace) return found;
    places_.emplace_back(name);
    // Both vectors grow together, so one place index fits either.
    defaultClips_.emplace_back();
    return static_cast<int>(places_.size()) - 1;
}

}  // namespace kelvaro
