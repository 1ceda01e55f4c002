// The desktop's file picker, through GTK 3's native chooser (GtkFileChooserNative): GTK shows the
// desktop portal's dialog where a portal runs, else its own.
//
// The dialog is not modal to the frame loop: PickFile shows it and returns, the application keeps
// drawing, and Poll() (once per frame, main thread) lets GTK handle its events and delivers the answer.
// A key waits, with every key after it, until the widget that has the keyboard is ready for it. (The first
// key of a typed path opens the location entry; handed the next keys before laying the entry out, when
// they came between two frames, GTK dropped them with critical warnings.) GTK's own chooser also gets a
// stand-in for the completion model that its location entry drops while a typed folder is read or missing,
// and would read all the same.
// File types are lower-case extensions; the dialog offers one filter that matches them in any letter case.
// Destroying the picker closes an open dialog without answering.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/file_picker.h"

typedef struct _GtkFileChooserNative GtkFileChooserNative;
typedef struct _GtkNativeDialog GtkNativeDialog;
typedef union _GdkEvent GdkEvent;

namespace kelvaro::host {

class GtkFilePicker : public FilePicker {
public:
    // Starts GTK for this process; null (and logged) when GTK cannot open the display.
    static std::unique_ptr<GtkFilePicker> Create();

    GtkFilePicker(const GtkFilePicker&) = delete;
    GtkFilePicker& operator=(const GtkFilePicker&) = delete;
    ~GtkFilePicker() override;

    bool IsPickerOpen() const override { return dialog_ != nullptr || closedWith_.has_value(); }
    void PickFile(Answer answer, std::vector<std::string> allowedFileTypes) override;
    void PickSaveFile(Answer answer, std::string suggestedName,
                      std::vector<std::string> allowedFileTypes) override;
    void Poll() override;

private:
    GtkFilePicker() = default;
    void Open(Answer answer, const std::vector<std::string>& allowedFileTypes, bool save,
              const std::string& suggestedName);
    static void OnResponse(GtkNativeDialog* dialog, int response, void* self);
    static void OnEvent(GdkEvent* event, void* self);
    // Hands the waiting keys to GTK, in order, while their widget is ready; the oldest goes all the same
    // when it has waited too long.
    void DeliverWaitingKeys(bool oldestWaitedTooLong);
    void DropWaitingKeys();
    void CloseDialog();

    GtkFileChooserNative* dialog_ = nullptr;
    Answer answer_;
    // Set when the dialog has closed: the chosen path, or nothing for a cancel; delivered by Poll.
    std::optional<std::optional<std::string>> closedWith_;
    std::deque<GdkEvent*> waitingKeys_;  // copies, oldest first
    int pollsWaited_ = 0;                // frames waited by the oldest waiting key
};

}  // namespace kelvaro::host
