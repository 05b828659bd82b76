/*
 * Builds the item tooltip from an item id and runs the per-frame pass over the hover tooltips. An
 * id is turned into a row number by a table of id ranges, and that row picks the builder which
 * queues the item's lines on an ItemTooltipCall. The call's methods log each step in its texts and
 * pass the same step on to the GUI text system, so the two stay in one order. Closing lines and
 * the boxes come last. One shared CItemTooltip record carries the hover targets, the anchor and
 * the lists of what was drawn.
 */
#include "ui/tooltips/item_tooltip.h"
#include "core/id_bands.h"

#include <utility>

#include "gamedata/item_records.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "ui/inventory/buff_tooltip_record.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_box.h"
#include "ui/tooltips/item_tooltip_closing.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/tooltips/musa_window_tooltip.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Fetched anew for each step and may be null; the callers then keep the log entry and skip the
// drawing part.
CTextRenderer* TooltipRenderer() {
  return GetGuiServices().textRenderer;
}

// One id range and the row it leads to. Several ranges may share a row, and lo equals hi for a
// single id such as 9800006.
struct ChainRow {
  int32_t row;
  int32_t lo;
  int32_t hi;
};

// The dispatch chain in its order; an id takes the first row that holds it.
constexpr ChainRow kChain[] = {
    {1, 7991011, 7992255},   {1, 17991011, 17992255}, {2, 8010000, 8099999},
    {2, 9300000, 9399999},   {2, 7930000, 7939999},   {2, 7940000, 7949999},
    {2, 8000001, 8004999},   {2, 8005000, 8009999},   {2, 8100000, 8109999},
    {2, 18010000, 18089999}, {2, 17930000, 17949999}, {2, 7910000, 7929999},
    {2, 17950000, 17959999}, {3, 6800000, 6999999},   {4, 8610000, 8689999},
    {4, 8699001, 8699999},   {5, 8110000, 8209999},   {5, 18110000, 18209999},
    {6, 9510000, 9609999},   {7, 8210000, 8309999},   {8, 8310000, 8409999},
    {9, 8410000, 8509999},   {10, 8510000, 8609999},  {11, 1200000, 1299999},
    {12, 8800000, 8909999},  {13, 1100000, 1199999},  {14, 7810000, 7909999},
    {15, 9220011, 9229999},  {16, 8910000, 8999999},  {17, 8710000, 8799999},
    {18, 9410000, 9509999},  {19, 9210000, 9229999},  {19, 9240000, 9299999},
    {20, 9230000, 9239999},  {21, 7510000, 7519999},  {22, 9110000, 9209999},
    {23, 9010000, 9109999},  {24, 9000001, 9000099},  {25, 7300001, 7399999},
    {26, 7520000, 7529999},  {27, 7410000, 7419999},  {28, 9610001, 9699999},
    {29, 9800006, 9800006},  {30, 7200000, 7299999},  {31, 7530001, 7530999},
};

// Indexed by grade minus one, so the array's size and the upper bound tested in ChooseGradeColours
// must change together.
constexpr uint32_t kGradeColours[5] = {0xFF8BC44D, 0xFF1346DB, 0xFF8333BF, 0xFFE85E12, 0xFFE91F1F};

// The case labels are the row numbers of kChain, so a renumbered row has to change in both places.
// Rows that share a builder differ in the last argument: rows 7, 8 and 9 pass 3, 4 and 5, while
// rows 22 and 23 pass 10 and 9.
void RunBlock(CItemTooltip& tooltip, ItemTooltipCall& call) {
  switch (ItemTooltipChainRow(call.itemId)) {
    case 1:
      AddRankedItemLines(tooltip, call);
      break;
    case 2:
      AddSection0Lines(tooltip, call);
      break;
    case 5:
      AddSection1Lines(tooltip, call);
      break;
    case 6:
      AddSection2Lines(tooltip, call);
      break;
    case 7:
      AddPocketTwoEquipmentLines(tooltip, call, 3);
      break;
    case 8:
      AddPocketTwoEquipmentLines(tooltip, call, 4);
      break;
    case 9:
      AddPocketTwoEquipmentLines(tooltip, call, 5);
      break;
    case 10:
      AddGaugeItemLines(tooltip, call);
      break;
    case 11:
      AddSocketStoneLines(tooltip, call);
      break;
    case 12:
      AddUsableItemLines(tooltip, call);
      break;
    case 13:
      AddCardItemLines(call);
      break;
    case 15:
      AddPetPocketItemLines(tooltip, call);
      break;
    case 16:
      AddSpecialPocketItemLines(tooltip, call);
      break;
    case 3:
      AddSection19Lines(tooltip, call);
      break;
    case 4:
      AddSection8Lines(tooltip, call);
      break;
    case 14:
      AddPetItemLines(tooltip, call);
      break;
    case 17:
      AddStatItemLines(tooltip, call);
      break;
    case 18:
      AddSection12Lines(tooltip, call);
      break;
    case 19:
      AddFirstPetPlaceLines(tooltip, call);
      break;
    case 20:
      AddSecondPetPlaceLines(tooltip, call);
      break;
    case 21:
      AddSection18Lines(tooltip, call);
      break;
    case 22:
      AddLookItemLines(tooltip, call, 10);
      break;
    case 23:
      AddLookItemLines(tooltip, call, 9);
      break;
    case 24:
      AddLookItemLines(tooltip, call, 24);
      break;
    case 25:
      AddLevelEquipmentLines(tooltip, call, 21);
      break;
    case 26:
      AddLevelEquipmentLines(tooltip, call, 22);
      break;
    case 27:
      AddWeaponAccessoryLines(tooltip, call);
      break;
    case 28:
      AddPackageLines(call);
      break;
    case 29:
      AddItem9800006Lines(tooltip, call);
      break;
    case 30:
      AddLevelEquipmentLines(tooltip, call, 23);
      break;
    case 31:
      AddLevelEquipmentLines(tooltip, call, 25);
      break;
    default:
      // Ids no row holds show the closing lines only.
      break;
  }
}

}  // namespace

// Unlike the other steps this one needs no renderer, because the slot is switched through the GUI
// services' own function.
void ItemTooltipCall::SelectFont(int32_t slot) {
  texts.push_back({TooltipText::Kind::kFont, {}, 0, 1.0f, 0, slot});
  SelectGuiFontSlot(slot);
}

// The log keeps its own copy of the text, so the entry stays valid after the caller's view is
// gone.
void ItemTooltipCall::Paragraph(std::u16string_view text, uint32_t flags, float scale,
                                uint32_t colour) {
  texts.push_back({TooltipText::Kind::kParagraph, std::u16string(text), flags, scale, colour, 0});
  if (CTextRenderer* r = TooltipRenderer()) r->AddParagraph(text, flags, scale, colour);
}

// The markup switch is logged as 1 or 0 in the entry's number field, which other kinds use for a
// slot, a distance or a width.
void ItemTooltipCall::Line(std::u16string_view text, uint32_t flags, float scale, uint32_t colour,
                           bool markup) {
  texts.push_back(
      {TooltipText::Kind::kLine, std::u16string(text), flags, scale, colour, markup ? 1 : 0});
  if (CTextRenderer* r = TooltipRenderer()) r->AddLine(text, flags, scale, colour, markup);
}

void ItemTooltipCall::LineAlt(std::u16string_view text, uint32_t flags, float scale,
                              uint32_t colour) {
  texts.push_back({TooltipText::Kind::kLineAlt, std::u16string(text), flags, scale, colour, 0});
  if (CTextRenderer* r = TooltipRenderer()) r->AddLineAlt(text, flags, scale, colour);
}

// Relative to the current pen, so a negative count moves it up; PenX below sets an absolute
// position instead.
void ItemTooltipCall::PenDown(int32_t pixels) {
  texts.push_back({TooltipText::Kind::kPenDown, {}, 0, 1.0f, 0, pixels});
  if (CTextRenderer* r = TooltipRenderer()) r->penY += pixels;
}

void ItemTooltipCall::PenX(int32_t x) {
  texts.push_back({TooltipText::Kind::kPenX, {}, 0, 1.0f, 0, x});
  if (CTextRenderer* r = TooltipRenderer()) r->penX = x;
}

void ItemTooltipCall::SetWidth(int32_t width) {
  texts.push_back({TooltipText::Kind::kWidth, {}, 0, 1.0f, 0, width});
  if (CTextRenderer* r = TooltipRenderer()) r->SetTooltipWidth(width);
}

// The log entry reuses the flags field for noAdvance and the two trailing numbers for frame and
// percent.
void ItemTooltipCall::Icon(int32_t frame, int32_t percent, bool noAdvance) {
  texts.push_back(
      {TooltipText::Kind::kIcon, {}, noAdvance ? 1u : 0u, 1.0f, kTipWhite, frame, percent});
  if (CTextRenderer* r = TooltipRenderer()) r->AddIconLine(frame, percent, noAdvance, kTipWhite);
}

// A comparison call leaves the record's value alone, so the main item's setting survives the boxes
// built beside it.
void SetNoComparison(CItemTooltip& tooltip, const ItemTooltipCall& call, uint8_t value) {
  if (!call.comparison) tooltip.noComparison = value;
}

// Fields count from 1, and a number outside the layout gives empty text. The bytes must hold a
// whole record of that section.
std::u16string ItemRecordText(int section, const uint8_t* bytes, int field) {
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  if (field < 1 || field > layout.fieldCount) return {};
  const size_t offset = layout.memoryOffset[static_cast<size_t>(field - 1)];
  const size_t width = layout.width[static_cast<size_t>(field - 1)];
  const size_t size = layout.recordSize;
  std::u16string text;
  // Reads little-endian 16-bit units up to a zero, the field's width or the record's end. A width
  // of 8 gives at most four characters, and an odd last byte is ignored. Adding to i rather than
  // subtracting from width keeps a width of 0 from wrapping around.
  for (size_t i = 0; i + 1 < width && offset + i + 1 < size; i += 2) {
    const char16_t c = static_cast<char16_t>(bytes[offset + i] | (bytes[offset + i + 1] << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

// The first match wins, so the order of overlapping ranges matters: 9225000 lies in the ranges of
// rows 15 and 19 and gives 15, while 9215000 gives 19. An id in no range gives 0.
int32_t ItemTooltipChainRow(int32_t itemId) {
  for (const ChainRow& row : kChain)
    if (InBand(itemId, row.lo, row.hi)) return row.row;
  return 0;
}

// Needs call.item and call.itemId filled in. Grade 3, for example, takes entry 2, 0xFF8333BF, for
// both colours; grades outside 1 to 5 and ids of row 6's range keep the defaults.
void ChooseGradeColours(ItemTooltipCall& call) {
  call.nameColour = 0xFF54B1FF;
  call.failColour = 0xFFFF0000;
  const int8_t grade = call.item.OptionBytes[8];
  if (grade > 0 && grade <= 5 && !InBand(call.itemId, 9510000, 9609999)) {
    call.nameColour = kGradeColours[grade - 1];
    call.failColour = call.nameColour;
  }
}

void CItemTooltip::DrawHoverTooltip() {
  // A window that closed under the pointer leaves its control: the cell's and the skill's
  // tooltips go with the window, not with the next move of the mouse.
  if (CGUIControl* hovered = GUIHoverControl;
      hovered != nullptr && (hovered->dialog == nullptr || hovered->dialog->visible == 0)) {
    hovered->OnMouseLeave();
    ClearHoveredTooltipTargets();
  }
  // Emptied once for the whole pass; the flag set below stops DrawItemTooltip from emptying the
  // box list again and losing the boxes of earlier builders.
  drawnBoxes.clear();
  drawnFills.clear();
  inHoverPass_ = true;
  // Each builder decides by itself whether it draws; a later box lies over an earlier one.
  DrawBuffIconTooltip();
  MusaWindowTooltip::DrawTooltip(*this);
  DrawSkillTooltip(HoverContent.id);
  // No id is given here, so FindTooltipItem has to settle which item is meant.
  DrawItemTooltip(-1, 0, 0);
  HoverTooltipDispatch::Draw(*this);
  inHoverPass_ = false;
}

// A main call outside the hover pass starts a new box list, even when one of the checks below then
// ends it without drawing. A comparison call adds to the list it finds.
void CItemTooltip::DrawItemTooltip(int32_t itemId, int32_t expiry, uint8_t comparison) {
  if (comparison == 0 && !inHoverPass_) drawnBoxes.clear();
  const StageState& stage = GetStageState();
  // The interface hide level is the stage's view mode.
  if (stage.GmViewMode >= 1 || GetStageState().EventShotChoice >= 0 || stage.HudHidden != 0) return;
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;

  ItemTooltipCall call;
  call.comparison = comparison != 0;
  call.expiryArgument = expiry;
  // The cash-shop map is theme 77.
  call.cashShopMode = stage.CurrentTheme == 77 ? 1 : 0;
  // The mode fields are set before this because the lookup receives the call. The id is then taken
  // from the item found, since the argument may be -1.
  if (!FindTooltipItem(*this, call, itemId)) return;
  call.itemId = call.item.itemId;

  // The anchor sits 40 pixels below the mouse: a pointer at y 300 gives 340.
  anchorX = TooltipMouseX();
  anchorY = TooltipMouseY() + 40;
  call.sellPrice = 0;
  call.boxHighlight = 0;
  // The width and the grade colours are set before any builder runs, so that its lines can use
  // them.
  call.SetWidth(150);
  ChooseGradeColours(call);
  RunBlock(*this, call);
  AddClosingLines(*this, call);
  DrawTooltipBoxes(*this, call);
}

// Created on first use and kept until the program ends, so hover targets stored in it last from
// frame to frame until something overwrites or clears them.
CItemTooltip& GetItemTooltip() {
  static CItemTooltip record;
  return record;
}

int32_t TooltipItemEffectTimer(int32_t itemId) {
  return GetItemTooltip().GetItemEffectTimer(itemId);
}

// Stores the id, rectangle and cell together, so the next hover pass sees one consistent target.
void SetTooltipHoveredBuff(uint32_t buffId, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, uint32_t cellId) {
  CItemTooltip& tooltip = GetItemTooltip();
  tooltip.HoveredBuff.id = buffId;
  tooltip.HoveredBuff.rect = {left, top, right, bottom};
  tooltip.HoveredBuffCell = cellId;
}

}  // namespace vaelmoor
