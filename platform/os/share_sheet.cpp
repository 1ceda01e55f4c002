#include "platform/os/share_sheet.h"

#include "platform/engine/log.h"

namespace kelvaro {

Task<bool> NoShareSheet::Share(const std::string&, const std::filesystem::path& file) {
    LogInfo("Share: no share sheet here; '" + file.string() + "' was not shared");
    TaskSource<bool> source;
    Task<bool> task = source.task();
    source.SetResult(false);
    return task;
}

}  // namespace kelvaro
