// The three icon bars of the own character's timed effects.

#include "gamedata/skill_tables.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"

namespace vaelmoor {
namespace {

// Keeps each bar as a dialog whose controls are slots carrying the effect id as content. A
// control's position ties everything together: its control id is the bar's base plus the position,
// and in the two timed bars its time and total sit at position plus one. Adding first removes an
// icon of the same id, then appends, stores the times and renumbers; removing closes the gap and
// renumbers. Both also update the overlay flags, the player's active flag or the skill's value
// where the bar has them.
constexpr int32_t kBuffLimit = 27;
constexpr uint32_t kSkillBase = 32101;
constexpr int32_t kSkillLimit = 10;
constexpr uint32_t kAreaBase = kSkillIconStripFoldBox;
constexpr int32_t kIconSize = 24;

uint32_t SlotValue(const CGUIControl* control) {
  // The result 0 stands for no icon, so the area bar's check box cannot match a nonzero effect id.
  if (control == nullptr || control->type != kGuiSlot) return 0;
  return static_cast<uint32_t>(static_cast<const CGUISlot*>(control)->ContentId);
}

// Deletes every icon of the id (controls base + p) and moves the remaining times and the
// totals of the later icons down with it (`times` null: the area bar keeps none).
template <size_t N>
void RemoveIcons(CGUIDialog& bar, uint32_t base, int32_t id, std::array<int32_t, N>* times,
                 std::array<int32_t, N>* totals = nullptr) {
  // Controls are looked up by id, not position, so the bar must be numbered without gaps on entry.
  // The ids are not renumbered here; callers do that through their layout step.
  for (int32_t p = 0; p < bar.controls.GetSize(); ++p) {
    const CGUIControl* c = bar.GetControlById(base + static_cast<uint32_t>(p));
    if (c == nullptr || SlotValue(c) != static_cast<uint32_t>(id)) continue;
    const int32_t count = bar.controls.GetSize();
    // The time of position p is at index p + 1. Removing p = 0 of three icons copies index 2 to 1
    // and 3 to 2, on to the end of the array. The last icon has nothing behind it to move.
    if (times != nullptr && p < count - 1)
      for (int32_t i = p + 1; i + 1 < static_cast<int32_t>(N); ++i) {
        (*times)[static_cast<size_t>(i)] = (*times)[static_cast<size_t>(i + 1)];
        if (totals != nullptr)
          (*totals)[static_cast<size_t>(i)] = (*totals)[static_cast<size_t>(i + 1)];
      }
    bar.RemoveControl(base + static_cast<uint32_t>(p));
  }
}

bool AppendIcon(CGUIDialog& bar, uint32_t id_after, int32_t x, int32_t value) {
  CGUISlot* slot = nullptr;
  if (!bar.AddSlot(id_after, x, 0, static_cast<uint32_t>(value), kIconSize, kIconSize, 0, &slot) ||
      slot == nullptr)
    return false;
  return true;
}

void Place(CGUIControl& c, uint32_t id, int32_t x, int32_t y) {
  c.id = id;
  c.SetLocation(x, y);
  // The rects are refreshed after the move so that they follow the new location.
  c.UpdateRects();
}

bool IsOverlayBuff(int32_t id) {
  return id == 13504 || id == 13505 || id == 14504 || id == 14505;
}
bool IsSightBuff(int32_t id) {
  return id == 10508 || id == 11508;
}
bool IsActiveBuff(int32_t id) {
  return id == 10311 || id == 11311 || id == 13310 || id == 14310;
}

}  // namespace

void AddBuffIcon(MyStage& stage, int32_t id, int32_t duration) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr) return;
  // Removing first means that adding an effect again restarts its time and moves it to the end. It
  // also frees a place: a full bar of 27 that already shows the id drops to 26 and accepts it.
  RemoveIcons(*bar, kBuffBarFirstCell, id, &stage.BuffBarsData().BuffTimes,
              &stage.BuffBarsData().BuffTotals);
  // The bar holds 27 icons: a further distinct id is refused.
  const int32_t count = bar->controls.GetSize();
  if (count >= kBuffLimit) return;
  if (!AppendIcon(*bar, kBuffBarFirstCell + static_cast<uint32_t>(count), 0, id)) return;
  const int32_t n = bar->controls.GetSize();
  bar->width = kIconSize * n;
  // n is the count after the append, so the first icon uses index 1 and a full bar writes index
  // 27. The arrays need one entry more than kBuffLimit.
  stage.BuffBarsData().BuffTimes[static_cast<size_t>(n)] = duration;
  stage.BuffBarsData().BuffTotals[static_cast<size_t>(n)] = duration;
  // The id given at the append is provisional; this sets every control's id to match its position
  // again.
  RelayoutBuffBar(stage);
  if (stage.LocalPlayer == nullptr) return;
  if (IsOverlayBuff(id) || IsSightBuff(id)) stage.BuffBarsData().MonsterOverlayFlag = 1;
  // A duration of zero or less still adds the icon but leaves the player's flag at 0.
  if (IsActiveBuff(id)) stage.LocalPlayer->m_buffActive = duration > 0 ? 1 : 0;
}

void RelayoutBuffBar(MyStage& stage) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr) return;
  for (int32_t p = 0; p < bar->controls.GetSize(); ++p) {
    CGUIControl* c = bar->controls.GetAt(p);
    if (c == nullptr) continue;
    // Rows hold 12 icons, run leftwards and stack from y 32 to -32. Position 13 is in row 1 at x =
    // 4 - 32 = -28, y = 0; position 26 is in row 2 at x = -60, y = -32.
    const int32_t row = p / 12;
    const int32_t y = row == 0 ? 32 : row == 1 ? 0 : -32;
    Place(*c, kBuffBarFirstCell + static_cast<uint32_t>(p), 4 - 32 * (p % 12), y);
  }
}

void RemoveBuffIcon(MyStage& stage, int32_t id) {
  if (CGUIDialog* bar = FindDialog(kBuffBarDialogId)) {
    RemoveIcons(*bar, kBuffBarFirstCell, id, &stage.BuffBarsData().BuffTimes,
                &stage.BuffBarsData().BuffTotals);
    bar->width = kIconSize * bar->controls.GetSize();
    RelayoutBuffBar(stage);
  }
  // The flags are cleared even when the dialog is missing or the icon was not shown. This one
  // needs no player object, while those below do.
  if (IsSightBuff(id)) stage.BuffBarsData().MonsterOverlayFlag = 0;
  if (stage.LocalPlayer == nullptr) return;
  if (IsOverlayBuff(id))
    stage.BuffBarsData().MonsterOverlayFlag = stage.BuffBarsData().MonsterOverlayExtraFlag = 0;
  if (IsActiveBuff(id)) stage.LocalPlayer->m_buffActive = 0;
}

int32_t BuffIconCount(MyStage& stage) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  return bar != nullptr ? bar->controls.GetSize() : 0;
}

uint32_t BuffIconAt(MyStage& stage, int32_t index) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr || index < 0 || index >= bar->controls.GetSize()) return 0;
  // Looks up by control id, so the answer depends on the numbering from the last relayout.
  return SlotValue(bar->GetControlById(kBuffBarFirstCell + static_cast<uint32_t>(index)));
}

// Removes the control alone: unlike RemoveBuffIcon, it leaves times, width, flags and the other
// controls' ids as they are.
void DeleteBuffIconControl(MyStage& stage, int32_t index) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr || index < 0 || index >= bar->controls.GetSize()) return;
  bar->RemoveControl(kBuffBarFirstCell + static_cast<uint32_t>(index));
}

void AddSkillBuffIcon(MyStage& stage, int32_t id, int32_t duration) {
  CGUIDialog* bar = FindDialog(kSkillBuffBarDialogId);
  if (bar == nullptr) return;
  RemoveIcons(*bar, kSkillBase, id, &stage.BuffBarsData().SkillBuffTimes,
              &stage.BuffBarsData().SkillBuffTotals);
  // The bar holds 10 icons: a further distinct id is refused.
  const int32_t old_count = bar->controls.GetSize();
  if (old_count >= kSkillLimit) return;
  if (!AppendIcon(*bar, kSkillBase + static_cast<uint32_t>(old_count), kIconSize * old_count, id))
    return;
  const int32_t n = bar->controls.GetSize();
  // Same indexing as the buff bar: ten icons use indexes 1 to 10.
  stage.BuffBarsData().SkillBuffTimes[static_cast<size_t>(n)] = duration;
  stage.BuffBarsData().SkillBuffTotals[static_cast<size_t>(n)] = duration;
  bar->width = kIconSize * n;
  // Replaces the provisional x from the append: positions 0, 1 and 2 end up at x 0, 32 and 64.
  for (int32_t p = 0; p < n; ++p)
    if (CGUIControl* c = bar->controls.GetAt(p))
      Place(*c, kSkillBase + static_cast<uint32_t>(p), 32 * p, 0);
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->GetSkillLevel(id) : 0;
  if (stage.LocalPlayer != nullptr) {
    if (IsOverlayBuff(id)) {
      stage.BuffBarsData().MonsterOverlayFlag = 1;
      if (level >= 20) stage.BuffBarsData().MonsterOverlayExtraFlag = 1;
    }
    if (IsSightBuff(id)) stage.BuffBarsData().MonsterOverlayFlag = 1;
    if (IsActiveBuff(id)) stage.LocalPlayer->m_buffActive = duration > 0 ? 1 : 0;
  }
  // A nonzero level also proves that g_pMyInfoState is set, since a null pointer gives level 0
  // above.
  if (level != 0) g_pMyInfoState->SetSkillValue(id, 0);
}

void RemoveSkillBuffIcon(MyStage& stage, int32_t id) {
  CGUIDialog* bar = FindDialog(kSkillBuffBarDialogId);
  // An empty bar ends the call here, with flags and skill value untouched. On a bar with icons the
  // steps below run even if this id was not among them.
  if (bar == nullptr || bar->controls.GetSize() == 0) return;
  RemoveIcons(*bar, kSkillBase, id, &stage.BuffBarsData().SkillBuffTimes,
              &stage.BuffBarsData().SkillBuffTotals);
  const int32_t n = bar->controls.GetSize();
  bar->width = kIconSize * n;
  // After a removal the icons sit one slot further right than after an add.
  for (int32_t p = 0; p < n; ++p)
    if (CGUIControl* c = bar->controls.GetAt(p))
      Place(*c, kSkillBase + static_cast<uint32_t>(p), 32 * (p + 1), 0);
  if (IsSightBuff(id)) stage.BuffBarsData().MonsterOverlayFlag = 0;
  if (stage.LocalPlayer != nullptr) {
    if (IsOverlayBuff(id)) stage.BuffBarsData().MonsterOverlayFlag = 0;
    if (IsActiveBuff(id)) stage.LocalPlayer->m_buffActive = 0;
  }
  // Reverses the 0 written when the icon was added, but only for a skill whose levelCopy is
  // nonzero.
  if (g_pMyInfoState != nullptr) {
    if (const SkillData* skill = g_pMyInfoState->FindSkill(id);
        skill != nullptr && skill->levelCopy != 0)
      g_pMyInfoState->SetSkillValue(id, 1);
  }
}

namespace {

// Renumbers and places the area bar: the check box at position 0, the icons leftwards.
void LayOutAreaBar(CGUIDialog& bar, MyStage& stage, bool alphas) {
  // Stays null without character state or player; every alpha then becomes 255.
  const SkillData* selected =
      g_pMyInfoState != nullptr && stage.LocalPlayer != nullptr
          ? g_pMyInfoState->GetSelectedSkillSlot(static_cast<int8_t>(stage.LocalPlayer->m_soulForm))
          : nullptr;
  for (int32_t p = 0; p < bar.controls.GetSize(); ++p) {
    CGUIControl* c = bar.controls.GetAt(p);
    if (c == nullptr) continue;
    if (p == 0) {
      Place(*c, kAreaBase, 2, 0);
      if (c->type == kGuiCheckBox) static_cast<CGUICheckBox*>(c)->checked = 1;
      if (alphas) stage.BuffBarsData().AreaBarActive = 1;
    } else {
      // Position 1 is at x = -27 and position 2 at x = -59, beside the check box at 2.
      Place(*c, kAreaBase + static_cast<uint32_t>(p), 5 - 32 * p, 0);
    }
    // Alphas are written only on an add; a removal passes false and changes just ids, places and
    // the check mark.
    if (!alphas || p >= static_cast<int32_t>(stage.BuffBarsData().AreaBuffAlpha.size())) continue;
    int32_t alpha = 255;
    // Only the selected skill's icon can be dimmed: it gets 100 unless its on value is 1.
    if (selected != nullptr && c->type == kGuiSlot &&
        SlotValue(c) == static_cast<uint32_t>(selected->id))
      alpha = selected->on == 1 ? 255 : 100;
    stage.BuffBarsData().AreaBuffAlpha[static_cast<size_t>(p)] = alpha;
  }
}

}  // namespace

void AddAreaBuffIcon(MyStage& stage, int32_t id) {
  CGUIDialog* bar = FindDialog(kSkillIconStripDialogId);
  if (bar == nullptr) return;
  // The size is spelled out because it cannot be deduced from nullptr; with no times to move, its
  // value has no effect.
  RemoveIcons<1>(*bar, kAreaBase, id, nullptr);
  const int32_t count = bar->controls.GetSize();
  // The alpha array sets the limit, and the check box counts towards it, so every control has an
  // alpha entry.
  if (count >= static_cast<int32_t>(stage.BuffBarsData().AreaBuffAlpha.size())) return;
  if (!AppendIcon(*bar, kAreaBase + static_cast<uint32_t>(count), 0, id)) return;
  bar->width = 32 * bar->controls.GetSize();
  LayOutAreaBar(*bar, stage, true);
  if (g_pMyInfoState != nullptr && g_pMyInfoState->GetSkillLevel(id) != 0)
    g_pMyInfoState->SetSkillValue(id, 0);
}

void RemoveAreaBuffIcon(MyStage& stage, int32_t id) {
  CGUIDialog* bar = FindDialog(kSkillIconStripDialogId);
  if (bar == nullptr || bar->controls.GetSize() == 0) return;
  RemoveIcons<1>(*bar, kAreaBase, id, nullptr);
  bar->width = 32 * bar->controls.GetSize();
  LayOutAreaBar(*bar, stage, false);
}

bool IsSkillIconShown(const MyStage& stage, int32_t id) {
  // An id without a skill table entry is never reported as shown, whatever the bars hold.
  if (GetSkillTable().Find(id) == nullptr) return false;
  // Searches the area bar and the buff bar only; icons of the skill buff bar do not count. Slots
  // are read by position, so control ids play no part.
  for (uint32_t bar_id : {kSkillIconStripDialogId, kBuffBarDialogId}) {
    const CGUIDialog* bar = FindDialog(bar_id);
    if (bar == nullptr) continue;
    for (int32_t p = 0; p < bar->controls.GetSize(); ++p)
      if (SlotValue(bar->controls.GetAt(p)) == static_cast<uint32_t>(id)) return true;
  }
  return false;
}

}  // namespace vaelmoor
