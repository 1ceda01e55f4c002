// The operating system's file picker: lets the user choose one file to open, or where to save one.
//
// A file type is the picker's own name for a kind of file; ConvertExtensionToFileType gives the type for
// an extension written without its dot ("vrm"). A plain lower-case extension is accepted as a type by
// every picker, so callers may mix converted types and bare extensions.
//
// PickFile opens the picker and returns at once; the answer comes later, on the main thread, from
// Poll(), which the host calls once per frame: the chosen path, or nothing when the user cancelled.
// One picker is open at a time; a PickFile while one is open is refused (logged) and never answered.
// Nothing here reads the chosen file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class FilePicker {
public:
    // The chosen file's path, or nothing when the user cancelled.
    using Answer = std::function<void(std::optional<std::string> path)>;

    virtual ~FilePicker() = default;

    virtual bool IsPickerOpen() const = 0;
    // The extension in lower case, which every picker here takes as its type.
    virtual std::string ConvertExtensionToFileType(std::string_view extension) const;
    // Opens the picker for one file of the allowed types; `answer` is called once, from Poll().
    virtual void PickFile(Answer answer, std::vector<std::string> allowedFileTypes) = 0;
    // Opens the picker for a file to write, offering `suggestedName`; the same rules as PickFile. The
    // chosen file may exist: the picker has asked whether to replace it.
    virtual void PickSaveFile(Answer answer, std::string suggestedName,
                              std::vector<std::string> allowedFileTypes) = 0;
    // Delivers the answer of a picker that has closed since the last call. Main thread only.
    virtual void Poll() = 0;
};

}  // namespace kelvaro
