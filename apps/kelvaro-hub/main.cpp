// kelvaro-hub: the Hub client library on the command line, for users who script. It uses the same
// folders, stored sign-in and model cache as the application.
//   kelvaro-hub [--hub-url URL] login [--oob] | logout | account | list mine|hearts|picks [--all]
//               | show ID | download ID OUT.vrm
// Exits 1 with one line on stderr when anything fails.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hubclient/hub_client.h"
#include "platform/hubclient/hub_dictionary.h"
#include "platform/hubclient/license_class.h"
#include "platform/os/app_folders.h"
#include "platform/settings/settings_store.h"

namespace {

using namespace kelvaro;
using namespace kelvaro::hub;

constexpr const char* kUsage =
    "usage: kelvaro-hub [--hub-url URL] [--help] COMMAND\n"
    "  --hub-url URL                 the Hub's address (see below)\n"
    "  --help                        print this text\n"
    "commands:\n"
    "  login [--oob]                 sign in through the browser (--oob: type the code the page shows)\n"
    "  logout                        sign out and forget the stored sign-in\n"
    "  account                       the signed-in user's name and id\n"
    "  list mine|hearts|picks [--all]  one model a line: id, name, author (--all: every page)\n"
    "  show ID                       a model's detail, conditions of use and property sheet\n"
    "  download ID OUT.vrm           download a model into OUT.vrm\n"
    "The Hub's address: --hub-url, else $KELVARO_HUB_URL, else the setting, else https://hub.vroid.com.\n";

constexpr int kPageSize = 20;

int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvaro-hub: %s\n", message.c_str());
    return 1;
}

int Fail(const HubError& error) {
    if (error.kind == HubErrorKind::NotSignedIn || error.kind == HubErrorKind::SignInRequired)
        return Fail(error.message + " (run: kelvaro-hub login)");
    return Fail(error.message);
}

int Login(HubClient& client, bool typedCode) {
    SignInSteps steps;
    steps.typedCode = typedCode;
    steps.showUrl = [](const std::string& url) {
        std::fprintf(stderr, "Opening the sign-in page in the browser. If it does not open, visit:\n  %s\n",
                     url.c_str());
    };
    steps.askCode = []() -> std::optional<std::string> {
        std::fprintf(stderr, "Authorization code: ");
        std::string code;
        if (!std::getline(std::cin, code)) return std::nullopt;
        while (!code.empty() && (code.back() == '\r' || code.back() == ' ')) code.pop_back();
        return code;
    };
    if (auto signedIn = client.SignIn(steps); !signedIn) return Fail(signedIn.error());
    const auto account = client.api().Account();
    if (!account) return Fail(account.error());
    std::printf("Signed in as %s (%s)\n", account->name.c_str(), account->id.c_str());
    return 0;
}

int Logout(HubClient& client) {
    if (auto signedOut = client.SignOut(); !signedOut) return Fail(signedOut.error());
    std::printf("Signed out\n");
    return 0;
}

int Account(HubClient& client) {
    const auto account = client.api().Account();
    if (!account) return Fail(account.error());
    std::printf("%s\t%s\n", account->name.c_str(), account->id.c_str());
    return 0;
}

int List(HubClient& client, const std::vector<std::string_view>& arguments) {
    const std::string_view which = arguments.empty() ? "" : arguments[0];
    const bool all = arguments.size() == 2 && arguments[1] == "--all";
    if (arguments.empty() || arguments.size() > 2 || (arguments.size() == 2 && !all))
        return Fail("usage: kelvaro-hub list mine|hearts|picks [--all]");
    ListKind kind;
    if (which == "mine") {
        kind = ListKind::Own;
    } else if (which == "hearts") {
        kind = ListKind::Hearts;
    } else if (which == "picks") {
        kind = ListKind::StaffPicks;
    } else {
        return Fail("list takes mine, hearts or picks, not \"" + std::string(which) + "\"");
    }
    auto page = client.api().List(kind, kPageSize);
    for (;;) {
        if (!page) return Fail(page.error());
        for (const CharacterModel& model : page->models)
            std::printf("%s\t%s\t%s\n", model.id.c_str(), model.ShownName().c_str(),
                        model.publisher.name.c_str());
        std::fflush(stdout);
        if (!all || page->nextHref.empty()) return 0;
        page = client.api().NextPage(kind, *page);
    }
}

int Show(HubClient& client, const std::vector<std::string_view>& arguments) {
    if (arguments.size() != 1) return Fail("usage: kelvaro-hub show ID");
    const std::string id(arguments[0]);
    const auto detail = client.api().Detail(id);
    if (!detail) return Fail(detail.error());
    const CharacterModel& model = detail->model;
    std::printf("id: %s\nname: %s\ncharacter: %s\npublisher: %s (%s)\n", model.id.c_str(), model.name.c_str(),
                model.characterName.c_str(), model.publisher.name.c_str(), model.publisher.id.c_str());
    if (model.license) {
        std::printf("%s:\n", std::string(HubText(HubLocale::English, kLicenseTitleKey)).c_str());
        for (LicenseCondition condition : kLicenseConditions) {
            const LicenseClass value = Classify(*model.license, condition);
            std::printf("  %s: %s\n",
                        std::string(HubText(HubLocale::English, LicenseConditionKey(condition))).c_str(),
                        std::string(HubText(HubLocale::English, LicenseClassKey(value))).c_str());
        }
    }
    const auto property = client.api().Property(id);
    if (!property) return Fail(property.error());
    std::printf("version: %s\nVRM version: %s\nexporter version: %s\n", property->versionId.c_str(),
                property->vrmVersion.c_str(), property->exporterVersion.c_str());
    std::printf(
        "triangles: %lld\nmeshes: %lld\nsub-meshes: %lld\nmorphs: %lld\ntextures: %lld\njoints: %lld\n"
        "materials: %lld\n",
        static_cast<long long>(property->triangleCount), static_cast<long long>(property->meshCount),
        static_cast<long long>(property->meshPrimitiveCount),
        static_cast<long long>(property->meshPrimitiveMorphCount),
        static_cast<long long>(property->textureCount), static_cast<long long>(property->jointCount),
        static_cast<long long>(property->materialCount));
    for (const MaterialRecord& material : property->materials)
        std::printf("  material %s%s\n", material.name.c_str(),
                    material.isUnlit ? " (KHR_materials_unlit)" : "");
    return 0;
}

int Download(HubClient& client, const std::vector<std::string_view>& arguments) {
    if (arguments.size() != 2) return Fail("usage: kelvaro-hub download ID OUT.vrm");
    int shownPercent = -1;
    const auto model = client.downloader().Download(std::string(arguments[0]), [&](float progress) {
        const int percent = static_cast<int>(progress * 100.0f);
        if (percent / 10 == shownPercent / 10) return;
        shownPercent = percent;
        std::fprintf(stderr, "downloading: %d%%\n", percent);
    });
    if (!model) return Fail(model.error());
    const std::filesystem::path out(arguments[1]);
    const std::filesystem::path partial = out.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(model->bytes.data()),
                   static_cast<std::streamsize>(model->bytes.size()));
        if (!file) return Fail("cannot write " + partial.string());
    }
    std::error_code error;
    std::filesystem::rename(partial, out, error);
    if (error) return Fail("cannot write " + out.string() + ": " + error.message());
    std::printf("Saved %s (%zu bytes%s)\n", out.string().c_str(), model->bytes.size(),
                model->fromCache ? ", from the cache" : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    HubClientOptions options;
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--hub-url") {
            if (i + 1 >= argc) return Fail("--hub-url needs an address");
            options.hubUrl = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else {
            words.push_back(argument);
        }
    }
    if (words.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 1;
    }
    const std::string_view command = words[0];
    const std::vector<std::string_view> arguments(words.begin() + 1, words.end());

    const AppFolders folders;
    const FolderResult config = folders.ConfigFolder();
    if (!config) return Fail(config.error().message);
    const FolderResult data = folders.DataFolder();
    if (!data) return Fail(data.error().message);
    options.configFolder = *config;
    options.dataFolder = *data;
    SettingsStore settings;
    if (auto opened = settings.Open(*data / kSettingsFileName); !opened) return Fail(opened.error().message);
    auto client = HubClient::Open(options, settings);
    if (!client) return Fail(client.error());
    HubClient& hub = **client;

    if (command == "login") {
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--oob"))
            return Fail("usage: kelvaro-hub login [--oob]");
        return Login(hub, arguments.size() == 1);
    }
    if (command == "logout" && arguments.empty()) return Logout(hub);
    if (command == "account" && arguments.empty()) return Account(hub);
    if (command == "list") return List(hub, arguments);
    if (command == "show") return Show(hub, arguments);
    if (command == "download") return Download(hub, arguments);
    std::fprintf(stderr, "kelvaro-hub: unknown command or arguments \"%s\"\n%s", std::string(command).c_str(),
                 kUsage);
    return 1;
}
