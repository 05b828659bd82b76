/*
 * Handles three exchange pages of the event dialog. Each handler reads the marked list row, looks
 * up that row's cost, items or reward in its own arrays, counts the needed stacks, and then sends
 * one message or shows a static or text instead. The arrays are indexed by list row, so a change
 * to a list's rows must be made in them too. Nothing is taken from the pockets here; the handlers
 * only send the request to the field server.
 */
#include "ui/events/event_exchange_confirms.h"

#include <array>

#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

void SetStaticShown(CGUIDialog& dialog, uint32_t id, bool shown) {
  if (CGUIStatic* s = dialog.GetStatic(id)) s->visible = shown ? 1 : 0;
}

// The information static comes back before each count.
void ShowInformation(CGUIDialog& dialog, uint32_t information, uint32_t shortage) {
  const CGUIStatic* info = dialog.GetStatic(information);
  // Acts only when the information static exists and is hidden, the state a shortage leaves
  // behind; otherwise both statics stay as they are.
  if (info == nullptr || info->visible != 0) return;
  SetStaticShown(dialog, information, true);
  SetStaticShown(dialog, shortage, false);
}

void ShowShortage(CGUIDialog& dialog, uint32_t information, uint32_t shortage) {
  SetStaticShown(dialog, information, false);
  SetStaticShown(dialog, shortage, true);
}

void SendExchange(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

}  // namespace

void OnNpcTokenExchangeConfirm(CGUIDialog& dialog, uint32_t controlId) {
  constexpr std::array<int32_t, 7> kCosts{40, 25, 15, 15, 25, 20, 20};
  const int32_t npc = ScriptNpcId();
  const int32_t row = FirstMarkedListRow(dialog, 70401, 7);
  const int32_t cost = row >= 0 ? kCosts[static_cast<size_t>(row)] : 0;
  const PocketStacks tokens = CountItemStacksInPocket(3, 8890102);
  if (tokens.total < cost) {
    dialog.AddStatic(70408, 30, 186, nullptr, 0, 0, nullptr);
    // Both pages share this handler, and each has its own static to hide: 70399 for button 70402,
    // 70520 for the other.
    SetStaticShown(dialog, controlId == 70402 ? 70399 : 70520, false);
    return;
  }
  auto m = NewUnnumberedFieldMessage<FieldMsg467>();
  // Names the last cell holding the token, where the amount exchange below names the first;
  // without a stack the pocket is -1.
  m.SetPocket(tokens.lastCell >= 0 ? 3 : -1).SetCell(tokens.lastCell);
  m.SetRow(row >= 0 ? row : 0).SetNpcId(static_cast<int32_t>(npc));
  SendExchange(m.data(), FieldMsg467::kSize);
}

void OnEventRewardChoiceConfirm(CGUIDialog& dialog) {
  // Row 2, for example, takes 8980039 as its fourth item and asks for reward 9519025.
  constexpr std::array<int32_t, 6> kFourthItem{8980038, 8980037, 8980039,
                                               8980038, 8980037, 8980040};
  constexpr std::array<int32_t, 6> kReward{9519021, 9519023, 9519025, 9519026, 9519022, 9519024};
  const int32_t row = FirstMarkedListRow(dialog, kEventChoiceList, 6);
  ShowInformation(dialog, kHolidayDressInfoLine, kHolidayDressShortageLine);
  // The row test must stay first, since it keeps -1 from indexing kFourthItem here and kReward
  // below.
  const bool enough = row >= 0 && CountItemStacksInPocket(4, 8980034).total >= 1 &&
                      CountItemStacksInPocket(4, 8980035).total >= 50 &&
                      CountItemStacksInPocket(4, 8980036).total >= 1 &&
                      CountItemStacksInPocket(4, kFourthItem[static_cast<size_t>(row)]).total >= 10;
  if (!enough) return ShowShortage(dialog, kHolidayDressInfoLine, kHolidayDressShortageLine);
  auto m = NewUnnumberedFieldMessage<16>(334);
  PutLe32(m.data() + 12, static_cast<uint32_t>(kReward[static_cast<size_t>(row)]));
  SendExchange(m.data(), m.size());
}

void OnEventTokenAmountConfirm(CGUIDialog& dialog) {
  constexpr std::array<int32_t, 7> kAmounts{10, 30, 50, 100, 200, 300, 400};
  // The pocket the reward of each row lands in.
  constexpr std::array<int32_t, 7> kRewardPocket{3, 3, 2, 2, 3, 2, 4};
  const int32_t row = FirstMarkedListRow(dialog, kEventList, 7);
  ShowInformation(dialog, kEventPageInfoLine, kEventPageShortageLine);
  const PocketStacks tokens = CountItemStacksInPocket(3, 8890065);
  // The row test guards the index here too. Row 2 pays 50 tokens and needs an empty slot in pocket
  // 2; a full pocket and a missing choice give the same text.
  if (row < 0 || !PocketHasEmptySlot(kRewardPocket[static_cast<size_t>(row)]))
    return ShowTextBox(110021);
  const int32_t amount = kAmounts[static_cast<size_t>(row)];
  if (tokens.total < amount)
    return ShowShortage(dialog, kEventPageInfoLine, kEventPageShortageLine);
  auto m = NewUnnumberedFieldMessage<FieldMsg392>();
  m.SetAmount(amount).SetCell(tokens.firstCell).SetPocket(tokens.firstCell >= 0 ? 3 : -1);
  SendExchange(m.data(), FieldMsg392::kSize);
}

}  // namespace vaelmoor
