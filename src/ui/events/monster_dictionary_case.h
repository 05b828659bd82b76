#pragma once

#include <cstdint>

#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// A tab of the monster dictionary and the range of entry pages it shows.
struct DictionaryTab {
  uint32_t id;
  int32_t first, last;
};

inline constexpr DictionaryTab kDictionaryTabs[] = {
    {kMonsterDictionaryTab0, 0, 0},     {kMonsterDictionaryTab1, 1, 30},
    {kMonsterDictionaryTab2, 31, 60},   {kMonsterDictionaryTab3, 61, 90},
    {kMonsterDictionaryTab4, 91, 120},  {kMonsterDictionaryTab5, 121, 150},
    {kMonsterDictionaryTab6, 151, 180}, {kMonsterDictionaryTab7, 181, 200},
    {kMonsterDictionaryTab8, 700, 999}};

// The monster dictionary window's tabs (each shows its range of entries), its page arrows and
// its close button, which shows or hides the window and empties its selection. They play their
// own sounds. Main thread.
class MonsterDictionaryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kMonsterDictionaryTab0,       kMonsterDictionaryTab1,       kMonsterDictionaryTab2,
      kMonsterDictionaryTab3,       kMonsterDictionaryTab4,       kMonsterDictionaryTab5,
      kMonsterDictionaryTab6,       kMonsterDictionaryTab7,       kMonsterDictionaryCloseButton,
      kMonsterDictionaryPrevButton, kMonsterDictionaryNextButton, kMonsterDictionaryTab8};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
