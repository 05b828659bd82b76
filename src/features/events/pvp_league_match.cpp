/*
 * Turns the field server's league messages into the state that the icon, the waiting dialog and
 * the score board work from. Open starts a league and builds the display once; after that the
 * handlers move state and joinKind, and joinKind decides which question a press on the icon asks.
 * Each handler checks the size first and then reads 32-bit little-endian fields at fixed offsets,
 * the first of them at 12. They share the one object of GetPvpLeagueMatch, and ResetPvpLeagueMatch
 * takes the display down so that the next Open builds it anew.
 */
#include "features/events/pvp_league_match.h"
#include "gui/pvp_league_ids.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "features/features_state.h"
#include "field/field_state.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWaitingCancel = 70803;

int32_t LeagueI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

void LeagueNotice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 255, 255, 1000);
}

// The name field is 20 bytes and may fill them without a terminator, so the length is bounded by
// strnlen before converting from the client's code page.
std::u16string LeagueName(const uint8_t* field) {
  const auto* start = reinterpret_cast<const char*>(field);
  std::u16string name =
      MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, 20)));
  if (name.size() > 256) name.resize(256);
  return name;
}

}  // namespace

// Clears what belongs to one opening. The state, joinKind, the entry ids and the display stay as
// they are; ResetPvpLeagueMatch clears those as well.
void PvpLeagueMatch::Reset() {
  created = 0;
  active = 0;
  ownTeam = -1;
  gaugeCurrent.fill(0);
  gaugeMaximum.fill(0);
  ShowGauges();
}

void PvpLeagueMatch::Open() {
  Reset();
  created = 1;
  active = 1;
  LeagueValue1818 = 0;
  // The first opening since start loads the display; later ones keep it, even when a sprite
  // failed to load (building again would list the dialogs twice).
  if (displayMade != 0) return;
  displayMade = 1;
  // The sprites come first, since the icon and both dialogs take raw pointers to them and the
  // dialogs take their size from them.
  LoadSprites();
  CreateIconObject();
  BuildWaitDialog();
  BuildScoreBoard();
}

// Negative results only show a notice and leave the queue state alone. Results 1 and 3 set
// joinKind to 1 and 0, which switches the question that OnIconPress asks next.
void PvpLeagueMatch::OnQueueResult(const uint8_t* message, size_t size) {
  if (size < 16) return;
  switch (LeagueI32(message, 12)) {
    case -8:
      return LeagueNotice(1065171);
    case -7:
    case -6:
      return LeagueNotice(1065174);
    case -5:
      return LeagueNotice(1065147);
    case -4:
      return LeagueNotice(1065149);
    case -3:
      return LeagueNotice(1065144);
    case -2:
      return LeagueNotice(1065172);
    case -1:
      return LeagueNotice(1065173);
    case 0:
      LeagueNotice(1065174);
      CGUIDialog::ClearFocus();
      waitingDialog.SetVisible(0);
      return;
    case 1:
      LeagueNotice(1065175);
      joinKind = 1;
      if (CGUIControl* cancel = waitingDialog.GetControlById(kWaitingCancel))
        waitingDialog.RequestFocus(cancel);
      return;
    case 2:
      LeagueNotice(1065176);
      waitingDialog.OnFocusIn();
      return;
    case 3:
      LeagueNotice(1065177);
      joinKind = 0;
      CGUIDialog::ClearFocus();
      return;
    default:
      return;
  }
}

void PvpLeagueMatch::OnLeagueAnnounce(const uint8_t* message, size_t size) {
  if (size < 20) return;
  // Done before the switch because creating the icon turns its flags on, and code 0 must be able
  // to turn them off again.
  if (!iconObject) CreateIconObject();
  switch (LeagueI32(message, 12)) {
    case 0:
      state = 0;
      iconInUse = iconActive = 0;
      return;
    case 2:
      state = 2;
      iconInUse = iconActive = 1;
      return;
    // Ends the league but keeps the display, so a later Open finds it ready.
    case 3:
      state = 0;
      created = active = 0;
      return;
    case 4:
      state = 4;
      return;
    case 5:
      state = 5;
      LeagueValue1818 = 0;
      return;
    // The one code that reads the field at 16; the size check asks for it with every code.
    case 6:
      LeagueValue1818 = LeagueI32(message, 16);
      return;
    default:
      return;
  }
}

// Codes 4 and 5 bracket the fight: 4 switches the combat flags on, 5 switches them off and sets
// joinKind back to 0, so the icon offers its first question again.
void PvpLeagueMatch::OnMatchProgress(const uint8_t* message, size_t size) {
  if (size < 16) return;
  switch (LeagueI32(message, 12)) {
    case 2:
      state = 2;
      return;
    case 3:
      state = 3;
      waitingDialog.SetVisible(0);
      return;
    case 4:
      state = 4;
      SetCombatFlags(4);
      return;
    case 5:
      state = 5;
      SetCombatFlags(5);
      joinKind = 0;
      return;
    default:
      return;
  }
}

// Four entries are stored field by field, not entry by entry: ids from 32, the three score columns
// from 48, 64 and 80, current and maximum gauge values from 96 and 112, names from 128.
void PvpLeagueMatch::OnScoreBoard(const uint8_t* message, size_t size) {
  if (size < 212 || LeagueI32(message, 12) != 4) return;
  if (scoreBoard.visible == 0) scoreBoard.SetVisible(1);
  ownTeam = LeagueI32(message, 16);
  scoreBoard.frameIndex = static_cast<uint32_t>(ownTeam);
  CGUIListControl* list = scoreBoard.GetListControl(kPvpLeagueScoreList);
  if (list != nullptr) {
    // Clearing takes the heading row too, so it is written again before the entries.
    list->RemoveAllRows();
    list->AddRow(StringText(1065156), 0xFFFFFFFFu, 0, 1);
    list->SetCellText(0, 1, StringText(1065157));
    list->SetCellText(0, 2, StringText(1065158));
    list->SetCellText(0, 3, StringText(1065159));
  }
  for (size_t k = 0; k < 4; ++k) {
    if (list != nullptr) {
      // Row 0 is the heading, so entry k goes to row k + 1.
      const auto row = static_cast<int32_t>(k + 1);
      list->AddRow(LeagueName(message + 128 + 20 * k), 0xFFFFFFFFu, 0, 1);
      for (int32_t column = 1; column <= 3; ++column) {
        // Column 2 of entry 3 is read at 32 + 32 + 12 = 76.
        const int32_t value = LeagueI32(message, 32 + 16 * static_cast<size_t>(column) + 4 * k);
        list->SetCellText(row, column, FormatW(u"%d", value));
      }
    }
    // Stored even without a list control, because OnGaugeUpdate finds its gauge through these ids.
    entryIds[k] = LeagueI32(message, 32 + 4 * k);
    gaugeCurrent[k] = LeagueI32(message, 96 + 4 * k);
    gaugeMaximum[k] = LeagueI32(message, 112 + 4 * k);
  }
  ShowGauges();
  scoreBoard.Refresh();
}

// Updates the first entry whose id matches the last score board; an id not on it changes nothing.
void PvpLeagueMatch::OnGaugeUpdate(const uint8_t* message, size_t size) {
  if (size < 24) return;
  const int32_t id = LeagueI32(message, 12);
  for (size_t k = 0; k < 4; ++k) {
    if (entryIds[k] != id) continue;
    gaugeCurrent[k] = LeagueI32(message, 16);
    gaugeMaximum[k] = LeagueI32(message, 20);
    ShowGauges();
    return;
  }
}

void PvpLeagueMatch::OnEnterLeagueLobby() {
  if (scoreBoard.visible != 0) {
    scoreBoard.SetVisible(0);
    if (CGUIListControl* list = scoreBoard.GetListControl(kPvpLeagueScoreList))
      list->RemoveAllRows();
    scoreBoard.Refresh();
  }
  state = 2;
}

// Writes the same flag to the own player, the other players and the shadows. Without a project
// there is nobody to mark and nothing happens.
void PvpLeagueMatch::SetCombatFlags(int32_t code) {
  const uint8_t on = code == 4 ? 1 : 0;
  if (g_pProject == nullptr) return;
  if (jObject_MyPlayer* own = g_pProject->GetMyPlayer()) {
    own->m_pvpBusy = on;
    // The own player's mark is cleared only when combat starts, while that of the other players
    // below is cleared with either value.
    if (on != 0) own->m_untargetable = 0;
  }
  auto& shadows = g_pProject->playerShadows;
  // Slot 0 is the one the pool's free-slot search keeps back.
  if (jObject_PlayerShadow* kept = shadows.At(0); kept != nullptr && kept->active != 0)
    kept->m_pvpFlag = on;
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0) continue;
    player.m_pvpFlag = on;
    player.m_untargetable = 0;
  }
  for (jObject_PlayerShadow& shadow : shadows)
    if (shadow.inUse != 0 && shadow.active != 0) shadow.m_pvpFlag = on;
}

bool PvpLeagueMatch::IsPartyMember(int32_t serverId) {
  const auto& members = GetPartyState().PartyMemberTable;
  // A negative first id means there is no party. Leaving here also keeps a negative serverId from
  // matching the entries of an empty table.
  if (members[0].id < 0) return false;
  for (const PartyTableMember& member : members)
    if (member.id == serverId) return true;
  return false;
}

bool PvpLeagueMatch::IsLeagueMonsterType(int32_t typeId) {
  return typeId >= 1060051 && typeId <= 1060055;
}

PvpLeagueMatch& GetPvpLeagueMatch() {
  static PvpLeagueMatch league;
  return league;
}

void ResetPvpLeagueMatch() {
  PvpLeagueMatch& league = GetPvpLeagueMatch();
  league.Reset();
  league.waitingDialog.visible = 0;
  league.scoreBoard.visible = 0;
  league.iconHovered = league.iconInUse = league.iconActive = 0;
  league.entryIds.fill(0);
  league.state = 0;
  league.joinKind = 0;
  LeagueValue1818 = 0;
  // The display goes too, its dialogs out of the manager's list.
  for (CGUIDialog* dialog : {&league.waitingDialog, &league.scoreBoard}) {
    const int32_t at = GUIManager.dialogList.IndexOf(dialog);
    // IndexOf gives a negative value for a dialog that was never listed, as when no Open came
    // before.
    if (at >= 0) GUIManager.dialogList.Remove(at);
    ForgetRelayoutDialog(dialog);
    dialog->RemoveAllControls();
  }
  league.displayMade = 0;
  league.iconObject.reset();
  league.iconMotion.reset();
  for (auto* slot : {&league.entryIconSprite, &league.joinIconSprite, &league.waitBackground,
                     &league.cancelButtonSprite, &league.teamScoreSprite, &league.scoreSprite})
    slot->reset();
  for (auto& sprite : league.furtherSprites) sprite.reset();
}

}  // namespace vaelmoor
