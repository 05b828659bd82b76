/*
 * Unpacks a shout message into the fields the panel draws from and can rebuild an ItemData from
 * them. Fill reads fixed offsets counted from the start of the message; the item part is read for
 * kinds 2 and 3 alone. ItemRecord works on the stored fields, so it gives a meaningful item only
 * after such a Fill.
 */
#include "field/shout_record.h"

#include <cstring>
#include <string_view>

#include "core/code_page_fonts.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/code_page.h"

namespace vaelmoor {

namespace {

constexpr size_t kNameAt = 13;
constexpr size_t kNameBytes = 20;
constexpr size_t kTextAt = 33;
constexpr size_t kTextBytes = 200;
constexpr size_t kWideChars = 256;

std::string_view Narrow(const uint8_t* message, size_t at, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(message + at);
  return std::string_view(start, strnlen(start, bytes));
}

int32_t I32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}

// A narrow text of at most 19 bytes and its terminator.
void CopyText(std::array<char, 20>& to, const uint8_t* message, size_t at) {
  to.fill(0);
  // Reading one byte less than the array holds leaves a zero at the end, even if the message has
  // no terminator.
  const std::string_view text = Narrow(message, at, to.size() - 1);
  std::memcpy(to.data(), text.data(), text.size());
}

}  // namespace

ItemData ShoutRecord::ItemRecord() const {
  ItemData item{};
  item.itemId = itemId;
  // The first of these bytes is a signed value of its own; the rest go to HeadValues.
  item.HeadValue = static_cast<int8_t>(itemBytes11[0]);
  // The copy lengths come from the ItemData fields, so the stored arrays must be at least as long.
  std::memcpy(item.HeadValues, &itemBytes11[1], sizeof item.HeadValues);
  std::memcpy(item.OptionBytes, itemBytes20.data(), sizeof item.OptionBytes);
  // Only the low 16 bits are kept: 0x00012345 becomes 0x2345.
  item.Progress = static_cast<int16_t>(itemValue328 & 0xFFFF);
  item.Locked = itemValue344;
  item.Count = static_cast<int16_t>(itemValue332);
  item.ValueA = itemValue340;
  item.ExpireTime = itemValue336;
  item.Restriction = itemValue346;
  std::memcpy(item.TextA, itemText348.data(), sizeof item.TextA);
  item.ByteA = itemValue380;
  for (size_t i = 0; i < 3; ++i) item.ValuesA[i] = itemValues368[i];
  for (size_t i = 0; i < 5; ++i) item.OptionWords[i] = itemValues384[i];
  std::memcpy(item.TextB, itemText416.data(), sizeof item.TextB);
  item.LookItemId = itemValue436;
  return item;
}

// Assigns a default-constructed record, so the item fields go back to their initial values too,
// which Fill alone does not do.
void ShoutRecord::Reset() {
  *this = ShoutRecord{};
}

// The message must have at least 440 bytes, because the last value is read at 436 to 439.
void ShoutRecord::Fill(int32_t width, int32_t time, const uint8_t* message) {
  // Returning before the first assignment keeps the previous shout intact when the text is too
  // long.
  if (Narrow(message, kTextAt, kTextBytes).size() > 199) return;
  showTime = time;
  panelWidth = kPanelWidth;
  // Centres the panel; on a screen narrower than the panel x becomes negative.
  x = (width - panelWidth) / 2;
  y = 0;
  shown = 1;
  const std::string_view narrow_text = Narrow(message, kTextAt, kTextBytes);
  if (narrow_text == "!@MobKing1@!" || narrow_text == "!@MobKing2@!") {
    senderName = NetString(140004);
    text = NetString(narrow_text == "!@MobKing1@!" ? 1140388 : 1140389);
  } else {
    senderName = MultiByteToWide(ClientCodePage, Narrow(message, kNameAt, kNameBytes));
    text = MultiByteToWide(ClientCodePage, narrow_text);
  }
  if (senderName.size() > kWideChars) senderName.resize(kWideChars);
  if (text.size() > kWideChars) text.resize(kWideChars);
  kind = static_cast<int16_t>(GetLe16(message + 234));
  for (size_t i = 0; i < looks.size(); ++i) looks[i] = I32(message, 236 + 4 * i);
  // For other kinds the item fields keep their earlier contents, so readers must look at kind
  // before using them.
  if (kind != 2 && kind != 3) return;
  itemId = I32(message, 288);
  std::memcpy(itemBytes11.data(), message + 292, itemBytes11.size());
  std::memcpy(itemBytes20.data(), message + 304, itemBytes20.size());
  itemValue328 = I32(message, 328);
  itemValue332 = GetLe16(message + 332);
  itemValue336 = I32(message, 336);
  itemValue340 = I32(message, 340);
  itemValue344 = message[344];
  itemValue346 = GetLe16(message + 346);
  CopyText(itemText348, message, 348);
  itemValue380 = message[380];
  // These values end where the single byte at 380 begins: three of them cover 368 to 379.
  for (size_t i = 0; i < itemValues368.size(); ++i) itemValues368[i] = I32(message, 368 + 4 * i);
  for (size_t i = 0; i < itemValues384.size(); ++i) itemValues384[i] = I32(message, 384 + 4 * i);
  CopyText(itemText416, message, 416);
  itemValue436 = I32(message, 436);
}

}  // namespace vaelmoor
