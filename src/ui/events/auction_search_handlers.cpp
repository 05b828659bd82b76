/*
 * Both searches read their six controls through a table of control ids into one value record, so
 * the windows differ in ids and not in reading code. The buy window's search then runs its checks,
 * shows a box for the first that fails and otherwise sends message 802. The item search window's
 * goes straight to message 901 and adds the position of the appraisal item. No state is kept here
 * between clicks: each search reads the dialogs afresh.
 */
#include "ui/events/auction_search_handlers.h"

#include <algorithm>
#include <array>
#include <string>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/input_text_check.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "net/wire_bytes.h"
#include "resources/text_codec.h"
#include "state/my_info_state.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_case.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The controls a search reads: the name, the level and price bounds and the category combo.
struct AuctionSearchFields {
  uint32_t name, minLevel, maxLevel, minPrice, maxPrice, category;
};

// The category comes from the sub-group combo here and from the group combo in the table below;
// ReadSearch treats both alike.
constexpr AuctionSearchFields kBuySearch{kAuctionBuyNameEdit,     kAuctionBuyMinLevelEdit,
                                         kAuctionBuyMaxLevelEdit, kAuctionBuyMinPriceEdit,
                                         kAuctionBuyMaxPriceEdit, kAuctionBuySubGroupCombo};
constexpr AuctionSearchFields kItemSearch{kAuctionSearchNameEdit,     kAuctionSearchMinLevelEdit,
                                          kAuctionSearchMaxLevelEdit, kAuctionSearchMinPriceEdit,
                                          kAuctionSearchMaxPriceEdit, kAuctionSearchGroupCombo};
// One byte less than this goes to EncodeText, so a name takes at most 39 bytes; a two-byte
// character starting at the 39th is dropped whole, leaving 38.
constexpr size_t kSearchNameBytes = 40;

struct AuctionSearchValues {
  uint16_t category = 0;
  int16_t minLevel = 0;
  int16_t maxLevel = 0;
  int64_t minPrice = 0;
  int64_t maxPrice = 0;
  std::string name;  // in the code page, cut on a whole character to the field
};

std::u16string EditText(const CGUIDialog& d, uint32_t id) {
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
  return edit != nullptr ? edit->buffer.text : std::u16string();
}

AuctionSearchValues ReadSearch(const CGUIDialog& d, const AuctionSearchFields& f) {
  AuctionSearchValues v;
  // A missing or differently typed control makes the cast null, and the category stays 0.
  if (const auto* combo = dynamic_cast<const CGUIComboBox*>(d.GetControl(f.category, kGuiComboBox)))
    v.category = static_cast<uint16_t>(combo->GetSelectedData());
  v.minLevel = static_cast<int16_t>(ReadEnteredNumber(EditText(d, f.minLevel)));
  v.maxLevel = static_cast<int16_t>(ReadEnteredNumber(EditText(d, f.maxLevel)));
  v.minPrice = ReadEnteredNumber(EditText(d, f.minPrice));
  v.maxPrice = ReadEnteredNumber(EditText(d, f.maxPrice));
  v.name = EncodeText(EditText(d, f.name), kSearchNameBytes - 1);
  return v;
}

// The search fields message 802 and message 901 share.
template <typename Msg>
void WriteSearch(Msg& m, const AuctionSearchValues& v) {
  m.SetCategory(v.category)
      .SetMinimumLevel(static_cast<uint16_t>(v.minLevel))
      .SetMaximumLevel(static_cast<uint16_t>(v.maxLevel))
      .SetMinimumPrice(v.minPrice)
      .SetMaximumPrice(v.maxPrice);
  // Bytes past the end of the name keep what the new message held.
  for (size_t i = 0; i < v.name.size(); ++i) m.SetItemName(i, static_cast<uint8_t>(v.name[i]));
}

void SendSearch(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

}  // namespace

void OnAuctionSearchButton() {
  const AuctionSearchValues v = ReadSearch(GetAuctionDialogs().AuctionBuyDialog, kBuySearch);
  if (CheckInputText(v.name, true) != 1) return ShowTextBox(100020);
  // Equal bounds pass, but a maximum of 0 is no open end: levels 5 to 0 give box 1046022 and
  // nothing is sent.
  if (v.minLevel > v.maxLevel) return ShowTextBox(1046022);
  if (v.minPrice > v.maxPrice) return ShowTextBox(1046021);
  const FieldMsg802 m =
      BuildFieldMsg802(v.category, static_cast<uint16_t>(v.minLevel),
                       static_cast<uint16_t>(v.maxLevel), v.minPrice, v.maxPrice, v.name);
  SendSearch(m.data(), FieldMsg802::kSize);
}

void OnAuctionAppraiseSearchButton() {
  const AuctionSearchValues v =
      ReadSearch(GetAuctionDialogs().AuctionItemSearchDialog, kItemSearch);
  auto m = NewUnnumberedFieldMessage<FieldMsg901>();
  WriteSearch(m, v);
  // The appraisal item: record k of pocket 3 before record k of pocket 4.
  const int32_t item = GetAuctionState().AuctionSearchItemId;
  if (g_pMyInfoState != nullptr && item > 0) {
    ItemData record{};
    bool found = false;
    // Pockets alternate inside each index, so with the item at index 5 of pocket 3 and index 2 of
    // pocket 4, index 2 is sent. The break leaves the inner loop and found ends the outer one.
    for (int32_t k = 0; k < 72 && !found; ++k)
      for (int32_t pocket : {3, 4}) {
        g_pMyInfoState->GetItemRecord(record, pocket, k);
        if (record.itemId != item) continue;
        m.SetSlotIndex(static_cast<uint8_t>(k));
        m.SetPocket(static_cast<uint8_t>(GetItemPocket(item, -1)));
        found = true;
        break;
      }
  }
  // Goes out even when no record matched; slot index and pocket then keep the new message's
  // values.
  SendSearch(m.data(), FieldMsg901::kSize);
}

}  // namespace vaelmoor
