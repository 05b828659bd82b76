/*
 * Turns the field server's messages into the event's state and advances that state on the stage's
 * update. OnPhase stores the phase that gates the rest: 1 allows joining, 2 and 3 count as
 * running. A confirmed join sends its request and blocks further ones until the answer arrives.
 * While the event runs, Update handles the store keys, then the damage periods, then the active
 * goods, which the next damage tick consults. The remaining time is not counted down here but
 * taken from the server. The three clocks live outside the object, so replacing the event leaves
 * them as they are.
 */
#include "features/events/tragr_event.h"

#include <span>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/input_layer.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_report_sink.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/minimap_layout.h"

namespace vaelmoor {
namespace {

constexpr int kLeftCtrl = 29;
// The windows are looked up by id here, so these have to match the class's dialog ids and the gold
// text that BuildDialogs adds.
constexpr uint32_t kStoreDialog = 71900;
constexpr uint32_t kResultDialog = 71914;
constexpr uint32_t kGoldStatic = 71911;

std::unique_ptr<TraGrEvent>& TraGrInstance() {
  return ProcessOwned<std::unique_ptr<TraGrEvent>, struct TraGrEventSlot>();
}

// The three process-wide clocks, taken on first use.
struct TraGrClock {
  bool taken = false;
  uint32_t at = 0;
  // The first call stores the present tick; later calls return the stored time until a caller
  // writes a new one to at.
  uint32_t Take() {
    if (!taken) {
      taken = true;
      at = TickCount();
    }
    return at;
  }
};
TraGrClock& CooldownClock() {
  static TraGrClock clock;
  return clock;
}
TraGrClock& TickClock() {
  static TraGrClock clock;
  return clock;
}
TraGrClock& PeriodClock() {
  static TraGrClock clock;
  return clock;
}

// Times are in milliseconds. A period starts when the announced remaining time equals remaining,
// then takes amount every interval for length.
struct DamagePeriod {
  uint32_t remaining;
  int32_t amount;
  uint32_t interval;
  uint32_t length;
};
// At five minutes left, 300 every 3 seconds for 30 seconds; at two minutes, 250 every 2 seconds
// for 60 seconds; at one minute, 200 every second. The last length exceeds the minute left, so it
// lasts as long as the event runs.
constexpr DamagePeriod kPeriods[] = {
    {300000, 300, 3000, 30000}, {120000, 250, 2000, 60000}, {60000, 200, 1000, 300000}};

// Reads without a bounds check, so each handler tests the message size first.
int32_t TraGrI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

void TraGrMessageBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void TraGrRedNotice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 0, 0, 1600);
}

void TraGrWhiteNotice(int32_t text) {
  TopNoticeLines.AddLine(StringText(text), 255, 255, 255, 1800);
}

void ShowTraGrDialog(uint32_t id, uint8_t shown) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(shown);
}

void SetGoldStatic(const std::u16string& text) {
  if (CGUIDialog* store = FindDialog(kStoreDialog))
    if (CGUIStatic* s = store->GetStatic(kGoldStatic)) s->SetTextNoResize(text.c_str());
}

void SetMinimapMode(int32_t mode) {
  if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) {
    minimap->frameIndex = mode;
    LayoutMinimapDialog();
  }
}

void RefreshMinimap() {
  if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) minimap->Refresh();
}

// The maps whose minimap keeps its own size when the event clears.
bool MinimapKeepsItsSize() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return (theme >= 1351 && theme <= 1355) || theme == 33 || theme == 101 ||
         (theme == 100 && stage >= 1 && stage <= 4);
}

// A good's index in Goods() is also its index in buffArray. Without the player's state it reads 0,
// which callers take as no running buff.
int32_t GoodBuffTimer(int32_t good) {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Buffs().buffArray[static_cast<size_t>(good)]
                                   : 0;
}

// The value sits behind a 12 byte header and is written only when size exceeds 12. The buffer
// holds 16 bytes, so size is 12 for a bare message such as the join request, or 16 for one with a
// value.
void SendFieldMessage(uint16_t type, uint16_t size, int32_t value) {
  uint8_t m[16] = {};
  WriteFieldMsgHeader(m, type, size, SendSerial.load());
  if (size > 12) PutLe32(m + 12, static_cast<uint32_t>(value));
  GetFieldServer().Send(m, size);
}

}  // namespace

// The order matters: the index also selects the GoodActive flag and the buff timer, and the damage
// checks name indices 1 and 2 directly. Cooldowns are in milliseconds.
const std::array<TraGrEvent::Good, TraGrEvent::kGoods>& TraGrEvent::Goods() {
  static const std::array<Good, kGoods> goods{{{8871725, 44, 2, 3000.0f},
                                               {8871726, 45, 5, 10000.0f},
                                               {8871727, 46, 5, 20000.0f},
                                               {8871728, 47, 5, 10000.0f},
                                               {8871729, 48, 0, 20000.0f}}};
  return goods;
}

void TraGrEvent::Reset() {
  // Runs on a new object only, whose sprites are still null.
  NumberSprite.reset();
  BoardSprite.reset();
  StoreSprite.reset();
  JoinIconSprite.reset();
  ResultSprite.reset();
  StoreDialog = ResultDialog = nullptr;
  GoodActive.fill(0);
  CooldownLeft = CooldownLength = 0.0f;
  Gold = 0;
  RemainingTime = DamageTimeLeft = DamageInterval = 0;
  DamageAmount = BoardCounter = Phase = JoinAnswer = 0;
  JoinIconShown = IconHovered = JoinPending = 0;
  IconFrame = DamageEffectFrame = 0;
  IconX = IconY = 0;
  EntryStates.fill(0);
}

void TraGrEvent::ClearGoodBuffs() {
  for (int32_t i = 0; i < kGoods; ++i) {
    // Only goods with a running buff have an icon to remove, but the active flag is cleared for
    // all five.
    if (GoodBuffTimer(i) > 0)
      GetBuffBarPort().RemoveBuffIcon(
          static_cast<uint32_t>(Goods()[static_cast<size_t>(i)].itemId));
    GoodActive[static_cast<size_t>(i)] = 0;
  }
}

void TraGrEvent::OnPhase(const uint8_t* message, size_t size) {
  if (size < 16) return;
  // Stored before the switch, so values without a case are kept too and count as not running.
  Phase = TraGrI32(message, 12);
  switch (Phase) {
    case -2:
    case 0:
    case 4:
      Gold = 0;
      RemainingTime = DamageTimeLeft = DamageInterval = 0;
      DamageAmount = BoardCounter = 0;
      JoinIconShown = IconHovered = JoinPending = 0;
      IconFrame = 0;
      // Only phase 0 closes the result window; in phases -2 and 4 an open result stays on screen.
      if (Phase == 0) ShowTraGrDialog(kResultDialog, 0);
      // The call is a toggle, so the flag is tested first; without the test, a repeated phase
      // would switch the views again.
      if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
      if (!MinimapKeepsItsSize()) {
        SetMinimapMode(2);
        RefreshMinimap();
      }
      ShowTraGrDialog(kStoreDialog, 0);
      ClearGoodBuffs();
      return;
    case -1:
      TraGrMessageBox(1065241);
      return;
    case 1:
      JoinIconShown = 1;
      return;
    case 2:
    case 3:
      CloseTopDialogs();
      ClearGoodBuffs();
      // Ends a running period without its closing notice, which Update gives only when the
      // countdown itself reaches 0.
      DamageTimeLeft = 0;
      if (IsTraGrMap()) ShowTraGrDialog(kStoreDialog, 1);
      return;
    case 5:
    case 6:
      JoinIconShown = 0;
      ShowTraGrDialog(kStoreDialog, 0);
      CloseTopDialogs();
      if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
      // Changes the shown text only; the Gold member keeps its value.
      SetGoldStatic(u"0");
      if (CGUIDialog* store = FindDialog(kStoreDialog)) {
        store->SetLocation(0, 105);
        store->UpdateRect();
      }
      // Each call lays the minimap out again; mode 1 is the one that remains.
      SetMinimapMode(2);
      SetMinimapMode(1);
      RefreshMinimap();
      return;
    default:
      return;
  }
}

void TraGrEvent::OnMapLeave(int32_t destination_theme) {
  // Moving on to theme 106 leaves the event's screen as it is. The test concerns the map being
  // left, so this has to run before the current map changes.
  if (!IsTraGrMap() || destination_theme == 106) return;
  if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
  SetMinimapMode(2);
  RefreshMinimap();
  ShowTraGrDialog(kStoreDialog, 0);
}

void TraGrEvent::OnJoinAnswer(const uint8_t* message, size_t size) {
  if (size < 16) return;
  JoinAnswer = TraGrI32(message, 12);
  if (JoinAnswer == -1) TraGrMessageBox(1065241);
  // Whatever the answer, the icon can be clicked again. Only 1 hides it, -1 opens a box, and -3
  // and 0 select the tooltip that Draw shows.
  JoinPending = 0;
  if (JoinAnswer == 1) JoinIconShown = 0;
}

void TraGrEvent::OnJoinConfirmed() {
  // The phase may have moved on while the question was open, so it is tested again before the
  // request goes out.
  if (Phase != 1) return;
  if (JoinPending != 0) {
    TraGrMessageBox(1010146);
    return;
  }
  SendFieldMessage(1832, 12, 0);
  JoinPending = 1;
}

void TraGrEvent::OnGoldStoreAnswer(const uint8_t* message, size_t size) {
  if (size < 16) return;
  const int32_t item = TraGrI32(message, 12);
  if (item < 1) return;
  for (const Good& good : Goods()) {
    if (good.itemId != item) continue;
    // The server's answer starts the cooldown, not the key press. For item 8871726 both fields
    // become 10000; CooldownLeft then counts down while CooldownLength keeps the full span.
    CooldownLeft = CooldownLength = good.cooldown;
    return;
  }
}

void TraGrEvent::OnRemainingTime(const uint8_t* message, size_t size) {
  if (size < 16) return;
  // Kept exactly as received, because Update starts a damage period only on an exact match such as
  // 300000.
  RemainingTime = GetLe32(message + 12);
}

void TraGrEvent::OnEntryStates(const uint8_t* message, size_t size) {
  // 12 header bytes and eight 4 byte states make 44.
  if (size < 44) return;
  for (size_t i = 0; i < EntryStates.size(); ++i) EntryStates[i] = TraGrI32(message, 12 + 4 * i);
}

void TraGrEvent::OnBoardCounter(const uint8_t* message, size_t size) {
  if (size < 16) return;
  BoardCounter = TraGrI32(message, 12);
}

void TraGrEvent::OnResult(const uint8_t* message, size_t size) {
  // The last value is read at 24 and ends at byte 28.
  if (size < 28) return;
  CGUIDialog* result = FindDialog(kResultDialog);
  if (result == nullptr) return;
  const auto line = [&](uint32_t id, std::u16string text) {
    if (CGUIStatic* s = result->GetStatic(id)) s->SetText(text.c_str());
  };
  line(71915, FormatW(StringText(1065260), TraGrI32(message, 12), TraGrI32(message, 16)));
  line(71916, FormatW(StringText(1065262), TraGrI32(message, 20)));
  line(71917, FormatW(StringText(1065261), TraGrI32(message, 24)));
  result->SetVisible(1);
  result->CenterOnScreen(0, 0);
  result->Refresh();
}

void TraGrEvent::OnStageUpdate() {
  if (IsTraGrFieldStage()) Update();
}

void TraGrEvent::ProcessGoldStoreKeys() {
  int32_t chosen = -1;
  cInputLayer* input = cInputLayer::Instance();
  // The exact comparison with 0 works because the countdown below clamps to 0. With the control
  // key held, the first pressed key in the order of Goods() decides, and the loop ends there even
  // when the gold is too low.
  if (CooldownLeft == 0.0f && input != nullptr && input->IsKeyDown(kLeftCtrl)) {
    for (const Good& good : Goods()) {
      if (!input->WasKeyPressed(good.key)) continue;
      if (Gold >= good.goldNeeded)
        chosen = good.itemId;
      else
        TraGrRedNotice(1065259);
      break;
    }
  }
  // Only asks the server for the good; no gold is deducted here.
  if (chosen != -1) SendFieldMessage(1834, 16, chosen);

  TraGrClock& clock = CooldownClock();
  const uint32_t before = clock.Take();
  const uint32_t now = TickCount();
  if (now == before) return;
  if (CooldownLeft > 0.0f) {
    CooldownLeft -= static_cast<float>(now - before);
    if (CooldownLeft < 0.0f) CooldownLeft = 0.0f;
  }
  // The clock moves on even with no cooldown running, so a new one is not charged for the idle
  // time before it. With 10000 left and 16 ms passed, 9984 remain.
  clock.at = now;
}

void TraGrEvent::ApplyDamageTick() {
  if (g_pMyInfoState != nullptr) {
    int32_t& hp = g_pMyInfoState->Stats().hp;
    hp -= DamageAmount;
    // Health stops at 0 while the reports still carry the full amount: 120 minus 300 leaves 0, and
    // 300 is reported.
    if (hp <= 0) hp = 0;
  }
  FieldMsg45 report = BuildFieldMsg45(static_cast<uint32_t>(MyCharacterId));
  report.SetDamage(DamageAmount)
      .SetDamageRolled(DamageAmount)
      .SetHitWord(g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().elementWord : 0);
  PlayerReportSink& sink = DefaultPlayerReportSink();
  sink.Broadcast(report.data(), static_cast<int32_t>(FieldMsg45::kBytes));
  // The serial is overwritten with the character id after the broadcast and before the relay send,
  // so only the relay's copy carries it. Swapping these steps would change what the broadcast
  // sends.
  WriteFieldMsgSerial(report.data(), static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(report.data(), static_cast<int32_t>(FieldMsg45::kBytes));
  const FieldMsg70 field = BuildFieldMsg70(DamageAmount);
  GetFieldServer().SendPacket(field.data(), static_cast<int32_t>(FieldMsg70::kBytes));
}

void TraGrEvent::Update() {
  // With no time left or outside phases 2 and 3 everything below stands still, the store keys and
  // cooldown included.
  if (RemainingTime == 0 || !IsRunning()) return;
  ProcessGoldStoreKeys();

  const uint32_t now = TickCount();
  if (DamageTimeLeft > 0) {
    TraGrClock& tick = TickClock();
    if (now - tick.Take() >= DamageInterval) {
      // The clock restarts even when a good blocks the damage, so the tick is skipped and not
      // saved up for the moment the protection ends.
      tick.at = now;
      if (GoodActive[1] == 0 && GoodActive[2] == 0) ApplyDamageTick();
    }
  } else {
    for (const DamagePeriod& p : kPeriods) {
      // Looked up only while no period runs, and only an exact value matches: 299999 starts
      // nothing.
      if (RemainingTime != p.remaining) continue;
      DamageAmount = p.amount;
      DamageInterval = p.interval;
      DamageTimeLeft = p.length;
      TraGrWhiteNotice(1065252);
      break;
    }
  }

  TraGrClock& period = PeriodClock();
  if (DamageTimeLeft > 0 && now - period.Take() >= 1000) {
    period.at = now;
    // One call takes off at most one second, however long the gap was. The comparison keeps the
    // unsigned value from wrapping below 0.
    DamageTimeLeft = DamageTimeLeft > 1000 ? DamageTimeLeft - 1000 : 0;
    if (DamageTimeLeft == 0) {
      DamageAmount = 0;
      DamageInterval = 0;
      TraGrWhiteNotice(1065253);
    }
  }

  BuffBarPort& bar = GetBuffBarPort();
  for (int32_t i = 0; i < kGoods; ++i) {
    if (GoodBuffTimer(i) <= 0) continue;
    const size_t g = static_cast<size_t>(i);
    GoodActive[g] = 0;
    for (int32_t icon = 0; icon < bar.IconCount(); ++icon) {
      // A good counts as active when its item id is among the buff bar's icons. The flags are set
      // after the damage step, so a change takes effect on the next call's tick.
      if (bar.IconAt(icon) == static_cast<uint32_t>(Goods()[g].itemId)) {
        GoodActive[g] = 1;
        break;
      }
    }
  }
}

TraGrEvent* GetTraGrEvent() {
  return TraGrInstance().get();
}

TraGrEvent& CreateTraGrEvent() {
  // The old event goes first, so its destructor has delisted its windows before the new object
  // exists. The new one still needs its sprites loaded and its dialogs built.
  TraGrInstance().reset();
  TraGrInstance() = std::make_unique<TraGrEvent>();
  TraGrInstance()->Reset();
  return *TraGrInstance();
}

void ResetTraGrEvent() {
  TraGrInstance().reset();
  CooldownClock() = TraGrClock{};
  TickClock() = TraGrClock{};
  PeriodClock() = TraGrClock{};
}

}  // namespace vaelmoor
