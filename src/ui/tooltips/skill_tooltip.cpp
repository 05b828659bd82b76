/*
 * Draws the tooltip of a skill beside the mouse: title, type, weapon class, count, condition,
 * description and the effect rows per level. DrawSkillTooltip first rules out situations in which
 * no box may appear, then collects the texts in a local call and hands them over in one flush. The
 * player's alternative mode replaces the weapon, condition and level parts with a shorter form.
 * Text comes from the skill file and several lookup tables, and helpers guard those that may lack
 * an entry.
 */
#include <cmath>
#include <set>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "platform/log_sink.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_box.h"
#include "ui/tooltips/item_tooltip_closing.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// The item-id band of each weapon class 1-33 that the equipped weapon is tested against.
constexpr IdBand kWeaponClassBands[34] = {
    {0, -1},
    {8010001, 8029999},
    {8010001, 8019999},
    {8020001, 8029999},
    {8030001, 8049999},
    {8030001, 8039999},
    {8040000, 8049999},
    {8050000, 8069999},
    {8050000, 8059999},
    {8060000, 8069999},
    {8070001, 8089999},
    {8070001, 8079999},
    {8080001, 8089999},
    {7930000, 7949999},
    {7930000, 7939999},
    {7940000, 7949999},
    {18020000, 18049999},
    {18020000, 18029999},
    {18040000, 18049999},
    {18010000, 18089999},
    {18030011, 18039605},
    {18080101, 18089605},
    {18050000, 18069999},
    {18050000, 18059999},
    {18060000, 18069999},
    {17950000, 18079999},
    {18070000, 18079999},
    {17950000, 17959999},
    {17940000, 18019999},
    {18010000, 18019999},
    {17940000, 17949999},
    {7910000, 7929999},
    {7910000, 7919999},
    {7920000, 7929999},
};

// The weapon-class name list: the client fills it at run time, so its texts are ours.
std::u16string WeaponClassName(int32_t weaponClass) {
  return TooltipFormat(u"Weapon class %d", weaponClass);
}

// A missing attribute record answers false without the table's message box; logged once per
// attribute.
bool AttributeKnown(int32_t code) {
  static std::set<int32_t> logged;
  if (g_pSkillAttrTbl != nullptr && g_pSkillAttrTbl->Find(code) != nullptr) return true;
  // The set lives as long as the program, and insert reports true for a new code only. A tooltip
  // redrawn again and again thus writes one log line per code.
  if (logged.insert(code).second)
    PlatformLog("skill tooltip: no attribute record " + std::to_string(code));
  return false;
}

// The mouse is tested only while one of the three auction windows is open. Left and top edges
// belong to the dialog, right and bottom do not: x 100 with width 50 covers 100 to 149.
bool MarketListCoversTheMouse(int32_t mx, int32_t my) {
  if (!IsDialogVisible(kAuctionBuyDialogId) && !IsDialogVisible(kAuctionSellDialogId) &&
      !IsDialogVisible(kAuctionSearchDialogId))
    return false;
  for (uint32_t id : {19000u, 18609u}) {
    const CGUIDialog* dialog = FindDialog(id);
    if (dialog != nullptr && mx >= dialog->x && mx < dialog->x + dialog->width && my >= dialog->y &&
        my < dialog->y + dialog->height)
      return true;
  }
  return false;
}

bool WeaponFits(int32_t weaponClass, const MyInfoState& own) {
  // The class indexes the table directly, so callers must pass 1 to 33. Entry 0 is an empty band
  // that keeps the class numbers and the indexes equal.
  const IdBand& band = kWeaponClassBands[weaponClass];
  const auto& equipment = own.Pockets().equipment;
  // Either of the two equipment slots, 0 or 21, is enough for the skill's weapon demand.
  return InBand(equipment[0].itemId, band.low, band.high) ||
         InBand(equipment[21].itemId, band.low, band.high);
}

bool LevelRadioSelected() {
  const CGUIDialog* dialog = FindDialog(kSoulWindowDialogId);
  if (dialog == nullptr) return false;
  // One checked button of the pair suffices. A closed window or a missing button counts as not
  // selected.
  for (uint32_t id : {12015u, 12016u}) {
    const CGUIRadioButton* radio = dialog->GetRadioButton(id);
    if (radio != nullptr && radio->checked != 0) return true;
  }
  return false;
}

// The row stays open after the label, so each use has to be followed by a Line that carries the
// value, even a blank one.
void Label(ItemTooltipCall& call, std::u16string_view text) {
  call.LineAlt(TooltipFormat(u"%s ", text), 0x10000, 1.0f, 0xFFB1A7FF);
}

void LevelRows(CItemTooltip& tooltip, ItemTooltipCall& call, const SkillEntry& skill,
               MyInfoState& own, int32_t maximum) {
  const int32_t id = skill.skillId;
  const int32_t level = own.GetSkillLevel(id);
  const std::u16string current = TooltipFormat(StringText(220007), level);
  // Below the maximum the rows have two columns, the current level at the left and the next at pen
  // position 128. At the maximum there is no next level and the rows close after the first column.
  if (level < maximum) {
    call.LineAlt(current, 1, 1.0f, kTipWhite);
    call.PenX(128);
    call.Line(TooltipFormat(StringText(220008), level + 1), 1, 1.0f, kTipRed);
  } else {
    call.Line(current, 1, 1.0f, kTipWhite);
  }
  const int32_t job = own.Character().job1;
  for (const SkillLevelRow& row : skill.rows) {
    // AttributeKnown must come first: it proves the table pointer and the record, and the tests
    // after it use the pointer unchecked. A row is kept when IsInvalidJob answers true for the
    // character's job.
    const int32_t code = row.value;
    if (!AttributeKnown(code) || !g_pSkillAttrTbl->IsShow(code) ||
        !g_pSkillAttrTbl->IsInvalidJob(code, job))
      continue;
    // Over a buff cell the values come from the skill field instead of the learned level. The
    // heading and the choice between one and two columns still follow the learned level.
    const int32_t shown = tooltip.HoveredBuffCell != 0 ? own.GetSkillField(id) : level;
    const std::u16string label = TooltipFormat(u"%s : ", g_pSkillAttrTbl->GetName(code));
    call.LineAlt(label, 0x10000, 1.0f, 0xFFB1A7FF);
    const float value = SkillRowValue(row, shown);
    // Attribute 73 keeps one decimal; the other attributes are cut to whole numbers, so 12.7
    // prints as 12.
    const std::u16string text = code == 73 ? TooltipFormat(u"  %0.1f", static_cast<double>(value))
                                           : TooltipFormat(u"%4d", static_cast<int32_t>(value));
    if (level < maximum) {
      call.LineAlt(text, 1, 1.0f, kTipWhite);
      call.PenX(128);
      call.LineAlt(label, 0x10000, 1.0f, 0xFFB1A7FF);
      call.Line(TooltipFormat(u"%d", static_cast<int32_t>(SkillRowValue(row, shown + 1))), 1, 1.0f,
                kTipWhite);
    } else {
      call.Line(text, 1, 1.0f, kTipWhite);
    }
  }
}

}  // namespace

// One matching row among the skill's levels is enough. An unknown skill has no counted effect,
// which also keeps its count row out of the tooltip.
bool SkillHasCountedEffect(int32_t skillId) {
  const SkillEntry* skill = GetSkillTable().Find(skillId);
  if (skill == nullptr) return false;
  for (const SkillLevelRow& row : skill->rows)
    if (row.value == 12 || row.value == 13 || row.value == 31 || row.value == 32) return true;
  return false;
}

void CItemTooltip::DrawSkillTooltip(int32_t skillId) {
  const StageState& stage = GetStageState();
  // These states suppress the box before any table is consulted. A skill id of 0 or less means
  // there is nothing to describe.
  if (stage.GmViewMode >= 1 || GetStageState().EventShotChoice >= 0 || stage.HudHidden != 0 ||
      skillId <= 0)
    return;
  const int32_t mx = TooltipMouseX();
  const int32_t my = TooltipMouseY();
  if (MarketListCoversTheMouse(mx, my)) return;
  const SkillEntry* found = GetSkillTable().Find(skillId);
  // The player state is dereferenced just below, so the missing pointers have to be ruled out
  // here.
  if (found == nullptr || g_pProject == nullptr || g_pProject->GetMyPlayer() == nullptr ||
      g_pMyInfoState == nullptr)
    return;
  const SkillEntry& skill = *found;
  MyInfoState& own = *g_pMyInfoState;
  const BuiltinIdTable& icons = GetBuiltinIdTable();
  const int32_t maximum = icons.GetMaxLevel(skillId);
  const bool alt = GetUiState().LocalPlayerAltMode != 0;

  ItemTooltipCall call;
  call.SetWidth(250);
  call.SelectFont(5);
  // The built-in table holds only the skills it knows by id; another skill is named as the
  // skill file names it, so that its box does not open on an empty title.
  const char16_t* name = icons.FindName(skillId);
  if (name == nullptr || name[0] == 0) name = skill.name;
  call.Paragraph(TooltipFormat(u"%s ", name), 0x11000, 0.8f, 0xFF54B1FF);
  call.SelectFont(6);

  if (alt) call.Line(TooltipFormat(u"%s ", StringText(1015344)), 0x10000, 1.0f, 0xFFFFF200);
  Label(call, StringText(220000));
  call.Line(StringText(skill.value7 == 0 ? 1090028 : 1090067), 0x10000, 1.0f, kTipRed);
  if (!alt) {
    Label(call, StringText(220003));
    const auto weaponClass = static_cast<int8_t>(skill.value4);
    // Zero and negative classes need no weapon and print the general text. The upper limit of 33
    // keeps larger values from indexing past the band table.
    if (weaponClass <= 0)
      call.Line(TooltipFormat(u"%s ", StringText(101000)), 0x10000, 1.0f, kTipWhite);
    else if (weaponClass <= 33)
      call.Line(WeaponClassName(weaponClass), 0x10000, 1.0f,
                WeaponFits(weaponClass, own) ? kTipWhite : kTipRed);
    else
      call.Line(u" ", 0x10000, 1.0f, kTipWhite);  // no class name: the label stands alone
  }
  const SkillCount* count = GetSkillCountTable().Find(skillId);
  // The count row needs a record, a non-zero value7, a count other than 0 and an effect that uses
  // counts. The table lookup comes first because the later tests read through its pointer.
  if (count != nullptr && skill.value7 != 0 && static_cast<uint32_t>(count->count) > 0 &&
      SkillHasCountedEffect(skillId)) {
    Label(call, StringText(220004));
    call.Line(TooltipFormat(u"%d", count->count), 0x10000, 1.0f, kTipWhite);
  }
  // The condition id is the skill record's eighth value.
  if (!alt && skill.value8 > 0 && g_pConditionTbl != nullptr) {
    Label(call, StringText(220005));
    call.Line(g_pConditionTbl->GetName(skill.value8), 0x10000, 1.0f, kTipWhite);
  }
  if (alt && LevelRadioSelected()) {
    Label(call, StringText(1015353));
    // Learned level and maximum are shown together, for example 3 / 10. A skill not yet learned
    // prints an empty text, which still ends the row its label opened.
    if (const SkillData* learned = own.FindSkill(skillId))
      call.Line(TooltipFormat(u"%d / %d", learned->level, maximum), 0x10000, 1.0f, kTipWhite);
    else
      call.Line(u"", 0x10000, 1.0f, kTipWhite);
  }
  call.PenDown(2);
  call.Line(TooltipFormat(u"%s", skill.description), 1, 1.0f, kTipGreen);
  call.PenDown(2);
  if (!alt) LevelRows(*this, call, skill, own, maximum);
  if (IsGmIdDisplayOn())
    call.Line(TooltipFormat(u"Skill ID : %d", skillId), 0x10000, 1.0f, 0xFFFF69B4);
  call.SelectFont(0);
  // The texts are moved out, so the call must not be filled or read after this. The box is placed
  // 30 below the mouse position taken at the start.
  FlushTooltipBox(*this, std::move(call.texts), mx, my + 30, false, false, true);
}

}  // namespace vaelmoor
