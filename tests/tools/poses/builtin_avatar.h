// The built-in avatar of the source tree, loaded once per test program and shared by its tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_jobs.h"
#include "tools/poses/posed_avatar.h"
#include "tools/poses/torso_core.h"

namespace kelvaro::poses::testing {

struct BuiltinAvatar {
    std::unique_ptr<PosedAvatar> avatar;
    std::unique_ptr<TorsoCore> torso;
};

// Fails the calling test (and returns an empty avatar) when the file does not load.
inline BuiltinAvatar& SharedBuiltinAvatar() {
    static BuiltinAvatar shared = [] {
        BuiltinAvatar loaded;
        auto result =
            PosedAvatar::Load(kelvaro::testing::TestJobs(), KELVARO_SOURCE_DIR "/assets/avatars/builtin.vrm");
        if (result.avatar) {
            loaded.torso = std::make_unique<TorsoCore>(*result.avatar);
            loaded.avatar = std::move(result.avatar);
        } else {
            ADD_FAILURE() << result.error;
        }
        return loaded;
    }();
    return shared;
}

}  // namespace kelvaro::poses::testing
