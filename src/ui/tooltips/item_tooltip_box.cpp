/*
 * Turns the queued lines of a finished tooltip into a box on screen and stands the side boxes next
 * to it: the gift list, the comparison tooltip and the set-item list. The text is already with the
 * text renderer when a box is flushed, so the queued copies serve as the record of what was shown.
 * Positions pass between the steps through the tooltip record, where the first box leaves its
 * right edge and height for the boxes placed after it. The block height is read before a flush,
 * the right edge after it.
 */
#include "ui/tooltips/item_tooltip_box.h"

#include <cstring>
#include <utility>

#include "device/input_layer.h"
#include "gamedata/item_database.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

namespace {

// The comparison action of the input layer's action map.
constexpr int kComparisonAction = 11;

// The second-pass colour wins over the highlight, so a highlighted item in the comparison box
// still gets the 0xFFC80000 frame.
uint32_t TooltipFrameColour(bool second, bool highlight) {
  return second ? 0xFFC80000u : highlight ? 0xFF966700u : 0xFF969696u;
}

int32_t TooltipRendererRight() {
  CTextRenderer* r = GetGuiServices().textRenderer;
  return r != nullptr ? r->GetTooltipRight() : 0;
}

// The stat names and units the set bonuses show, by stat code 0-19 (codes 0 and 19 have none).
std::u16string StatNameText(int32_t code) {
  // Indexed straight by the stat code with no range check, so the caller must rule out codes
  // outside 0-19 first. A 0 entry means no name and gives an empty string.
  static constexpr int32_t kNames[20] = {
      0,       1180001, 1180002, 1180003, 1130152, 1130154, 1130153, 1130155, 1180004, 1180005,
      1180006, 151000,  151001,  1130157, 1180007, 1180008, 1180009, 1180010, 1180016, 0};
  return kNames[code] != 0 ? std::u16string(StringText(kNames[code])) : std::u16string();
}

std::u16string StatUnitText(int32_t code) {
  // The default unit, kept by the codes not singled out below; code 5 ends with 1180011, code 9
  // with 1180013.
  int32_t text = 1180011;
  if (code == 0 || code == 19) return {};
  if (code == 3) text = 1180012;
  if (code == 9 || code == 10 || code == 18) text = 1180013;
  if (code == 17) text = 1180014;
  return std::u16string(StringText(text));
}

// Held, not just pressed: the comparison stands beside the tooltip for as long as the key is
// down, where the poll's went-down flag would show it for one frame only.
bool ComparisonActionHeld() {
  const cInputLayer* input = cInputLayer::Instance();
  return input != nullptr && input->IsActionHeld(kComparisonAction);
}

}  // namespace

// The box is recorded even when no renderer exists. The texts are moved into the record, so a
// caller that goes on using its list has to clear it first.
void FlushTooltipBox(CItemTooltip& tooltip, std::vector<TooltipText>&& texts, int32_t x, int32_t y,
                     bool highlight, bool second, bool record) {
  if (CTextRenderer* r = GetGuiServices().textRenderer)
    r->FlushAsTooltip(x, y, highlight, second, !record);
  tooltip.drawnBoxes.push_back({std::move(texts), x, y, TooltipFrameColour(second, highlight)});
}

void DrawTooltipBoxes(CItemTooltip& tooltip, ItemTooltipCall& call) {
  CTextRenderer* r = GetGuiServices().textRenderer;
  // Measured before the flush hands the block over. The set-item box reads this height later to
  // find its place under the tooltip.
  tooltip.boxHeight = (r != nullptr ? r->GetTextBlockHeight() : 0) + 10;
  call.SelectFont(0);
  const int32_t itemId = call.itemId;
  if (!call.comparison) {
    FlushTooltipBox(tooltip, std::move(call.texts), tooltip.anchorX, tooltip.anchorY,
                    call.boxHighlight != 0, false, true);
    // Read after the flush, when the renderer knows this box's edge. The gift and comparison boxes
    // start 18 pixels right of it: an edge at 400 puts them at 418.
    tooltip.boxRight = TooltipRendererRight();
  } else {
    tooltip.comparisonX = tooltip.boxRight + 18;
    tooltip.comparisonY = tooltip.anchorY;
    FlushTooltipBox(tooltip, std::move(call.texts), tooltip.comparisonX, tooltip.anchorY,
                    call.boxHighlight != 0, true, true);
  }
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  call.texts.clear();
  if (call.giftPocketMark != 0)
    tooltip.DrawGiftPocketBox(itemId, tooltip.boxRight + 18, tooltip.anchorY);
  // Runs the whole tooltip build again for the equipped item and comes back here with the
  // comparison flag set. That flag fails this test on the second pass, which ends the recursion
  // after one level.
  if (!call.comparison && tooltip.comparable != 0 && ComparisonActionHeld())
    tooltip.DrawItemTooltip(itemId, 0, 1);
  int32_t x = 0;
  if (!call.comparison) {
    // Near the top of the screen there is little room above the tooltip, so an anchor at 200 or
    // less sends the set box below and 201 sends it above.
    tooltip.setBoxBelow = tooltip.anchorY <= 200 ? 1 : 0;
    x = tooltip.anchorX;
  } else {
    tooltip.setBoxBelow = tooltip.comparisonY <= 200 ? 1 : 0;
    x = tooltip.comparisonX;
  }
  tooltip.DrawSetItemBox(itemId, x, tooltip.setBoxBelow, call.comparison ? 1 : 0);
}

void CItemTooltip::DrawGiftPocketBox(int32_t itemId, int32_t x, int32_t y) {
  if (g_pGiftPocketTbl == nullptr || g_pGiftPocketTbl->Records().empty()) return;
  const ItemDatabase& items = GetItemDatabase();
  // A call of its own keeps these lines and fonts out of the queue of the tooltip that opened the
  // box.
  ItemTooltipCall box;
  box.SelectFont(5);
  const char16_t* title = items.GetItemName(itemId);
  box.Paragraph(TooltipFormat(u"%s", title != nullptr ? title : u""), 0x11000, 0.8f, kTipYellow);
  box.SelectFont(6);
  // A box holds 44 rows; the next box starts 18 pixels right of the last one.
  constexpr int32_t kRowsPerBox = 44;
  int32_t rows = 0;
  for (const auto& [key, record] : g_pGiftPocketTbl->Records()) {
    uint32_t boxId = 0, contentId = 0, period = 0, extra = 0;
    // The cells are packed and the fields start at odd places such as 10, 19 and 23, so they are
    // copied out bytewise instead of read through a cast pointer.
    std::memcpy(&boxId, record->cells04 + 4, 4);
    std::memcpy(&contentId, record->cells04 + 10, 4);
    const int8_t count = static_cast<int8_t>(record->cells04[16]);
    std::memcpy(&period, record->cells04 + 19, 4);
    std::memcpy(&extra, record->cells04 + 23, 4);
    if (static_cast<int32_t>(boxId) != itemId) continue;
    const char16_t* name = items.GetItemName(static_cast<int32_t>(contentId));
    std::u16string line = TooltipFormat(u"{0xFFFFFF}%s{END}", name != nullptr ? name : u"");
    // The period is in seconds and only whole days count: 604800 gives 7, while 86399 gives 0 and
    // leaves the bracket out.
    const uint32_t days = period / 60 / 60 / 24;
    if (period > 0 && days > 0)
      line += TooltipFormat(u" {0xFFFF00}[%s]{END}", TooltipFormat(StringText(100053), days));
    if (contentId == 8860111)
      line += TooltipFormat(u" {0xFFFF00}[%s]{END}", TooltipFormat(StringText(100055), extra));
    line += TooltipFormat(u" {0xFF69B4} x %d{END}", count);
    // TooltipFormat cuts each piece on its own, so the joined line can exceed the limit again.
    if (line.size() > kTooltipLineChars) line.resize(kTooltipLineChars);
    box.Line(line, 0x10000, 1.0f, kTipWhite);
    // The count runs on across boxes, so rows 44, 88 and so on each close one. The title was
    // queued before the loop and stands in the first box only; an item without rows still gets
    // that box.
    if (++rows % kRowsPerBox == 0) {
      FlushTooltipBox(*this, std::move(box.texts), x, y, false, false, true);
      box.texts.clear();
      x = TooltipRendererRight() + 18;
    }
  }
  // A last box that would hold no row is not drawn.
  if (!box.texts.empty()) FlushTooltipBox(*this, std::move(box.texts), x, y, false, false, true);
}

void CItemTooltip::DrawSetItemBox(int32_t itemId, int32_t x, uint8_t below, uint8_t secondWay) {
  if (itemId < 0 || g_pSetequipitemTbl == nullptr) return;
  // A negative result means the item belongs to no set, and no box is drawn.
  const int32_t set = g_pSetequipitemTbl->FindSetOfItem(static_cast<uint32_t>(itemId));
  if (set < 0) return;
  ItemTooltipCall box;
  box.SetWidth(150);
  box.SelectFont(5);
  box.Paragraph(TooltipFormat(StringText(1015264)), 0x11000, 0.8f, 0xFFFFC700);
  box.SelectFont(6);
  const char16_t* name =
      g_pSetequipitemTblValue != nullptr ? g_pSetequipitemTblValue->GetText(set) : nullptr;
  box.Line(TooltipFormat(u"%s", name != nullptr ? name : u""), 0x11000, 1.0f, 0xFFCEAEFF);
  // Counted while the parts are listed and compared with the bonus rows afterwards, so the parts
  // loop has to run first.
  int32_t equipped = 0;
  const ItemDatabase& items = GetItemDatabase();
  for (const auto& [key, record] : g_pSetequipitemTbl->Records()) {
    if (static_cast<int32_t>(record->nID) != set) continue;
    const char16_t* part = items.GetItemName(static_cast<int32_t>(record->itemId));
    // A part without a name is neither listed nor counted as worn.
    if (part == nullptr) continue;
    const int8_t slot = static_cast<int8_t>(record->cells02[0]);
    // Slots outside the 25 equipment records hold nothing.
    const bool worn = g_pMyInfoState != nullptr && slot >= 0 && slot < kEquipmentSlots &&
                      g_pMyInfoState->Pockets().equipment[static_cast<size_t>(slot)].itemId ==
                          static_cast<int32_t>(record->itemId);
    if (worn) ++equipped;
    box.Line(TooltipFormat(u"%s", part), 0x11000, 1.0f, worn ? 0xFF94D352 : 0xFF848484);
  }
  if (g_pSetequipitemTblValue != nullptr) {
    for (const auto& [key, record] : g_pSetequipitemTblValue->Records()) {
      if (static_cast<int32_t>(record->nID) != set) continue;
      uint16_t pieces = 0;
      int8_t stat = 0;
      uint32_t value = 0;
      std::memcpy(&pieces, record->cells02, 2);
      std::memcpy(&stat, record->cells02 + 2, 1);
      std::memcpy(&value, record->cells02 + 3, 4);
      // Bonuses exist for 2, 3 or 4 pieces; a record with another count leaves the text at 0 and
      // is skipped.
      int32_t text = 0;
      if (pieces == 2) text = 1015267;
      if (pieces == 3) text = 1015268;
      if (pieces == 4) text = 1015269;
      if (text == 0) continue;
      // Stat codes outside the 20 named ones have no name or unit.
      const bool named = stat >= 0 && stat <= 19;
      const std::u16string statName = named ? StatNameText(stat) : std::u16string();
      const std::u16string unit = named ? StatUnitText(stat) : std::u16string();
      // With three parts worn the 2- and 3-piece rows are lit and the 4-piece row stays grey.
      // Markup is off for these lines.
      box.Line(TooltipFormat(StringText(text), statName, value, unit), 0x11000, 1.0f,
               equipped >= pieces ? 0xFFFFCB00 : 0xFF8C868C, false);
      // The 4-piece row ends the list, so records of the set that come after it are not shown.
      if (pieces == 4) break;
    }
  }
  CTextRenderer* r = GetGuiServices().textRenderer;
  const int32_t h = (r != nullptr ? r->GetTextBlockHeight() : 0) + 10;
  const int32_t top = r != nullptr ? r->GetTooltipTop(false) : 0;
  // Below, the box clears the tooltip's height plus 17 pixels; above, it is raised by its own
  // height. A top of 100 with a height of 240 gives 357, and a top of 500 with an own height of
  // 120 gives 380.
  const int32_t y = below == 1 ? top + boxHeight + 17 : top - h;
  FlushTooltipBox(*this, std::move(box.texts), x, y, false, secondWay != 0, false);
  // Set directly and not through the box's call, whose texts have already been handed over.
  SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
