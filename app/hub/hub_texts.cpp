#include "app/hub/hub_texts.h"

namespace kelvaro {
namespace {

constexpr hub::LocalizedText kEntries[] = {
    {"view.login.authorization_code", "Authorization code", "認可コード"},
    {"view.login.login_connect", "Connect to VRoid Hub", "VRoid Hub に接続"},
    {"view.login.login", "Login", "ログイン"},
    {"view.login.logout", "Logout", "ログアウト"},
    {"view.login.connection_failure_message", "Connection Failed", "接続失敗"},
    {"view.login.login_failure_message", "Login Failed", "ログイン失敗"},
    {"view.character_model_detail.accept_license",
     "I agree to use the model according to the conditions of use", "利用条件に従って利用する"},
    {"view.character_model_detail.model_use", "Download", "利用する"},
    {"view.character_model_detail.model_use_cancel", "CANCEL", "キャンセル"},
    {"view.character_model_detail.loading", "Loading now", "読込中"},
    {"view.character_model_detail.slots_full",
     "All five slots hold an avatar. Delete one, then use the model again: it stays downloaded.",
     "5つのスロットがすべて使用中です。どれかを削除してから、もう一度利用してください（ダウンロード済みです）"
     "。"},
    {"view.character_models.tab_yours", "Yours", "あなたのモデル"},
    {"view.character_models.tab_like", "Hearts", "いいね"},
    {"view.character_models.tab_pickup", "Staff picks", "ピックアップ"},
    {"view.character_models.see_more", "See more", "もっと見る"},
    {"view.character_model_property.title", "Model Property", "モデル情報"},
    {"view.character_model_property.model_id", "Model Id", "モデルのId"},
    {"view.character_model_property.vrm_version", "VRM Version", "VRMバージョン"},
    {"view.character_model_property.exporter_version", "Exporter Version", "Exporter Version"},
    {"view.character_model_property.triangle_count", "Triangle Count", "三角ポリゴン数"},
    {"view.character_model_property.mesh_count", "Mesh Count", "メッシュ数"},
    {"view.character_model_property.mesh_primitive_count", "SubMesh Count", "サブメッシュ数"},
    {"view.character_model_property.mesh_primitive_morph_count", "Morph Count", "モーフ数"},
    {"view.character_model_property.texture_count", "Texture Count", "テクスチャ数"},
    {"view.character_model_property.joint_count", "Joint Count", "ジョイント数"},
    {"view.character_model_property.material_count", "Material Count", "マテリアル数"},
    {"view.character_model_property.close_button", "Close", "閉じる"},
};

}  // namespace

std::string_view HubTranslator::Get(std::string_view key) const {
    return hub::FindText(kEntries, locale_, key).value_or(hub::HubText(locale_, key));
}

}  // namespace kelvaro
