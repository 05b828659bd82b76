// Toggled skills: switched on and off from the toggle bar, by the soul form and before actions
// that do not allow them; every switch is told to the field server (message 118). And the buff
// bar's delete button.

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "field/field_server.h"
#include "field/quick_slots_port.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/stage_item_rules.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Changes the on flag of toggled skill records and keeps their bar icons in step, with message 118
// sent on several of the paths. Record reaches the ten-entry tabs directly; the switch functions
// pick records through it by tab and id, clear or set the flag, then add or remove icons. A click
// on the toggle bar enters at ToggleSkillFromBar, which must store ToggleFromClick before it calls
// ToggleSkillById, because the latter reads it to decide whether the selected skill changes state.
// The form state comes from the player's m_soulForm in some functions and from OwnSoulFormActive
// in ApplySoulFormSkills.
constexpr int32_t kRecordsPerTab = 10;

// The area skills the soul form switches (tab 2).
constexpr int32_t kSoulAreaSkills[] = {21103, 22103, 21203, 22203, 21303, 22303,
                                       21403, 22403, 21503, 22503, 23203, 23303,
                                       23503, 21603, 22603, 23103, 23403};
// The area skills (tab 2) and tab-11 skills switched off before actions.
constexpr int32_t kOffAreaSkills[] = {21104, 22104, 21204, 22204, 21304, 22304, 21404, 22404, 21504,
                                      22504, 23204, 23304, 23504, 21604, 22604, 23104, 23404};
// Compared only with tab 11, as kOffAreaSkills is only with tab 2; an id added to the wrong list
// would stay on.
constexpr int32_t kOffTab11Skills[] = {51101, 51201, 51301, 51401, 51501, 52101,
                                       52201, 52301, 52401, 52501, 53201, 53301,
                                       53501, 51601, 52601, 53101, 53401};
// Looked up in tab 6, while kFormSkill is looked up in tab 4 and kBasicSkill in tab 0.
constexpr int32_t kSoulSkill = 114;
constexpr int32_t kFormSkill = 40001;
constexpr int32_t kBasicSkill = 1;

// The array length is deduced, so a list can grow or shrink without a count to maintain.
template <size_t N>
bool Listed(const int32_t (&list)[N], int32_t id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// The ten records of tabs 0, 2, 4, 6 and 11. Read straight from the lists: the own state's
// slot lookup hides tab 6 in the normal layout and tabs 2, 4 and 11 in the soul warrior's, and
// the soul form's switch needs both sides at once.
SkillData* Record(int32_t tab, int32_t index) {
  // The range test has to come before the cast below, which would turn a negative index into a
  // huge one.
  if (g_pMyInfoState == nullptr || index < 0 || index >= kRecordsPerTab) return nullptr;
  MyInfoState& own = *g_pMyInfoState;
  const auto i = static_cast<size_t>(index);
  switch (tab) {
    case 0:
      return &own.Skills().skillTab0[i];
    case 2:
      return &own.Skills().skillTab2[i];
    case 4:
      return &own.Skills().skillTab4[i];
    case 6:
      return &own.Skills().skillTab6[i];
    case 11:
      return &own.Skills().skillTab11[i];
    default:
      return nullptr;
  }
}

uint8_t KindOf(const SkillEntry& skill) {
  return skill.value8;
}

// Tab, index and level are cut to one byte each, so a level of 300 would go out as 44.
void Send118(int32_t tab, int32_t index, int32_t level, uint8_t kind, uint8_t on) {
  GetFieldServer().SendMsg118(static_cast<uint8_t>(tab), static_cast<uint8_t>(index),
                              static_cast<uint8_t>(level), kind, on, 0);
}

// Only 1 turns into 0. Any other value becomes 1, so a record holding 2 needs two flips to reach
// 0.
uint8_t Flipped(uint8_t on) {
  return on == 1 ? 0 : 1;
}

}  // namespace

// With all at 0 the pass ends after the first skill it switches off; any other value goes through
// every listed skill. The player's form decides which tabs are searched: 0, 2 and 11 in the normal
// form, 6 in the soul form.
void SwitchOffActiveSkills(MyStage& stage, int32_t all) {
  if (g_pProject == nullptr || g_pProject->mapView == nullptr) return;
  jObject_MyPlayer* player = stage.LocalPlayer;
  // Acts only in air state 3 and clears that state itself, so finish can call it after each skill
  // without harm to a player in another state.
  auto resetStance = [player] {
    if (player == nullptr || player->m_airState != 3) return;
    player->m_airState = 0;
    player->SetSkillId(0);
    player->SetSkillStep(0);
    player->active = 1;
  };
  // The rest of a switch-off once the record's flag and timer are cleared.
  auto finish = [&](int32_t tab, int32_t index, int32_t id, uint8_t kind) {
    // g_pMyInfoState is used without a test, so finish may only be called below the null check
    // that follows. The level is read from the tab and index, not from the record.
    Send118(tab, index, g_pMyInfoState->GetSlotLevel(tab, index), kind, 0);
    RemoveSkillBuffIcon(stage, id);
    RemoveBuffIcon(stage, id);
    resetStance();
  };
  // In theme 0 the stance is reset even when no skill is on, and before the own state is needed.
  if (GetStageState().CurrentTheme == 0) resetStance();
  if (g_pMyInfoState == nullptr) return;
  // Without a player the normal form is assumed and the tabs 0, 2 and 11 are searched.
  const bool soul = player != nullptr && player->m_soulForm != 0;
  if (!soul) {
    for (int32_t i = 0; i < kRecordsPerTab; ++i) {
      SkillData* r = Record(0, i);
      // Skill 3 is the only one of tab 0 handled here. Its kind goes out as a fixed 0, so no skill
      // table entry is needed.
      if (r == nullptr || r->id != 3 || r->on == 0) continue;
      r->on = 0;
      r->timerA = 0;
      finish(0, i, r->id, 0);
      if (all == 0) return;
    }
    // The tab order matters when all is 0: an active skill 3 in tab 0 wins over tab 2, and tab 2
    // wins over tab 11.
    for (int32_t tab : {2, 11}) {
      for (int32_t i = 0; i < kRecordsPerTab; ++i) {
        SkillData* r = Record(tab, i);
        if (r == nullptr || r->on == 0) continue;
        if (tab == 2 ? !Listed(kOffAreaSkills, r->id) : !Listed(kOffTab11Skills, r->id)) continue;
        r->on = 0;
        r->timerA = 0;
        if (const SkillEntry* skill = GetSkillTable().Find(r->id))
          finish(tab, i, r->id, KindOf(*skill));
        if (all == 0) return;
      }
    }
    return;
  }
  for (int32_t i = 0; i < kRecordsPerTab; ++i) {
    SkillData* r = Record(6, i);
    // In the soul form only skills 103 and 108 are switched off; other active records of tab 6,
    // such as kSoulSkill, stay on.
    if (r == nullptr || (r->id != 103 && r->id != 108) || r->on == 0) continue;
    if (const SkillEntry* skill = GetSkillTable().Find(r->id)) {
      r->on = 0;
      r->timerA = 0;
      finish(6, i, r->id, KindOf(*skill));
    }
    if (all == 0) return;
  }
}

// Clears the skills referenced by the quick slots and the whole of tab 10. Only local records and
// icons change: no message 118 goes out and the stance is left alone.
void SwitchOffQuickBarSkills(MyStage& stage) {
  if (g_pMyInfoState == nullptr) return;
  MyInfoState& own = *g_pMyInfoState;
  auto off = [&stage](SkillData* r) {
    // A skill placed in two quick slots is handled once, since its flag is already 0 at the second
    // reference.
    if (r == nullptr || r->on == 0) return;
    r->on = 0;
    r->timerA = 0;
    RemoveSkillBuffIcon(stage, r->id);
    RemoveBuffIcon(stage, r->id);
  };
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i) {
    const auto [tab, index] = slots.SkillReference(i);
    // A negative tab or index marks a reference with no skill behind it.
    if (tab < 0 || index < 0) continue;
    off(own.GetSlot(tab, index));
  }
  // These records are cleared whether or not a quick slot refers to them.
  for (SkillData& r : own.Skills().skillTab10) off(&r);
}

// OwnSoulFormActive must already hold the new form when this is called. The flags are set to fixed
// values, not flipped, so a second call for the same form leaves them as they were. The second
// argument is ignored.
void ApplySoulFormSkills(MyStage& stage, int32_t) {
  if (g_pMyInfoState != nullptr) {
    if (stage.BuffBarsData().OwnSoulFormActive != 0) {
      for (int32_t i = 0; i < kRecordsPerTab; ++i) {
        if (SkillData* r = Record(2, i); r != nullptr && Listed(kSoulAreaSkills, r->id)) {
          r->on = 0;
          RemoveAreaBuffIcon(stage, r->id);
        }
        if (SkillData* r = Record(4, i); r != nullptr && r->id == kFormSkill) {
          r->on = 0;
          RemoveAreaBuffIcon(stage, r->id);
        }
        if (SkillData* r = Record(0, i); r != nullptr && r->id == kBasicSkill) {
          // OwnBasicSkillOn mirrors the flag of the basic skill's record; both branches change the
          // two together.
          stage.BuffBarsData().OwnBasicSkillOn = 0;
          r->on = 0;
          RemoveAreaBuffIcon(stage, kBasicSkill);
        }
      }
      // Runs after the loop above, so the normal form's icons are gone before the soul skill's
      // icon is added. The other branch keeps the same order, removal first.
      for (int32_t i = 0; i < kRecordsPerTab; ++i)
        if (SkillData* r = Record(6, i); r != nullptr && r->id == kSoulSkill) {
          r->on = 1;
          AddAreaBuffIcon(stage, kSoulSkill);
        }
    } else {
      for (int32_t i = 0; i < kRecordsPerTab; ++i)
        if (SkillData* r = Record(6, i); r != nullptr && r->id == kSoulSkill) {
          r->on = 0;
          RemoveAreaBuffIcon(stage, kSoulSkill);
        }
      for (int32_t i = 0; i < kRecordsPerTab; ++i) {
        if (SkillData* r = Record(2, i); r != nullptr && Listed(kSoulAreaSkills, r->id)) {
          r->on = 1;
          AddAreaBuffIcon(stage, r->id);
        }
        if (SkillData* r = Record(4, i); r != nullptr && r->id == kFormSkill) {
          r->on = 1;
          AddAreaBuffIcon(stage, r->id);
        }
        if (SkillData* r = Record(0, i); r != nullptr && r->id == kBasicSkill) {
          stage.BuffBarsData().OwnBasicSkillOn = 1;
          r->on = 1;
          AddAreaBuffIcon(stage, kBasicSkill);
          // Entering the soul form sends nothing; on the way back the basic skill is the one
          // switch reported, with its flag already at 1.
          if (const SkillEntry* skill = GetSkillTable().Find(kBasicSkill))
            Send118(0, 0, g_pMyInfoState->GetSlotLevel(0, 0), KindOf(*skill), r->on);
        }
      }
    }
  }
  // This part runs even without the own state: the buff bar and its cells are shown whichever
  // branch was taken.
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr) return;
  bar->SetVisible(1);
  const int32_t count = bar->controls.GetSize();
  // Cell ids run upward from kBuffBarFirstCell. The control count serves as the upper bound, and
  // ids with no control behind them are passed over.
  for (int32_t p = 0; p < count; ++p)
    if (CGUIControl* icon = bar->GetControlById(kBuffBarFirstCell + static_cast<uint32_t>(p)))
      icon->visible = 1;
}

// Turns the clicked control into the skill id its icon carries; a missing bar or icon leaves the
// id at 0.
void ToggleSkillFromBar(MyStage& stage, int32_t controlId) {
  int32_t skillId = 0;
  if (const CGUIDialog* bar = FindDialog(kSkillIconStripDialogId))
    if (const CGUISlot* icon = bar->GetSlot(static_cast<uint32_t>(controlId)))
      skillId = icon->ContentId;
  const int32_t selected = g_pMyInfoState != nullptr ? g_pMyInfoState->selectedSkillId() : 0;
  // Is 1 only if the clicked skill is the selected one and a slot click is pending. With skill 103
  // selected, a click on the icon of 108 gives 0 even while SlotClickPending is 1.
  stage.BuffBarsData().ToggleFromClick =
      skillId == selected && stage.BuffBarsData().SlotClickPending == 1 ? 1 : 0;
  ToggleSkillById(stage, skillId);
  // The range test keeps the array index valid: the first cell maps to 0, and controls outside the
  // strip have no alpha entry.
  if (controlId >= kSkillIconStripFirstCell && controlId <= kSkillIconStripLastDrawnCell) {
    int32_t& alpha =
        stage.BuffBarsData()
            .OwnToggleBarAlpha[static_cast<size_t>(controlId - kSkillIconStripFirstCell)];
    // Alternates by its own value without looking at the record: 255 becomes 100, then 255 again.
    // Any value other than 100 goes to 100 first.
    alpha = alpha == 100 ? 255 : 100;
  }
}

// Each pass checks one slot index in all the tabs that may hold the skill. Area skills, the form
// skill and the basic skill are flipped in their own record, while the selected skill goes through
// the own state's selected slot.
void ToggleSkillById(MyStage& stage, int32_t skillId) {
  if (stage.LocalPlayer == nullptr || g_pMyInfoState == nullptr) return;
  const bool soul = stage.LocalPlayer->m_soulForm != 0;
  const int32_t selected = g_pMyInfoState->selectedSkillId();
  bool found = false;
  for (int32_t i = 0; i < kRecordsPerTab; ++i) {
    if (Listed(kSoulAreaSkills, skillId))
      if (SkillData* r = Record(2, i); r != nullptr && r->id == skillId) r->on = Flipped(r->on);
    if (skillId == kFormSkill)
      if (SkillData* r = Record(4, i); r != nullptr && r->id == skillId) r->on = Flipped(r->on);
    // This match only proves that the skill is in the current form's tab; the record that is
    // changed comes from GetSelectedSkillSlot.
    if (skillId == selected)
      if (SkillData* r = Record(soul ? 6 : 0, i); r != nullptr && r->id == skillId) found = true;
    if (found) {
      SkillData* chosen = g_pMyInfoState->GetSelectedSkillSlot(soul ? 1 : 0);
      const SkillEntry* skill = GetSkillTable().Find(selected);
      if (chosen != nullptr && skill != nullptr) {
        // Without a qualifying bar click the record keeps its state and the message repeats that
        // state to the server.
        if (stage.BuffBarsData().ToggleFromClick == 1) {
          chosen->on = chosen->on == 0 ? 1 : 0;
          // Uses up the click, so the next one switches the skill only after SlotClickPending has
          // been set to 1 again.
          stage.BuffBarsData().SlotClickPending = 0;
        }
        stage.Actions().ChainValueA = 0;
        stage.Actions().ChainValueB = 0;
        Send118(soul ? 6 : 0, soul ? 2 : 5, chosen->level, KindOf(*skill), chosen->on);
        // Keeps the remaining passes of the loop from switching and sending a second time.
        found = false;
      }
    }
    if (skillId == kBasicSkill)
      if (SkillData* r = Record(0, i); r != nullptr && r->id == kBasicSkill) {
        r->on = Flipped(r->on);
        const SkillEntry* skill = GetSkillTable().Find(kBasicSkill);
        for (int32_t e = 0; e < QuickSlotsPort::kEntries && skill != nullptr; ++e) {
          const QuickSlotEntry entry = GetQuickSlotsPort().Entry(QuickSlotsPort::kLive, e);
          // The message carries the pocket and slot of the first live entry holding the basic
          // skill; with no such entry nothing is sent.
          if (entry.itemId != kBasicSkill) continue;
          Send118(entry.pocket, entry.slot, g_pMyInfoState->GetSlotLevel(entry.pocket, entry.slot),
                  KindOf(*skill), 1);
          break;
        }
      }
  }
}

void ShowBuffDeleteButton(MyStage& stage, int32_t controlId, int32_t x, int32_t y) {
  if (controlId < 0) return;
  // Control 0 leaves the remembered id alone, so the button can be placed again for the buff
  // chosen before.
  if (controlId > 0) stage.BuffBarsData().BuffDeleteControlId = controlId;
  if (const CGUIDialog* bar = FindDialog(kBuffBarDialogId))
    if (const CGUISlot* icon = bar->GetSlot(static_cast<uint32_t>(controlId))) {
      const int32_t id = icon->ContentId;
      // An icon whose buff cannot be cancelled, or has no skill table entry, ends the call before
      // the button is touched.
      if (!IsCancellableBuff(id) || GetSkillTable().Find(id) == nullptr) return;
    }
  // Both are loaded aside first: the shown button draws from the pair it was made with, so a
  // failed load keeps that pair and the button as they are.
  std::unique_ptr<jSprite> sprite;
  LoadUISprite(sprite, u"btn_del2.spr");
  auto motions = std::make_unique<jMotionSet>();
  if (!motions->Load(u"./Image/Ui/Motion/3btn.mot")) motions.reset();
  if (sprite != nullptr && motions != nullptr) {
    // The old button holds plain pointers to its sprite and motions, so it has to go before their
    // owners are replaced.
    stage.BuffBarsData().BuffDeleteButton.reset();
    stage.BuffBarsData().BuffDeleteSprite = std::move(sprite);
    stage.BuffBarsData().BuffDeleteMotions = std::move(motions);
    auto button = std::make_unique<jObject>();
    // The stage data keeps ownership of both; the button only borrows them.
    button->sprite = stage.BuffBarsData().BuffDeleteSprite.get();
    button->motionSet = stage.BuffBarsData().BuffDeleteMotions.get();
    button->SetMotion(0);
    button->SetFrame(0);
    button->typeId = 0;
    button->inUse = 1;
    button->visible = 1;
    button->active = 1;
    button->SetPos(x - 20, y);
    stage.BuffBarsData().BuffDeleteButton = std::move(button);
  }
  // Also reached when loading failed, which arms a button left from an earlier call.
  stage.BuffBarsData().BuffDeleteArmed = 1;
}

}  // namespace vaelmoor
