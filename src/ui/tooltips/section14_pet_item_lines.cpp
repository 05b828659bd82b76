/*
 * Builds the tooltip of a section-14 item. The two holder ids describe the pet kept inside, with
 * level and growth, while other ids go by the record's kind: 0 prints an amount from the record, 2
 * prints a live counter with a gauge. The comparison flag is set before the record lookup and so
 * applies even when no record is found. An unknown held pet ends the text early, after the name
 * and before the description.
 */
#include <cstdint>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/button_drawing.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/pet_item_values.h"

namespace vaelmoor {

namespace {

constexpr int32_t kOnePetHolder = 7830031;
constexpr int32_t kTwoPetHolder = 7849011;

// The held pet's growth within its level; 0 when the level has no step.
float GrowthPercent(const PetRecord& pet, int32_t level, uint32_t experience) {
  // The step is also the divisor below, which is why a zero must leave first. With a cumulative
  // base of 1000, a step of 500 and 1250 experience the result is (1250 - 1000) * 100 / 500 = 50.
  const uint32_t step = PetLevelValue(pet.levelJ, level);
  if (step == 0) return 0.0f;
  const double base = GetCumulativeStepTotal(pet, level);
  return static_cast<float>((static_cast<double>(experience) - base) * 100.0 / step);
}

// The fraction is cut, not rounded: 49.9 fills the gauge to 49, while the text row still prints
// the uncut percentage.
void GrowthGauge(ItemTooltipCall& call, float percent) {
  const int32_t p = static_cast<int32_t>(percent);
  call.Icon(9, p, true);
  call.Icon(10, p, false);
}

// The counter of a charged item, re-read from where it lies.
int32_t PetPocketCounter(const ItemTooltipCall& call) {
  const int32_t k = call.containerKind;
  const int32_t s = call.slotIndex;
  const int32_t counter = call.item.ValueA;
  // Without a place to read from, and for kinds 10 and 11, the counter in the tooltip's own item
  // copy is the answer. Slot 0 counts as no place here.
  if (k <= 0 || s <= 0 || k == 10 || k == 11) return counter;
  if (k == 23) {
    // The port writes into a separate variable, so that a failed lookup returns the copy's counter
    // whatever was written.
    int32_t listed = counter;
    return GetCashShopPort().ListedItemCount(k, call.itemId, s, listed) ? listed : counter;
  }
  const MyInfoState* state = g_pMyInfoState;
  // A slot past the pocket's 72 entries names nothing: the copy's counter stays.
  if (state == nullptr || !InBand(s, 0, kPocketSlots - 1)) return counter;
  return state->Pockets().pockets[4][static_cast<size_t>(s)].ValueA;
}

}  // namespace

void AddPetItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  SetNoComparison(tooltip, call, 1);
  const ItemDatabase& items = GetItemDatabase();
  const ItemRecord<14>* record = items.FindSection14(id);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  call.sellPrice = ItemSellPrice(static_cast<uint32_t>(RecordValueAt(14, bytes, 0x50)));

  call.SelectFont(5);
  std::u16string name = TooltipFormat(u"%s", record->name);
  // An expiring item gets a suffix on its name, and the box is then sized to the longer text. This
  // has to happen before the paragraph is laid out.
  if (call.item.ExpireTime > 0) {
    name += StringText(1130128);
    if (CTextRenderer* renderer = GetGuiServices().textRenderer)
      call.SetWidth(renderer->GetTextWidth(name));
  }
  call.Paragraph(name, 0x11000, 0.8f, 0xFF54B1FF);
  call.SelectFont(6);

  const ItemData& item = call.item;
  if (id == kOnePetHolder || id == kTwoPetHolder) {
    // The two-pet holder switches to its second set of fields once either the pet id or the level
    // there is not 0. With both at 0 it describes the first set, as the one-pet holder does.
    const bool second = id == kTwoPetHolder && (item.ValuesB[2] != 0 || item.ByteB != 0);
    const int32_t petId = second ? item.ValuesB[2] : item.ValuesA[1];
    const int32_t level = second ? item.ByteB : item.ByteA;
    const uint32_t experience = static_cast<uint32_t>(second ? item.ValuesB[3] : item.ValuesA[2]);
    const PetRecord* pet = items.FindPet(petId);
    if (pet == nullptr) return;
    const float percent = GrowthPercent(*pet, level, experience);
    if (id == kOnePetHolder) {
      call.Value(TooltipFormat(StringText(1015052), pet->name));
      call.Value(TooltipFormat(u"%s %d", StringText(1015022), level));
    } else {
      call.Value(TooltipFormat(StringText(1015056), pet->name));
      call.Value(TooltipFormat(StringText(1015024), level));
    }
    // In cash-shop mode the pet's name and level stay, but gauge and percentage are left out.
    if (call.cashShopMode == 0) {
      GrowthGauge(call, percent);
      call.Value(TooltipFormat(StringText(id == kOnePetHolder ? 1015051 : 1015055),
                               static_cast<double>(percent)));
    }
  } else {
    const int64_t kind = RecordValueAt(14, bytes, 0x44);
    const int32_t value = static_cast<int32_t>(RecordValueAt(14, bytes, 0x48, true));
    if (kind == 0) {
      call.Value(TooltipFormat(StringText(1015073), value));
    } else if (kind == 2) {
      const int32_t counter = PetPocketCounter(call);
      if (call.cashShopMode == 0) {
        // The maximum is passed on as unsigned, where a negative value would turn into a huge one.
        // Zero or less therefore gives an empty gauge without asking for a percentage.
        const int32_t p = value > 0 ? GaugeFillPercent(static_cast<uint32_t>(value), counter) : 0;
        call.Icon(9, p, true);
        call.Icon(12, p, false);
        call.LineAlt(TooltipFormat(u"%s ", StringText(1015018)), 0x10000, 1.0f, 0xFFB1A7FF);
        call.Value(FormatNumberWithCommas(counter));
      }
    }
  }
  call.Value(TooltipFormat(u"%s", RecordDescription(14, bytes)), kTipGreen);
}

}  // namespace vaelmoor
