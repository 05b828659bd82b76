/*
 * Takes a skill use from its slot to the case of its id and answers whether an action was set up.
 * PerformSkill first clears the performed flag, then either resets the summoned spirit and runs a
 * summon command, or resets the player's targets, checks the weapons, rolls the attack values and
 * runs the skill case. The case reports back through the flag on the stage's combat state, which
 * is read at the very end. Two constant tables support this: the id ranges that have a case and
 * the item bands of each weapon kind.
 */
#include "skills/skill_frame.h"

#include <algorithm>
#include <array>

#include "core/id_bands.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "skills/skill_case.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_gm_lines.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/skill_data.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Indexes into the own equipment array; the second one also indexes the look ids.
constexpr int32_t kMainWeaponSlot = 0;
constexpr int32_t kSecondWeaponSlot = 21;

// Every id with a case, as sorted inclusive ranges.
constexpr IdBand kCaseIds[] = {
    {1, 1},         {3, 4},         {6, 10},        {103, 103},     {105, 106},     {108, 108},
    {111, 115},     {1001, 1003},   {2011, 2017},   {2021, 2027},   {2031, 2037},   {2041, 2047},
    {3011, 3017},   {3021, 3027},   {3031, 3037},   {3041, 3047},   {10103, 10112}, {10203, 10212},
    {10303, 10312}, {10403, 10412}, {10503, 10512}, {10603, 10610}, {11103, 11112}, {11203, 11212},
    {11303, 11312}, {11403, 11412}, {11503, 11512}, {13101, 13104}, {13106, 13111}, {13201, 13204},
    {13206, 13211}, {13301, 13304}, {13306, 13311}, {13401, 13404}, {13406, 13411}, {13501, 13504},
    {13506, 13511}, {13601, 13603}, {13605, 13609}, {14101, 14104}, {14106, 14111}, {14201, 14204},
    {14206, 14211}, {14301, 14304}, {14306, 14311}, {14401, 14404}, {14406, 14411}, {14501, 14504},
    {14506, 14511}, {21102, 21105}, {21202, 21205}, {21302, 21305}, {21402, 21405}, {21502, 21505},
    {21602, 21605}, {22102, 22105}, {22202, 22205}, {22302, 22305}, {22402, 22405}, {22502, 22505},
    {22602, 22605}, {23102, 23105}, {23202, 23205}, {23302, 23305}, {23402, 23405}, {23502, 23505},
    {31101, 31111}, {31201, 31211}, {31301, 31312}, {31401, 31411}, {31501, 31511}, {31601, 31608},
    {32101, 32111}, {32201, 32211}, {32301, 32312}, {32401, 32411}, {32501, 32511}, {32601, 32608},
    {33101, 33111}, {33201, 33211}, {33301, 33312}, {33401, 33411}, {33501, 33509}, {33511, 33512},
    {40001, 40001}, {41102, 41103}, {41202, 41203}, {41302, 41303}, {41402, 41403}, {41502, 41503},
    {41602, 41603}, {42102, 42103}, {42202, 42203}, {42302, 42303}, {42402, 42403}, {42502, 42503},
    {42602, 42603}, {43102, 43103}, {43202, 43203}, {43302, 43303}, {43402, 43403}, {43502, 43503},
    {51101, 51105}, {51201, 51205}, {51301, 51305}, {51401, 51405}, {51501, 51505}, {51601, 51605},
    {52101, 52105}, {52201, 52205}, {52301, 52305}, {52401, 52405}, {52501, 52505}, {52601, 52605},
    {53101, 53105}, {53201, 53205}, {53301, 53305}, {53401, 53405}, {53501, 53505}, {61101, 61101},
    {61103, 61103}, {61201, 61201}, {61203, 61203}, {61301, 61301}, {61303, 61303}, {61401, 61401},
    {61403, 61403}, {61501, 61501}, {61503, 61503}, {61601, 61601}, {61603, 61603}, {62101, 62101},
    {62103, 62103}, {62201, 62201}, {62203, 62203}, {62301, 62301}, {62303, 62303}, {62401, 62401},
    {62403, 62403}, {62501, 62501}, {62503, 62503}, {62601, 62601}, {62603, 62603}, {63101, 63101},
    {63103, 63103}, {63201, 63201}, {63203, 63203}, {63301, 63301}, {63303, 63303}, {63401, 63401},
    {63403, 63403}, {63501, 63501}, {63503, 63503}, {91001, 91011}, {91013, 91018}};

// Checks that the ranges ascend with at least one free id between neighbours. {1, 1} followed by
// {3, 4} passes since 3 is above 1 + 1, while {1, 1} followed by {2, 4} fails and should be
// written as one range.
constexpr bool SortedAndApart() {
  for (size_t i = 1; i < std::size(kCaseIds); ++i) {
    if (kCaseIds[i].low <= kCaseIds[i - 1].high + 1) return false;
  }
  return true;
}
// HasSkillCase does a binary search, which gives wrong answers on an unsorted table, so a
// misplaced range stops the build.
static_assert(SortedAndApart());

// The item ids that satisfy one weapon kind; an item fits when it lies in either band.
struct WeaponKind {
  IdBand first;
  IdBand second;  // {0, -1}: none
};
// The low end is above the high end, so no item id can lie in this band.
constexpr IdBand kNone{0, -1};
constexpr IdBand kAnyWeapon{7930000, 8089999};

// The position in the table is the weapon kind, so a row must not be moved or inserted between
// others. Some kinds join others: kind 1 covers the bands of kinds 2 and 3, and kind 16 joins 17
// and 18 through its second band.
constexpr std::array<WeaponKind, 34> kWeaponKinds{{
    {kAnyWeapon, kNone},                           // 0
    {{8010001, 8029999}, kNone},                   // 1
    {{8010001, 8019999}, kNone},                   // 2
    {{8020001, 8029999}, kNone},                   // 3
    {{8030001, 8049999}, kNone},                   // 4
    {{8030001, 8039999}, kNone},                   // 5
    {{8040000, 8049999}, kNone},                   // 6
    {{8050000, 8069999}, kNone},                   // 7
    {{8050000, 8059999}, kNone},                   // 8
    {{8060000, 8069999}, kNone},                   // 9
    {{8070001, 8089999}, kNone},                   // 10
    {{8070001, 8079999}, kNone},                   // 11
    {{8080001, 8089999}, kNone},                   // 12
    {{7930000, 7949999}, kNone},                   // 13
    {{7930000, 7939999}, kNone},                   // 14
    {{7940000, 7949999}, kNone},                   // 15
    {{18020000, 18029999}, {18040000, 18049999}},  // 16
    {{18020000, 18029999}, kNone},                 // 17
    {{18040000, 18049999}, kNone},                 // 18
    {{18030011, 18039605}, {18080101, 18089605}},  // 19
    {{18030011, 18039605}, kNone},                 // 20
    {{18080101, 18089605}, kNone},                 // 21
    {{18050000, 18069999}, kNone},                 // 22
    {{18050000, 18059999}, kNone},                 // 23
    {{18060000, 18069999}, kNone},                 // 24
    {{18070000, 18079999}, {17950000, 17959999}},  // 25
    {{18070000, 18079999}, kNone},                 // 26
    {{17950000, 17959999}, kNone},                 // 27
    {{17940000, 17949999}, {18010000, 18019999}},  // 28
    {{18010000, 18019999}, kNone},                 // 29
    {{17940000, 17949999}, kNone},                 // 30
    {{7910000, 7929999}, kNone},                   // 31
    {{7910000, 7919999}, kNone},                   // 32
    {{7920000, 7929999}, kNone},                   // 33
}};

// PerformSkill uses the project pointer without a further test, so this must have answered true
// before.
bool WorldLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0;
}

}  // namespace

// Finds the first range that starts above the id and steps back to the one before it. For 10105
// that is {10103, 10112}, which holds it; 10150 steps back to the same range but lies past its
// end, so it has no case.
bool SkillFrame::HasSkillCase(int32_t id) {
  const IdBand* end = std::end(kCaseIds);
  const IdBand* it = std::upper_bound(std::begin(kCaseIds), end, id,
                                      [](int32_t v, const IdBand& r) { return v < r.low; });
  // An id below the first range, such as 0, has no range to step back to.
  if (it == std::begin(kCaseIds)) return false;
  --it;
  return id <= it->high;
}

bool SkillFrame::WeaponKindFits(int32_t kind, int32_t itemId) {
  // A kind outside the table falls back to the general weapon band instead of refusing.
  // RecordWeaponKind reads the byte as signed, so a stored 200 arrives as -56 and ends here.
  if (kind < 0 || kind >= static_cast<int32_t>(kWeaponKinds.size())) {
    return InBand(itemId, kAnyWeapon.low, kAnyWeapon.high);
  }
  const WeaponKind& k = kWeaponKinds[static_cast<size_t>(kind)];
  return InBand(itemId, k.first.low, k.first.high) || InBand(itemId, k.second.low, k.second.high);
}

// Runs the use on the global stage; any nonzero commandSummon byte counts as set.
bool SkillFrame::PerformSkill(SkillData& skill, const SkillEntry& record, int32_t tab,
                              int32_t index, uint8_t commandSummon) {
  if (g_pMyStage == nullptr) return false;
  return PerformSkill(*g_pMyStage, skill, record, tab, index, commandSummon != 0);
}

bool SkillFrame::PerformSkill(MyStage& stage, SkillData& skill, const SkillEntry& record,
                              int32_t tab, int32_t index, bool commandSummon) {
  // Cleared before the first test, so that an early return does not leave the flag of the previous
  // use standing.
  stage.Combat().m_bSkillPerformed = false;
  if (!WorldLoaded() || stage.LocalPlayer == nullptr || g_pMyInfoState == nullptr) return false;
  jObject_MyPlayer& player = *stage.LocalPlayer;
  if (player.m_nCondition == 35 || player.m_busy > 0) return false;
  MyInfoState& info = *g_pMyInfoState;

  SkillCaseFrame frame{stage, player, info, skill, record};
  frame.tab = tab;
  frame.index = index;
  frame.commandSummon = commandSummon;
  frame.spirit = g_pProject->FindSeanceByOwnerId(player.GetServerId());
  const int32_t id = skill.id;

  // Both the spirit and the flag are needed. With the flag set but no spirit, the use takes the
  // player's branch, where the id test at its end keeps summon commands out.
  if (frame.spirit != nullptr && commandSummon) {
    jObject_Seance& spirit = *frame.spirit;
    spirit.targetKind = 0;
    spirit.m_bySummonActKind = 0;
    spirit.effectMode = 0;  // the act kind the spirit's update reads
    // -1 marks an empty target place; old targets must go before the command runs.
    spirit.targetIds.fill(-1);
    if (IsSummonCommandId(id) && HasSkillCase(id)) PerformSummonCommand(frame, spirit);
  } else {
    // The player's targets are dropped before the tests below, so they are gone even when the use
    // is then refused.
    player.m_targetKind = 0;
    player.m_targetIds.fill(-1);

    const bool transformed = player.m_soulForm != 0;
    // A transformed player may use main-band ids or the selected skill, and nothing from tab 0. In
    // return, the weapon test further down does not refuse the use.
    if (transformed) {
      if (!MyStage::IsMainBandSkillId(id) && id != info.selectedSkillId()) return false;
      if (tab == 0) return false;
    }

    const int32_t kind = RecordWeaponKind(record);
    const int32_t mainItem = info.Pockets().equipment[kMainWeaponSlot].itemId;
    const int32_t secondItem = info.Pockets().equipment[kSecondWeaponSlot].itemId;
    frame.bMainWeaponFits = WeaponKindFits(kind, mainItem);
    frame.bSubWeaponFits = WeaponKindFits(kind, secondItem);
    // One fitting weapon is enough. Weapon kind 0 asks for no weapon at all, so it passes even
    // when neither slot fits.
    if (!frame.bMainWeaponFits && !frame.bSubWeaponFits && kind != 0 && !transformed) return false;

    // The attack is rolled only while the player is idle. During a running step or act state both
    // rolls stay 0 and the shown sub weapon is left as it is, so the action in progress keeps its
    // look.
    if (player.GetSkillStep() == 0 && SkillActState(player) == 0) {
      // The second weapon's rolls are used only when it alone fits. If both fit, or neither does
      // and the use still passed, the main pair is rolled.
      if (!frame.bMainWeaponFits && frame.bSubWeaponFits) {
        const int32_t look = info.Pockets().equipmentLookIds[kSecondWeaponSlot];
        // A look id above 0 replaces the item's own id for display; the fit test above used the
        // real item.
        player.m_nSubWeaponShown = look > 0 ? look : secondItem;
        frame.rollA = static_cast<int32_t>(info.RollAttackDamageC(0));
        frame.rollB = static_cast<int32_t>(info.RollAttackDamageD(0));
      } else {
        player.m_nSubWeaponShown = 0;
        frame.rollA = static_cast<int32_t>(info.RollAttackDamage(0));
        frame.rollB = static_cast<int32_t>(info.RollAttackDamageB(0));
      }
    }
    ShowSkillRollLine(frame.rollA);

    // Summon commands also have ranges in kCaseIds, so HasSkillCase alone would let them into the
    // skill cases.
    if (!IsSummonCommandId(id) && HasSkillCase(id)) PerformSkillCase(frame);
  }

  if (!frame.quietEnd) ShowSkillDamageLine(stage.Combat().m_nSkillDamage);
  // Read from the stage because the cases report there; an id without a case leaves the cleared
  // flag and gives false.
  return stage.Combat().m_bSkillPerformed;
}

// Resolves the slot to its skill and record, then runs the use with commandSummon false, so it is
// performed by the player and not by the spirit. An empty slot or an id without a record gives
// false before PerformSkill touches any state.
bool SkillFrameShadowStage::PerformSkill(int32_t tab, int32_t index) {
  if (g_pMyStage == nullptr || g_pMyInfoState == nullptr) return false;
  SkillData* skill = g_pMyInfoState->GetSlot(tab, index);
  if (skill == nullptr) return false;
  const SkillEntry* record = GetSkillTable().Find(skill->id);
  if (record == nullptr) return false;
  return SkillFrame::PerformSkill(*g_pMyStage, *skill, *record, tab, index, false);
}

// Frees the first shadow in use that has this owner and stops there; a second one of the same
// owner would need another call.
void SkillFrameShadowStage::ReleasePlayerShadow(int32_t ownerId) {
  if (g_pProject == nullptr) return;
  for (jObject_PlayerShadow& shadow : g_pProject->playerShadows) {
    // A freed shadow keeps its serverId, so without the inUse test the search could stop at an
    // entry that is already free.
    if (shadow.inUse == 0 || shadow.serverId != ownerId) continue;
    shadow.inUse = 0;
    return;
  }
}

}  // namespace vaelmoor
