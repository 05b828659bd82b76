/*
 * Draws the emblem panel of equipment slot 16 and the premium panel beside the inventory dialog.
 * Draw picks the panel by control id, and both panels take their corner from OriginOf, so the side
 * chosen by the stage moves the parts of a panel together. The emblem panel then splits on the
 * emblem item id: a positive one shows grade, expiry and bonuses, otherwise the stats of the item
 * in slot 16 appear. The values are read from the own state on every draw, and the panel routines
 * leave font 1 selected when they finish their texts.
 */
#include "ui/static/inventory_side_panels.h"

#include <array>
#include <string_view>

#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {
namespace side_panels {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPercentGreen = 0xFF72BB46u;
constexpr uint32_t kDateBlue = 0xFF5089EAu;
constexpr int32_t kTickWindows = 200;
constexpr size_t kUnits = 256;

// What the panel shows for one emblem item. grade picks both the frame of the emblem sprite and
// the entry of kGradeNames, so it must stay within 0 to 4.
struct EmblemGrade {
  int32_t emblemId;
  int32_t grade;
  int32_t percent;
  int32_t nameItem;
};
// The grade alone does not identify a row: 8863906 and 8863907 both have grade 4, but show 120 and
// 100 percent and take their names from different items.
constexpr EmblemGrade kGrades[] = {
    {8863901, 0, 20, 8990111},  {8863902, 1, 40, 8990112},  {8863903, 2, 60, 8990113},
    {8863904, 3, 80, 8990114},  {8863905, 4, 100, 8990158}, {8863906, 4, 120, 8990159},
    {8863907, 4, 100, 8990160},
};
constexpr int32_t kGradeNames[] = {1072023, 1072024, 1072025, 1072026, 1072027};
// Runs parallel to valueA and valueB of the emblem state, so the order decides which text a bonus
// gets, and the loop in DrawActiveEmblem needs eight entries.
constexpr int32_t kBonusTexts[] = {1015007, 1015075, 1015035, 1015014,
                                   1022059, 1022083, 1022079, 1015002};

// The result points into the constant table. It is null for an unknown id, and DrawActiveEmblem
// then shows 0 percent and no emblem picture.
const EmblemGrade* GradeOf(int32_t emblemId) {
  for (const EmblemGrade& g : kGrades)
    if (g.emblemId == emblemId) return &g;
  return nullptr;
}

struct PanelOrigin {
  // The corner from which the panel's parts are placed; dx and dy below keep the dialog's own
  // corner for the texts that are placed from it.
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t dx = 0;  // the dialog's x
  int32_t dy = 0;
  int32_t w = 0;  // the dialog's width
  bool left = false;
};

PanelOrigin OriginOf(const CGUIDialog& d) {
  PanelOrigin o;
  o.left = g_pMyStage != nullptr && g_pMyStage->WindowsData().BagHintLeft == 1;
  o.dx = d.x;
  o.dy = d.y;
  o.w = d.width;
  // For a dialog at x 500 with width 200 the panel starts at 342 on the left side or at 683 on the
  // right.
  o.x0 = o.left ? d.x - d.width + 42 : d.x + d.width - 17;
  o.y0 = d.y;
  return o;
}

int32_t DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, uint32_t colour) {
  return DrawStaticText(x, y, text, flags, colour);
}

void DrawPercent(int32_t x, int32_t y, int32_t percent, uint32_t flags, uint32_t colour) {
  char16_t text[32] = {};
  FormatToBufferW(text, 32, u"%d %%", percent);
  DrawText(x, y, text, flags, colour);
}

// Text 1074006 with the month, day and hour of the local time of `seconds`.
void DrawDate(int32_t x, int32_t y, int64_t seconds, uint32_t flags, uint32_t colour) {
  const LocalTime t = LocalTimeFromUnix(seconds);
  char16_t text[64] = {};
  FormatToBufferW(text, 64, StringText(1074006), t.month, t.day, t.hour);
  DrawText(x, y, text, flags, colour);
}

void DrawActiveEmblem(const EmblemState& e, const PanelOrigin& o) {
  SelectStaticFont(0);
  const EmblemGrade* grade = GradeOf(e.emblemItemId);
  const int32_t percent = grade != nullptr ? grade->percent : 0;
  if (grade != nullptr)
    if (jSprite* emblem = GetStaticContentState().sprites.emblem)
      emblem->DrawFrame(grade->grade, o.x0 + 12, o.y0 + 15);
  DrawPercent(o.x0 + 152, o.y0 + 16, percent, 0x11, kPercentGreen);
  DrawDate(o.x0 + 122, o.y0 + 36, e.emblemExpiry, 0x11, kDateBlue);
  char16_t text[kUnits] = {};
  int32_t offset = 15;
  for (size_t i = 0; i < 8; ++i) {
    // A bonus with a zero valueA takes no line, so later ones move up. The first line drawn is at
    // y0 + 65 (35 + 15 + 15) and the next at y0 + 80, whatever their indexes.
    if (e.valueA[i] == 0) continue;
    offset += 15;
    const int32_t y = o.y0 + 35 + offset;
    FormatToBufferW(text, kUnits, StringText(kBonusTexts[i]), static_cast<int32_t>(e.valueB[i]));
    const int32_t w = DrawText(o.x0 + 20, y, text, 0x10001, kWhite);
    FormatToBufferW(text, kUnits, StringText(220036), static_cast<int32_t>(e.valueA[i]));
    // The value DrawText returned serves as the width of the first text, so the red figure follows
    // right behind it.
    DrawText(o.x0 + 20 + w, y, text, 0x10001, 0xFFFF0000u);
  }
  // The left side names the grade by its text, the right side by the item record's name; both are
  // put into text 1072028.
  if (o.left) {
    // An emblem outside the table has no grade, so its line names none.
    const std::u16string_view name =
        grade != nullptr ? std::u16string_view(StringText(kGradeNames[grade->grade])) : u"";
    FormatToBufferW(text, kUnits, StringText(1072028), name);
    DrawText(o.dx + o.w - 540, o.dy + 200, text, 0x1, kWhite);
    FormatToBufferW(text, kUnits, StringText(1072029), percent);
    DrawStaticTextEx(o.dx + o.w - 540, o.dy + 220, static_cast<float>(o.w - 10), 16.0f, text, 0x1,
                     kWhite);
  } else {
    const ItemRecord<13>* item =
        grade != nullptr ? GetItemDatabase().FindSection<13>(grade->nameItem) : nullptr;
    const std::u16string_view name = item != nullptr ? std::u16string_view(item->name) : u"";
    FormatToBufferW(text, kUnits, StringText(1072028), name);
    DrawStaticTextEx(o.dx + o.w + 3, o.dy + 200, static_cast<float>(o.w - 10), 16.0f, text, 0x1,
                     kWhite);
    FormatToBufferW(text, kUnits, StringText(1072029), percent);
    DrawStaticTextEx(o.dx + o.w + 3, o.dy + 232, static_cast<float>(o.w - 10), 16.0f, text, 0x1,
                     kWhite);
  }
  SelectStaticFont(1);
}

void DrawSlotStats(const MyInfoState& s, const PanelOrigin& o) {
  SelectStaticFont(0);
  const EmblemState& e = s.Pockets().emblem;
  DrawPercent(o.x0 + 152, o.y0 + 16, 0, 0x1, kPercentGreen);
  // Zero is written as zeros, because DrawDate would turn it into the date of the Unix epoch.
  if (e.emblemExpiry == 0) {
    char16_t text[64] = {};
    FormatToBufferW(text, 64, StringText(1074006), 0, 0, 0);
    DrawText(o.x0 + 122, o.y0 + 36, text, 0x1, kDateBlue);
  } else {
    DrawDate(o.x0 + 122, o.y0 + 36, e.emblemExpiry, 0x1, kDateBlue);
  }
  const ItemData& item = s.Pockets().equipment[16];
  char16_t text[kUnits] = {};
  for (int32_t i = 0; i < 8; ++i) {
    // Unlike the bonus lines of an active emblem, these keep fixed places: stat 3 is at y0 + 110
    // even when stats 0 to 2 are zero.
    const int32_t value = item.HeadValues[i];
    if (value == 0) continue;
    // The eight stat texts have consecutive ids. For item 8100003 a stat 0 value of 3 is shown as
    // 3 * 30 = 90.
    FormatToBufferW(text, kUnits, StringText(1015159 + i),
                    value * SidePanelStatMultiplier(i, item.itemId));
    DrawText(o.x0 + 20, o.y0 + 65 + 15 * i, text, 0x10001, kWhite);
  }
  DrawStaticTextEx(o.x0 + 20, o.dy + 200, static_cast<float>(o.w - 70), 16.0f, StringText(110006),
                   0x1, kWhite);
  SelectStaticFont(1);
}

void DrawEmblemPanel(const CGUIStatic& control) {
  const MyInfoState* s = OwnState();
  if (s == nullptr || control.dialog == nullptr) return;
  if (g_pMyStage == nullptr || g_pMyStage->WindowsData().SidePanelHover == 0) return;
  const PanelOrigin o = OriginOf(*control.dialog);
  SpriteSlot(kTickWindows).DrawFrame(2, o.x0 - 2, o.y0);
  if (s->Pockets().emblem.emblemItemId > 0)
    DrawActiveEmblem(s->Pockets().emblem, o);
  else
    DrawSlotStats(*s, o);
}

void DrawPremiumPanel(const CGUIStatic& control) {
  const MyInfoState* s = OwnState();
  if (s == nullptr || control.dialog == nullptr) return;
  const PanelOrigin o = OriginOf(*control.dialog);
  SpriteSlot(kTickWindows).DrawFrame(3, o.x0, o.y0);
  SelectStaticFont(0);
  const PremiumState& pr = s->Pockets().premium;
  jSprite* ticks = GetStaticContentState().sprites.premiumTick;
  constexpr uint32_t kRowColours[] = {kDateBlue, kPercentGreen, 0xFFFD3D0Bu};
  for (int32_t r = 0; r < 3; ++r) {
    // A packageFlag of 1 opens all three rows. Otherwise bit r decides, so rowFlags 5 shows rows 0
    // and 2 and leaves the place of row 1 empty.
    if ((pr.rowFlags & (1 << r)) == 0 && pr.packageFlag != 1) continue;
    const int32_t y = o.y0 + 15 + 42 * r;
    if (ticks != nullptr) {
      ticks->DrawFrame(r, o.x0 + 12, y);
      ticks->DrawFrame(r + 3, o.x0 + 14, y);
    }
    // With the package on and times[2] zero, packageTime replaces the rows' own expiries; in the
    // other cases a row shows its own.
    const int64_t expiry = pr.packageFlag == 1 && pr.times[2] == 0 ? pr.packageTime : pr.times[r];
    DrawPercent(o.x0 + 152, y + 1, pr.rates[r], 0x11, kRowColours[r]);
    DrawDate(o.x0 + 122, y + 21, expiry, 0x11, kRowColours[r]);
  }
  struct ItemRow {
    int32_t icon;
    int32_t iconY;
    int32_t dateY;
    uint32_t colour;
  };
  // These rows continue the three above, which start at y0 + 15, 57 and 99. A date lies 21 px
  // below the top of its icon, 23 px in the last row.
  constexpr ItemRow kItemRows[] = {{8990115, 141, 162, 0xFFDE7B0Au},
                                   {8990115, 183, 204, 0xFFDE7B0Au},
                                   {8990115, 225, 246, 0xFFDE7B0Au},
                                   {8991001, 265, 288, 0xFFFB5EDFu}};
  for (size_t i = 0; i < 4; ++i) {
    if (pr.itemRowFlags[i] == 0) continue;
    const ItemRow& row = kItemRows[i];
    if (jSprite* icon = GetItemIconSprite(row.icon))
      icon->DrawFrame(0, o.x0 + 11, o.y0 + row.iconY);
    if (i == 3) DrawText(o.x0 + 152, o.y0 + 268, u"100%", 0x11, 0xFFFB5EFDu);
    DrawDate(o.x0 + 122, o.y0 + row.dateY, pr.itemRowTimes[i], 0x11, row.colour);
  }
  DrawText(o.x0 + 21, o.y0 + 310, StringText(110007), 0x1, 0xFF015001u);
  SelectStaticFont(1);
}

}  // namespace side_panels
}  // namespace

int32_t SidePanelStatMultiplier(int32_t statIndex, int32_t itemId) {
  // Ids 8100002 to 8100006 give levels 1 to 5. At level 2 the multiplier is 30 for stats 0 to 2, 3
  // for stats 3 to 6 and 15 for stat 7.
  const int32_t level = itemId >= 8100002 && itemId <= 8100006 ? itemId - 8100001 : 0;
  if (statIndex >= 0 && statIndex <= 2) return 10 * (level + 1);
  // Levels 0 and 1 both give 2 here; the plain formula would give 1 for level 0.
  if (statIndex >= 3 && statIndex <= 6) return level == 0 ? 2 : level + 1;
  if (statIndex == 7) return 5 * (level + 1);
  return 0;
}

void InventorySidePanels::Draw(CGUIStatic& control) {
  if (control.id == kInventoryPremiumPanel) return side_panels::DrawPremiumPanel(control);
  // The slot comes first so that the panel lies over it. An id other than the premium panel's ends
  // up here, so a further control registered to this object would be drawn as the slot.
  slotCase_.Draw(control);
  side_panels::DrawEmblemPanel(control);
}

void InventorySidePanels::Register(StaticCaseTable& table) {
  table.draws.Register(kInventoryPremiumPanel, *this);
  table.draws.Register(kInventorySlot16Cell, *this);
}

}  // namespace vaelmoor
