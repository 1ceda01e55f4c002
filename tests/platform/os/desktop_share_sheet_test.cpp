// The desktop share sheet against a private session bus with stand-ins for the desktop portal and the
// file manager: the portal's answer decides whether the share completed, the text goes to the clipboard,
// and without a portal the file is shown in the file manager.
#include "platform/os/desktop_share_sheet.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

// GLib keeps its type system and the bus singleton for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgio-2.0.so\n";
}

namespace kelvaro::testing {
namespace {

// A dbus-daemon of its own, named in DBUS_SESSION_BUS_ADDRESS while it lives.
class PrivateBus {
public:
    PrivateBus() {
        gchar* out = nullptr;
        const gchar* argv[] = {"dbus-daemon",       "--session",     "--fork",
                               "--print-address=1", "--print-pid=1", nullptr};
        GError* error = nullptr;
        if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                          &out, nullptr, nullptr, &error)) {
            message = error->message;
            g_error_free(error);
            return;
        }
        const std::string text = out;
        g_free(out);
        const size_t line = text.find('\n');
        address = text.substr(0, line);
        pid = std::stoi(text.substr(line + 1));
        g_setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), TRUE);
    }
    ~PrivateBus() {
        if (pid > 0) kill(pid, SIGTERM);
    }

    std::string address;
    std::string message;
    int pid = 0;
};

constexpr const char* kServiceXml = R"(<node>
  <interface name="org.freedesktop.portal.OpenURI">
    <method name="OpenFile"><arg type="s" direction="in"/><arg type="h" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems"><arg type="as" direction="in"/><arg type="s" direction="in"/></method>
  </interface>
</node>)";

// Owns a name on the bus and answers as the portal (with `response`) or the file manager would. It runs on
// a thread of its own, as another program would, so that the sheet's blocking calls are answered.
class StandIn {
public:
    StandIn(const std::string& address, const char* name, const char* path, const char* interfaceName)
        : address_(address), name_(name), path_(path), interfaceName_(interfaceName) {
        std::promise<void> ready;
        std::future<void> started = ready.get_future();
        thread_ = std::thread([this, &ready] { Serve(ready); });
        started.wait();
    }
    ~StandIn() {
        g_main_context_invoke(context_, &Quit, this);
        thread_.join();
    }

    void SetResponse(guint32 response) {
        const std::lock_guard<std::mutex> lock(mutex_);
        response_ = response;
    }
    int calls() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<std::string> shownItems() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return shownItems_;
    }

private:
    void Serve(std::promise<void>& ready) {
        context_ = g_main_context_new();
        g_main_context_push_thread_default(context_);
        loop_ = g_main_loop_new(context_, FALSE);
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address_.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kServiceXml, nullptr);
        static const GDBusInterfaceVTable vtable{&OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection, path_.c_str(),
                                          g_dbus_node_info_lookup_interface(node, interfaceName_.c_str()),
                                          &vtable, this, nullptr, nullptr);
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus",
                                                      "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                      "RequestName", g_variant_new("(su)", name_.c_str(), 0u),
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (reply != nullptr) g_variant_unref(reply);
        ready.set_value();
        g_main_loop_run(loop_);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
        g_dbus_node_info_unref(node);
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }

    static gboolean Quit(gpointer data) {
        g_main_loop_quit(static_cast<StandIn*>(data)->loop_);
        return G_SOURCE_REMOVE;
    }

    static void OnCall(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                       gpointer data) {
        auto* self = static_cast<StandIn*>(data);
        const std::lock_guard<std::mutex> lock(self->mutex_);
        ++self->calls_;
        if (std::string(method) == "ShowItems") {
            GVariantIter* uris = nullptr;
            g_variant_get(parameters, "(ass)", &uris, nullptr);
            const gchar* uri = nullptr;
            while (g_variant_iter_next(uris, "&s", &uri)) self->shownItems_.emplace_back(uri);
            g_variant_iter_free(uris);
            g_dbus_method_invocation_return_value(invocation, nullptr);
            return;
        }
        GVariant* options = g_variant_get_child_value(parameters, 2);
        const gchar* token = nullptr;
        g_variant_lookup(options, "handle_token", "&s", &token);
        std::string escaped = sender + 1;
        for (char& c : escaped) {
            if (c == '.') c = '_';
        }
        const std::string path = "/org/freedesktop/portal/desktop/request/" + escaped + "/" + token;
        g_variant_unref(options);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
        g_dbus_connection_emit_signal(connection, sender, path.c_str(), "org.freedesktop.portal.Request",
                                      "Response",
                                      g_variant_new("(u@a{sv})", self->response_,
                                                    g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                                      nullptr);
    }

    std::string address_, name_, path_, interfaceName_;
    std::thread thread_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    std::mutex mutex_;
    guint32 response_ = 0;
    int calls_ = 0;
    std::vector<std::string> shownItems_;
};

// Polls the sheet until the share has its answer, for at most a few seconds.
std::optional<bool> AnswerOf(DesktopShareSheet& sheet, const Task<bool>& task) {
    for (int i = 0; i < 500 && !task.IsDone(); ++i) {
        sheet.Poll();
        g_usleep(10000);
    }
    if (!task.IsDone()) return std::nullopt;
    return task.result();
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (bus.address.empty()) GTEST_SKIP() << "no dbus-daemon: " << bus.message;
        file = folder.Write("20270102034501.png", "png");
    }

    DesktopShareSheet::CopyText Clipboard() {
        return [this](const std::string& text) {
            copied.push_back(text);
            return true;
        };
    }

    PrivateBus bus;
    TempFolder folder;
    std::filesystem::path file;
    std::vector<std::string> copied;
};

TEST_F(DesktopShareSheetTest, ThePortalsAnswerDecidesAndTheTextGoesToTheClipboard) {
    StandIn portal(bus.address, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                   "org.freedesktop.portal.OpenURI");
    DesktopShareSheet sheet(Clipboard());
    for (const auto& [response, shared] : {std::pair{0u, true}, {1u, false}, {2u, false}}) {
        portal.SetResponse(response);
        EXPECT_EQ(AnswerOf(sheet, sheet.Share("#Kelvaro ", file)), shared) << response;
    }
    EXPECT_EQ(portal.calls(), 3);
    EXPECT_EQ(copied, (std::vector<std::string>{"#Kelvaro ", "#Kelvaro ", "#Kelvaro "}));
}

TEST_F(DesktopShareSheetTest, WithoutAPortalTheFileIsShownAndTheShareNeedsTheClipboard) {
    StandIn files(bus.address, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                  "org.freedesktop.FileManager1");
    DesktopShareSheet sheet(Clipboard());
    EXPECT_EQ(AnswerOf(sheet, sheet.Share("text", file)), true);
    EXPECT_EQ(files.shownItems(), std::vector<std::string>{"file://" + file.string()});
    EXPECT_EQ(copied, std::vector<std::string>{"text"});

    DesktopShareSheet noClipboard({});
    EXPECT_EQ(AnswerOf(noClipboard, noClipboard.Share("text", file)), false);
    EXPECT_EQ(files.calls(), 1) << "nothing is shown for a share that cannot complete";
}

}  // namespace
}  // namespace kelvaro::testing
