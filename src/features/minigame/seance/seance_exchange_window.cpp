/*
 * Runs the exchange window: it enables buttons by the packs in stock, sends the exchange request
 * and refreshes itself after the inventory changes. ToggleExchangeWindow stores the chosen kind in
 * ChangeKind, RequestExchange does nothing until that is set, and OnInventoryChanged uses it to
 * reopen the window on the same kind. While the quest runs, one quest pack takes the place of the
 * packs tied to the buttons.
 */
#include <cstdint>

#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/item_data.h"
#include "gamedata/item_gates.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kExchangeWood = 49210;
constexpr uint32_t kExchangeGold = 49213;
constexpr uint32_t kExchangeKindOne = 49215;
constexpr uint32_t kExchangeKindTwo = 49216;
constexpr int32_t kExchangeQuest = 2146;
constexpr int32_t kExchangeQuestPack = 8990161;
// A button's pack item is its control id plus this.
constexpr int32_t kExchangePackOffset = 8940901;
constexpr int32_t kExchangePocket = 4;

const ItemData* ExchangePocketSlots(int32_t pocket) {
  if (g_pMyInfoState == nullptr) return nullptr;
  // Pockets are numbered from 1, so pocket 4 is array entry 3.
  return g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)].data();
}

bool ExchangeQuestRuns() {
  return g_pMyInfoState != nullptr && GetQuestProgress(*g_pMyInfoState, kExchangeQuest).state == 1;
}

// The index of the first record of `item` among the pocket's first `count` records; -1 when
// none.
int32_t ExchangeFindPack(int32_t item, int32_t count, bool needsStock) {
  const ItemData* slots = ExchangePocketSlots(kExchangePocket);
  if (slots == nullptr) return -1;
  // kPocketSlots bounds the search even if count is larger. With needsStock false, a record whose
  // Count is 0 is accepted too.
  for (int32_t k = 0; k < count && k < kPocketSlots; ++k)
    if (slots[k].itemId == item && (!needsStock || slots[k].Count > 0)) return k;
  return -1;
}

}  // namespace

void SeanceCardAlbum::ToggleExchangeWindow(uint32_t control, bool show) {
  CGUIDialog& e = exchangeWindow;
  if (!show) {
    if (CGUIDialog* top = GUIManager.TopDialog()) {
      e.OnFocusOut();
      top->OnFocusIn();
    }
    e.SetVisible(0);
    return;
  }
  // A control other than these two leaves the kind chosen earlier in place.
  if (control == kExchangeKindOne) ChangeKind = 1;
  if (control == kExchangeKindTwo) ChangeKind = 2;
  const int32_t usable = GetPocketSlotCount(kExchangePocket);
  if (ExchangeQuestRuns()) {
    const bool held = ExchangeFindPack(kExchangeQuestPack, usable, true) >= 0;
    ShowControl(&e, kExchangeWood, held ? 1 : 0);
    // Without the quest's pack the other buttons keep what the last opening showed.
    if (held)
      for (uint32_t id = kExchangeWood + 1; id <= kExchangeGold; ++id) ShowControl(&e, id, 0);
  } else {
    for (uint32_t id = kExchangeWood; id <= kExchangeGold; ++id) {
      // The first button gives 49210 + 8940901 = 8990111, the last 8990114.
      const int32_t pack = static_cast<int32_t>(id) + kExchangePackOffset;
      ShowControl(&e, id, ExchangeFindPack(pack, usable, true) >= 0 ? 1 : 0);
    }
  }
  e.Refresh();
  if (e.visible == 0) e.SetVisible(1);
  if (e.focus == 0)
    if (CGUIDialog* top = GUIManager.TopDialog()) {
      top->OnFocusOut();
      e.OnFocusIn();
    }
}

void SeanceCardAlbum::RequestExchange(uint32_t control) {
  if (ChangeKind == 0) return;
  const int32_t slot =
      ExchangeQuestRuns()
          ? ExchangeFindPack(kExchangeQuestPack, GetPocketSlotCount(kExchangePocket), false)
          : ExchangeFindPack(static_cast<int32_t>(control) + kExchangePackOffset, kPocketSlots,
                             false);
  // With no matching pack, pocket and slot both go out as -1.
  const int32_t pocket = slot >= 0 ? kExchangePocket : -1;
  // Room in pockets 4 and 2 is tested before the cooldown, so a lack of room is reported even
  // while the cooldown runs.
  if (!HasFreeBagSlot(ExchangePocketSlots(4), 4) || !HasFreeBagSlot(ExchangePocketSlots(2), 2))
    return Refuse(1034044);
  if (RequestCooldown >= 1) {
    MainNoticeLines.AddLine(FormatW(StringText(1010008), 1), 255, 50, 50, 1000);
    return;
  }
  SendExchange(pocket, slot, ChangeKind);
  ChangeRequestPending = 1;
  RequestCooldown = 40;
}

// The flag is cleared first, so one request leads to one refresh and later inventory changes are
// ignored until the next request.
void SeanceCardAlbum::OnInventoryChanged() {
  if (ChangeRequestPending == 0) return;
  ChangeRequestPending = 0;
  // 49214 plus the kind is that kind's own button: 1 gives 49215 and 2 gives 49216.
  ToggleExchangeWindow(49214 + static_cast<uint32_t>(ChangeKind), true);
}

}  // namespace vaelmoor
