/*
 * Passes the dictionary window's tab, arrow and close events to the dictionary port, which does
 * the paging, and plays the sounds for tabs and the close button.
 */
#include "ui/events/monster_dictionary_case.h"

#include "device/sound_front_ends.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

void CloseOrOpenDictionary() {
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  // This toggles rather than closes: in both directions the selection is dropped and the same
  // sound plays.
  window.SetVisible(window.visible ? 0 : 1);
  CGUIDialog::ClearFocus();
  MonsterDictionaryPort& dictionary = GetMonsterDictionaryPort();
  dictionary.ClearSelection();
  dictionary.Reset();
  PlaySound2D(497, "sound/ETC/encyclopedia_close.wav", 0, 0);
}

}  // namespace

bool MonsterDictionaryCase::OnGuiEvent(GuiEvent& event) {
  MonsterDictionaryPort& dictionary = GetMonsterDictionaryPort();
  switch (event.id) {
    case kMonsterDictionaryCloseButton:
      CloseOrOpenDictionary();
      return true;
    case kMonsterDictionaryPrevButton:
      dictionary.PrevPage();
      return true;
    case kMonsterDictionaryNextButton:
      dictionary.NextPage();
      return true;
    default:
      break;
  }
  // The table turns a tab's id into its range, so tab 1 shows 1 to 30. An id that is no tab has no
  // effect and still returns true.
  for (const DictionaryTab& tab : kDictionaryTabs) {
    if (tab.id != event.id) continue;
    dictionary.ShowPage(tab.first, tab.last);
    PlaySound2D(499, "sound/ETC/encyclopedia_tab.wav", 0, 0);
  }
  return true;
}

}  // namespace vaelmoor
