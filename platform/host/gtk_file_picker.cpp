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
        // The character functions need a non-negative value, and a plain char may be negative for
        // bytes above 127.
        const auto letter = static_cast<unsigned char>(c);
        // Only letters get a bracket pair: "mp3" becomes "*.[mM][pP]3".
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

// A key that waits this many frames for its widget to be ready goes all the same, so that a widget that
// never gets ready cannot swallow the keyboard.
constexpr int kMostPollsAKeyWaits = 30;

bool IsKey(const GdkEvent& event) {
    return event.type == GDK_KEY_PRESS || event.type == GDK_KEY_RELEASE;
}

// Whether the widget that has the keyboard in the key's window can take it: GTK refuses keys for a widget
// that is not realized yet.
bool IsKeyTargetReady(const GdkEvent& key) {
    if (key.key.window == nullptr) return true;
    gpointer owner = nullptr;
    gdk_window_get_user_data(gdk_window_get_toplevel(key.key.window), &owner);
    if (owner == nullptr || !GTK_IS_WINDOW(owner)) return true;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(owner));
    return focus == nullptr || (gtk_widget_get_realized(focus) && gtk_widget_get_mapped(focus));
}

// GTK 3's location entry drops its completion model while the folder typed into it is being read or does
// not exist, and its inline completion then reads the missing model (critical warnings on each key). An
// empty model stands in while the entry has none of its own: it completes nothing, as the entry would. The
// entry drops its model as its text changes, and the completion reads it later, when the main loop is idle.
constexpr const char* kStandInSet = "kelvaro-completion-stand-in";

void GiveCompletionAStandIn(GtkEditable* editable, gpointer) {
    GtkEntryCompletion* completion = gtk_entry_get_completion(GTK_ENTRY(editable));
    if (completion == nullptr || gtk_entry_completion_get_model(completion) != nullptr) return;
    GtkListStore* empty = gtk_list_store_new(1, G_TYPE_STRING);
    gtk_entry_completion_set_model(completion, GTK_TREE_MODEL(empty));
    g_object_unref(empty);
}

// The location entry is made when it is first needed; it takes the keyboard then.
void OnFocusChange(GtkWindow*, GtkWidget* widget, gpointer) {
    if (widget == nullptr || !GTK_IS_ENTRY(widget) ||
        gtk_entry_get_completion(GTK_ENTRY(widget)) == nullptr ||
        g_object_get_data(G_OBJECT(widget), kStandInSet) != nullptr) {
        return;
    }
    g_object_set_data(G_OBJECT(widget), kStandInSet, GINT_TO_POINTER(1));
    g_signal_connect_after(widget, "changed", G_CALLBACK(GiveCompletionAStandIn), nullptr);
    GiveCompletionAStandIn(GTK_EDITABLE(widget), nullptr);
}

// GTK's own chooser windows (none where the desktop portal shows the dialog).
void WatchChooserWindows() {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        GObject* window = G_OBJECT(w->data);
        if (!GTK_IS_FILE_CHOOSER_DIALOG(window) || g_object_get_data(window, kStandInSet) != nullptr)
            continue;
        g_object_set_data(window, kStandInSet, GINT_TO_POINTER(1));
        g_signal_connect(window, "set-focus", G_CALLBACK(OnFocusChange), nullptr);
    }
    g_list_free(windows);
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
    std::unique_ptr<GtkFilePicker> picker(new GtkFilePicker());
    gdk_event_handler_set(&GtkFilePicker::OnEvent, picker.get(), nullptr);
    return picker;
}

GtkFilePicker::~GtkFilePicker() {
    CloseDialog();
    // GTK's own handler again: events after this one are GTK's alone.
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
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
    WatchChooserWindows();
}

void GtkFilePicker::OnResponse(GtkNativeDialog* dialog, int response, void* self) {
    auto& picker = *static_cast<GtkFilePicker*>(self);
    std::optional<std::string> path;
    if (response == GTK_RESPONSE_ACCEPT) {
        // GTK returns null when the choice has no local file name; path then stays empty and the
        // caller sees the same as a cancel.
        if (gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            path = chosen;
            g_free(chosen);
        }
    }
    // Even an empty path fills the outer optional, which is how Poll tells a cancel from a dialog
    // still open.
    picker.closedWith_ = std::move(path);
    picker.CloseDialog();
}

void GtkFilePicker::OnEvent(GdkEvent* event, void* self) {
    auto& picker = *static_cast<GtkFilePicker*>(self);
    if (IsKey(*event) && (!picker.waitingKeys_.empty() || !IsKeyTargetReady(*event))) {
        picker.waitingKeys_.push_back(gdk_event_copy(event));
        return;
    }
    gtk_main_do_event(event);
}

void GtkFilePicker::DeliverWaitingKeys(bool oldestWaitedTooLong) {
    while (!waitingKeys_.empty()) {
        GdkEvent* key = waitingKeys_.front();
        if (!IsKeyTargetReady(*key) && !oldestWaitedTooLong) return;
        oldestWaitedTooLong = false;
        waitingKeys_.pop_front();
        pollsWaited_ = 0;
        gtk_main_do_event(key);
        gdk_event_free(key);
    }
}

void GtkFilePicker::DropWaitingKeys() {
    for (GdkEvent* key : waitingKeys_) gdk_event_free(key);
    waitingKeys_.clear();
    pollsWaited_ = 0;
}

void GtkFilePicker::Poll() {
    if (!waitingKeys_.empty()) ++pollsWaited_;
    DeliverWaitingKeys(pollsWaited_ >= kMostPollsAKeyWaits);
    // The widget may get ready while GTK handles what came meanwhile (it lays itself out when idle).
    while (gtk_events_pending()) {
        gtk_main_iteration_do(FALSE);
        DeliverWaitingKeys(false);
    }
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
    DropWaitingKeys();  // typed into the dialog that goes
    g_signal_handlers_disconnect_by_data(dialog, this);
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
    g_object_unref(dialog);
}

}  // namespace kelvaro::host
