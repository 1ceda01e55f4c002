#include "platform/os/scripted_file_picker.h"

#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {

void ScriptedFilePicker::Script(std::optional<std::string> path) {
    script_.push_back(std::move(path));
}

void ScriptedFilePicker::PickFile(Answer answer, std::vector<std::string> allowedFileTypes) {
    if (IsPickerOpen()) {
        LogWarning("file picker: already open, the new request is refused");
        return;
    }
    pending_ = std::move(answer);
    requests_.push_back(std::move(allowedFileTypes));
}

void ScriptedFilePicker::PickSaveFile(Answer answer, std::string, std::vector<std::string> allowedFileTypes) {
    PickFile(std::move(answer), std::move(allowedFileTypes));
}

void ScriptedFilePicker::Poll() {
    if (!pending_ || script_.empty()) return;
    // Closed before answering, so the answer may open the picker again.
    Answer answer = std::exchange(pending_, nullptr);
    std::optional<std::string> path = std::move(script_.front());
    // Taken off the queue before the call, so a callback that scripts or polls again does not meet
    // this answer twice.
    script_.pop_front();
    answer(std::move(path));
}

}  // namespace kelvaro
