/*
 * Writes the tooltip for a pet in the first place: price, title and, for kinds 1 and 2, the value
 * rows. Base numbers come from the pet record and are scaled by the level that GatherPetValues
 * returns, while the call's extra fields supply a second pet's name and a skill. Kind 1 gets the
 * full set of rows, kind 2 only the first three.
 */
#include <cstdint>

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/skill_tables.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/pet_item_values.h"

namespace vaelmoor {

namespace {

// Gives 0 without an own state, so a requirement above 0 shows red.
uint8_t OwnLevel() {
  return g_pMyInfoState != nullptr ? static_cast<uint8_t>(g_pMyInfoState->Character().level) : 0;
}

}  // namespace

void AddFirstPetPlaceLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const ItemDatabase& items = GetItemDatabase();
  if (const PetRecord* record = items.FindPet(call.itemId)) {
    call.sellPrice = ItemSellPrice(static_cast<uint32_t>(record->price));
    const int32_t e1 = call.extra[0];
    // A positive extra[0] that names a known pet changes the title's text and colour. The price
    // and values still come from the item's own record.
    const PetRecord* named = e1 > 0 ? items.FindPet(e1) : nullptr;
    call.SelectFont(5);
    if (named != nullptr)
      call.Paragraph(TooltipFormat(StringText(1015321), named->name), 0x11000, 0.8f, 0xFFFF8040);
    else
      call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f, 0xFF54B1FF);
    call.SelectFont(6);

    const PetValues values = GatherPetValues(call, *record, PetPlace::kFirst);
    const uint8_t kind = record->byteD;
    if (kind == 1 || kind == 2) {
      const int32_t n = values.level;
      call.Label(StringText(1015063));
      call.Value(TooltipFormat(u" %s", values.name));
      call.Label(StringText(220006));
      call.Value(TooltipFormat(u" %d", record->byteC),
                 OwnLevel() < record->byteC ? kTipRed : kTipWhite);
      call.Label(StringText(1015022));
      call.Value(TooltipFormat(u" %d", n));
      if (kind == 1) {
        call.Label(StringText(151020));
        call.Value(TooltipFormat(u" %d / %d", values.value1, values.maximum));
        call.Label(StringText(151021));
        call.Value(TooltipFormat(u" %.1f%%",
                                 PetValuePercent(values.value2, PetLevelValue(record->levelL, n))));
        const uint32_t m = PetLevelValue(record->levelM, n);
        call.Label(StringText(1015003));
        // The range is 10 percent either side of the level value, with fractions cut off: 55 gives
        // 49 ~ 60.
        call.Value(TooltipFormat(u" %d ~ %d", static_cast<int32_t>(m * 0.9),
                                 static_cast<int32_t>(m * 1.1)));
        call.Label(StringText(220035));
        call.Value(TooltipFormat(u"%d", PetLevelValue(record->levelNtoU[0], n)));
        // The skill id in extra[1] is looked up only when extra[0] is positive, and an unknown id
        // leaves the row out.
        const SkillEntry* skill = e1 > 0 ? GetSkillTable().Find(call.extra[1]) : nullptr;
        if (skill != nullptr) {
          call.Label(StringText(1015037));
          call.LineAlt(TooltipFormat(u"%s", skill->name), 0x10000, 1.0f, kTipWhite);
          call.Value(TooltipFormat(u"+%d", call.extra[2]), kTipRed);
        }
      }
      // Read for both kinds, from the first number of the eighth level entry. Values other than 1
      // and 2 add no line.
      const uint16_t u1 = record->levelNtoU[7][0];
      if (u1 == 1) call.Value(StringText(1015079));
      if (u1 == 2) call.Value(StringText(1015078));
    }
  }
  // Pets are never compared, in the comparison pass too.
  tooltip.noComparison = 1;
}

}  // namespace vaelmoor
