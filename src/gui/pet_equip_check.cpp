/*
 * Decides whether a pet equipment item fits the summoned pet by looking up the item's family in a
 * fixed table and comparing the pet's kind with that family's ranges. Each refusal goes through
 * one helper, which also lets go of the held item.
 */
#include "gui/pet_equip_check.h"

#include "core/app_globals.h"
#include "gui/dialog_objects_port.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

struct KindRange {
  int32_t first;
  int32_t last;
};

// One family of pet equipment: the item ids, the pet kinds that take it and the refusal text.
struct PetEquipRule {
  int32_t firstItem;
  int32_t lastItem;
  KindRange kinds[2];
  int32_t noticeId;
};

// The pair {0, -1} is an empty range that no kind can match. Item 9220101 uses both ranges: kind
// 9210911 passes by the second, while 9210100 is refused with text 1113120.
constexpr PetEquipRule kRules[] = {
    {9220011, 9220013, {{9210011, 9210054}, {0, -1}}, 1113122},
    {9220021, 9220024, {{9210061, 9210064}, {0, -1}}, 1113124},
    {9220031, 9220034, {{9210071, 9210076}, {0, -1}}, 1113117},
    {9220041, 9220041, {{9210011, 9210013}, {0, -1}}, 1113115},
    {9220051, 9220053, {{9210021, 9210023}, {0, -1}}, 1113118},
    {9220061, 9220061, {{9210041, 9210046}, {0, -1}}, 1113116},
    {9220071, 9220073, {{9210031, 9210033}, {0, -1}}, 1113121},
    {9220081, 9220084, {{9210051, 9210054}, {0, -1}}, 1113119},
    {9220091, 9220094, {{9210081, 9210084}, {0, -1}}, 1113113},
    {9220101, 9220101, {{9210091, 9210099}, {9210911, 9210912}}, 1113120},
    {9220111, 9220111, {{9210101, 9210108}, {0, -1}}, 1113123},
    {9220121, 9220125, {{9210111, 9210116}, {0, -1}}, 1113125},
    {9220131, 9220135, {{9210121, 9210127}, {0, -1}}, 1113137},
    {9220141, 9220146, {{9210131, 9210136}, {0, -1}}, 1113138},
};

bool Refuse(std::u16string_view text) {
  MainNoticeLines.AddLine(text, 255, 255, 255, 1000);
  HeldItemRef.Clear();
  return false;
}

}  // namespace

bool CanEquipOnSummonedPet(int32_t itemId) {
  int32_t kind = 0;
  // With no pet kind to compare, the item is accepted before any rule is read.
  if (!GetDialogObjectsPort().SummonedPetKind(&kind)) return true;
  for (const PetEquipRule& rule : kRules) {
    if (itemId < rule.firstItem || itemId > rule.lastItem) continue;
    for (const KindRange& r : rule.kinds)
      if (kind >= r.first && kind <= r.last) return true;
    // The item ranges do not overlap, so the first matching family settles the answer.
    return Refuse(StringText(rule.noticeId));
  }
  // Reached only by items outside every family: account levels 1 to 3 are refused, others
  // accepted.
  const int32_t level = AccountLevel.load();
  if (level >= 1 && level <= 3) return Refuse(u"Pet Equip Error[53]");
  return true;
}

}  // namespace vaelmoor
