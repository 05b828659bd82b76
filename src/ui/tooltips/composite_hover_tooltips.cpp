/*
 * Builds the hover boxes that need more than one plain line: titles over text, gauges, attack
 * ranges and a painted strip. Draw matches the control's id to one family and hands over to that
 * family's builder. A builder reads the player state, the game tables or the open dialogs, returns
 * without drawing when something it needs is absent, and otherwise collects lines in a local
 * ItemTooltipCall. FlushPointerBox then puts the finished box at an offset from the mouse; the
 * strip skips that path and is filled directly.
 */
#include "ui/tooltips/composite_hover_tooltips.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/code_page_fonts.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "resources/job_growth_text.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_messenger.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/rar_oda_table.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// The quick-slot dialog the highlight strips stand beside.
// The item ids of the description boxes are this plus the hover id.
constexpr int32_t kHoverDescriptionItemBase = 8799824;
// The letter window, its search result list and the first of its seven row statics.

}  // namespace

// Draw takes 0 as "not one of mine", so a real text id here must not be 0. The buy and search
// lists share one text per sort column, so a further sort button only needs its case beside that
// column's others.
int32_t CompositeOneLineText(uint32_t hoverId) {
  if (hoverId >= kSkillFirstLevelUpButton && hoverId <= kSkillLastLevelUpButton) return 130000;
  switch (hoverId) {
    case kAuctionBuyNameSortButton:
    case kAuctionSearchNameSortButton:
    case kAuctionSearchSellerSortButton:
      return 1046036;
    case kAuctionBuyLevelSortButton:
    case kAuctionSearchLevelSortButton:
      return 1046037;
    case kAuctionBuyPriceSortButton:
    case kAuctionSearchPriceSortButton:
      return 1046038;
    case kAuctionBuyTimeSortButton:
      return 1046039;
    default:
      return 0;
  }
}

// The result says who owns the id, not whether a box appeared. With the pet icon hovered and no
// pet record found, DrawPetNameBox returns early and this still gives true, which keeps
// HoverTooltipDispatch from choosing a plain text for the same control.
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
  if (id == kMessengerMasterFee || id == kMasterInfoFee) {
    DrawTitleAndTextBox(record);
    return true;
  }
  if (id >= 71901 && id <= 71905) {
    DrawItemDescriptionBox(record, id);
    return true;
  }
  if (id == kPetBarIcon || id == kToyBarIcon) {
    DrawPetNameBox(record, id);
    return true;
  }
  if (id == kCharacterAttackRangesArea) {
    DrawStatsBox(record);
    return true;
  }
  if (id >= kSkillFirstToggleButton && id <= kSkillLastToggleButton) {
    DrawSkillRowBox(record, control);
    return true;
  }
  // The bound is half open: the first row id plus 6 is the last one taken.
  if (id >= kMessengerRecruitRowFirst && id < kMessengerRecruitRowFirst + 7) {
    DrawSearchRowBox(record, control);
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

// Both strips take their height from the quick-slot bar, but only 20102 follows the bar sideways:
// a bar at x 100 with width 300 puts it at 401, one pixel past the right edge. The other strip
// stands at screen x 0.
void CompositeHoverTooltips::DrawHighlightStrip(CItemTooltip& record, uint32_t hoverId) {
  const CGUIDialog* bar = FindDialog(kQuickSlotDialogId);
  if (bar == nullptr) return;
  const int32_t x = hoverId == 20102 ? bar->x + bar->width + 1 : 0;
  const int32_t y = bar->y + (hoverId == 20102 ? 7 : 5);
  DrawTooltipFill(record, x, y, 11, 34, 0xB4FFFFFF);
}

// Each font is selected before the text meant for it: 2 for the title, 6 for the body.
void CompositeHoverTooltips::DrawTitleAndTextBox(CItemTooltip& record) {
  ItemTooltipCall box;
  box.SelectFont(2);
  box.Paragraph(StringText(1050968), 0x11000, 1.0f, kTipWhite);
  box.SelectFont(6);
  AddTooltipBodyLine(box, StringText(1050969), kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

// The hover id itself leads to the item, so the five ids need five consecutive section-6 items:
// 71901 gives 8799824 + 71901 = 8871725, and 71905 gives 8871729. An id without a record draws
// nothing.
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
  // The own pet's and the second pet's ids are those the stage spawns them by. Nothing writes
  // an alternative pet id, so 18401 always names the own pet.
  const OwnPets& pets = g_pMyInfoState->Pets();
  // The one flag picks both the pet id and the label text below, so the two stay in step.
  const bool second = hoverId == kToyBarIcon;
  // The lookup goes by the stored id into the item database, not through the pet object in the
  // scene, so the name does not depend on the pet being summoned.
  const PetRecord* pet = GetItemDatabase().FindPet(second ? pets.ownPetB.id : pets.ownPetA.id);
  if (pet == nullptr) return;
  ItemTooltipCall box;
  box.SelectFont(5);
  // The name gets its colour from the markup inside the text; the line's own colour stays white.
  AddTooltipTitleLine(box, TooltipFormat(u"{0xFF54B1FF}%s{END}", std::u16string_view(pet->name)),
                      kTipWhite);
  box.SelectFont(6);
  AddTooltipBodyLine(box, StringText(second ? 1113027 : 151022), kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

void CompositeHoverTooltips::DrawStatsBox(CItemTooltip& record) {
  // No box while the soul form is changing, and none once the player object is in a soul form. A
  // missing player object does not block the box, because the figures come from g_pMyInfoState.
  if (g_pMyInfoState == nullptr || g_MusaWindow.m_bSoulFormChanging != 0) return;
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own != nullptr && own->m_soulForm != 0) return;
  const MyInfoState& s = *g_pMyInfoState;
  // The byte is read as signed, so 0xFF counts as -1 and hides the box just as 0 does.
  if (static_cast<int8_t>(s.Character().profileByte3) < 1) return;
  const auto& equipment = s.Pockets().equipment;
  // Ranges 1 and 2 count with a weapon in slot 0, ranges 3 and 4 with one in slot 21; each is
  // kept maximum first.
  const bool first = equipment[0].itemId > 0;
  const bool second = equipment[21].itemId > 0;
  ItemTooltipCall box;
  box.SelectFont(6);
  RaiseTooltipPen(box);
  // Adds one range line. Range n has its maximum at index 2 * (n - 1) and its minimum right after
  // it, so range 3 reads entries 4 and 5. Without the weapon both stay 0, which makes them equal
  // and shows a single 0.
  auto group = [&](int32_t n) {
    const bool held = n <= 2 ? first : second;
    const auto& attack = s.Combat().attack;
    const auto maximum = held ? static_cast<int32_t>(attack[static_cast<size_t>(2 * (n - 1))]) : 0;
    const auto minimum =
        held ? static_cast<int32_t>(attack[static_cast<size_t>(2 * (n - 1) + 1)]) : 0;
    // Odd ranges use the texts 1015235 and 1015236, even ones 1015237 and 1015238. The first of
    // each pair takes one number, for equal ends, and the second takes minimum and maximum in that
    // order.
    const bool odd = n % 2 == 1;
    const std::u16string line =
        minimum == maximum ? TooltipFormat(StringText(odd ? 1015235 : 1015237), minimum)
                           : TooltipFormat(StringText(odd ? 1015236 : 1015238), minimum, maximum);
    // The two weapon ranges carry the bonus the character page shows beside them: the signed
    // own bonus and the three buff bonuses.
    int32_t bonus = 0;
    // Without the weapon the bonus stays 0, so active buffs do not show beside an empty range.
    if (held && n <= 2) {
      const auto& buffs = n == 1 ? GetStaticContentState().BuffBonuses.attack1
                                 : GetStaticContentState().BuffBonuses.attack2;
      bonus = s.Stats().statusValuesB[n == 1 ? 4 : 5] + buffs[0] + buffs[1] + buffs[2];
    }
    // An own bonus of 3 with buffs 2, 0 and 0 gives " +5" in red after the range. A sum of 0 or
    // less is left out, so a penalty is not shown here.
    if (bonus >= 1) {
      box.LineAlt(line, 0x10000, 1.0f, kTipWhite);
      AddTooltipBodyLine(box, TooltipFormat(u" +%d", bonus), 0xFFFF3232);
    } else {
      AddTooltipBodyLine(box, line, kTipWhite);
    }
  };
  AddTooltipBodyLine(box, StringText(1015234), 0xFFB1A7FF);
  group(1);
  group(2);
  AddTooltipBodyLine(box, StringText(1015239), 0xFFB1A7FF);
  group(3);
  group(4);
  FlushPointerBox(record, box, 40, 0);
}

void CompositeHoverTooltips::DrawSkillRowBox(CItemTooltip& record, const CGUIControl& control) {
  // A control value of all ones means the row holds nothing to describe.
  if (control.value == 0xFFFFFFFFu || g_pMyInfoState == nullptr) return;
  const CGUIDialog& window = GetInventoryDialogs().SkillDialog;
  auto checked = [&](uint32_t radio) {
    const CGUIRadioButton* r = window.GetRadioButton(radio);
    return r != nullptr && r->checked != 0;
  };
  // Only tabs 1 and 3 have this box. Any other tab leaves 0 and ends the method.
  const int32_t tab = checked(kSkillTab1Radio) ? 1 : checked(kSkillTab3Radio) ? 3 : 0;
  if (tab == 0) return;
  const auto* list = dynamic_cast<const CGUIListBoxSCol*>(window.GetControlById(kSkillWindowList));
  // The buttons stay in place while the list scrolls beneath them, so the scroll position is
  // added: position 5 and the third button (offset 2) give row 7.
  const int32_t row = (list != nullptr ? list->scrollBar.position : 0) +
                      static_cast<int32_t>(control.id - kSkillFirstToggleButton);
  const MyInfoState& s = *g_pMyInfoState;
  const std::span<const SkillData> records = SkillTabRecords(s.Skills(), tab);
  // The scroll position comes from the window and the records from the player state, so the row is
  // checked before it is used as an index. An empty tab fails here for every row.
  if (row < 0 || row >= static_cast<int32_t>(records.size())) return;
  const SkillData& skill = records[static_cast<size_t>(row)];
  // The skill book is the RarOda table: its row of the skill gives the level and the maximum.
  const RarOdaRecord* book = nullptr;
  for (const RarOdaRecord& r : s.Skills().rarOdaTable.records)
    if (r.skillId == skill.id) {
      book = &r;
      break;
    }
  // A skill without a book row gets required level 0 and maximum 0, which shows as 0 % progress.
  const int32_t required = book != nullptr ? static_cast<int16_t>(book->requiredLevel) : 0;
  const int32_t maximum = book != nullptr ? book->value : 0;
  const bool tooLow = s.Character().level < required;
  const auto& marked = g_StateState.skillMarker;
  // This number picks both the state text and the colour, so GetRarOdaStateText and kStateColours
  // must keep the same order. The level test comes first: a marked row whose level is not reached
  // still shows as too low.
  const int32_t k = tooLow ? 0 : (marked[0] == tab && marked[1] == row ? 2 : 1);
  // Too low red, the marked row yellow, any other green.
  static constexpr uint32_t kStateColours[3] = {0xFFFF0000, 0xFF008000, 0xFFFFFF00};
  const uint32_t colour = kStateColours[static_cast<size_t>(k)];
  ItemTooltipCall box;
  box.SelectFont(5);
  AddTooltipTitleLine(box, GetRarOdaStateText(k), colour);
  box.SelectFont(6);
  const uint32_t numbers = tooLow ? kTipRed : kTipWhite;
  box.Label(StringText(1015223));
  AddTooltipBodyLine(box, TooltipFormat(u" %d", required), numbers);
  // A maximum of 0 shows 0 %.
  const double percent =
      maximum != 0 ? static_cast<double>(skill.tabOneValue) / maximum * 100.0 : 0.0;
  box.Label(StringText(1015224));
  AddTooltipBodyLine(box, TooltipFormat(u" %.02f%%", percent), numbers);
  // The printed percentage is not limited, only the gauge is. 30 of 40 prints 75.00% with width
  // 75; 50 of 40 prints 125.00% while the gauge stops at 100. The cast drops the fraction, so
  // 66.67 fills 66.
  const int32_t width = static_cast<int32_t>(std::clamp(percent, 0.0, 100.0));
  box.PenDown(4);
  box.Icon(9, width, true);
  box.Icon(12, width, false);
  AddTooltipBodyLine(box, StringText(130001), kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

void CompositeHoverTooltips::DrawSearchRowBox(CItemTooltip& record, const CGUIControl& control) {
  if (control.value == 0xFFFFFFFFu || g_pMyInfoState == nullptr) return;
  const CGUIDialog* window = FindDialog(kMessengerDialogId);
  const CGUIListControl* list =
      window != nullptr ? window->GetListControl(kMessengerRecruitFoundList) : nullptr;
  if (list == nullptr) return;
  // As with the skill rows, the scroll position turns the visible row into a list row.
  // MessengerListEntry then turns that into an index of the result table, with a negative value
  // for no entry.
  const int32_t r =
      list->scrollBar.position + static_cast<int32_t>(control.id - kMessengerRecruitRowFirst);
  const OwnMessenger& table = g_pMyInfoState->Messenger();
  const int32_t entry = MyInfoState::MessengerListEntry(*list, r);
  if (entry < 0) return;
  // The two count arrays and records36 run in parallel, and this one index must be used for all
  // three.
  const size_t k = static_cast<size_t>(entry);
  const uint32_t firstCount = table.messengerValuesA[k];
  // An entry whose first count is 0 gets no box.
  if (firstCount < 1) return;
  const Record36& row = table.records36[k];
  const auto* name = reinterpret_cast<const char*>(row.zero.data());
  ItemTooltipCall box;
  box.SelectFont(5);
  // The name need not end in a zero: strnlen stops at 20 bytes, so a name that fills them is taken
  // whole. It is stored in the client code page and converted before drawing.
  AddTooltipTitleLine(
      box, MultiByteToWide(ClientCodePage, std::string_view(name, strnlen(name, 20))), 0xFFFFFF00);
  box.SelectFont(6);
  // The first mark selects the kind text, and the next four are the job bytes passed to
  // FormatJobGrowthName below. Kinds other than 1 and 2 get a line without an inserted word.
  const uint8_t kind = row.marks[0];
  if (kind == 1 || kind == 2)
    AddTooltipBodyLine(
        box, TooltipFormat(StringText(1050938), StringText(kind == 1 ? 1022092 : 1022095)),
        kTipWhite);
  else
    AddTooltipBodyLine(box, StringText(1050939), kTipWhite);
  const int32_t level = row.first;
  AddTooltipBodyLine(box,
                     level >= 1 ? TooltipFormat(u"%s %d", StringText(220006), level)
                                : TooltipFormat(u"%s None Info", StringText(220006)),
                     kTipWhite);
  std::u16string job;
  FormatJobGrowthName(job, row.marks[1], row.marks[2], row.marks[3], row.marks[4]);
  AddTooltipBodyLine(box, TooltipFormat(u"%s%s", StringText(1050940), job), kTipWhite);
  // No handler fills the map-name table, so every map id falls back to the unknown-map text.
  AddTooltipBodyLine(box, TooltipFormat(u"%s %s", StringText(1050942), StringText(1050941)),
                     kTipWhite);
  // The B count is passed before the A count, as the text's two placeholders expect them in that
  // order.
  AddTooltipBodyLine(
      box,
      TooltipFormat(StringText(1050943), static_cast<int32_t>(table.messengerValuesB[k]),
                    static_cast<int32_t>(firstCount)),
      kTipWhite);
  FlushPointerBox(record, box, 0, 30);
}

}  // namespace vaelmoor
