#include "platform/os/web/web_share_sheet.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/os/web/web_files.h"

extern "C" {
int kelvaro_web_share(const std::uint8_t* bytes, int length, const char* name, const char* type,
                      const char* text);
int kelvaro_web_share_answer(int number);
}

namespace kelvaro {

Task<bool> WebShareSheet::Share(const std::string& text, const std::filesystem::path& file) {
    TaskSource<bool> source;
    Task<bool> task = source.task();
    const auto bytes = ReadWholeFile(file);
    if (!bytes) {
        LogError("Share: '" + file.string() + "' cannot be read");
        source.SetResult(false);
        return task;
    }
    const std::string name = file.filename().string();
    const int number = kelvaro_web_share(bytes->data(), static_cast<int>(bytes->size()), name.c_str(),
                                         MediaTypeOf(file), text.c_str());
    open_.push_back(Open{number, std::move(source)});
    return task;
}

void WebShareSheet::Poll() {
    for (auto open = open_.begin(); open != open_.end();) {
        const int answer = kelvaro_web_share_answer(open->number);
        if (answer < 0) {
            ++open;
            continue;
        }
        open->answer.SetResult(answer == 1);
        open = open_.erase(open);
    }
}

}  // namespace kelvaro
