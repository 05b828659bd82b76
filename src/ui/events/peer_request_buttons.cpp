/*
 * Carries three requests to another player: trade, party invitation and match. The refusal helpers
 * return true once a request is refused, usually after showing a text, and the handler then simply
 * returns. The target is the context player id in the stage's mouse data; for the name menu's
 * buttons it is first rewritten from the chosen name. Trade and party settle the target after
 * their general refusals, while the match request needs it earlier because its later checks read
 * the target's player object. After sending, a handler stores the asked id in the UI state.
 */
#include "ui/events/peer_request_buttons.h"

#include <cstdlib>
#include <initializer_list>

#include "charselect/my_char_select.h"
#include "field/event_windows_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/trade_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/caption_entry_list.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "net/messenger_stage_port.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/dialog_rules_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_mouse_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/messenger_request.h"
#include "ui/events/party_buttons_case.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Theme on which the three requests end without a text of their own; the checks placed before the
// theme test can still show theirs.
constexpr int32_t kQuietTheme = 101;
constexpr int32_t kMatchLevelSpan = 10;

// The item service windows that hold the player while they run.
constexpr uint32_t kBusyServiceModes[] = {500034, 500035, 500036, 500037, 500038, 500045,
                                          500046, 500047, 500052, 500053, 500054, 500055,
                                          500056, 500059, 500060, 500063, 500065};

bool StageBetween(int32_t stage, int32_t first, int32_t last) {
  return stage >= first && stage <= last;
}

// The lobby counts as well as the war stage itself, so a request is refused while players are
// still waiting.
bool ChaosServerWarHere(int32_t theme, int32_t stage) {
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

bool DivinationRunning() {
  return GetEventWindowsPort().DivinationActive();
}

const jObject_MyPlayer* OwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// Returned by reference so that ResolveMenuTarget can write the id in place. Without a stage the
// reference leads to a static -1, which reads as no target; ResolveMenuTarget returns early in
// that case, so the -1 stays.
int32_t& PeerTargetId() {
  static int32_t none = -1;
  return g_pMyStage != nullptr ? g_pMyStage->MouseData().ContextPlayerId : none;
}

// The player object is held apart from the id, and ResolveMenuTarget changes the id only. The
// match request, which has no name lookup, is the one that reads this pointer.
const jObject_Player* PeerTargetPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->MouseData().ContextPlayer : nullptr;
}

// An entry must be active as well as listed; one with a listed id but active at 0 does not hold
// the player.
bool BusyServiceWindowShown() {
  for (const CaptionEntry& entry : CaptionEntryList)
    for (uint32_t id : kBusyServiceModes)
      if (entry.id == id && entry.active != 0) return true;
  return false;
}

// Returns nothing, so the callers write "return Refuse(id), true": the comma shows the text first
// and then yields the refusal.
void Refuse(int32_t textId) {
  ShowTextBox(textId);
}

// The notice counterpart of Refuse, used with the same comma form; some match refusals shorten the
// lifetime to 1000.
void RedNotice(int32_t textId, int32_t lifetime = 1600) {
  AddTextNotice(textId, 255, 0, 0, lifetime);
}

// The name menu's chosen name: the first active scene player of that name (letters without
// regard to case) becomes the target; without one the target stays.
void ResolveMenuTarget() {
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  const std::u16string& name = g_pMyStage->Events().LetterTargetName;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* player = g_pProject->GetPlayer(i);
    // Slots up to Made() can be empty or inactive, so both are skipped before the name is read.
    if (player == nullptr || player->active == 0) continue;
    if (!SameNameIgnoringCase(player->name.view(), name)) continue;
    PeerTargetId() = player->serverId;
    return;
  }
}

// The target for the request; false (nothing sent) while there is none.
bool TakeTarget(uint32_t controlId, uint32_t menuButton) {
  if (g_pMyStage != nullptr) TakeSelectedListName(*g_pMyStage, false);
  // From the popup the stored id is already the right one; only the menu's button needs the lookup
  // by name.
  if (controlId == menuButton) ResolveMenuTarget();
  // Id 0 is a valid target; only negative ids mean none.
  return PeerTargetId() >= 0;
}

// Hides whichever dialog holds the clicked control, so a click in the name menu closes the menu
// and one in the popup closes the popup. A control without a dialog changes nothing.
void ClosePopup(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  if (auto* button = dynamic_cast<CGUIButton*>(control)) button->pressed = 0;
  control->dialog->SetVisible(0);
}

void SendTargetMessage(std::array<uint8_t, 16>& m) {
  // The target id fills the last four of the 16 bytes, lowest byte first: id 300 is written as 2C
  // 01 00 00.
  PutLe32(m.data() + 12, static_cast<uint32_t>(PeerTargetId()));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// The refusals the trade request shares in its order with none of the others.
bool TradeRefused(int32_t theme, int32_t stage) {
  // The first check that applies decides the text and ends the search, so moving a line changes
  // which reason the player sees when several hold.
  const jObject_MyPlayer* own = OwnPlayer();
  if (own != nullptr && own->ActionBlockState == 3) return Refuse(1020037), true;
  if (RecruitmentBoardBusy()) return Refuse(1050933), true;
  if (theme == kQuietTheme) return true;
  // Tested without the theme, so stages 71 to 79 of any theme refuse a trade.
  if (StageBetween(stage, 71, 79)) return AddTextNotice(1042039, 200, 0, 0, 1600), true;
  if (GetCashShopPort().ShopStateByte() == 2) return Refuse(1050041), true;
  if (DivinationRunning()) return Refuse(1061049), true;
  if (OwnGuildWarState() >= 2) return Refuse(1060036), true;
  if (theme == 110 && StageBetween(stage, 60, 68)) return Refuse(1050041), true;
  if (IsFactionZoneEventMap(0)) return Refuse(1063033), true;
  if (IsChaosWarMap(theme, stage)) return Refuse(1065197), true;
  if (ChaosServerWarHere(theme, stage)) return Refuse(1065207), true;
  if (IsInfinityDungeonMap()) return Refuse(1074285), true;
  // 1 and 2 each have their own text; any other value lets the trade go on to the remaining
  // checks.
  const int32_t property = GetDialogRulesPort().PropertyInventoryBusy();
  if (property == 1) return Refuse(1082015), true;
  if (property == 2) return Refuse(1080039), true;
  if (IsDialogVisible(kNpcShopDialogId)) return Refuse(1130041), true;
  if (BusyServiceWindowShown()) return Refuse(1042040), true;
  if (IsDialogVisible(kParcelServiceDialogId)) return Refuse(1040017), true;
  return false;
}

bool PartyInviteRefused(int32_t theme, int32_t stage) {
  // The theme comes first here, so theme 101 refuses without any text, whereas a trade there can
  // still show 1020037 or 1050933.
  if (theme == kQuietTheme) return true;
  if (RecruitmentBoardBusy()) return Refuse(1050933), true;
  if (DivinationRunning()) return Refuse(1061055), true;
  if (OwnGuildWarState() >= 2) return Refuse(1060038), true;
  if (IsFactionZoneEventMap(0)) return Refuse(1063035), true;
  if (IsChaosWarMap(theme, stage)) return Refuse(1065197), true;
  if (ChaosServerWarHere(theme, stage)) return Refuse(1065207), true;
  if (IsInfinityDungeonMap()) return Refuse(1074285), true;
  EventMapPort& events = GetEventMapPort();
  // With the event enabled, state 1 refuses on every map; in other states only the event's own
  // maps refuse.
  if (events.GtEventEnabled() && (IsGtEventMap() || events.GtEventState() == 1))
    return Refuse(1065233), true;
  return false;
}

// The party must have room and the own character must lead it.
bool PartyFullOrLedByAnother() {
  // Outside a party nothing stands in the way, so the invitation goes out.
  if (g_pMyInfoState == nullptr || GetPartyState().inParty == 0) return false;
  if (!OwnCharacterLeadsParty()) return Refuse(1050030), true;
  // Only the last slot is looked at: an id of 0 or more there means the party is full, -1 means
  // there is room.
  if (GetPartyState().PartyMemberList.back().characterId > -1) return Refuse(1050008), true;
  return false;
}

// Must run before PvpStateRefused: passing it guarantees a target id and a non-null player object.
// The conditions joined in the last return refuse without a text.
bool PvpRefusedBeforeTarget() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  EventMapPort& events = GetEventMapPort();
  if (events.GtEventEnabled() && events.GtEventState() == 1) return Refuse(1074285), true;
  if (theme == 1961 && StageBetween(stage, 1, 3)) return Refuse(1065078), true;
  if (RecruitmentBoardBusy()) return Refuse(1050933), true;
  return PeerTargetId() < 0 || PeerTargetPlayer() == nullptr || theme == kQuietTheme ||
         GetMessengerStagePort().BattleMatchActive();
}

bool PvpWarRefused(int32_t theme, int32_t stage) {
  EventMapPort& events = GetEventMapPort();
  const int32_t channel = GetMyCharSelect().GetChannelIndex();
  // All conditions must hold: on channel index 5 with the war in state 1, theme 15 stage 25 is
  // refused here, while the same stage on channel index 4 goes on to the later checks.
  if (events.FateWarState() == 1 && channel == 5 && (theme == 10 || theme == 15) &&
      StageBetween(stage, 21, 28))
    return RedNotice(1063019), true;
  if (events.ChaosWarState() == 1 && channel == 5 && IsChaosWarMap(theme, stage))
    return RedNotice(1065197), true;
  if (IsInfinityDungeonMap()) return RedNotice(1074285), true;
  if (events.ChaosServerWarState() == 1 && channel == 8 && ChaosServerWarHere(theme, stage))
    return Refuse(1065207), true;
  if (DivinationRunning()) return RedNotice(1061056), true;
  if (OwnGuildWarState() >= 2) return RedNotice(1060053), true;
  if (IsFactionZoneEventMap(0)) return RedNotice(1063037), true;
  // Here the map alone is enough, whatever the channel or the state of the war, unlike the earlier
  // tests for the same two wars.
  if (IsChaosWarMap(theme, stage)) return RedNotice(1065197), true;
  if (ChaosServerWarHere(theme, stage)) return RedNotice(1065207), true;
  if (IsInfinityDungeonMap()) return RedNotice(1074285), true;
  return false;
}

bool PvpStateRefused(int32_t theme, int32_t stage) {
  const jObject_MyPlayer* own = OwnPlayer();
  if (GetLeaveStagePort().PairRecordSet()) return RedNotice(1030032), true;
  if (own != nullptr && own->PlayerStateA == 1) return RedNotice(1065073), true;
  // Missing own data counts as not allowed, which also lets the level be read below without
  // another null check.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Character().pvpRequestAllowed == 0)
    return RedNotice(1065122), true;
  if (!IsListedMap()) return RedNotice(1065023), true;
  // Relies on PvpRefusedBeforeTarget having turned away a null player.
  const jObject_Player& peer = *PeerTargetPlayer();
  if (peer.m_acceptsPvpRequest == 0) return RedNotice(1065121), true;
  const int32_t own_level = g_pMyInfoState->Character().level;
  // The span includes its ends: at own level 50, peers from 40 to 60 pass, while 39 and 61 are
  // refused.
  if (std::abs(static_cast<int32_t>(peer.m_marks.level) - own_level) > kMatchLevelSpan)
    return RedNotice(1065006), true;
  if ((theme == 10 || theme == 110) && StageBetween(stage, 63, 68))
    return RedNotice(1100060, 1000), true;
  if (theme == 10 && stage == 60) return RedNotice(1065052, 1000), true;
  const int32_t property = GetDialogRulesPort().PropertyInventoryBusy();
  if (property == 1) return RedNotice(1082015, 1000), true;
  if (property == 2) return RedNotice(1080043, 1000), true;
  if ((theme == 1 || theme == 42) && StageBetween(stage, 50, 59)) return Refuse(1065040), true;
  return false;
}

}  // namespace

void OnPeerTradeRequestButton(CGUIControl* control, uint32_t controlId) {
  if (TradeRefused(CurrentTheme(), CurrentStage())) return;
  // Without a target the click ends here with no text, and the popup stays open.
  if (!TakeTarget(controlId, kMinimapAreaTradeButton)) return;
  auto m = NewFieldMessage<16>(146);
  SendTargetMessage(m);
  // Written after the send, so a refused click leaves the previously asked player in place.
  GetUiState().LastTradeRequestTarget = PeerTargetId();
  // The asked player is the trade partner: the trade's opening (147) waits for one.
  GetTradePort().SetTradePartnerIndex(PeerTargetId());
  ClosePopup(control);
}

void OnPeerPartyInviteButton(CGUIControl* control, uint32_t controlId) {
  if (PartyInviteRefused(CurrentTheme(), CurrentStage())) return;
  if (!TakeTarget(controlId, kMinimapAreaPartyButton)) return;
  // Comes after the target is taken, so a refusal here sends nothing but leaves a target picked
  // from the menu in the mouse data.
  if (PartyFullOrLedByAnother()) return;
  const FieldMsg155 m = BuildFieldMsg155(static_cast<uint32_t>(PeerTargetId()), u"");
  GetFieldServer().SendPacket(m.data(), FieldMsg155::kSize);
  GetUiState().LastPartyInviteTarget = PeerTargetId();
  // The popup's visibility is tested, yet it is the control's own dialog that closes: a click in
  // the menu while the popup shows closes the menu.
  if (GetUserInfoDialogs().UserInfoDialog.visible != 0) ClosePopup(control);
}

void OnPeerPvpRequestButton(CGUIControl* control) {
  if (PvpRefusedBeforeTarget()) return;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  // The war checks run first and the second call is skipped once they refuse, so one click shows
  // one reason.
  if (PvpWarRefused(theme, stage) || PvpStateRefused(theme, stage)) return;
  // The remote service dialog is hidden only once every refusal has been passed, so a refused
  // request leaves it showing.
  if (CGUIDialog* request = FindDialog(kRemoteNpcServiceDialogId);
      request != nullptr && request->visible != 0)
    request->SetVisible(0);
  auto m = NewUnnumberedFieldMessage<16>(164);
  SendTargetMessage(m);
  GetUiState().LastPvpRequestTarget = PeerTargetId();
  ClosePopup(control);
}

}  // namespace vaelmoor
