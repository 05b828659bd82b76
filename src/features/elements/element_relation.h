#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// One row of the element relation table as the element rules read it.
struct ElementRelationRow {
  int32_t id = 0;
  int32_t kind = 0;
  int32_t levelDiff = 0;
  int32_t damagePercent = 0;
  uint32_t weaponCoef = 0;
  uint32_t armorCoef = 0;
  int32_t regen = 0;
};

// The relation of an attacker's element to a defender's in the advantage cycle
// 2 > 1 > 4 > 3 > 5 > 2.
enum class ElementRelation { kNeutral, kAdvantage, kDisadvantage };
ElementRelation RelationOf(uint8_t attacker, uint8_t defender);

// The (kind, levelDiff) row a rule uses for the attacker (A, a) and defender (D, d), with the
// rule's two kind numbers; nullopt when no row applies. `relation` gets the case chosen.
struct ElementRowChoice {
  int32_t kind = 0;
  int32_t levelDiff = 0;
  ElementRelation relation = ElementRelation::kNeutral;
};
std::optional<ElementRowChoice> ChooseElementRow(uint8_t atkElement, int8_t atkLevel,
                                                 uint8_t defElement, int8_t defLevel,
                                                 int32_t kindAdv, int32_t kindDis);

// The first record in ascending key order with this kind and level difference.
std::optional<ElementRelationRow> FindRelation(int32_t kind, int32_t levelDiff);

// The damage scaled by the relation table; the own player keeps relationKind and
// relationOther of the last positive value.
int32_t ApplyElementRelation(int32_t value, uint8_t atkElement, int8_t atkLevel, uint8_t defElement,
                             int8_t defLevel);

// The element code tables.
int32_t ElementEffectKind(int32_t element);
int32_t ElementHitEffectKind(int32_t element);
int32_t ElementKindCode(int32_t element, int32_t base, int32_t kind);

}  // namespace vaelmoor
