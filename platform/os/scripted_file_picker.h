// A file picker that answers from a script instead of asking a person: for tests and for scenarios of
// the headless renderer.
//
// Each Script call queues one answer (a path, or nothing for a cancel). An open picker takes the next
// queued answer at the following Poll(); with none queued it stays open, as if the user had not decided
// yet; a save picker takes its answer from the same queue. File types are the extensions themselves, in
// lower case. Every PickFile and PickSaveFile request is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/file_picker.h"

namespace kelvaro {

class ScriptedFilePicker : public FilePicker {
public:
    // Queues the answer for the next picker.
    void Script(std::optional<std::string> path);

    bool IsPickerOpen() const override { return static_cast<bool>(pending_); }
    void PickFile(Answer answer, std::vector<std::string> allowedFileTypes) override;
    void PickSaveFile(Answer answer, std::string suggestedName,
                      std::vector<std::string> allowedFileTypes) override;
    void Poll() override;

    // The allowed types of every accepted PickFile and PickSaveFile, in order.
    const std::vector<std::vector<std::string>>& requests() const { return requests_; }

private:
    std::deque<std::optional<std::string>> script_;
    Answer pending_;
    std::vector<std::vector<std::string>> requests_;
};

}  // namespace kelvaro
