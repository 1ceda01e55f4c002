#include "app/looks/share_text.h"

#include "app/looks/option_flags.h"

namespace kelvaro {
namespace {

constexpr const char* kStatementJapanese =
    "SNSへ投稿する際は、SNSへ迷惑をかける写真を共有しないようお願い致します。透過画像は、共有先により透過状態"
    "が変"
    "わります。";
constexpr const char* kStatementEnglish =
    "When posting to social networking sites, please do not share photos that may cause problems for "
    "SNS.Transparent images change their transparency depending on where they are shared.";
constexpr const char* kHashtag = "\n\n#Kelvaro ";

}  // namespace

std::string ShareText(const SettingsStore& settings, const DeviceLanguage& language) {
    std::string text;
    if (!ReadOption(settings, OptionToggle::TemplateStatement)) {
        text = language.IsJapanese() ? kStatementJapanese : kStatementEnglish;
    }
    if (!ReadOption(settings, OptionToggle::Hashtag)) text += kHashtag;
    return text;
}

}  // namespace kelvaro
