/*
 * Takes the use of a skill slot through a chain of checks; a use that passes them is performed,
 * then charged, then may get buff icons. The chain runs from general state through the checks of
 * the soul-warrior or normal form to the skill's table entry, the extra checks of 91014 and the
 * costs. The form and cost helpers show their own notices and return false, so the caller just
 * returns. The first failing check decides what the player sees, which makes the order part of the
 * behaviour.
 */
#include "skills/skill_use.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/own_state_stage_port.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_block_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/wide_text.h"
#include "skills/dialog_rules_port.h"
#include "skills/effect_attachment.h"
#include "skills/event_games_port.h"
#include "skills/progress_board.h"
#include "skills/skill_case.h"
#include "skills/skill_perform_port.h"
#include "skills/skill_timers.h"
#include "skills/skills_state.h"
#include "skills/soul_warrior_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCostLevelColumn = 20;  // an HP cost counts only with a value at level 20
constexpr int32_t kSoulTab = 7;

constexpr std::array<int32_t, 5> kBasicSkills{1, 2, 3, 4, 7};
// Besides skill 1, only this set passes in battle mode 3; kAreaSkills2 does not. Moving an id
// between the two lists therefore changes where it can be used.
constexpr std::array<int32_t, 17> kAreaSkills{21103, 22103, 21203, 22203, 21303, 22303,
                                              21403, 22403, 21503, 22503, 21603, 22603,
                                              23103, 23203, 23303, 23403, 23503};
constexpr std::array<int32_t, 17> kAreaSkills2{21104, 22104, 21204, 22204, 21304, 22304,
                                               21404, 22404, 21504, 22504, 21604, 22604,
                                               23104, 23204, 23304, 23404, 23504};
constexpr std::array<int32_t, 18> kSpecialSkills{40001, 51101, 51201, 51301, 51401, 51501,
                                                 51601, 52101, 52201, 52301, 52401, 52501,
                                                 52601, 53101, 53201, 53301, 53401, 53501};
// Matters only for a skill with both a type-18 and a type-19 entry: these ids get their icons all
// the same.
constexpr std::array<int32_t, 16> kBuffIconSkills{10110, 10205, 11207, 31202, 31102, 13208,
                                                  13408, 14208, 13310, 14310, 33206, 33203,
                                                  11208, 11110, 11408, 14408};

template <size_t N>
bool In(const std::array<int32_t, N>& set, int32_t id) {
  return std::find(set.begin(), set.end(), id) != set.end();
}
// A braced list cannot deduce N of the template above, so calls such as In({41, 42}, id) land
// here.
bool In(std::initializer_list<int32_t> set, int32_t id) {
  return std::find(set.begin(), set.end(), id) != set.end();
}

bool InAnyGroup(int32_t id) {
  return In(kBasicSkills, id) || In(kAreaSkills, id) || In(kAreaSkills2, id) ||
         In(kSpecialSkills, id);
}
// Leaves out kBasicSkills, unlike InAnyGroup, so skills 2, 4 and 7 skip the empty-equipment tests
// but still meet the item range tests.
bool InAreaOrSpecial(int32_t id) {
  return In(kAreaSkills, id) || In(kAreaSkills2, id) || In(kSpecialSkills, id);
}

struct Colour {
  uint32_t r, g, b;
};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kLightRed{255, 50, 50};
constexpr Colour kDarkRed{233, 0, 0};

void Notice(int32_t textId, Colour colour, int32_t lifetime = 1600) {
  MainNoticeLines.AddLine(StringText(textId), colour.r, colour.g, colour.b, lifetime);
}

void Box(const char16_t* text, uint8_t centre = 1, int32_t x = 0, int32_t y = 0) {
  ShowSystemMessage(text, kPlainNoticeKind, centre, x, y, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}
void Box(int32_t textId) {
  Box(StringText(textId));
}

bool OnMap(int32_t theme, std::initializer_list<int32_t> stages) {
  const StageState& stage = GetStageState();
  return stage.CurrentTheme == theme && In(stages, stage.CurrentStage);
}

// Both bounds are inclusive.
bool CurrentStageIn(int32_t low, int32_t high) {
  const int32_t stage = GetStageState().CurrentStage;
  return stage >= low && stage <= high;
}

bool CurrentThemeIn(int32_t low, int32_t high) {
  const int32_t theme = GetStageState().CurrentTheme;
  return theme >= low && theme <= high;
}

// A running runtime quest or theme 100's stages 41 and 42 refuse the use with notice 1010195.
bool QuestOrTrialBlocks() {
  // The notice is already shown when this returns true, so a caller must refuse without adding one
  // of its own.
  if (GetDialogRulesPort().RuntimeQuestRunning()) {
    Notice(1010195, kLightRed);
    return true;
  }
  if (OnMap(100, {41, 42})) {
    Notice(1010195, kLightRed, 1000);
    return true;
  }
  return false;
}

// Step 19 in soul-warrior form; true when the use goes on.
bool SoulFormChecks(MyInfoState& info, const jObject_MyPlayer& player, int32_t id) {
  // On these maps the soul form skips all the tests below, the quest test included.
  const StageState& stage = GetStageState();
  if (GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme, stage.CurrentStage))
    return true;
  // Refuses without a notice. A null record passes, so only a found skill 107 at a level other
  // than 10 blocks in mode 6.
  if (const SkillData* record = info.FindSkill(107);
      record != nullptr && record->level != 10 && player.m_modeValue == 6)
    return false;
  // These five need neither an item in equipment slot 17 nor the quest test.
  if (In({101, 102, 103, 107, 108}, id)) return true;
  if (info.Pockets().equipment[17].itemId == 0) {
    Notice(1074120, kLightRed);
    return false;
  }
  return !QuestOrTrialBlocks();
}

// Step 19 in the normal form; true when the use goes on.
bool NormalFormChecks(MyInfoState& info, const jObject_MyPlayer& player, int32_t id) {
  const int32_t weapon = info.Pockets().equipment[0].itemId;
  // The grouped skills skip this whole block, so they work with empty equipment slots and during a
  // runtime quest.
  if (!InAnyGroup(id)) {
    if (const SkillData* area = info.GetActiveAreaSkill();
        area != nullptr && area->level != 10 && player.m_modeValue == 6)
      return false;
    if (weapon == 0) {
      Notice(1022035, kLightRed);
      return false;
    }
    if (info.Pockets().equipment[1].itemId == 0) {
      Notice(1010080, kLightRed);
      return false;
    }
    // Must come before the 9300000 to 9399999 test below, which also covers both ids. With item
    // 9300011 an ungrouped skill gets notice 1090045, while skill 2, which skips this block, gets
    // 1090071.
    if (weapon == 9300011 || weapon == 9300031) {
      Notice(1090045, kLightRed);
      return false;
    }
    if (QuestOrTrialBlocks()) return false;
  }
  if (id != 1 && id != 3 && !InAreaOrSpecial(id)) {
    if (weapon >= 8090011 && weapon <= 8090020) {
      Notice(1120021, kLightRed);
      return false;
    }
    if ((weapon >= 8090111 && weapon <= 8090141) ||
        In({8090151, 8090161, 8090171, 8090172, 8090173, 8090181, 8090182, 8090183, 8090191,
            8090192},
           weapon)) {
      Notice(1090017, kLightRed);
      return false;
    }
    if (weapon >= 9300000 && weapon <= 9399999) {
      Notice(1090071, kLightRed);
      return false;
    }
  }
  // Refuses without a notice, and also applies to the skills exempted above: skill 3 passes the
  // item tests but stops here in battle mode 3.
  if (player.m_battleMode == 3 && id != 1 && !In(kAreaSkills, id)) return false;
  return true;
}

// Step 22, skill 91014 only; true when the use goes on.
bool ChecksOf91014(const jObject_MyPlayer& player) {
  if (!IsActionAllowedOnMap()) {
    Box(1100091);
    return false;
  }
  if (!CanStartPlayerAction() || GetGuiBlockPort().GuiBlocked()) {
    Box(1010062);
    return false;
  }
  if (IsInstanceTheme(-1)) {
    Notice(1010141, kRed);
    return false;
  }
  // One non-zero value among the three is enough to refuse.
  if (player.m_actionStateBytes[0] > 0 || player.m_actionStateBytes[1] > 0 ||
      player.m_actionStateValue != 0) {
    Notice(1030058, kRed);
    return false;
  }
  switch (GetDialogRulesPort().PropertyInventoryBusy()) {
    case 1:
      Box(1082015);
      return false;
    case 2:
      Box(1080041);
      return false;
    default:
      break;
  }
  if (GetEventGamesPort().GambleOpen()) {
    // Placed by coordinates with the centre flag off: on a screen 1024 wide, x is 512 - 85 = 427.
    Box(StringText(1010062), 0, GetScreenWidth() / 2 - 85, 300);
    return false;
  }
  return true;
}

// Filled by CostChecks over all rows of the skill and read by Use after the skill was performed. A
// refused cost leaves the flags incomplete, which is harmless because Use returns then.
struct BuffMarkers {
  bool buff = false;    // a type-19 entry
  bool marker = false;  // a type-18 entry
};

// Step 23: the condition entries; false when a cost refuses the use.
bool CostChecks(const MyInfoState& info, const SkillData& slot, const SkillEntry& skill,
                BuffMarkers& markers) {
  const int32_t id = slot.id;
  // Exempt skills still go through the loop, since their rows must set the markers.
  const bool tested =
      id != 1 && id != 3 && !InAreaOrSpecial(id) && !In({102, 103, 107, 108, 114}, id);
  for (const SkillLevelRow& row : skill.rows) {
    if (row.value == 19) markers.buff = true;
    if (row.value == 18) markers.marker = true;
    if (!tested) continue;
    if (row.value == 0 && SkillRowValue(row, kCostLevelColumn) != 0.0f) {
      // A cost must leave at least 1 HP: with 50 HP a cost of 49 passes and 50 is refused. For
      // 31106 and 32106 the row's amount is ignored and 2 HP are enough.
      const bool refused =
          id == 31106 || id == 32106
              ? info.Stats().hp < 2
              : !(SkillRowValue(row, slot.level) < static_cast<float>(info.Stats().hp));
      if (refused) {
        Notice(1022064, kLightRed);
        return false;
      }
    } else if (row.value == 1 &&
               SkillRowValue(row, slot.level) > static_cast<float>(info.Stats().mp)) {
      // Reached only when the cost exceeds the mana, so a cost of 30 with 30 mana passes. Launch
      // kind 0 refuses outright; kind 1 refuses only while SkillUseSwitch is set, and then clears
      // the mana check's flag and countdown too. Otherwise the loop goes on to the next row.
      const int32_t launch = AToI(LoginKind);
      SkillsState& skills = GetSkillsState();
      if (launch == 0) {
        Notice(1062004, kLightRed);
        return false;
      }
      if (launch == 1 && skills.SkillUseSwitch != 0) {
        Notice(1062004, kLightRed);
        skills.MpCheckFlag = 0;
        skills.MpCheckCountdown = 0;
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void SkillUse::UpdateSkillTimers() {
  // The qualifier is needed because the member of the same name hides the free function. Without a
  // stage the timers are skipped, but the reaping below still runs.
  if (g_pMyStage != nullptr) vaelmoor::UpdateSkillTimers(*g_pMyStage);
  EffectAttachment::ReapReplaced();
}

void SkillUse::DrawProgressBoard() {
  if (g_pMyStage != nullptr && GetSkillsState().BoardState != 0)
    vaelmoor::DrawProgressBoard(*g_pMyStage);
}

void SkillUse::UseSkill(int32_t tab, int32_t index, int32_t throughSpirit) {
  // Only the low byte of throughSpirit is kept.
  Use(g_pMyStage, tab, index, static_cast<uint8_t>(throughSpirit));
}

void SkillUse::Use(MyStage* stage, int32_t tab, int32_t index, uint8_t throughSpirit) {
  if (stage == nullptr || stage->LocalPlayer == nullptr || g_pMyInfoState == nullptr) return;
  jObject_MyPlayer& player = *stage->LocalPlayer;
  MyInfoState& info = *g_pMyInfoState;
  SkillData* slot = info.GetSlot(tab, index);
  if (slot == nullptr) return;
  const int32_t id = slot->id;
  if (g_pDisuseTbl != nullptr && g_pDisuseTbl->IsDisusedHere(id)) return;
  if (info.Combat().stateByte == 71) {
    AddGMNotice(StringText(1015434), 255, 0, 0, 1600);
    return;
  }
  if (player.m_busy > 0) return;
  // Skills 1 to 4 stay usable here; stages 59 and 60 lie between the two ranges and are not
  // affected.
  if (id > 4 && GetStageState().CurrentTheme == 102 &&
      (CurrentStageIn(51, 58) || CurrentStageIn(61, 64))) {
    Notice(1090073, kRed);
    return;
  }
  SoulWarriorPort& soul = GetSoulWarriorPort();
  if (tab == kSoulTab && soul.SelectedSoul() == -1) {
    Notice(1020024, kRed);
    return;
  }
  if (tab == kSoulTab) {
    // Codes 0, 2 and 3 refuse; any other result lets the use go on. The selected soul is tested
    // first, so this is not asked while it is -1.
    switch (soul.CheckSoulSkillLevel(1, index)) {
      case 0:
        Notice(1081009, kRed);
        return;
      case 2:
        Notice(1052004, kRed);
        return;
      case 3:
        Notice(1052012, kRed);
        return;
      default:
        break;
    }
  }
  SkillsState& skills = GetSkillsState();
  if (skills.StageModeValue == 1) return;
  if (id != 1 && (GetEventMapPort().IsOxQuizMap() || GetSceneEventStatePort().KbQuizMap())) return;
  if (info.Combat().stateByte == 18 || info.Combat().stateByte == 26) return;
  // Each state counts only in its own theme range: DungeonState[0] at 3 refuses skill 115 in theme
  // 1105, but in theme 1125 only DungeonState[1] matters.
  if (In({10308, 115, 13309, 11308, 14309}, id) &&
      ((skills.DungeonState[0] == 3 && CurrentThemeIn(1101, 1110)) ||
       (skills.DungeonState[1] == 3 && CurrentThemeIn(1121, 1131)))) {
    Box(1090072);
    return;
  }
  static constexpr std::array<int32_t, 3> kSpecialStateSkills{10408, 11208, 11408};
  // The first non-zero state decides, and its index picks the skill of the same position. With
  // states 0 and 1 both set, 10408 is sent and 11208 is dropped silently. This stands before the
  // cool-down test, so a running cool-down does not hold the message back.
  for (size_t i = 0; i < kSpecialStateSkills.size(); ++i) {
    if (player.m_specialStates[i] == 0) continue;
    // The special state's own skill goes to the field server instead of being performed.
    if (id == kSpecialStateSkills[i])
      GetFieldServer().SendMsg406(static_cast<uint32_t>(tab), static_cast<uint32_t>(index));
    return;
  }
  if (Cooldown(*slot) > 0) return;
  if (player.GetMotion() == 19) return;
  if (player.m_soulForm != 0 ? !SoulFormChecks(info, player, id)
                             : !NormalFormChecks(info, player, id))
    return;
  if (throughSpirit == 1 &&
      (g_pProject == nullptr || g_pProject->FindSeanceByOwnerId(MyCharacterId) == nullptr)) {
    EventGamesPort& cards = GetEventGamesPort();
    // Notice 1034006 needs both a card in slot 1 and an extra value of 0; every other case gives
    // 1034009.
    Notice(cards.EquippedCard(1) != -1 && cards.EquippedCardExtra(1) == 0 ? 1034006 : 1034009,
           kDarkRed);
    return;
  }
  const SkillEntry* skill = GetSkillTable().Find(id);
  if (skill == nullptr) {
    // Only account levels 1 to 3 are told of the absent entry; for others the use just ends.
    const int32_t level = AccountLevel.load();
    if (level >= 1 && level <= 3) Box(u"Not Exist in Table");
    return;
  }
  if (id == 91014 && !ChecksOf91014(player)) return;
  BuffMarkers markers;
  if (!CostChecks(info, *slot, *skill, markers)) return;

  // A false result ends the use before ApplySkillUse, so a skill that was not performed is not
  // charged.
  if (!GetSkillPerformPort().PerformSkill(*slot, *skill, tab, index, throughSpirit)) return;
  info.ApplySkillUse(slot, skill, tab, index, throughSpirit);
  // A type-19 entry alone is enough for icons; with a type-18 entry beside it the id must be
  // listed. The time is read after ApplySkillUse, so a change that call makes to timerB is
  // included.
  if (markers.buff && (!markers.marker || In(kBuffIconSkills, id)))
    GetOwnStateStagePort().AddBuffIcons(static_cast<uint32_t>(id),
                                        static_cast<uint32_t>(slot->timerB));
}

}  // namespace vaelmoor
