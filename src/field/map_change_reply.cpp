/*
 * Turns the server's answer to a map change into the state the departure needs. A reply first
 * passes the stage rules, which may move the arrival point or refuse the change with a notice.
 * Only a change that gets past them records the warp target and moves the chapter phase on; then
 * the shop, dialogs, buffs and trade of the old map are wound up. Refusals made here return after
 * BeginMapChange has run, but before the target is set.
 */
#include "field/map_change_reply.h"

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/map_change_port.h"
#include "field/own_state_stage_port.h"
#include "field/quick_slots_port.h"
#include "field/trade_port.h"
#include "gamedata/text_routines.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "platform/crt_random.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

// Where an accepted change leaves the faction-event flag: cleared unless the destination is
// stage 21..23, cleared always, or kept.
enum class FactionRule : uint8_t { kUnlessArena, kClear, kKeep };

void RefusalLine(int32_t text, int32_t r, int32_t g, int32_t b, int32_t life) {
  MainNoticeLines.AddLine(NetString(text), r, g, b, life);
}

// The level cap of theme 10's (and 110's) stages 63..67; stage 68 has none.
int32_t LevelCap(int32_t stage, int32_t& text) {
  // The two tables run in parallel, indexed by stage - 63: stage 65 gives cap 89 and text 1100025.
  static constexpr int32_t kCaps[] = {39, 59, 89, 109, 129};
  static constexpr int32_t kTexts[] = {1100023, 1100024, 1100025, 1100021, 1100022};
  // -1 means no cap and leaves `text` untouched, so a caller must test the result before using the
  // text.
  if (!InBand(stage, 63, 67)) return -1;
  text = kTexts[stage - 63];
  return kCaps[stage - 63];
}

// The three entry checks of the level-capped stages; false (after its notice) when refused.
bool MayEnterCappedStage(int32_t stage, const std::optional<FieldOwnPlayer>& player) {
  // The checks run in order and the first to fail shows its notice, so a refused player sees one
  // reason only.
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  if (own.EntryAllowance() < 1) {
    RefusalLine(1010021, 0, 255, 0, 1000);
    return false;
  }
  if (player && player->captureByte > 0 && AccountLevel.load() == 0) {
    RefusalLine(1100062, 255, 0, 0, 500);
    return false;
  }
  int32_t text = 0;
  const int32_t cap = LevelCap(stage, text);
  // The cap itself is still admitted: level 39 enters stage 63, level 40 is refused.
  if (cap >= 0 && own.Level() > cap) {
    RefusalLine(text, 0, 255, 0, 1000);
    return false;
  }
  return true;
}

void RandomArrival(int32_t& x, int32_t& y) {
  // The lowest random bit picks one of two x positions; the coordinates the server sent are
  // overwritten.
  x = (CrtRand() & 1) != 0 ? 800 : 1240;
  y = 370;
}

void SendHeaderOnly(CFieldServer& link, uint16_t type) {
  uint8_t m[12] = {};
  WriteFieldMsgHeader(m, type, 12, SendSerial.load());
  link.Send(m, 12);
}

}  // namespace

void OnMapChangeReply(CFieldServer& link, const uint8_t* message, size_t available, bool& run_end) {
  // A short message is ignored entirely, with `run_end` left as the caller set it.
  if (!LongEnough(134, available, 24)) return;
  const auto record = LocalFieldRecord(134, 24, message, available);
  const auto result = static_cast<int32_t>(GetLe32(record.data() + 12));
  // The casts through int16_t keep the sign: the bytes FF FF read as -1, not 65535.
  const int32_t theme = static_cast<int16_t>(GetLe16(record.data() + 16));
  const int32_t stage = static_cast<int16_t>(GetLe16(record.data() + 18));
  int32_t x = static_cast<int16_t>(GetLe16(record.data() + 20));
  int32_t y = static_cast<int16_t>(GetLe16(record.data() + 22));
  MapChangePort& port = GetMapChangePort();
  if (result != 1) {
    NetShowMessage(NetString(1010199));
    port.EndMapChangeReply(theme);
    return;
  }

  port.BeginMapChange();
  FieldOwnPlayerPort& players = GetFieldOwnPlayerPort();
  const auto player = players.OwnPlayer();
  if (theme == 77) {
    // Both values are rewritten on each accepted move to theme 77, and both become 0 when there is
    // no own player.
    Theme77StatusP = player && player->countValue > 0 ? 1 : 0;
    Theme77StatusQ = player && (player->flagI > 0 || player->specialMode == 2) ? 1 : 0;
  }
  // This notice only informs: the change carries on, and the world-event bands below do not
  // include theme 44.
  if (GetFieldOwnStatePort().Level() < 10 && theme == 44 && stage == 1) {
    TopNoticeLines.AddLine(NetString(1100098), 50, 255, 50, 250);
  } else if (const int32_t event = port.WorldEventState(); event == 1 || event == 2) {
    if (theme == 3 && InBand(stage, 70, 74)) {
      RefusalLine(1061052, 0, 255, 0, 1000);
      run_end = false;
      return;
    }
    if ((theme == 20 && InBand(stage, 70, 72)) || (theme == 21 && InBand(stage, 71, 72))) {
      RefusalLine(1061048, 0, 255, 0, 1000);
      run_end = false;
      return;
    }
  }

  // The map being left, read once so that the rules here and the quick slot restore further down
  // test the same place.
  const int32_t here_theme = CurrentTheme();
  const int32_t here_stage = CurrentStage();
  // The default for each branch that sets nothing else. The chain takes the first match, so
  // leaving theme 64 stage 68 for theme 12 looks at no later rule, even when the stage is not 2.
  FactionRule faction = FactionRule::kUnlessArena;
  if (here_theme == 64 && here_stage == 68 && theme == 12) {
    if (stage == 2) {
      port.ReleaseOverlaySprite();
      faction = FactionRule::kClear;
    }
  } else if ((theme == 77 && stage == 1) ||
             (theme == 100 &&
              (InBand(stage, 10, 29) || InBand(stage, 31, 33) || InBand(stage, 40, 42))) ||
             (theme == 101 && InBand(stage, 1, 2))) {
    if (player && player->soulForm != 0) {
      players.SetMode(6);
      const FieldMsg608 m = BuildFieldMsg608(player->soulPartsHidden != 0 ? 4 : 0);
      link.SendPacket(m.data(), FieldMsg608::kSize);
    }
  } else if (theme == 10 && InBand(stage, 63, 68)) {
    if (!MayEnterCappedStage(stage, player)) {
      run_end = false;
      return;
    }
    RandomArrival(x, y);
  } else if (theme == 110 && InBand(stage, 63, 68)) {
    RandomArrival(x, y);
    // Stage 68 skips all three checks here, while in theme 10 it skips only the level cap.
    if (stage != 68 && !MayEnterCappedStage(stage, player)) {
      run_end = false;
      return;
    }
  } else if (theme == 27) {
    if (stage == 21 || stage == 22) {
      port.SetTheme27Word(stage == 21 ? 1 : 2);
      faction = FactionRule::kKeep;
    }
  } else if (theme == 1981 || (theme == 52 && stage == 60)) {
    // Theme 52 stage 60 follows the rule of theme 1981's stage 3. The flag is tested first, so the
    // toggle is called only when the flag is not yet in the state wanted.
    const int32_t view_stage = theme == 52 ? 3 : stage;
    if (view_stage == 1 || view_stage == 2) {
      if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
    } else if (view_stage == 3) {
      if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
      faction = FactionRule::kClear;
    }
  }
  // With the default rule a move to stage 22 keeps the flag and a move to stage 24 clears it,
  // whatever the theme.
  if (faction == FactionRule::kClear ||
      (faction == FactionRule::kUnlessArena && !InBand(stage, 21, 23)))
    port.ClearFactionEventFlag();

  if (player && player->reportFlag != 0) link.SendMsg314(0);
  // Placed after the last refusal, so a refused change leaves the earlier target alone; x and y
  // may be the random arrival by now.
  GetFieldStagePort().SetWarpTarget(theme, stage, x, y);
  ChapterPhase = 6;
  // The waiting notice fades in while the stage fades out.
  WaitOverlayAlpha = 1;
  WaitOverlayTicks = 0;

  if (theme == 1 && stage == 90) {
    port.BackupQuickSlots();
    port.ClickQuickSlotSwitch();
  }
  if (here_theme == 1 && here_stage == 90) {
    // Only the entries emptied meanwhile come back from the backup.
    QuickSlotsPort& slots = GetQuickSlotsPort();
    for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
      if (slots.Entry(QuickSlotsPort::kLive, i).itemId == -1)
        slots.SetEntry(QuickSlotsPort::kLive, i, slots.Entry(QuickSlotsPort::kBackup, i));
  }
  // Both messages go out before ClosePrivateShop, which expects them sent and then resets the
  // shop's owner and mode.
  if (IsDialogVisible(kPersonalShopDialogId)) {
    SendHeaderOnly(link, 215);
    const FieldMsg435 request = BuildFieldMsg435();
    link.Send(request.data(), static_cast<int32_t>(FieldMsg435::kBytes));
    port.ClosePrivateShop();
  }
  port.CloseMapDialogs();
  port.ResetMapBuffs();
  TradePort& trade = GetTradePort();
  // The cancel message is sent first, then the local exchange is reset and the partner index set
  // to -1, so no trade partner is carried to the next map.
  if (trade.TradeInProgress()) {
    const FieldMsg150 cancel = BuildFieldMsg150();
    link.Send(cancel.data(), FieldMsg150::kSize);
    trade.ResetExchangeState();
    trade.SetTradePartnerIndex(-1);
  }
  port.EndMapChangeReply(theme);
}

}  // namespace vaelmoor
