/*
 * Turns the limited-sale catalogue message into per-package records and a filled combo box. The
 * raw message is copied into one shared data object, and two passes over its offers follow: the
 * first picks the packages for this channel, the second attaches content offers to them. Then the
 * box's selection event is sent and the sale notice armed. The records depend on that order, since
 * contents are matched against the slots the first pass filled.
 */
#include "stage/my_stage_limited_items.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {
namespace {

LimitedItemData g_limited;

// Byte offsets of parallel arrays with 70 entries each: names take 20 bytes an entry (12 + 1400 =
// 1412), words take 4 (5052 + 280 = 5332). The blocks end at 5892 + 70 * 32 = 8132, which is
// kMessageBytes, so an offer index below 70 stays inside the buffer.
constexpr size_t kFirstNames = 12;
constexpr size_t kDisplayNames = 1412;
constexpr size_t kPackageNames = 2812;
constexpr size_t kSlotsNeeded = 4212;
constexpr size_t kOfferSlotItem = 4492;
constexpr size_t kStock = 5052;
constexpr size_t kChannel = 5332;
constexpr size_t kPrice = 5612;
constexpr size_t kItemBlocks = 5892;

int32_t OfferWord(const uint8_t* m, size_t base, int32_t offer) {
  return static_cast<int32_t>(GetLe32(m + base + 4 * static_cast<size_t>(offer)));
}

// Copies all 20 bytes, so the result may lack a terminating NUL; read it through LimitedItemText,
// which bounds the length.
void CopyName(std::array<char, 20>& out, const uint8_t* m, size_t base, int32_t offer) {
  std::memcpy(out.data(), m + base + 20 * static_cast<size_t>(offer), out.size());
}

LimitedItemBlock OfferBlock(const uint8_t* m, int32_t offer) {
  LimitedItemBlock block{};
  std::memcpy(block.data(), m + kItemBlocks + kLimitedItemBlockBytes * static_cast<size_t>(offer),
              block.size());
  return block;
}

int32_t BlockItemId(const LimitedItemBlock& block) {
  return static_cast<int32_t>(GetLe32(block.data() + 12));
}

CGUIComboBox* PackageBox() {
  CGUIDialog* window = FindDialog(kLimitedEditionDialogId);
  if (window == nullptr) return nullptr;
  return dynamic_cast<CGUIComboBox*>(window->GetControl(kLimitedEditionPackageBox, kGuiComboBox));
}

// The notice waits longer on the default launch form than on the second one.
void ArmLimitedItemNotice(LimitedItemData& d) {
  // Only an idle notice is armed, so later catalogues don't restart a running timer.
  if (d.LimitedItemNoticeState != 0) return;
  if (ServiceArea == 1) d.LimitedItemNoticeTimer = 2400;
  if (ServiceArea == 0) d.LimitedItemNoticeTimer = 12000;
  d.LimitedItemNoticeState = 2;
}

}  // namespace

std::u16string LimitedItemText(const std::array<char, 20>& text, size_t maxUnits) {
  const size_t length = std::find(text.begin(), text.end(), '\0') - text.begin();
  std::u16string wide = MultiByteToWide(ClientCodePage, std::string_view(text.data(), length));
  if (wide.size() > maxUnits) wide.resize(maxUnits);
  return wide;
}

int32_t ItemSlotRecord::ItemId() const {
  return BlockItemId(itemBlock);
}

LimitedItemData& GetLimitedItemData() {
  return g_limited;
}

void ResetLimitedItemData() {
  g_limited = {};
}

void OnLimitedItemList(MyStage&, const uint8_t* record, size_t size) {
  LimitedItemData& d = g_limited;
  d.LimitedItemMessage.fill(0);
  // A short message leaves zeros behind it, and those offers drop out because item id 0 is outside
  // the package band; a longer one is cut.
  std::memcpy(d.LimitedItemMessage.data(), record, std::min(size, LimitedItemData::kMessageBytes));
  d.LimitedItemSlots = {};
  const uint8_t* m = d.LimitedItemMessage.data();

  CGUIComboBox* box = PackageBox();
  const int32_t kept_selection = box != nullptr ? box->selected : -1;
  if (box != nullptr) box->RemoveAllItems();

  // The channel index counts from 0 but offers count from 1: index 2 accepts offers marked 3, and
  // those marked 0, which pass on every channel.
  const int32_t own_channel = GetMyCharSelect().GetChannelIndex() + 1;
  int32_t filled = 0;
  for (int32_t i = 0; i < LimitedItemData::kOffers && filled < LimitedItemData::kSlots; ++i) {
    const LimitedItemBlock block = OfferBlock(m, i);
    const int32_t id = BlockItemId(block);
    const int32_t channel = OfferWord(m, kChannel, i);
    if (id < kLimitedItemFirstId || id > kLimitedItemLastId) continue;
    if (channel != 0 && channel != own_channel) continue;
    // The slot number advances only after both filters pass, so packages stay packed from slot 0.
    ItemSlotRecord& slot = d.LimitedItemSlots[static_cast<size_t>(filled++)];
    CopyName(slot.endText, m, kFirstNames, i);
    CopyName(slot.displayName, m, kDisplayNames, i);
    CopyName(slot.packageName, m, kPackageNames, i);
    slot.slotsNeeded = OfferWord(m, kSlotsNeeded, i);
    slot.stock = OfferWord(m, kStock, i);
    slot.channel = channel;
    slot.price = OfferWord(m, kPrice, i);
    slot.itemBlock = block;
    if (box != nullptr)
      box->AddItemWithData(LimitedItemText(slot.displayName, 255).c_str(),
                           static_cast<uint32_t>(id));
  }
  if (filled == 0) return;

  // A separate pass, because a content offer may stand before its package in the catalogue. The
  // three vectors grow together, so one index describes one content offer.
  for (int32_t i = 0; i < LimitedItemData::kOffers; ++i) {
    const LimitedItemBlock block = OfferBlock(m, i);
    if (BlockItemId(block) <= 0) continue;
    const int32_t owner = OfferWord(m, kOfferSlotItem, i);
    for (ItemSlotRecord& slot : d.LimitedItemSlots) {
      if (slot.ItemId() != owner) continue;
      slot.contentChannels.push_back(OfferWord(m, kChannel, i));
      slot.contentValues.push_back(OfferWord(m, kPrice, i));
      slot.contents.push_back(block);
    }
  }

  if (box != nullptr) {
    // The selection is kept by position, not by item id, and is dropped when the new list is too
    // short.
    if (kept_selection != -1 && kept_selection < box->GetItemCount())
      box->SetSelectedByIndex(static_cast<uint32_t>(kept_selection));
    box->dialog->SendEvent(kGuiEventComboSelection, 0, box);
    d.LimitedItemSlotCount = filled;
  }
  ArmLimitedItemNotice(d);
}

}  // namespace vaelmoor
