/*
 * Takes a bag expansion from the chosen option to the server request in two clicks. The first
 * checks the option's price against the own money or items, stores its index in the pockets'
 * expansionChoice and asks a question. The second, the yes, reads that index back and sends it.
 * The bag tab is not stored but read from the inventory list at each click.
 */
#include "ui/events/inven_expand_reply.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "field/field_server.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// One option of the expansion dialog: paid with money (item 0) or with `price` expansion items.
struct ExpansionOption {
  int64_t price;
  int32_t item;
  // Null for item options, whose question prints the item's name and the count instead.
  const char16_t* priceText;
};

// A row's index is both its radio's offset from the first option id and the value sent to the
// server, so rows must not be reordered. The price text repeats the price and has to be changed
// with it.
constexpr ExpansionOption kExpansionOptions[] = {
    {1500000, 0, u"1,500,000"},   {6000000, 0, u"6,000,000"},     {17000000, 0, u"17,000,000"},
    {49000000, 0, u"49,000,000"}, {100000000, 0, u"100,000,000"}, {1, 8990113, nullptr},
    {1, 8990114, nullptr},        {1, 8990114, nullptr},          {1, 8990114, nullptr},
    {1, 8990114, nullptr},        {2, 8990114, nullptr},          {3, 8990114, nullptr},
    {4, 8990114, nullptr}};
// The question's text buffer holds 256 units with its terminator.
constexpr size_t kExpansionQuestionUnits = 255;

int32_t ChosenExpansionOption(CGUIDialog& d) {
  // A hidden radio is passed over even if still checked. The eighth radio gives 7, and -1 means
  // that nothing is chosen.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kExpansionOptions)); ++i) {
    const CGUIRadioButton* radio =
        d.GetRadioButton(kInventoryExpandFirstOption + static_cast<uint32_t>(i));
    if (radio != nullptr && radio->visible != 0 && radio->checked != 0) return i;
  }
  return -1;
}

const CGUIInvenListBox* InventoryItemList() {
  const CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  return static_cast<const CGUIInvenListBox*>(
      inventory.GetControl(kInventoryGrid, kGuiInvenListBox));
}

const char16_t* NameOr(const char16_t* text) {
  // Keeps a null text out of FormatW.
  return text != nullptr ? text : u"";
}

}  // namespace

void OnInvenExpandOkButton() {
  if (g_pMyInfoState == nullptr) return;
  OwnPockets& pockets = g_pMyInfoState->Pockets();
  pockets.expansionChoice = -1;
  const int32_t i = ChosenExpansionOption(GetInventoryDialogs().InventoryExpandDialog);
  if (i < 0) return ShowTextBox(1140272);
  const ExpansionOption& option = kExpansionOptions[i];
  int32_t format = 110011;
  if (option.item == 0) {
    if (pockets.money < option.price) return ShowTextBox(1016101);
  } else {
    // The total counts, not a single stack: the last option needs 4 items in pocket 4.
    if (CountItemStacksInPocket(4, option.item).total < option.price) return ShowTextBox(1074241);
    format = 110013;
  }
  pockets.expansionChoice = i;
  HeldItemRef.Clear();
  const CGUIInvenListBox* list = InventoryItemList();
  const int32_t bag = list != nullptr ? list->GetSelectedBagTab() : 0;
  // Tab 2 takes its name from text 110902; without a list, tab 0 is named.
  const char16_t* bagName = NameOr(StringText(110900 + bag));
  // Text 110011 takes two arguments and 110013 takes three, so format and argument list must
  // change together.
  std::u16string question =
      option.item == 0
          ? FormatW(NameOr(StringText(format)), bagName, option.priceText)
          : FormatW(NameOr(StringText(format)), bagName, NameOr(GetItemName(option.item)),
                    static_cast<int32_t>(option.price));
  if (question.size() > kExpansionQuestionUnits) question.resize(kExpansionQuestionUnits);
  ShowReadyTextBox(question, kInventoryExpandQuestion);
}

void OnInvenExpandReply() {
  const CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  const auto* list =
      static_cast<const CGUIInvenListBox*>(inventory.GetControl(kInventoryGrid, kGuiInvenListBox));
  auto m = NewUnnumberedFieldMessage<FieldMsg1850>();
  m.SetBagTab(list != nullptr ? list->GetSelectedBagTab() : uint8_t{0xFF});
  // With no stored choice the -1 goes out as 255 after the cast to a byte, just as a missing list
  // sends 0xFF for the tab.
  const int32_t choice = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().expansionChoice : -1;
  m.SetExpansionChoice(static_cast<uint8_t>(choice));
  GetFieldServer().SendPacket(m.data(), FieldMsg1850::kSize);
  // Hidden as soon as the message is sent, without waiting for an answer.
  if (CGUIDialog* expansion = FindDialog(kInventoryExpandDialogId)) expansion->SetVisible(0);
}

}  // namespace vaelmoor
