// How an avatar load waits: all at once, or one importer step per frame so the interface keeps
// running while images decode on worker threads and the avatar is built piece by piece.
#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/task.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro::vrm {

enum class AwaitStrategy { Immediate, SpreadOverFrames };

// Runs the import with the strategy. Immediate: finished before this returns. SpreadOverFrames: a
// routine of `runner` steps the importer once per frame; hiding or destroying runner's object stops
// it, which drops the import (its task is then abandoned).
Task<LoadResult<LoadedAvatar>> LoadAvatar(Component& runner, std::unique_ptr<AvatarImporter> importer,
                                          AwaitStrategy strategy);

}  // namespace kelvaro::vrm
