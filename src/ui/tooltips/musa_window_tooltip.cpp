/*
 * Builds the tooltip box for g_MusaWindow and flushes it at the pointer. DrawTooltip picks one of
 * three builders by the window's tooltip kind; each reads the window's current hover state and
 * fills a local box. Nothing is drawn until the final flush, so a builder that fails can simply
 * leave the box behind.
 */
#include "ui/tooltips/musa_window_tooltip.h"

#include <algorithm>
#include <string>

#include "core/code_page_fonts.h"
#include "gamedata/skill_tables.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

namespace {
namespace musa_tooltip {

constexpr uint32_t kTitle = 0xFF54B1FFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr uint32_t kYellow = 0xFFFFF200u;
constexpr uint32_t kCentred = 0x11000;
constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 6;

// A missing string becomes an empty view. The view points at the table's own text and makes no
// copy.
std::u16string_view Text(int32_t id) {
  const char16_t* text = StringText(id);
  return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

// Switches back to the text font at the end, so body lines added after a title need no font call.
void Title(ItemTooltipCall& box, std::u16string_view text, uint32_t colour) {
  box.SelectFont(kTitleFont);
  box.Paragraph(text, kCentred, 1.0f, colour);
  box.SelectFont(kTextFont);
}

bool InSoulForm() {
  const jObject_MyPlayer* me = GetMusaStatePort().LocalPlayer();
  return me != nullptr && me->m_soulForm != 0;
}

void IconHint(ItemTooltipCall& box) {
  Title(box, Text(151005), kTitle);
  AddTooltipBodyLine(box, Text(151006), kTipWhite);
  AddTooltipBodyLine(box, Text(151007), kTipWhite);
}

void SoulBox(ItemTooltipCall& box) {
  const MusaWindow& w = g_MusaWindow;
  // A hovered entry describes the target slot; otherwise the box is about the equipped one.
  const int32_t index = w.m_bHoverEntry != 0 ? w.m_nTargetSlot : w.m_nEquippedSlot;
  const SoulSlot* slot = w.SlotAt(index);
  if (slot != nullptr) {
    if (const SoulDef* def = w.FindSoulDef(slot->id)) {
      // The search stops at the end of the array, so a name that fills it without a terminator is
      // still read within bounds.
      const size_t n = std::find(def->name, def->name + sizeof def->name, '\0') - def->name;
      Title(box, MultiByteToWide(ClientCodePage, std::string_view(def->name, n)), kTitle);
    }
  }
  // Needed because the title, which also selects this font, is skipped when the slot or its
  // definition is missing.
  box.SelectFont(kTextFont);
  AddTooltipBodyLine(box, Text(1020073), kYellow);
  if (InSoulForm() && slot != nullptr) {
    AddTooltipBodyLine(box, FormatW(Text(160617), slot->level), kTipWhite);
    AddTooltipBodyLine(box, FormatW(Text(160618), w.m_nSoulCounter) + std::u16string(Text(160619)),
                       kTipWhite);
    const int32_t maxExp = w.MaxExpOfLevel(slot->level);
    // Multiplied in 64 bits, because 100 times an experience of 30000000 already exceeds a 32-bit
    // int. A maximum of 0 gives 0 percent and avoids the division.
    const int64_t percent = maxExp != 0 ? static_cast<int64_t>(100) * slot->exp / maxExp : 0;
    box.Icon(9, 100, true);
    box.Icon(10, static_cast<int32_t>(std::clamp<int64_t>(percent, 0, 100)), false);
  } else {
    AddTooltipBodyLine(box, Text(1020003), kTipWhite);
  }
  // Only the box for the equipped soul ends with this hint, which the icon's box shows too.
  if (w.m_bHoverEntry == 0) AddTooltipBodyLine(box, Text(151007), kTipWhite);
}

// False when the step's soul or skill is not known: nothing is shown.
bool SkillBox(ItemTooltipCall& box) {
  const MusaWindow& w = g_MusaWindow;
  const SoulSlot* slot = w.SlotAt(w.m_nSelectedSlot);
  const int32_t step = w.m_nHoverSkillStep;
  // The step is checked before it is added to skillBase, so an index out of range cannot pick a
  // skill outside this soul's steps.
  if (slot == nullptr || step < 0 || step >= MusaWindow::kSteps) return false;
  const SoulDef* def = w.FindSoulDef(slot->id);
  const SkillEntry* skill = def != nullptr ? GetSkillTable().Find(def->skillBase + step) : nullptr;
  if (skill == nullptr) return false;
  const bool usable = w.CheckSoulSkillLevel(0, step) == 1;
  const auto name =
      std::u16string_view(skill->name, std::char_traits<char16_t>::length(skill->name));
  const auto description = std::u16string_view(
      skill->description, std::char_traits<char16_t>::length(skill->description));
  Title(box, name, usable ? kTitle : kGrey);
  // The soul level a step needs: steps 0 and 1 need 1, step 2 needs 3, step 3 needs 5.
  const int32_t need = AbsInt(2 * step - 1);
  AddTooltipBodyLine(box, Text(1020080), kYellow);
  AddTooltipBodyLine(box, FormatW(Text(160624), need), kTipWhite);
  AddTooltipBodyLine(box, FormatW(Text(160620), w.GetSoulSkillLevel(step), int32_t{skill->value20}),
                     kTipWhite);
  if (const SkillCount* count = GetSkillCountTable().Find(skill->skillId))
    AddTooltipBodyLine(box, FormatW(Text(160621), count->count), kTipWhite);
  // A usable step ends here. Otherwise the description is greyed and the reasons follow in red;
  // level and faction are tested separately, so both can appear.
  if (usable) {
    AddTooltipBodyLine(
        box, FormatW(Text(1020081), static_cast<const char16_t*>(skill->description)), kTipWhite);
    AddTooltipBodyLine(box, Text(160622), kTipWhite, kCentred);
    return true;
  }
  AddTooltipBodyLine(box, description, kGrey);
  if (slot->level < need) AddTooltipBodyLine(box, Text(160623), kTipRed, kCentred);
  if (SoulSkillFactionCheck(GetMusaStatePort().FactionByte(), *skill) != 1)
    AddTooltipBodyLine(box, Text(1052002), kTipRed, kCentred);
  return true;
}

}  // namespace musa_tooltip
}  // namespace

void MusaWindowTooltip::DrawTooltip(CItemTooltip& record) {
  const MusaWindow& w = g_MusaWindow;
  if (w.m_bTooltip == 0) return;
  ItemTooltipCall box;
  switch (w.m_nTooltipKind) {
    case -1:
      musa_tooltip::IconHint(box);
      break;
    case 0:
      musa_tooltip::SoulBox(box);
      break;
    case 1:
      // Returning before the flush drops the partly filled box.
      if (!musa_tooltip::SkillBox(box)) return;
      break;
    default:
      return;
  }
  FlushPointerBox(record, box, 0, 30);
}

}  // namespace vaelmoor
