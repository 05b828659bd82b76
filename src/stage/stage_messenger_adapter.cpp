#include "stage/stage_messenger_adapter.h"

#include "field/event_features_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/server_text_messages.h"
#include "field/server_text_port.h"
#include "field/udp_client.h"
#include "gamedata/shared_lookups.h"
#include "objects/guild_mark_file.h"
#include "objects/my_player_object.h"
#include "stage/castle_war_status.h"
#include "stage/chat_history.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_click_port.h"
#include "stage/stage_move_report.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

// The messenger's kind-6 text goes to the one buffer the field's server texts also fill.
void StageMessengerAdapter::ShowFadeInCaption(const std::u16string& text) {
  ServerTexts.serverTextBuffer = text;
}

// The four pending-window flags are the field popup's: the three web pages (one web window here)
// and the cash shop, after which the same box countdown is set to 200.
bool StageMessengerAdapter::PendingWindowOpen() {
  return g_pMyStage != nullptr && WebWindowOrCashShopOpen(*g_pMyStage);
}

// The answer's countdown is the stage's MessageBoxTimer, whose end presses the open box's
// first automatic button (the default reply).
void StageMessengerAdapter::SetMessageBoxAutoAnswer(int32_t frames) {
  GetStageState().MessageBoxTimer = frames;
}

// The messenger's display-4 notice is the field's text message 481, shown as the field's server
// texts show it.
void StageMessengerAdapter::ShowFieldTextMessage(const std::u16string& text) {
  ShowBossGaugeText(text);
}

// The same names the field's server texts use.
std::u16string StageMessengerAdapter::MonsterDictionaryName(uint32_t id) {
  return GetServerTextPort().MonsterDictionaryName(static_cast<int32_t>(id));
}

std::u16string StageMessengerAdapter::NamedEntryText(int32_t index) {
  return GetServerTextPort().NamedEntryText(index);
}

void StageMessengerAdapter::AddChatLine(int32_t kind, const std::u16string& text) {
  vaelmoor::AddChatLine(g_pChatHistory, kind, text);
}

// Waits for: a writer of the stage's single-invitation flag (no step sets it).
int32_t StageMessengerAdapter::SingleInvitationFlag() {
  return 0;
}

void StageMessengerAdapter::InvitePendingChatTarget() {
  if (g_pMyStage != nullptr) SendMemberNameRequest(*g_pMyStage);
}

bool StageMessengerAdapter::BattleMatchActive() {
  return GetEventFeaturesPort().BattleMatchActive();
}

// Waits for: which line of the options data holds the chat-room invitation byte LoadOptionData
// sets (not given).
bool StageMessengerAdapter::InvitationsAllowed() {
  return false;
}

// Theme 77 is the cash shop's map.
bool StageMessengerAdapter::Theme77Map() {
  return GetStageState().CurrentTheme == 77;
}

// The special mode is the gamble's: its refusal (1140087 with the gamble's name 1140301) is one
// of the gamble's own, and its test (the object exists and is active) is the gamble's running.
bool StageMessengerAdapter::SpecialModeActive() {
  return GetStageClickPort().GambleRunning();
}

// Waits for: the two interface flags of the stage that hold the friend question back (named
// only as "two interface flags").
bool StageMessengerAdapter::FriendQuestionFlagsSet() {
  return false;
}

int32_t StageMessengerAdapter::CurrentTheme() {
  return GetStageState().CurrentTheme;
}

// The messenger's guild-war phase is the own guild's war state that the war board sets.
int32_t StageMessengerAdapter::GuildWarPhase() {
  return GuildWarState;
}

void StageMessengerAdapter::ClearParcelSlots(uint8_t box) {
  if (g_pMyStage == nullptr) return;
  if (box == 0) ClearParcelSlotsA(*g_pMyStage);
  if (box == 1) ClearParcelSlotsB(*g_pMyStage);
}

bool StageMessengerAdapter::ParcelSlotUsed(uint8_t box, int32_t slot) {
  if (g_pMyStage == nullptr || box > 1) return false;
  const auto& slots =
      box == 0 ? g_pMyStage->WindowsData().ParcelSlotsA : g_pMyStage->WindowsData().ParcelSlotsB;
  return slot >= 0 && slot < static_cast<int32_t>(slots.size()) && slots[slot].used != 0;
}

void StageMessengerAdapter::StartLetterBell() {
  if (g_pProject == nullptr || g_pProject->BellLetter == nullptr) return;
  jObject* bell = g_pProject->BellLetter;
  if (g_pProject->BellLetterSprite != nullptr) bell->sprite = g_pProject->BellLetterSprite;
  vaelmoor::StartLetterBell(bell);
}

uint8_t StageMessengerAdapter::ChatRoomInRoom() {
  return g_pMyStage != nullptr ? g_pMyStage->Chat().ChatRoomFlags[0] : 0;
}

void StageMessengerAdapter::SetChatRoomInRoom(uint8_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags[0] = value;
}

void StageMessengerAdapter::SetChatRoomNewMessage(uint8_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags[1] = value;
}

int32_t StageMessengerAdapter::WindowRequestItemId() {
  return GetStageState().RecruitPlaceIndex;
}

std::u16string StageMessengerAdapter::ItemNameById(int32_t id) {
  return GetItemNameById(id);
}

std::u16string StageMessengerAdapter::ItemNameById2(int32_t id) {
  return GetItemNameById2(id);
}

void StageMessengerAdapter::SetCastleWarStageValue(int32_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->War().CastleWarStageValue = value;
}

void StageMessengerAdapter::ShowCastleWarState(int32_t kind, int8_t minutes, int8_t seconds,
                                               int32_t result) {
  if (g_pMyStage == nullptr) return;
  ApplyCastleWarStateKind(g_pMyStage->War().CastleWarRecords[0], kind, minutes, seconds, result);
}

void StageMessengerAdapter::RestartMapMusic() {
  if (g_pMyStage == nullptr) return;
  const StageState& state = GetStageState();
  PlayMapBgm(*g_pMyStage, state.CurrentTheme, state.CurrentStage);
}

bool StageMessengerAdapter::ReportOwnGuild(int32_t guildId, int32_t allianceCode) {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return false;
  jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
  own.m_guildId = guildId;
  own.m_combat.warNumber = allianceCode;
  const std::optional<FieldMsg38> report = BuildGuildReport(*g_pMyStage);
  if (!report) return false;
  GetUdpClient().BroadcastMsg38(report->data());
  return true;
}

void StageMessengerAdapter::ClearOwnGuild() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return;
  jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
  own.m_guildId = -1;
  own.m_combat.warNumber = -1;
  own.m_secondGuildValue = -1;
  own.m_guildWords.fill(0);
  own.m_guildMark.reset();
}

void StageMessengerAdapter::SetOwnSecondGuildValue(int32_t value) {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    g_pMyStage->LocalPlayer->m_secondGuildValue = value;
}

void StageMessengerAdapter::SetOwnGuildMarkKey(std::u16string_view key) {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    StoreGuildText(g_pMyStage->LocalPlayer->m_guildMarkKey, key);
}

int32_t StageMessengerAdapter::CurrentStage() {
  return GetStageState().CurrentStage;
}

}  // namespace vaelmoor
