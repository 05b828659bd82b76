#include "ui/events/monster_dictionary_case.h"

#include "device/sound_front_ends.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

struct DictionaryTab {
  uint32_t id;
  int32_t first, last;
};

constexpr DictionaryTab kDictionaryTabs[] = {
    {50202, 0, 0},     {50203, 1, 30},    {50204, 31, 60},   {50205, 61, 90},  {50206, 91, 120},
    {50207, 121, 150}, {50208, 151, 180}, {50209, 181, 200}, {50215, 700, 999}};

void CloseOrOpenDictionary() {
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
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
    case 50211:
      CloseOrOpenDictionary();
      return true;
    case 50212:
      dictionary.PrevPage();
      return true;
    case 50213:
      dictionary.NextPage();
      return true;
    default:
      break;
  }
  for (const DictionaryTab& tab : kDictionaryTabs) {
    if (tab.id != event.id) continue;
    dictionary.ShowPage(tab.first, tab.last);
    PlaySound2D(499, "sound/ETC/encyclopedia_tab.wav", 0, 0);
  }
  return true;
}

}  // namespace vaelmoor
