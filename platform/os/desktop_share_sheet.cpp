#include "platform/os/desktop_share_sheet.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <vector>

#include "platform/engine/log.h"

extern char** environ;

namespace kelvaro {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kFileManagerName = "org.freedesktop.FileManager1";
constexpr int kCallTimeoutMs = 5000;

Task<bool> Answered(bool result) {
    TaskSource<bool> source;
    Task<bool> task = source.task();
    source.SetResult(result);
    return task;
}

bool HasOwner(GDBusConnection* connection, const char* name) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
    if (reply == nullptr) {
        g_clear_error(&error);
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned != FALSE;
}

// The path the portal gives the request of `token`: its sender name without ':' and with '.' as '_'.
std::string RequestPath(GDBusConnection* connection, const std::string& token) {
    std::string sender = g_dbus_connection_get_unique_name(connection);
    if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
    std::replace(sender.begin(), sender.end(), '.', '_');
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

}  // namespace

// The session bus and the shares waiting for the portal's answer.
struct DesktopShareSheet::Bus {
    struct Pending {
        Bus* bus = nullptr;
        TaskSource<bool> result;
        guint subscription = 0;
        bool answered = false;
    };

    GDBusConnection* connection = nullptr;
    std::list<Pending> pending;
    int nextToken = 1;

    ~Bus() {
        for (Pending& share : pending) {
            if (share.subscription != 0) g_dbus_connection_signal_unsubscribe(connection, share.subscription);
        }
        if (connection != nullptr) g_object_unref(connection);
    }

    static void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data) {
        auto* share = static_cast<Pending*>(data);
        guint32 response = 2;
        g_variant_get(parameters, "(u@a{sv})", &response, nullptr);
        if (share->answered) return;
        share->answered = true;
        // 0: the user chose an application; 1: cancelled; 2: the portal failed.
        if (response == 2) LogError("Share: the desktop portal could not open the picture");
        share->result.SetResult(response == 0);
    }

    static void OnCalled(GObject* source, GAsyncResult* asyncResult, gpointer data) {
        auto* share = static_cast<Pending*>(data);
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_with_unix_fd_list_finish(G_DBUS_CONNECTION(source), nullptr,
                                                                          asyncResult, &error);
        if (reply != nullptr) {
            g_variant_unref(reply);
            return;
        }
        LogError(std::string("Share: the desktop portal refused the picture: ") + error->message);
        g_error_free(error);
        if (!share->answered) {
            share->answered = true;
            share->result.SetResult(false);
        }
    }

    // Asks the portal to open `file` with an application the user picks; false when it cannot be asked.
    bool AskPortal(const std::filesystem::path& file, Task<bool>& task) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            LogError("Share: cannot open '" + file.string() + "'");
            return false;
        }
        GUnixFDList* fds = g_unix_fd_list_new_from_array(&fd, 1);  // takes the descriptor
        const std::string token = "kelvaro_share_" + std::to_string(nextToken++);
        Pending& share = pending.emplace_back();
        share.bus = this;
        task = share.result.task();
        share.subscription =
            g_dbus_connection_signal_subscribe(connection, kPortalName, "org.freedesktop.portal.Request",
                                               "Response", RequestPath(connection, token).c_str(), nullptr,
                                               G_DBUS_SIGNAL_FLAGS_NONE, &OnResponse, &share, nullptr);

        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
        g_variant_builder_add(&options, "{sv}", "ask", g_variant_new_boolean(TRUE));
        g_dbus_connection_call_with_unix_fd_list(
            connection, kPortalName, kPortalPath, "org.freedesktop.portal.OpenURI", "OpenFile",
            g_variant_new("(sha{sv})", "", 0, &options), G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE,
            G_MAXINT, fds, nullptr, &OnCalled, &share);
        g_object_unref(fds);
        return true;
    }

    // Forgets the shares that have their answer.
    void DropAnswered() {
        pending.remove_if([this](const Pending& share) {
            if (!share.answered) return false;
            g_dbus_connection_signal_unsubscribe(connection, share.subscription);
            return true;
        });
    }
};

DesktopShareSheet::DesktopShareSheet(CopyText copyText)
    : copyText_(std::move(copyText)), bus_(std::make_unique<Bus>()) {
    GError* error = nullptr;
    bus_->connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus_->connection == nullptr) {
        LogInfo(std::string("Share: no session bus (") + error->message + "); shares use the clipboard");
        g_error_free(error);
    }
}

DesktopShareSheet::~DesktopShareSheet() = default;

Task<bool> DesktopShareSheet::Share(const std::string& text, const std::filesystem::path& file) {
    const bool copied = CopyToClipboard(text);
    if (bus_->connection != nullptr && HasOwner(bus_->connection, kPortalName)) {
        Task<bool> task;
        if (bus_->AskPortal(file, task)) return task;
        return Answered(false);
    }
    if (!copied) {
        LogError("Share: no desktop portal and no clipboard; '" + file.string() + "' was not shared");
        return Answered(false);
    }
    return Answered(Reveal(file));
}

void DesktopShareSheet::Poll() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (bus_->connection != nullptr) bus_->DropAnswered();
}

bool DesktopShareSheet::CopyToClipboard(const std::string& text) const {
    return copyText_ && copyText_(text);
}

bool DesktopShareSheet::Reveal(const std::filesystem::path& file) const {
    if (bus_->connection != nullptr && HasOwner(bus_->connection, kFileManagerName)) {
        GFile* location = g_file_new_for_path(file.c_str());
        char* uri = g_file_get_uri(location);
        g_object_unref(location);
        const gchar* uris[] = {uri, nullptr};
        GError* error = nullptr;
        GVariant* reply =
            g_dbus_connection_call_sync(bus_->connection, kFileManagerName, "/org/freedesktop/FileManager1",
                                        kFileManagerName, "ShowItems", g_variant_new("(^ass)", uris, ""),
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
        g_free(uri);
        if (reply != nullptr) {
            g_variant_unref(reply);
            return true;
        }
        LogError(std::string("Share: the file manager did not show the picture: ") + error->message);
        g_error_free(error);
    }
    // The folder is one argument of its own: nothing in the path is read by a shell.
    std::string program = "xdg-open";
    std::string folder = file.parent_path().string();
    std::vector<char*> arguments{program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        LogError("Share: cannot start xdg-open to show '" + folder + "'");
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    LogError("Share: xdg-open could not show '" + folder + "'");
    return false;
}

}  // namespace kelvaro
