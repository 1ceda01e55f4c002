// libFuzzer target for the clip reader: reads the input as clip JSON and, when it reads, checks what the
// reader promises: the document is a kelvaro-clip of version 1 whose name and loop the clip carries, every
// curve holds finite keys from time 0 on in strictly increasing time, the clip lasts until its latest
// key, and the text the writer makes of the clip reads back to the same clip.
//
// Seeds, from the repository root (two preset poses and a looping clip with several keys):
//   mkdir -p /tmp/clip_json_corpus
//   cp assets/poses/sit/01.json assets/poses/jump/02.json /tmp/clip_json_corpus/
//   printf '{"format": "kelvaro-clip", "version": 1, "name": "wave", "loop": true, "curves":
//     {"LeftArmDownUp": [[0, 0.1], [0.5, -0.25], [1.25, 1e-3]], "BodyRotationW": [[0, 1]]}}' \
//     > /tmp/clip_json_corpus/wave.json
//   build-fuzz/bin/clip_json_fuzz -max_total_time=180 /tmp/clip_json_corpus
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/humanoid/clip_json.h"

namespace {

using kelvaro::AnimationClip;

void Require(bool property) {
    if (!property) std::abort();
}

// Read on its own, the text must say what the reader accepted it for.
void CheckDocument(std::string_view text, const AnimationClip& clip) {
    const auto document = nlohmann::ordered_json::parse(text);
    Require(document.at("format") == "kelvaro-clip" && document.at("version") == 1);
    Require(clip.name() == document.value("name", std::string()) &&
            clip.loop() == document.value("loop", false));
}

void CheckCurves(const AnimationClip& clip) {
    float latest = 0.0f;
    for (int channel = 0; channel < kelvaro::kClipChannelCount; ++channel) {
        const auto keys = clip.curve(channel);
        for (size_t i = 0; i < keys.size(); ++i) {
            Require(std::isfinite(keys[i].time) && std::isfinite(keys[i].value));
            Require(i == 0 ? keys[i].time >= 0.0f : keys[i].time > keys[i - 1].time);
        }
        if (!keys.empty()) latest = std::fmax(latest, keys.back().time);
    }
    Require(clip.length() == latest);
}

bool SameKeys(const AnimationClip& a, const AnimationClip& b, int channel) {
    const auto keysA = a.curve(channel);
    const auto keysB = b.curve(channel);
    if (keysA.size() != keysB.size()) return false;
    for (size_t i = 0; i < keysA.size(); ++i) {
        if (keysA[i].time != keysB[i].time || keysA[i].value != keysB[i].value) return false;
    }
    return true;
}

void CheckReadsBack(const AnimationClip& clip) {
    const auto again = kelvaro::ReadClipJson(kelvaro::WriteClipJson(clip));
    Require(again.has_value());
    Require(again.value().name() == clip.name() && again.value().loop() == clip.loop());
    for (int channel = 0; channel < kelvaro::kClipChannelCount; ++channel)
        Require(SameKeys(clip, again.value(), channel));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto clip = kelvaro::ReadClipJson(text);
    if (!clip) return 0;
    CheckDocument(text, clip.value());
    CheckCurves(clip.value());
    CheckReadsBack(clip.value());
    return 0;
}
