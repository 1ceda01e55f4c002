/*
 * Connects a stepwise importer to a task: the import either runs to its end inside the call, or a
 * routine on the runner advances it and completes the same task later.
 */
#include "platform/vrm/await_strategy.h"

#include "platform/engine/routine.h"

namespace kelvaro::vrm {
namespace {

// Takes both arguments by value, so the coroutine itself keeps importer and source alive between
// frames.
Routine StepEachFrame(std::unique_ptr<AvatarImporter> importer, TaskSource<LoadResult<LoadedAvatar>> source) {
    while (!importer->Step()) co_await WaitFrames(1);
    source.SetResult(importer->TakeResult());
}

}  // namespace

Task<LoadResult<LoadedAvatar>> LoadAvatar(Component& runner, std::unique_ptr<AvatarImporter> importer,
                                          AwaitStrategy strategy) {
    TaskSource<LoadResult<LoadedAvatar>> source;
    // Taken before the source can be moved into the routine below.
    Task<LoadResult<LoadedAvatar>> task = source.task();
    if (strategy == AwaitStrategy::Immediate) {
        source.SetResult(importer->LoadNow());
        return task;
    }
    runner.StartRoutine(StepEachFrame(std::move(importer), std::move(source)));
    return task;
}

}  // namespace kelvaro::vrm
