/*
 * Handles a player's use of one of six tricks and prepares the rows of the ranking tables.
 * UseTrick checks cost, cooldown and pending flags, then either marks the trick as pending or
 * starts its cooldown and sends its message. FillRankRows and RankName give a ranking page its
 * filler rows and converted names.
 */
#include <cstring>

#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kKeeperRefusal = 0xFFFA7F7Fu;

int64_t KeeperMoney() {
  // Without player info the money counts as 0, so a trick with a cost is refused.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

}  // namespace

void QWKeeperGame::UseTrick(QWKeeperPlayerRecord& player, int32_t index, bool is2P) {
  if (index < 0 || index > 5) return;
  QWKeeperTrick& trick = Tricks[static_cast<size_t>(index)];
  const auto line = [&](const std::u16string& text, uint32_t colour) {
    if (is2P)
      SetList2(text, colour);
    else
      SetList1(text, colour);
  };
  if (static_cast<int64_t>(trick.Cost) > KeeperMoney())
    return line(StringText(1071016), kKeeperRefusal);
  if (trick.CooldownLeft > 0) return line(StringText(1030084), kKeeperRefusal);
  if (player._bTrick0Pending != 0 || player._bTrick2Pending != 0)
    return line(StringText(1030085), kKeeperRefusal);
  if (!is2P && index >= 3) return;
  bool fires = false;
  switch (index) {
    case 0:
      // Tricks 0 and 2 set a flag here and skip the cooldown and message below; while the flag
      // stays set, further tricks are refused. In the 1P game trick 0 starts its cooldown and
      // sends its message once the two units have changed places.
      player._bTrick0Pending = 1;
      break;
    case 2:
      player._bTrick2Pending = 1;
      break;
    case 1:
      PlaySound2D(517, "sound/QWKeeper/B_Tup.wav", 0, 0);
      fires = true;
      break;
    case 3:
      PlaySound2D(652, "sound/Skill_Effect/Skill_2D_17.wav", 0, 0);
      fires = true;
      break;
    default:
      fires = true;
      break;
  }
  line(FormatW(StringText(1074031), trick.Name), 0xFF7F7FFAu);
  if (!fires) return;
  // The cooldown starts before the guard check, so a blocked attack still uses it up. A GuardTimer
  // of 0 still guards; -1 does not.
  StartTrickCooldown(index);
  if (is2P && (index == 4 || index == 5)) {
    // An attack on a guarded opponent is refused here and reported as blocked.
    if (_isSideA != 0 && Players[1].GuardTimer >= 0) {
      SetList2(StringText(1030086), 0xFFFA3232u);
      return SendConfirm(1);
    }
    if (_isSideA == 0 && Players[0].GuardTimer >= 0) {
      SetList2(StringText(1030087), 0xFFFA3232u);
      return SendConfirm(0);
    }
  }
  if (index == 5) PlaySound2D(650, "sound/Skill_Effect/Skill_2D_15.wav", 0, 0);
  // Message numbers start at 1: trick 4 sends 5.
  SendTrickMessage(static_cast<uint32_t>(index + 1), 0, 0, 0, 0);
}

void QWKeeperGame::TickRequestCooldown() {
  if (RequestCooldown > 0) --RequestCooldown;
}

void QWKeeperGame::FillRankRows(int32_t page) {
  if (page < 0 || page > 1) return;
  QWKeeperRankTable& table = RankTables[static_cast<size_t>(page == 0 ? 0 : 1)];
  for (int32_t i = 0; i < 10; ++i) {
    if (table.Names[i][0] != 0) continue;
    std::memcpy(table.Names[i], "---", 4);
    table.Col1[i] = 0;
    table.Col2[i] = 0;
    // ShowRanking subtracts 6 from this column, so a filler row shows 0.
    table.Col3[i] = 6;
  }
}

std::u16string QWKeeperGame::RankName(int32_t page, int32_t row) const {
  if (page < 0 || page > 1 || row < 0 || row >= 10) return {};
  const char* name = RankTables[static_cast<size_t>(page)].Names[row];
  // strnlen stops at 20 bytes, so a name of that length needs no terminator.
  return MultiByteToWide(ClientCodePage, std::string_view(name, strnlen(name, 20)));
}

}  // namespace vaelmoor
