/*
 * Lays the messenger window out as its received-letters page. It sets the page number, hides
 * controls the page does not use, removes the non-fixed ones and then adds the tabs, buttons and
 * row buttons again. The removal has to come before the additions, or it would take the new
 * buttons away. The window is not opened here: a hidden one is laid out without a refresh.
 */
#include "ui/events/letter_bell_page.h"

#include <cstdint>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRowButtons = 10;

void Show(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

CGUIListControl* List(CGUIDialog& d, uint32_t id) {
  // The result is null both for a missing id and for a control of another kind, so callers test
  // it.
  return dynamic_cast<CGUIListControl*>(d.GetControl(id, kGuiListControl));
}

// The three letter tabs stay through the removal of the page's controls; a tab that is missing
// is added, and the received-letters tab is the selected one.
void AddLetterTabs(CGUIDialog& d) {
  struct Tab {
    uint32_t id;
    int32_t x;
    const char16_t* sprite;
  };
  static constexpr Tab kTabs[] = {{71341, 17, u"radio_mes_2a.spr"},
                                  {71342, 101, u"radio_mes_2b.spr"},
                                  {71353, 185, u"radio_mes_2c.spr"}};
  for (const Tab& tab : kTabs) {
    // Only a missing tab is added, so a tab that survived the removal does not get a twin with the
    // same id.
    if (d.GetControlById(tab.id) == nullptr)
      d.AddRadioButton(tab.id, 2, tab.x, 57, GuiSprite(tab.sprite), 0, 0, tab.id == 71342, nullptr);
  }
  // This runs for a kept tab too, since another tab may have been selected before.
  if (CGUIRadioButton* received = d.GetRadioButton(71342)) received->SetChecked(1, 1, 0);
}

}  // namespace

void LetterBellPage::ShowFirstLetterPage() {
  CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  MessengerPage(d) = 3;
  for (uint32_t id : {71312u, 71338u, 71355u, 71402u, 71483u}) Show(d, id, 0);
  Show(d, kMessengerReceivedLetterList, 1);
  for (uint32_t id = kMessengerCouplePartnerName; id <= kMessengerCoupleChannelText; ++id)
    Show(d, id, 0);
  d.RemoveNonFixedControlsExcept(71341, 71342, 71353, 0, 0);
  d.AddStatic(71351, 30, 150, nullptr, 0, 0, nullptr);
  if (CGUIRadioButton* letters_tab = d.GetRadioButton(kMessengerLettersTab))
    letters_tab->SetChecked(1, 1, 0);
  AddLetterTabs(d);
  d.AddButton(71347, 65, 346, GuiSprite(u"btn_SelectAll.spr"), 0, 0, nullptr);
  d.AddButton(71348, 178, 346, GuiSprite(u"btn_msg_del.spr"), 0, 0, nullptr);
  d.AddButton(71354, 293, 346, GuiSprite(u"btn_msg_answer.spr"), 0, 0, nullptr);
  // A row button shows only beside a letter the list holds at that visible row.
  const CGUIListControl* received = List(d, kMessengerReceivedLetterList);
  for (int32_t k = 0; k < kRowButtons; ++k) {
    const uint32_t id = kMessengerReceivedItemRowFirst + static_cast<uint32_t>(k);
    d.AddButton(id, 391, 107 + 22 * k, GuiSprite(u"btn_msg_checkpost.spr"), 0, 0, nullptr);
    // With the list scrolled to 3, button 2 at height 151 stands for row 5. If the list holds six
    // rows, button 3 would stand for row 6 and is hidden. Without a list all ten are hidden.
    const int32_t row = received != nullptr ? received->scrollBar.position + k : -1;
    Show(d, id, received != nullptr && row >= 0 && row < received->GetRowCount() ? 1 : 0);
  }
  for (uint32_t id : {71560u, 71567u}) {
    if (CGUIListControl* list = List(d, id)) {
      list->visible = 0;
      // These lists are emptied as well as hidden, so their old rows do not come back when they
      // are shown again.
      list->RemoveAllRows();
    }
  }
  for (uint32_t id : {71556u, 71557u}) Show(d, id, 0);
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    Show(d, id, 0);
  if (d.visible != 0) d.Refresh();
}

}  // namespace vaelmoor
