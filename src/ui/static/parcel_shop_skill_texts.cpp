/*
 * Draws the text of the parcel, personal shop and skill window statics, with Draw choosing a
 * helper by control id. The received-parcel helpers share one path: they take the selected index
 * from the parcel page state, copy that record out of ParcelList and format one field of it. They
 * store the result in the control's own text and draw from there. The fee, shop money and skill
 * point helpers work out their figure on each draw and leave the control's text alone.
 */
#include "ui/static/parcel_shop_skill_texts.h"
#include "gui/personal_shop_ids.h"
#include "platform/wide_text.h"

#include <cstring>
#include <optional>
#include <string>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kParcelWhite = 0xFFFFFFFFu;
constexpr uint32_t kParcelGreen = 0xFF32FF32u;
constexpr uint32_t kFeeColour = 0xFFA5FEE0u;
constexpr uint32_t kShopYellow = 0xFFFFFF00u;
constexpr int32_t kParcelMarkSprite = 727;
constexpr size_t kParcelCount = 12;
constexpr size_t kParcelListStart = 12;
// The item record's byte that marks the lower parcel fee.
constexpr size_t kFeeFlagOffset = 74;

int16_t SelectedParcelIndex() {
  return GetParcelPageState().SelectedParcelIndex;
}

// The selected parcel; none while no parcel is selected or the index lies past the list.
std::optional<ParcelEntry> SelectedParcel() {
  const int16_t index = SelectedParcelIndex();
  // The sign is tested before the cast, since -1 converted to size_t would become a huge number.
  // Valid indexes are 0..11.
  if (index < 0 || static_cast<size_t>(index) >= kParcelCount) return std::nullopt;
  // The record is copied out of the raw bytes rather than pointed at, which avoids any alignment
  // demand. Records are 216 bytes apart after a 12-byte start, so index 2 begins at 12 + 2 * 216 =
  // 444.
  ParcelEntry entry{};
  std::memcpy(&entry, ParcelList.data() + kParcelListStart + sizeof(ParcelEntry) * index,
              sizeof entry);
  return entry;
}

// The local calendar of a sent time; none for a time before 1970 that it cannot break down.
std::optional<LocalTime> SentLocalTime(int32_t seconds) {
  if (seconds < 0) return std::nullopt;
  return LocalTimeFromUnix(seconds);
}

// The fee depends on the item lying in the pet cell: the slot only says which list and index it
// came from, and the full record is fetched from the player's own state. With an empty cell no fee
// appears.
void DrawFee(const CGUIStatic& control) {
  SelectStaticFont(0);
  const CGUISlot* slot =
      control.dialog != nullptr ? control.dialog->GetSlot(kParcelPetCell) : nullptr;
  const MyInfoState* s = OwnState();
  if (slot == nullptr || slot->ContentId <= 0 || s == nullptr) return;
  ItemData item{};
  s->GetItemRecord(item, slot->SourceList, slot->SourceIndex);
  uint8_t fee_flag = 0;
  // The flag is read by byte offset from the start of the record, so a change to the layout of
  // ItemData before byte 74 would silently read another value.
  std::memcpy(&fee_flag, reinterpret_cast<const uint8_t*>(&item) + kFeeFlagOffset, 1);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, fee_flag != 0 ? u"500,000" : u"5,000,000", 0x1001, kFeeColour);
}

// With nothing selected the function leaves before touching the control, so its stored text stays
// what it was.
void DrawSentTime(CGUIStatic& control) {
  if (SelectedParcelIndex() < 0) return;
  SelectStaticFont(0);
  const std::optional<ParcelEntry> entry = SelectedParcel();
  if (!entry) return;
  const std::optional<LocalTime> t = SentLocalTime(entry->sentTime);
  if (!t) return;
  char16_t text[256] = {};
  // The format comes from the string table and must take exactly these five values in this order:
  // year, month, day, hour, minute.
  FormatToBufferW(text, 256, StringText(1074007), t->year, t->month, t->day, t->hour, t->minute);
  control.SetTextNoResize(text);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, 0x1001, kParcelGreen);
}

// The mark is placed from the window and the selected cell, not from the text control that
// triggers it. Cells count six to a row, and the offset grows by one pixel per column and row:
// index 7 is column 1, row 1, so the mark sits 7 pixels left of and 8 above the cell's corner.
void DrawSelectionMark(const CGUIStatic& control, int16_t index) {
  const CGUIDialog* window = control.dialog;
  if (window == nullptr) return;
  const CGUISlot* slot = window->GetSlot(kParcelFirstReceivedCell + static_cast<uint32_t>(index));
  if (slot == nullptr) return;
  SpriteSlot(kParcelMarkSprite)
      .DrawFrame(0, window->x + slot->x - (index % 6) - 6, window->y + slot->y - (index / 6) - 7);
}

void DrawSender(CGUIStatic& control) {
  SelectStaticFont(0);
  const int16_t index = SelectedParcelIndex();
  if (index < 0) return;
  const std::optional<ParcelEntry> entry = SelectedParcel();
  if (!entry) return;
  // The name field need not end inside its 20 bytes.
  char narrow[sizeof entry->senderName + 1] = {};
  // The buffer is one byte longer than the field and zeroed, so a name filling all 20 bytes still
  // ends in a terminator.
  std::memcpy(narrow, entry->senderName, sizeof entry->senderName);
  char16_t name[257] = {};
  AnsiToWide(name, narrow, ClientCodePage, 257);
  control.SetTextNoResize(name);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, 0x1001, kParcelWhite);
  // The mark hangs on the sender static: if that control is not drawn, no cell is marked.
  DrawSelectionMark(control, index);
}

void DrawParcelMoney(CGUIStatic& control) {
  if (SelectedParcelIndex() < 0) return;
  SelectStaticFont(0);
  const std::optional<ParcelEntry> entry = SelectedParcel();
  if (!entry) return;
  control.SetTextNoResize(nullptr);
  control.SetTextNoResize(FormatNumberWithCommas(entry->money).c_str());
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, 0x1001, kParcelWhite);
}

// The control's text holds the plain number; it is parsed and regrouped on each draw. The width is
// measured to align the figure right: at x 100, width 80 and a 50-pixel figure, drawing starts at
// 128 and ends 2 pixels before the edge at 180.
void DrawShopMoney(const CGUIStatic& control) {
  SelectStaticFont(0);
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  const std::u16string figure = FormatNumberWithCommas(WToI64(control.text));
  const int32_t w = r->GetTextWidth(figure);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + control.width - w - 2, p.y + 2, figure, 0x10001, kShopYellow);
}

void DrawSkillPoints(const CGUIStatic& control) {
  SelectStaticFont(1);
  const MyInfoState* s = OwnState();
  if (s == nullptr) return;
  char16_t text[16] = {};
  FormatToBufferW(text, 16, u"%d", static_cast<int32_t>(s->Stats().skillPoints));
  const ScreenPoint p = ControlPoint(control);
  // The anchor is the middle of the control's width, unlike the parcel texts, which start at its
  // left edge.
  DrawStaticText(p.x + control.width / 2, p.y + 1, text, 0x11001, kParcelWhite, 0.66f);
}

}  // namespace

void ParcelShopSkillTexts::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kParcelPetText:
      return DrawFee(control);
    case kParcelReceivedText3:
      return DrawSentTime(control);
    case kParcelSendText:
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, control.text, 0x1001, kParcelGreen);
      return;
    case kParcelReceivedText1:
      return DrawSender(control);
    case kParcelReceivedText2:
      return DrawParcelMoney(control);
    case kPersonalShopMoney:
      return DrawShopMoney(control);
    case kPersonalShopBrowseTitle:
      if (control.text[0] == 0) return;
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, control.text, 0x10001, kParcelWhite);
      SelectStaticFont(0);
      return;
    case kSkillPoints:
      return DrawSkillPoints(control);
    default:
      return;
  }
}

// The ids here and the cases in Draw must be kept in step: one registered without a case reaches
// the default branch and draws nothing.
void ParcelShopSkillTexts::Register(StaticCaseTable& table) {
  for (uint32_t id : std::initializer_list<uint32_t>{12013u, 15008u, 15009u, kParcelSendText,
                                                     kParcelReceivedText1, kParcelReceivedText2,
                                                     kParcelReceivedText3, kParcelPetText})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
