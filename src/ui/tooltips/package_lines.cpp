/*
 * Writes the title, description and contents of a section 13 package item. The contents come from
 * the cash shop's package lists, picked by the item id's band and the call's slot index. If no
 * list entry is found, an empty record stands in, so the title and description still appear
 * without content lines.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include "core/five_slot_record.h"
#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gui/cash_shop_port.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

constexpr size_t kPiece = 15;
constexpr size_t kDurationText = 63;
constexpr int32_t kPackageEntries = 300;

std::u16string Cut(std::u16string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// The package list of the id (0-4), -1 for the ids no list holds.
int32_t PackageList(int32_t id) {
  // Each list covers 10000 ids: 9625000 falls in 9620000 to 9629999 and gives list 1.
  for (int32_t k = 0; k < 5; ++k)
    if (InBand(id, 9610000 + 10000 * k, 9619999 + 10000 * k)) return k;
  return -1;
}

uint16_t PackageCount(const FiveSlotRecord& record) {
  uint16_t count = 0;
  // The count is the first two bytes of lead, copied out so that no pointer cast is needed.
  std::memcpy(&count, &record.lead, sizeof count);
  return count;
}

}  // namespace

std::u16string PackageDurationText(int32_t seconds) {
  // Splits into days, hours and minutes and drops leftover seconds: 93784 gives 1, 2 and 3, with 4
  // seconds left out. Parts that are 0 add no text.
  const int32_t d = seconds / 86400;
  const int32_t h = (seconds - 86400 * d) / 3600;
  const int32_t m = (seconds - 3600 * (24 * d + h)) / 60;
  std::u16string text;
  if (d > 0) text += Cut(TooltipFormat(StringText(100053), d), kPiece);
  if (h > 0) text += Cut(TooltipFormat(StringText(100052), h), kPiece);
  if (m > 0) text += Cut(TooltipFormat(StringText(100051), m), kPiece);
  return Cut(text, kDurationText);
}

void AddPackageLines(ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemDatabase& items = GetItemDatabase();
  const ItemRecord<13>* record = items.FindSection13(id);
  if (record == nullptr) return;
  CashShopPort& shop = GetCashShopPort();
  call.SelectFont(5);
  const std::u16string name = TooltipFormat(u"%s", record->name);

  FiveSlotRecord package{};
  bool listed = false;
  const int32_t list = PackageList(id);
  const int32_t s = call.slotIndex;
  if (list >= 0 && InBand(s, 0, kPackageEntries - 1)) listed = shop.PackageRecord(list, s, package);
  // Clears whatever a failed lookup may have written, so the count below is reliably 0.
  if (!listed) package = FiveSlotRecord{};
  const uint16_t count = PackageCount(package);
  // An empty package holds nothing that could not suit the character.
  const bool usable = count == 0 || shop.IsPackageUsable(package);
  call.Paragraph(name, 0x11000, 0.8f, usable ? 0xFF54B1FF : kTipRed);
  call.SelectFont(6);
  call.Value(TooltipFormat(u"%s", RecordDescription(13, record->bytes)), kTipGreen);

  // The record has five slots, so a larger count must not drive the loop past them.
  const int32_t shown = count < 5 ? count : 5;
  for (int32_t i = 0; i < shown; ++i) {
    const auto& entry = package.entries[static_cast<size_t>(i)];
    const int32_t itemId = entry[0];
    if (itemId <= 0) continue;
    const int32_t number = entry[1];
    const int32_t duration = entry[3];
    const char16_t* itemName = items.GetItemName(itemId);
    std::u16string line = itemName != nullptr ? std::u16string(itemName) : std::u16string();
    // A single piece normally gets no count. Ids 8800001 to 8909998 show "x 1" too, and for some
    // items entry[5] replaces the number.
    if (number > 1 || (number > 0 && itemId > 8800000 && itemId < 8909999))
      line += TooltipFormat(u"x %d", shop.IsAltCountItem(itemId) ? entry[5] : number);
    call.Value(Cut(line, kTooltipLineChars), kTipGreen);
    if (duration > 0)
      call.Value(Cut(TooltipFormat(u"(%s)", PackageDurationText(duration)), kDurationText),
                 kTipGreen);
  }
}

}  // namespace vaelmoor
