#include "platform/host/gtk_file_picker.h"

#include <gtk/gtk.h>

#include <cctype>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro::host {
namespace {

// "*.[vV][rR][mM]": GTK 3's patterns compare letter case, file names on the desktop often differ in it.
std::string AnyCasePattern(const std::string& extension) {
    std::string pattern = "*.";
    for (char c : extension) {
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalpha(letter)) {
            pattern += '[';
            pattern += static_cast<char>(std::tolower(letter));
            pattern += static_cast<char>(std::toupper(letter));
            pattern += ']';
        } else {
            pattern += c;
        }
    }
    return pattern;
}

std::string JoinTypes(const std::vector<std::string>& types) {
    std::string joined;
    for (const std::string& type : types) joined += (joined.empty() ? "" : ", ") + type;
    return joined;
}

}  // namespace

std::unique_ptr<GtkFilePicker> GtkFilePicker::Create() {
    if (!gtk_init_check(nullptr, nullptr)) {
        LogError("file picker: GTK cannot open the display, no file picker");
        return nullptr;
    }
    return std::unique_ptr<GtkFilePicker>(new GtkFilePicker());
}

GtkFilePicker::~GtkFilePicker() {
    CloseDialog();
}

std::string GtkFilePicker::ConvertExtensionToFileType(std::string_view extension) const {
    std::string type(extension);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

void GtkFilePicker::PickFile(Answer answer, std::vector<std::string> allowedFileTypes) {
    Open(std::move(answer), allowedFileTypes, false, {});
}

void GtkFilePicker::PickSaveFile(Answer answer, std::string suggestedName,
                                 std::vector<std::string> allowedFileTypes) {
    Open(std::move(answer), allowedFileTypes, true, suggestedName);
}

void GtkFilePicker::Open(Answer answer, const std::vector<std::string>& allowedFileTypes, bool save,
                         const std::string& suggestedName) {
    if (IsPickerOpen()) {
        LogWarning("file picker: already open, the new request is refused");
        return;
    }
    dialog_ =
        save ? gtk_file_chooser_native_new("Save", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel")
             : gtk_file_chooser_native_new("Open", nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog_), TRUE);
        gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog_), suggestedName.c_str());
    }
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, JoinTypes(allowedFileTypes).c_str());
    for (const std::string& type : allowedFileTypes)
        gtk_file_filter_add_pattern(filter, AnyCasePattern(type).c_str());
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog_), filter);  // the chooser takes the filter

    answer_ = std::move(answer);
    g_signal_connect(dialog_, "response", G_CALLBACK(OnResponse), this);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_));
}

void GtkFilePicker::OnResponse(GtkNativeDialog* dialog, int response, void* self) {
    auto& picker = *static_cast<GtkFilePicker*>(self);
    std::optional<std::string> path;
    if (response == GTK_RESPONSE_ACCEPT) {
        if (gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            path = chosen;
            g_free(chosen);
        }
    }
    picker.closedWith_ = std::move(path);
    picker.CloseDialog();
}

void GtkFilePicker::Poll() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    if (!closedWith_) return;
    std::optional<std::string> path = std::move(*closedWith_);
    closedWith_.reset();
    // Closed before answering, so the answer may open the picker again.
    Answer answer = std::exchange(answer_, nullptr);
    if (answer) answer(std::move(path));
}

void GtkFilePicker::CloseDialog() {
    if (dialog_ == nullptr) return;
    GtkFileChooserNative* dialog = std::exchange(dialog_, nullptr);
    g_signal_handlers_disconnect_by_data(dialog, this);
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
    g_object_unref(dialog);
}

}  // namespace kelvaro::host
