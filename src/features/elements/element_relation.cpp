/*
 * Decides how attacking and defending elements affect damage and whether an element hit takes
 * hold. RelationOf places the pair, ChooseElementRow turns it and the levels into a table key, and
 * FindRelation fetches the row. ApplyElementRelation scales damage by that row, while the two
 * rolls scale a success chance and leave the rolled element and level in the inventory.
 * OnEffectHit uses the weapon roll to put a stance on the own character. The last functions only
 * map elements to effect numbers.
 */
#include "features/elements/element_relation.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "features/elements/property_inventory.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "skills/effect_hit_fields.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "tables/table_catalogue.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kDiagnosticLife = 1600;

jObject_MyPlayer* OwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// Copies the bytes because the cells are raw storage; reading them through an int32_t pointer
// could break alignment and aliasing rules.
int32_t Cell(const TB_EQUIPELEMENTRELATION& record, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, record.cells04 + offset, sizeof(value));
  return value;
}

// The switches of the game-master chat commands; levels 1 and 2 only.
bool GmDiagnostics() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

// Reads the switch for one kind of roll. It is asked only after the GmDiagnostics test, so other
// accounts cannot get a forced success.
bool Forced(bool weapon) {
  if (g_pMyStage == nullptr) return false;
  const MyStageCombat& c = g_pMyStage->Combat();
  return (weapon ? c.WeaponPropertySuccess : c.ArmorPropertySuccess) != 0;
}

// The roll's arithmetic is single precision throughout: a chance that float rounds just below a
// whole draw fails it.
float Draw10000() {
  // Yields 1 to 10000, never 0, so a chance of 0 always fails and one of 10000 always succeeds.
  return static_cast<float>(CrtRand() % 10000 + 1);
}

// The two rolls, which differ in the kinds, the coefficient, the table and the resist step.
bool RollElementResist(PropertyInventory& inventory, bool weapon, uint8_t atkElement,
                       int8_t atkLevel, uint8_t defElement, int8_t defLevel) {
  // Gives up only if element and level are both missing. The cast makes bytes from 128 up count as
  // negative.
  if (static_cast<int8_t>(atkElement) <= 0 && atkLevel <= 0) return false;
  // Armour rolls are stored 5 higher, so 1 to 5 means weapon and 6 to 10 armour. Both fields are
  // set before the draw and therefore stay set after a failed roll.
  inventory.rolledElement = weapon ? atkElement : atkElement + 5;
  inventory.rolledLevel = atkLevel;
  // Without a matching row 100 leaves the chance unscaled.
  float coef = 100.0f;
  float regen = 0.0f;
  int32_t regenPercent = 0;
  const auto choice =
      ChooseElementRow(atkElement, atkLevel, defElement, defLevel, weapon ? 1 : 2, weapon ? 2 : 1);
  if (choice) {
    if (const auto row = FindRelation(choice->kind, choice->levelDiff)) {
      coef = static_cast<float>(weapon ? row->weaponCoef : row->armorCoef);
      if (weapon && choice->relation == ElementRelation::kDisadvantage) {
        regenPercent = row->regen;
        regen = static_cast<float>(row->regen) * 100.0f;
      }
    }
  }
  const float r = Draw10000();
  const int32_t eqer = weapon ? inventory.WeaponChance(atkElement, atkLevel)
                              : inventory.ArmorChance(atkElement, atkLevel);
  // A coefficient of 150 and a base chance of 2000 give 3000, so draws from 1 to 3000 succeed,
  // which is 30 percent.
  const float chance = coef / 100.0f * static_cast<float>(eqer);
  bool success = chance >= r;
  bool resisted = false;
  float r2 = 0.0f;
  // A second draw can undo a success, but only for a weapon roll at a disadvantage. With a regen
  // of 20 the limit is 2000, so one success in five is lost.
  if (success && regen != 0.0f) {
    r2 = Draw10000();
    if (regen >= r2) {
      success = false;
      resisted = true;
    }
  }
  if (!GmDiagnostics()) return success;
  const std::u16string line = FormatW(
      weapon ? u"W R[%d/10000]<=EqER[%d]*EC[%d]/100=%d" : u"A R[%d/10000]<=EqER[%d]*EC[%d]/100=%d",
      static_cast<int32_t>(r), eqer, static_cast<int32_t>(coef), static_cast<int32_t>(chance));
  MainNoticeLines.AddLine(line, 0, 255, 0, kDiagnosticLife);
  if (resisted) {
    MainNoticeLines.AddLine(u"상대방 속성공격 저항", 0, 255, 0, kDiagnosticLife);
    MainNoticeLines.AddLine(
        FormatW(u"AR Reg[%d/10000] < RegR[%d]*100 = %d", static_cast<int32_t>(r2), regenPercent,
                static_cast<int32_t>(regen)),
        0, 255, 255, kDiagnosticLife);
  }
  // Comes after the lines are printed, so the notice shows the real numbers even if the switch
  // overrides a failed or resisted roll.
  if (Forced(weapon)) return true;
  return success;
}

// The stance an element hit puts on the own character.
uint8_t ElementStance(int32_t element) {
  switch (element) {
    case 1:
      return 11;
    case 2:
      return 5;
    case 3:
      return 4;
    case 4:
      return 16;
    case 5:
      return 17;
    default:
      return 0;
  }
}

}  // namespace

// The wins form a ring: 2 beats 1, 1 beats 4, 4 beats 3, 3 beats 5 and 5 beats 2. Equal elements,
// pairs not adjacent in the ring and values outside 1 to 5 are neutral.
ElementRelation RelationOf(uint8_t attacker, uint8_t defender) {
  auto beats = [](uint8_t a, uint8_t d) {
    return (a == 2 && d == 1) || (a == 1 && d == 4) || (a == 4 && d == 3) || (a == 3 && d == 5) ||
           (a == 5 && d == 2);
  };
  if (beats(attacker, defender)) return ElementRelation::kAdvantage;
  if (beats(defender, attacker)) return ElementRelation::kDisadvantage;
  return ElementRelation::kNeutral;
}

// The level difference is taken from the winning side. Attacker 2 at level 5 against 1 at level 3
// gives kindAdv with 2; attacker 1 at level 5 against 2 at level 3 gives kindDis with -2. If only
// the defender has an element, the result is kindDis with 0; if neither has one, there is no row.
std::optional<ElementRowChoice> ChooseElementRow(uint8_t atkElement, int8_t atkLevel,
                                                 uint8_t defElement, int8_t defLevel,
                                                 int32_t kindAdv, int32_t kindDis) {
  if (atkElement >= 1 && atkElement <= 5 && atkLevel >= 1) {
    const ElementRelation relation = RelationOf(atkElement, defElement);
    if (relation == ElementRelation::kAdvantage && defLevel >= 1)
      return ElementRowChoice{kindAdv, atkLevel - defLevel, relation};
    if (relation == ElementRelation::kDisadvantage && defLevel >= 1)
      return ElementRowChoice{kindDis, defLevel - atkLevel, relation};
    return ElementRowChoice{kindAdv, 0, ElementRelation::kNeutral};
  }
  if (atkElement > 5 && atkLevel >= 1)
    return ElementRowChoice{kindAdv, 0, ElementRelation::kNeutral};
  if (defElement != 0 && defLevel >= 1)
    return ElementRowChoice{kindDis, 0, ElementRelation::kNeutral};
  return std::nullopt;
}

// Scans for an exact match of kind and difference, with no fallback to a nearby level. Callers
// treat an empty result as no change.
std::optional<ElementRelationRow> FindRelation(int32_t kind, int32_t levelDiff) {
  if (g_pEquipelEmentrelationTbl == nullptr) return std::nullopt;
  for (const auto& [key, record] : g_pEquipelEmentrelationTbl->Records()) {
    if (record == nullptr) continue;
    ElementRelationRow row;
    row.id = key;
    row.kind = Cell(*record, 0);
    row.levelDiff = Cell(*record, 4);
    if (row.kind != kind || row.levelDiff != levelDiff) continue;
    row.damagePercent = Cell(*record, 8);
    row.weaponCoef = static_cast<uint32_t>(Cell(*record, 12));
    row.armorCoef = static_cast<uint32_t>(Cell(*record, 16));
    row.regen = Cell(*record, 24);
    return row;
  }
  return std::nullopt;
}

int32_t ApplyElementRelation(int32_t value, uint8_t atkElement, int8_t atkLevel, uint8_t defElement,
                             int8_t defLevel) {
  if (value < 1) return value;
  jObject_MyPlayer* own = OwnPlayer();
  // Cleared before the lookups, so a neutral hit or a missing row does not keep the marks of an
  // earlier hit.
  if (own != nullptr) own->relationKind = own->relationOther = 0;
  const auto choice = ChooseElementRow(atkElement, atkLevel, defElement, defLevel, 1, 2);
  if (!choice) return value;
  const auto row = FindRelation(choice->kind, choice->levelDiff);
  if (!row) return value;
  // Multiplies before dividing to keep the precision: 130 percent of 55 is 7150 / 100 = 71,
  // rounded down. The product is an unsigned 32-bit value, so it wraps once it passes 4294967295.
  const uint32_t product = static_cast<uint32_t>(row->damagePercent) * static_cast<uint32_t>(value);
  const int32_t result = static_cast<int32_t>(product / 100u);
  if (own != nullptr && choice->relation == ElementRelation::kAdvantage) {
    own->relationKind = 1;
    own->relationOther = 2;
  } else if (own != nullptr && choice->relation == ElementRelation::kDisadvantage) {
    own->relationKind = 2;
    own->relationOther = 1;
  }
  return result;
}

bool PropertyInventory::RollElementResistW(uint8_t atkElement, int8_t atkLevel, uint8_t defElement,
                                           int8_t defLevel) {
  return RollElementResist(*this, true, atkElement, atkLevel, defElement, defLevel);
}

bool PropertyInventory::RollElementResistA(uint8_t atkElement, int8_t atkLevel, uint8_t defElement,
                                           int8_t defLevel) {
  return RollElementResist(*this, false, atkElement, atkLevel, defElement, defLevel);
}

// Effects without an element or level are ignored and leave the flags alone. The roll comes before
// the player test, so the inventory records it even without a player object.
void PropertyInventory::OnEffectHit(const jObject_Effect& effect) {
  const uint8_t element = EffectHitFields::Element(effect);
  const uint8_t level = EffectHitFields::ElementLevel(effect);
  if (static_cast<int8_t>(element) <= 0 || level == 0) return;
  uint8_t ownElement = 0;
  uint8_t ownLevel = 0;
  if (g_pMyInfoState != nullptr) {
    ownElement = g_pMyInfoState->Combat().elementBytes[0];
    ownLevel = g_pMyInfoState->Combat().elementBytes[1];
  }
  const bool success = RollElementResistW(element, static_cast<int8_t>(level), ownElement,
                                          static_cast<int8_t>(ownLevel));
  jObject_MyPlayer* own = OwnPlayer();
  if (own == nullptr) return;
  if (!success) {
    own->m_wHitFlags = 0;
    return;
  }
  // A character already in another condition keeps its stance and flags despite the successful
  // roll.
  if (own->m_nCondition != 0) return;
  const uint8_t stance = ElementStance(element);
  own->SetStanceByte(stance);
  if (stance == 16) own->m_nHitExtraA = -978;
  if (stance == 17) own->m_nHitExtraA = -979;
  own->m_wHitFlags = 0x0080;
}

// Elements 1 to 5 give 2540 to 2544; anything else gets the general kind 2031.
int32_t ElementEffectKind(int32_t element) {
  return element >= 1 && element <= 5 ? 2539 + element : 2031;
}

// Elements 1 to 5 give 2550 to 2554, and 0 stands for no element effect.
int32_t ElementHitEffectKind(int32_t element) {
  return element >= 1 && element <= 5 ? 2549 + element : 0;
}

// Kinds 1 and 2 offset the base with a stride of 3 or 2 per element: for element 3 that is base +
// 1506 or base + 1519. Kind 3 ignores the base and gives 1528. An unknown element or kind returns
// the base unchanged.
int32_t ElementKindCode(int32_t element, int32_t base, int32_t kind) {
  if (element < 1 || element > 5) return base;
  switch (kind) {
    case 1:
      return base + 1500 + 3 * (element - 1);
    case 2:
      return base + 1515 + 2 * (element - 1);
    case 3:
      return 1525 + element;
    default:
      return base;
  }
}

}  // namespace vaelmoor
