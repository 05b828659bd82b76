#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// A game master's preview of the special stage keeps every window closed: true (with its GM
// notice) while the tutorial guide's special dialog is open.
bool TutorialGuardRefuses();

// The information window's buttons for the character (29101), inventory (29102) and skill
// (29103) windows: each toggles its window after the refusals that keep it closed. The stage's
// hot keys raise the same clicks. The information button (29105) shows its notice box; the
// dictionary (29106) and mini-game (29111) buttons toggle their windows; the request button
// (29112, and 15222, the yes of the inventory's question) sends the request 425; the guild
// button (29128) toggles the guild messenger window and the emoticon button (29107) the
// shortcut editor. The messenger button (29104) opens the messenger on its friends page and
// the cash-shop button (29108) asks the field server for the shop after its refusals. Main
// thread.
class InfoWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {15222,
                                      kInfoCharacterButton,
                                      kInfoInventoryButton,
                                      kInfoSkillButton,
                                      kInfoInterchangeButton,
                                      kInfoGuildCafeButton,
                                      kInfoMonsterInfoButton,
                                      kInfoEmoticonButton,
                                      kInfoShopButton,
                                      kInfoAppendixGameButton,
                                      kInfoHotKeyButton,
                                      kInfoGuildWindowButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
