/*
 * Keeps the state of a one-against-one match, from the pairing message through the countdown and
 * the fight to the result. The message handlers copy names and numbers out of fixed byte layouts,
 * and ignore a message that is too short. Update follows the frame countdown: it starts the fight
 * through BeginFight at one exact frame and clears the fight state at the end. The countdown and
 * result kind live in the shared Duel state, while the fight and rules flags are members here.
 */
#include "features/minigame/battlematch/battle_match.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A name of a 20-byte field kept as a terminated string of at most 19 bytes.
void CopyName(const uint8_t* field, std::array<char, 20>& out) {
  // The zero fill supplies the terminator, because the copy brings only the bytes before it.
  out.fill(0);
  const auto* text = reinterpret_cast<const char*>(field);
  std::memcpy(out.data(), text, strnlen(text, out.size() - 1));
}

// Stages 63 to 68 of theme 10 or 110. On these maps Update turns the PvP rules back on after a
// match has been cleared.
bool OnArenaMap() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 110) && s.CurrentStage >= 63 &&
         s.CurrentStage <= 68;
}

// The field need not be terminated: a name may fill all 20 bytes, and the length is capped there
// before the conversion.
std::u16string EntryName(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 20)));
}

bool ListedLevel(int32_t level) {
  return level >= 60 && level <= 194;
}

}  // namespace

BattleMatch& GetBattleMatch() {
  return ProcessOwned<BattleMatch>();
}

// Clears the pairing, result and flags, but not pvpCounters, duelTarget or fightStarts. Update
// clears the first two itself where a match ends.
void BattleMatch::Reset() {
  Msg677Pending = 0;
  Duel.countdownA = Duel.countdownB = Duel.resultKind = 0;
  nameA.fill(0);
  nameB.fill(0);
  resultValueA = resultValueB = valueA = valueB = pairingState = 0;
  stageLock = 0;
  PvpFightOn = PvpRulesOn = 0;
  Duel.DuelRequestOpen = 0;
}

void BattleMatch::OnPairing(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kPairingBytes) return;
  CopyName(message + 13, nameA);
  CopyName(message + 40, nameB);
  valueA = static_cast<int32_t>(GetLe32(message + 36));
  valueB = static_cast<int32_t>(GetLe32(message + 60));
  // The last field, bytes 64 to 67, ends exactly at kPairingBytes, so the one size check at the
  // top covers all the reads.
  pairingState = static_cast<int32_t>(GetLe32(message + 64));
}

void BattleMatch::OnResult(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kResultBytes) return;
  // The result kind has to be stored in Duel before this call; with any other kind the earlier
  // names and numbers stay.
  if (Duel.resultKind != 3 && Duel.resultKind != 4) return;
  CopyName(message + 13, nameA);
  CopyName(message + 33, nameB);
  resultValueA = static_cast<int32_t>(GetLe32(message + 56));
  resultValueB = static_cast<int32_t>(GetLe32(message + 60));
}

// Fills the list from 128 entries of 48 bytes after a 12-byte head, which makes the 6156 bytes
// required. Each entry has its level at byte 44 and names at bytes 1 and 21; even entries go to
// columns 0 to 2, odd ones to columns 3 to 5.
void BattleMatch::OnMatchList(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kMatchListBytes) return;
  CGUIDialog* window = FindDialog(kMatchListDialog);
  if (window == nullptr) return;
  window->SetVisible(1);
  CGUIDialog::ClearFocus();
  CGUIListControl* list = window->GetListControl(kMatchList);
  if (list == nullptr) return;
  // Old rows go first, so a repeated message replaces the list and does not add to it.
  list->RemoveAllRows();
  constexpr size_t kEntryBytes = 48;
  for (int32_t row = 0; row < 64; ++row) {
    const uint8_t* even = message + 12 + kEntryBytes * static_cast<size_t>(2 * row);
    const uint8_t* odd = even + kEntryBytes;
    const auto evenLevel = static_cast<int32_t>(GetLe32(even + 44));
    if (ListedLevel(evenLevel)) {
      list->AddRow(Utf8ToUtf16(std::to_string(evenLevel)), 0xFFFFFFFFu, 0, 0);
      const int32_t at = static_cast<int32_t>(list->rows.size()) - 1;
      list->SetCellText(at, 1, EntryName(even + 1));
      list->SetCellText(at, 2, EntryName(even + 21));
    }
    const auto oddLevel = static_cast<int32_t>(GetLe32(odd + 44));
    // Row k of the list, which holds nothing once an even entry was left out.
    if (ListedLevel(oddLevel) && static_cast<size_t>(row) < list->rows.size()) {
      list->SetCellText(row, 3, Utf8ToUtf16(std::to_string(oddLevel)));
      list->SetCellText(row, 4, EntryName(odd + 1));
      list->SetCellText(row, 5, EntryName(odd + 21));
    }
  }
  list->visible = 1;
  list->UpdateRects();
}

// Flags both duellists and their shadows for PvP and turns the fight on. The own player's part
// runs only when player A is this client's character; the opponent is looked up by player B's id.
void BattleMatch::BeginFight() {
  if (!SceneMapShown() || g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return;
  const auto my = static_cast<int32_t>(Duel.BattleMatchPlayerA);
  const auto you = static_cast<int32_t>(Duel.BattleMatchPlayerB);
  const int32_t level = AccountLevel.load();
  // The index notices appear only with the display switch on and an account level of 1 to 3.
  const bool notices = g_pMyStage->WindowsData().GmDisplaySwitch != 0 && level >= 1 && level <= 3;
  auto notice = [notices](const char16_t* format, int32_t value) {
    if (notices) MainNoticeLines.AddLine(FormatW(format, value), 255, 255, 0, 1600);
  };
  auto& shadows = g_pProject->playerShadows;
  if (my == MyCharacterId) {
    PvpRulesOn = 1;
    jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
    own.m_pvpBusy = 1;
    own.m_untargetable = 0;
    notice(u"MyIndex : %d", MyCharacterId);
    notice(u"MyPvpIndex : %d", my);
    if (jObject_PlayerShadow* kept = shadows.At(0); kept != nullptr && kept->inUse != 0)
      kept->m_pvpFlag = 1;
  }
  for (jObject_Player& player : g_pProject->players) {
    if (player.serverId != you) continue;
    player.m_pvpFlag = 1;
    player.m_untargetable = 0;
    notice(u"YouIndex : %d", player.serverId);
    notice(u"YouPvpIndex : %d", you);
    for (jObject_PlayerShadow& shadow : shadows)
      if (shadow.inUse != 0 && (shadow.serverId == my || shadow.serverId == you))
        shadow.m_pvpFlag = 1;
  }
  // Set even when no listed player has the opponent's id.
  PvpFightOn = 1;
}

// Takes the frames left and the total and works in seconds of 40 frames. While a result is set,
// only the first branch runs, so no fight can start during it.
void BattleMatch::Update(int32_t left, int32_t total) {
  const int32_t r = left % 40;
  const int32_t s = left / 40 + 1;
  const int32_t t = total / 40;
  if (Duel.resultKind > 0) {
    if (left <= 0) {
      PvpFightOn = PvpRulesOn = 0;
      pvpCounters = {};
      Duel.resultKind = 0;
      duelTarget = -1;
      if (OnArenaMap()) PvpRulesOn = 1;
    } else {
      // For result kinds 1 and 3 the rules flag follows the map while the result is still counting
      // down; other kinds leave it alone.
      if (Duel.resultKind == 1 || Duel.resultKind == 3) PvpRulesOn = OnArenaMap() ? 1 : 0;
      duelTarget = -1;
    }
    return;
  }
  if (s >= t - 6 && s <= t - 1) {
    // True for a single frame: with a total of 1200, t is 30 and the step runs when left is 959 (s
    // 24, r 39). The countdown must therefore pass through each frame, or the fight does not
    // begin.
    if (s == t - 6 && r == 39) {
      PlaySoundB(0, 461, "sound/ETC/fightstart.wav", 0, 0);
      ++fightStarts;
      BeginFight();
    }
    return;
  }
  if (s == t || left > 0) return;
  PvpFightOn = PvpRulesOn = 0;
  pvpCounters = {};
  duelTarget = -1;
  Reset();
  // Has to come after Reset, which clears PvpRulesOn.
  if (OnArenaMap()) PvpRulesOn = 1;
}

// Splits a number into digit frames centred on x offset 0 and returns how many entries of out it
// wrote. 125 in style 0 gives 1, 2, 5 at -40, 0, 40; 42 in style 1 gives 4, 2 at -15, 15. Numbers
// should stay below 1000, since the hundreds become one frame.
int32_t BattleMatch::NumberDigits(int32_t style, int32_t number, std::array<Digit, 3>& out) {
  const int32_t step = style == 0 ? 40 : 30;
  const int32_t h = number / 100;
  const int32_t t = number % 100 / 10;
  const int32_t u = number % 10;
  if (h > 0) {
    out = {Digit{h, -step}, Digit{t, 0}, Digit{u, step}};
    return 3;
  }
  if (t > 0) {
    out[0] = {t, -step / 2};
    out[1] = {u, step / 2};
    return 2;
  }
  // A negative number also ends up here and shows as 0.
  out[0] = {u < 1 ? 0 : u, 0};
  return 1;
}

}  // namespace vaelmoor
