/*
 * Decides whether the cash storage may open now, by testing the map, the own character's state and
 * the open windows in a fixed order and stopping at the first one that forbids it. CanOpen takes
 * its facts from global state and ports, while the small helpers before it show a refusal text and
 * return false, so that most refusals are a single return statement. No courier field is read or
 * written. A call is not a silent query, since a refusal normally puts a message on the screen.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/courier/storage_courier.h"
#include "features/elements/property_inventory.h"
#include "field/event_windows_port.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/item_gates.h"
#include "gui/captions_window_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/guild_cafe_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/events/leave_stage_port.h"
#include "ui/inventory/captions_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCourierRefusalBoxKind = kPlainNoticeKind;

bool CourierRefuseWith(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kCourierRefusalBoxKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  return false;
}

// Takes a string table id. An id without a text still refuses, with an empty message.
bool CourierRefuse(int32_t text) {
  const char16_t* shown = StringText(text);
  return CourierRefuseWith(shown != nullptr ? shown : u"");
}

// A dialog that is not found counts as closed, so a window that was never built cannot refuse.
bool CourierDialogShown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0;
}

// The item service window's works whose running flag keeps the storage shut while the window
// shows, in the order they are tested (500061 shares 500009's flag), with their refusals.
struct CourierWorkRefusal {
  uint32_t mode;
  int32_t text;
};
// When two works run at once only the earlier row's text shows: 500007 together with 500008 gives
// 1081003.
constexpr CourierWorkRefusal kCourierWorkRefusals[] = {
    {500007, 1081003}, {500008, 1070011}, {500009, 1080049}, {500061, 1080049},
    {500044, 1113085}, {500012, 1080052}, {500013, 1082015}, {500019, 210011}};

bool CourierWorkRunning(uint32_t mode) {
  if (mode == 500012 || mode == 500013) {
    // These two run in the property inventory's own animations.
    const PropertyInventory* p = GetPropertyInventory();
    // Without a property inventory neither of the two animations can be running.
    if (p == nullptr) return false;
    return (mode == 500012 ? p->attachActive : p->rainbowActive) != 0;
  }
  return ModeWork(mode).running != 0;
}

}  // namespace

// The first match wins, so the order of the tests picks the text when several apply. With
// FishingStateA at 1 on theme 100, stage 41, the player reads 1120010 and not 1100102.
bool StorageCourier::CanOpen() {
  const StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme;
  const int32_t stage = s.CurrentStage;
  const std::optional<GatePlayerState> own = GetGatePlayerPort().LocalPlayer();
  if (s.FishingStateA > 0) return CourierRefuse(1120010);
  if (s.FishingStateB > 0) return CourierRefuse(1120041);
  if (theme == 102) {
    // This refusal goes to the main notice lines instead of the system message, so it has to
    // return false itself.
    MainNoticeLines.AddLine(StringText(1065044), 255, 50, 50, 1000);
    return false;
  }
  if (theme == 100 && (stage == 41 || stage == 42)) return CourierRefuse(1100102);
  // Refuses without any text. When the port has no local player, the test is skipped.
  if (own && own->lockValue1 > 0) return false;
  if (theme == 23 && (stage == 16 || stage == 17)) return CourierRefuse(1064040);
  if (theme == 35 && (stage == 2 || stage == 3)) return CourierRefuse(1064042);
  if (IsChaosWarMap(theme, stage)) return CourierRefuse(1065197);
  if (IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage))
    return CourierRefuse(1065207);
  if (IsInfinityDungeonMap()) return CourierRefuse(1074285);
  if (IsFactionZoneEventMap(0)) return CourierRefuse(1063038);
  const int32_t war = GuildWarState;
  if (war == 1 || war == 2) return CourierRefuse(1061057);
  // The guild war phase the messenger's war messages set.
  if (s.GuildWarPhase >= 2) return CourierRefuse(1060029);
  if (g_pMyStage != nullptr && g_pMyStage->Notices().PvpActive != 0) return CourierRefuse(1065034);
  if (PrivateShopState == 2) return CourierRefuse(1040007);
  // The second kind of private shop, kept by its open and close messages.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Trade().StallState == 2)
    return CourierRefuse(1040007);
  // A skill slot held on the mouse.
  if (HeldSlotContent.id > 0) return CourierRefuse(1090037);
  if (GetLeaveStagePort().PairRecordSet()) return CourierRefuse(1030032);
  if (g_pMyInfoState != nullptr && g_pMyInfoState->MyInfoFlagA == 1) return CourierRefuse(1020048);
  if (CourierDialogShown(kNpcShopDialogId)) return CourierRefuse(1110009);
  if (CourierDialogShown(kChatRoomDialogId)) return CourierRefuse(1043014);
  if (CourierDialogShown(kTorvaMixtureDialogId)) return CourierRefuse(1080110);
  if (GetEventWindowsPort().DivinationActive()) return CourierRefuse(1033005);
  if (CourierDialogShown(kGuildCafeDialogId)) return CourierRefuse(1051052);
  // Without a stage or a local player the character tests are skipped; they do not refuse.
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr) {
    // The bytes are read as signed: 1 to 127 refuse, while 0 and 0x80 to 0xFF, which are negative
    // here, pass.
    for (uint8_t pending : player->m_actionStateBytes)
      if (static_cast<int8_t>(pending) > 0) return CourierRefuse(1030058);
    if (player->m_actionStateValue != 0) return CourierRefuse(1030058);
    // Unlike the state bytes above, a lock refuses on any nonzero value.
    for (uint8_t activity : player->m_actionLocks)
      if (activity != 0) return CourierRefuse(1090112);
  }
  if (IsInstanceTheme(theme)) return CourierRefuse(1100096);
  // A kite in the air.
  if (player != nullptr && player->m_effectRecord.shown == 1) return CourierRefuse(1140098);
  // The request id message 0x01C0 keeps while its window waits.
  if (g_pMyStage != nullptr && g_pMyStage->WindowsData().RunTimeRequestId > 0)
    return CourierRefuse(1022029);
  if (g_pProject != nullptr && g_pProject->attachedObject != nullptr &&
      g_pProject->attachedObjectFlag != 0)
    return CourierRefuse(1113089);
  if (CourierDialogShown(kCaptionsDialogId)) {
    for (const CourierWorkRefusal& work : kCourierWorkRefusals)
      if (CourierWorkRunning(work.mode)) return CourierRefuse(work.text);
    // Asked after the table, so its text shows only when none of the table's works is running.
    if (CourierWorkRunning(500057)) return CourierRefuse(1016097);
  }
  // This text is put together from two strings, the game's name 1140301 inside the pattern
  // 1140083, so it goes to CourierRefuseWith directly. A missing string becomes an empty one
  // before formatting.
  if (GetEventGamesPort().GambleOpen()) {
    const char16_t* game = StringText(1140301);
    const char16_t* format = StringText(1140083);
    return CourierRefuseWith(FormatW(format != nullptr ? format : u"",
                                     std::u16string_view(game != nullptr ? game : u"")));
  }
  if (GetEventMapPort().IsOxQuizMap()) return CourierRefuse(1140002);
  if (IsKbQuizMap()) return CourierRefuse(1032249);
  if (IsWhisperOfMonsterBattleMap(theme, stage) ||
      GetEventGamesPort().IsWhisperOfMonsterMap(theme, stage))
    return CourierRefuse(1065010);
  return true;
}

}  // namespace vaelmoor
