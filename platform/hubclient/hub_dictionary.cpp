#include "platform/hubclient/hub_dictionary.h"

namespace kelvaro::hub {
namespace {

constexpr LocalizedText kEntries[] = {
    {"license.text.title", "Conditions of use for this model", "モデルデータの利用条件"},
    {"license.text.can_use_avatar", "Avatar use", "アバターでの利用"},
    {"license.text.can_use_violence", "Violence", "暴力表現での利用"},
    {"license.text.can_use_sexuality", "Sexual acts", "性的表現での利用"},
    {"license.text.can_use_corporate_commercial", "Commercial use by corporates", "法人の商用利用"},
    {"license.text.can_use_personal_commercial", "Commercial use by individuals", "個人の商用利用"},
    {"license.text.can_modify", "Alterations", "改変"},
    {"license.text.can_redistribute", "Redistribution", "再配布"},
    {"license.text.show_credit", "Attribution", "クレジット表記"},
    {"license.type.ok", "YES", "OK"},
    {"license.type.ng", "NO", "NG"},
    {"license.type.need", "Necessary", "必要"},
    {"license.type.no_need", "Unnecessary", "不要"},
    {"license.type.profit", "YES - For-profit use (donations)", "OK - ギフティング"},
    {"license.type.non_profit", "YES - Individual non-profit use", "OK - 同人"},
    {"license.type.not_set", "DEFAULT", "未設定"},
};

}  // namespace

std::optional<std::string_view> FindText(std::span<const LocalizedText> table, HubLocale locale,
                                         std::string_view key) {
    for (const LocalizedText& entry : table) {
        if (entry.key == key) return locale == HubLocale::English ? entry.english : entry.japanese;
    }
    return std::nullopt;
}

std::string_view HubText(HubLocale locale, std::string_view key) {
    return FindText(kEntries, locale, key).value_or(std::string_view());
}

}  // namespace kelvaro::hub
