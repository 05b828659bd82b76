#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamedata/convenient_functions.h"
#include "ui/minigame_hud.h"

namespace vaelmoor {

inline constexpr std::array<uint8_t, 18> MakeOpenSlotTable() {
  std::array<uint8_t, 18> table{};
  for (uint8_t& open : table) open = 1;
  return table;
}

// The dialog layer's value globals. Main thread.
struct UiState {
  // Whether each quick-slot cell 19001-19018 is open; a locked cell shows its hint when hovered.
  // Open until something locks them.
  std::array<uint8_t, 18> SlotOpenTable = MakeOpenSlotTable();
  // The count the NPC dialogue handlers keep (they clear it), shown on item 8980097's tooltip.
  int32_t NpcDialogueItemCount = 0;
  // The effect text a field message leaves for the buff-bar items 8871611 and 8871621
  // (multibyte, client code page).
  std::string BuffEffectText;
  // The local player's alternate-mode flag that the skill tooltip reads; the player's skill
  // and field handling set and clear it.
  uint8_t LocalPlayerAltMode = 0;
  // The system dialogs are built once per run, whoever asks first.
  bool systemDialogsBuilt = false;
  // The game dialogs likewise, while the resources load.
  bool gameDialogsBuilt = false;
  // The effect packs of the system dialogs' build that loaded, in their order (0 to 3).
  int32_t systemEffectPacksLoaded = 0;
  // The inventory's convenience panel (its entries by slot are the data start-up's
  // ConvenientFunctionSlots): the current page's four, the page shown and the page count.
  std::array<ConvenientFunctionRecord, 4> ConvenientFunctionPage{};
  std::array<uint8_t, 4> ConvenientFunctionEnabled{};
  int32_t ConvenientFunctionPageIndex = 0;
  int32_t ConvenientFunctionPageCount = 0;
  // Per entry position, the slot number the server last marked for it (-1 none).
  std::array<int8_t, 20> ConvenientFunctionPositionMap{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The tab (0 to 3) whose emoticons the shortcut editor's rows hold.
  int32_t EmoticonShownTab = 0;
  // Set when a ticket of pocket 3 is used from the panic question (37605).
  uint8_t TicketUseFlag = 0;
  // The side strip offer last asked about (its id); -1 none.
  uint32_t SideStripChoice = 0xFFFFFFFFu;
  // The inventory's additional equipment slot as its field handlers keep it: 2 available, 1 not
  // to be used; set while a change is under way; the side to switch to (1 or 2). Its button
  // follows the Raroda slot level of message 980.
  int32_t ExtraSlotState = 0;
  uint8_t ExtraSlotBusy = 0;
  int32_t ExtraSlotMode = 0;
  // The party record a handler chose before the leadership question (50413) that 50414
  // answers; -1: the messenger's selected party row is asked about instead.
  int32_t PendingPartyMemberIndex = -1;
  // Set by the messenger's chat-room request with chosen friends; the confirmed room invites
  // them and clears it.
  uint8_t ChatRoomInvitePending = 0;
  // The row each list with a name menu last opened it for (28014, 28016, 28018, 71312, 71503).
  std::array<int32_t, 5> ListPopupRows{-1, -1, -1, -1, -1};
  // The quest-helper panel the minimap's tab hid (1: 16053, 2: 16060) and whether it is hidden.
  uint8_t QuestHelperHidden = 0;
  uint32_t QuestHelperDialogKind = 0;
  // The soul window (18029): the item it holds {index, two 16-bit parts}, its busy byte with
  // the value it waits on (-1 none), and whether its help page stands open beside it.
  int32_t SoulItemIndex = 0;
  std::array<int16_t, 2> SoulItemParts{};
  uint8_t SoulWindowBusy = 0;
  int32_t SoulWindowBusyValue = -1;
  uint8_t SoulHelpOpen = 0;
  // The player each request about another player was last sent for (-1 none).
  int32_t LastTradeRequestTarget = -1;
  int32_t LastPartyInviteTarget = -1;
  int32_t LastPvpRequestTarget = -1;
  // Set while a shout is on its way; the field handlers clear it.
  uint8_t ShoutPending = 0;
  // What the game UI settings file last gave: the panel 19400's saved place, the chat-show
  // toggle and the screen width the file was written at.
  int32_t SavedPanelPosX = 0;
  int32_t SavedPanelPosY = 0;
  uint8_t ChatShowFlag = 1;
  int32_t SavedScreenWidth = 0;
  // The mini-game HUD's record, which the party's leave answer reads.
  MinigameHud Minigame;
};

UiState& GetUiState();

}  // namespace vaelmoor
