#include "ui/tooltips/composite_hover_tooltips.h"

#include <string_view>
#include <utility>

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "tables/string_tbl.h"
#include "ui/static/static_drawing.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_source.h"

namespace vaelmoor {

namespace {

// The quick-slot dialog the highlight strips stand beside.
constexpr uint32_t kStripBesideDialog = 19000;
// The item ids of the description boxes are this plus the hover id.
constexpr int32_t kHoverDescriptionItemBase = 8799824;

}  // namespace

int32_t CompositeOneLineText(uint32_t hoverId) {
  if (hoverId >= 12005 && hoverId <= 12011) return 130000;
  switch (hoverId) {
    case 70704:
    case 70787:
    case 70790:
      return 1046036;
    case 70705:
    case 70788:
      return 1046037;
    case 70706:
    case 70789:
      return 1046038;
    case 70707:
      return 1046039;
    default:
      return 0;
  }
}

bool CompositeHoverTooltips::Draw(CItemTooltip& record, const CGUIControl& control) {
  const uint32_t id = control.id;
  if (const int32_t text = CompositeOneLineText(id); text != 0) {
    DrawOneLineBox(record, text);
    return true;
  }
  if (id == 20102 || id == 20103) {
    DrawHighlightStrip(record, id);
    return true;
  }
  if (id == 71555 || id == 71589) {
    DrawTitleAndTextBox(record);
    return true;
  }
  if (id >= 71901 && id <= 71905) {
    DrawItemDescriptionBox(record, id);
    return true;
  }
  if (id == 18401 || id == 19201) {
    DrawPetNameBox(record, id);
    return true;
  }
  return false;
}

void CompositeHoverTooltips::DrawOneLineBox(CItemTooltip& record, int32_t textId) {
  ItemTooltipCall box;
  box.SelectFont(6);
  RaiseTooltipPen(box);
  AddTooltipBodyLine(box, StringText(textId), kTipWhite);
  FlushPointerBox(record, box, 36, 0);
}

void CompositeHoverTooltips::DrawHighlightStrip(CItemTooltip& record, uint32_t hoverId) {
  const CGUIDialog* bar = FindDialog(kStripBesideDialog);
  if (bar == nullptr) return;
  const int32_t x = hoverId == 20102 ? bar->x + bar->width + 1 : 0;
  const int32_t y = bar->y + (hoverId == 20102 ? 7 : 5);
  DrawTooltipFill(record, x, y, 11, 34, 0xB4FFFFFF);
}

void CompositeHoverTooltips::DrawTitleAndTextBox(CItemTooltip& record) {
  ItemTooltipCall box;
  box.SelectFont(2);
  box.Paragraph(StringText(1050968), 0x11000, 1.0f, kTipWhite);
  box.SelectFont(6);
  AddTooltipBodyLine(box, StringText(1050969), kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

void CompositeHoverTooltips::DrawItemDescriptionBox(CItemTooltip& record, uint32_t hoverId) {
  const auto* item =
      GetItemDatabase().FindSection6(kHoverDescriptionItemBase + static_cast<int32_t>(hoverId));
  if (item == nullptr) return;
  ItemTooltipCall box;
  box.SelectFont(2);
  box.Paragraph(TooltipFormat(u"%s", item->name), 0x11000, 1.0f, 0xFF54B1FF);
  box.SelectFont(6);
  AddTooltipBodyLine(box, RecordDescription(6, item->bytes), kTipWhite);
  FlushPointerBox(record, box, 0, 40);
}

void CompositeHoverTooltips::DrawPetNameBox(CItemTooltip& record, uint32_t hoverId) {
  if (g_pMyInfoState == nullptr) return;
  // The own pet's and the second pet's ids are those the stage spawns them by. No Part writes
  // an alternative pet id, so 18401 always names the own pet.
  const OwnPets& pets = g_pMyInfoState->Pets();
  const bool second = hoverId == 19201;
  const PetRecord* pet = GetItemDatabase().FindPet(second ? pets.ownPetB.id : pets.ownPetA.id);
  if (pet == nullptr) return;
  ItemTooltipCall box;
  box.SelectFont(5);
  AddTooltipTitleLine(box, TooltipFormat(u"{0xFF54B1FF}%s{END}", std::u16string_view(pet->name)),
                      kTipWhite);
  box.SelectFont(6);
  AddTooltipBodyLine(box, StringText(second ? 1113027 : 151022), kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

}  // namespace vaelmoor
