// Animation controller assets: layers of states, each state playing the clip of a named clip place.
//
// RuntimeAnimatorController is what an Animator plays: a layer layout plus the clip in each place.
// AnimatorController is the asset itself, with a default clip per place (possibly none);
// AnimatorOverrideController (animator_override_controller.h) wraps one and replaces clips by place name.
//
// Layer 0 is the base layer and always counts at full weight; every further layer replaces the layers
// below it by its weight (in muscle space). A state's name is found by its hash (AnimatorStateNameHash).
// This is data only; the Animator component plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/humanoid/animation_clip.h"

namespace kelvaro {

inline constexpr int kNoClipPlace = -1;

struct AnimatorState {
    std::string name;
    int nameHash = 0;  // AnimatorStateNameHash(name)
    int clipPlace = kNoClipPlace;
    float speed = 1.0f;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 0.0f;
    std::vector<AnimatorState> states;  // the first is where the layer starts
};

// A stable 32-bit hash of a state name (FNV-1a), as layers report their current state.
int AnimatorStateNameHash(std::string_view name);

class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    // The layer layout and clip places.
    virtual const AnimatorController& definition() const = 0;
    // The clip in a place, or null when the place is empty.
    virtual std::shared_ptr<const AnimationClip> clip(int place) const = 0;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    // Adds a layer; returns its index.
    int AddLayer(std::string name, float defaultWeight);
    // Adds a state to a layer that plays the clip in the named place (the place is made when new).
    void AddState(int layer, std::string stateName, std::string_view clipPlace, float speed = 1.0f);
    void SetDefaultClip(std::string_view clipPlace, std::shared_ptr<const AnimationClip> clip);

    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int clipPlaceCount() const { return static_cast<int>(places_.size()); }
    const std::string& clipPlaceName(int place) const { return places_.at(place); }
    // The place of this name, or kNoClipPlace.
    int FindClipPlace(std::string_view name) const;

    const AnimatorController& definition() const override { return *this; }
    std::shared_ptr<const AnimationClip> clip(int place) const override { return defaultClips_.at(place); }

private:
    int PlaceFor(std::string_view name);

    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> places_;
    std::vector<std::shared_ptr<const AnimationClip>> defaultClips_;
};

}  // namespace kelvaro
