/*
 * Builds the handlers of the dialog events and enters them in the gui event table by control id.
 * Each handler is a function static: it is created when the install reaches it and stays alive
 * after the function returns, when events begin to arrive. Three adapters are set as ports along
 * the way, for the select popup, the number entry popup and the options dialog. Most cases bring a
 * list of ids; a few use an id range, a table of rows or a single id. The menu and quest cases
 * follow through their own install function.
 */
#include "ui/events/events_wiring.h"

#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/character_window_case.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/emoticon_parcel_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/info_window_case.h"
#include "ui/events/input_popup_adapter.h"
#include "ui/events/inventory_window_case.h"
#include "ui/events/key_config_buttons_case.h"
#include "ui/events/menu_button_case.h"
#include "ui/events/menu_launcher_case.h"
#include "ui/events/menu_quest_wiring.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/events/monster_dictionary_case.h"
#include "ui/events/npc_dialog_leave_case.h"
#include "ui/events/npc_quest_conversation_case.h"
#include "ui/events/npc_search_handlers.h"
#include "ui/events/npc_ticket_case.h"
#include "ui/events/npc_warp_case.h"
#include "ui/events/npc_warp_question_case.h"
#include "ui/events/npc_warp_state.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/options_dialog_adapter.h"
#include "ui/events/options_dialog_case.h"
#include "ui/events/options_switch_case.h"
#include "ui/events/party_buttons_case.h"
#include "ui/events/quest_list_tabs.h"
#include "ui/events/quest_talk_state.h"
#include "ui/events/quest_window_case.h"
#include "ui/events/select_dialog_adapter.h"
#include "ui/events/shout_send_handlers.h"
#include "ui/events/skill_window_case.h"
#include "ui/events/small_window_case.h"
#include "ui/events/stage_leave_case.h"
#include "ui/events/stat_down_case.h"
#include "ui/events/warp_card_buttons_case.h"
#include "ui/events/warp_confirm_case.h"

namespace vaelmoor {

// A new case follows the same two steps: a static object, then one registration for each id it
// answers. A plain local object would be destroyed at the end of this function, while the table is
// meant to be used long after it.
void InstallUiEvents() {
  // The select and number-entry popups answer with the cases below.
  static SelectDialogAdapter select_dialog;
  // The port gets the address of the adapter, so the adapter must be static as well.
  SetSelectDialogPort(&select_dialog);
  static InputPopupAdapter input_popup;
  SetInputPopupPort(&input_popup);
  static DialogCloseCase close_case;
  for (uint32_t id : DialogCloseCase::kIds) GetGuiEventTable().cases.Register(id, close_case);
  static MenuLauncherCase menu_launcher;
  // This case owns an unbroken range of ids, and the last one belongs to it, hence the <=. The
  // loop ends only because kLastId is below the largest uint32_t; at that value the counter would
  // wrap to 0 and go on.
  for (uint32_t id = MenuLauncherCase::kFirstId; id <= MenuLauncherCase::kLastId; ++id)
    GetGuiEventTable().cases.Register(id, menu_launcher);
  static NpcQuestConversationCase quest_conversation;
  // The table registers the quest buttons itself, so the ids of this case are not listed here.
  GetGuiEventTable().RegisterQuestButtons(quest_conversation);
  static NpcDialogLeaveCase npc_leave;
  for (uint32_t id : NpcDialogLeaveCase::kIds) GetGuiEventTable().cases.Register(id, npc_leave);
  static NpcWarpCase npc_warps;
  for (uint32_t id : NpcWarpCase::kIds) GetGuiEventTable().cases.Register(id, npc_warps);
  static ChatShopControlsCase chat_shop_controls;
  for (uint32_t id : ChatShopControlsCase::kIds)
    GetGuiEventTable().cases.Register(id, chat_shop_controls);
  static QuestWindowCase quest_windows;
  for (uint32_t id : QuestWindowCase::kIds) GetGuiEventTable().cases.Register(id, quest_windows);
  static QuestListTabsCase quest_list_tabs;
  for (uint32_t id : QuestListTabsCase::kIds)
    GetGuiEventTable().cases.Register(id, quest_list_tabs);
  static ShoutPanelCase shout_panels;
  for (uint32_t id : ShoutPanelCase::kIds) GetGuiEventTable().cases.Register(id, shout_panels);
  static StatDownCase stat_down;
  for (uint32_t id : StatDownCase::kIds) GetGuiEventTable().cases.Register(id, stat_down);
  static NpcSearchCase npc_search;
  for (uint32_t id : NpcSearchCase::kIds) GetGuiEventTable().cases.Register(id, npc_search);
  static InventoryWindowCase inventory_window;
  for (uint32_t id : InventoryWindowCase::kIds)
    GetGuiEventTable().cases.Register(id, inventory_window);
  static CharacterWindowCase character_window;
  for (uint32_t id : CharacterWindowCase::kIds)
    GetGuiEventTable().cases.Register(id, character_window);
  static SkillWindowCase skill_window;
  for (uint32_t id : SkillWindowCase::kIds) GetGuiEventTable().cases.Register(id, skill_window);
  static InfoWindowCase info_window;
  for (uint32_t id : InfoWindowCase::kIds) GetGuiEventTable().cases.Register(id, info_window);
  static NumberEntryCase number_entry;
  for (uint32_t id : NumberEntryCase::kIds) GetGuiEventTable().cases.Register(id, number_entry);
  // The system menu, the options dialog and leaving the stage.
  static OptionsDialogAdapter options_dialog;
  SetOptionsPort(&options_dialog);
  static EmoticonParcelCase emoticon_parcel;
  for (uint32_t id : EmoticonParcelCase::kIds)
    GetGuiEventTable().cases.Register(id, emoticon_parcel);
  static OptionsSwitchCase options_switches;
  for (uint32_t id : OptionsSwitchCase::kIds)
    GetGuiEventTable().cases.Register(id, options_switches);
  static OptionsDialogCase options_dialog_case;
  for (uint32_t id : OptionsDialogCase::kIds)
    GetGuiEventTable().cases.Register(id, options_dialog_case);
  static MessageBoxReplyCase box_replies;
  // One reply object is entered under three id lists. The lists keep the kinds of reply apart
  // inside the class, but all of them reach the same handler and share its state.
  for (uint32_t id : MessageBoxReplyCase::kCloseIds)
    GetGuiEventTable().cases.Register(id, box_replies);
  for (uint32_t id : MessageBoxReplyCase::kDismissIds)
    GetGuiEventTable().cases.Register(id, box_replies);
  for (uint32_t id : MessageBoxReplyCase::kOtherIds)
    GetGuiEventTable().cases.Register(id, box_replies);
  static DungeonEntryCase dungeon_entry;
  for (uint32_t id : DungeonEntryCase::kIds) GetGuiEventTable().cases.Register(id, dungeon_entry);
  // Besides its fixed ids, this case takes a range of list ids with both ends included. The one id
  // kListGap inside the range is skipped, so this loop does not claim it for the dungeon entry.
  for (uint32_t id = DungeonEntryCase::kListFirst; id <= DungeonEntryCase::kListLast; ++id)
    if (id != DungeonEntryCase::kListGap) GetGuiEventTable().cases.Register(id, dungeon_entry);
  static NpcTicketCase npc_tickets;
  for (uint32_t id : NpcTicketCase::kTicketIds) GetGuiEventTable().cases.Register(id, npc_tickets);
  for (uint32_t id : NpcTicketCase::kHideIds) GetGuiEventTable().cases.Register(id, npc_tickets);
  // The third list of the ticket case. It is separate from kHideIds so that the handler can tell
  // the two groups apart, yet both go to the same object.
  for (uint32_t id : NpcTicketCase::kHideResetHoverIds)
    GetGuiEventTable().cases.Register(id, npc_tickets);
  static NpcWarpQuestionCase warp_questions;
  // The ids come from the question table itself, so a new question row is registered without a
  // second list to keep in step.
  for (const auto& q : NpcWarpQuestionCase::kQuestions)
    GetGuiEventTable().cases.Register(q.button, warp_questions);
  static WarpConfirmCase warp_confirms;
  // Only the reply id of a row is registered here. The rows are a table at namespace level, not a
  // member of the case.
  for (const auto& row : kWarpConfirmRows)
    GetGuiEventTable().cases.Register(row.reply, warp_confirms);
  static MenuButtonCase menu_button;
  GetGuiEventTable().cases.Register(MenuButtonCase::kId, menu_button);
  static SmallWindowCase small_windows;
  for (uint32_t id : SmallWindowCase::kIds) GetGuiEventTable().cases.Register(id, small_windows);
  static StageLeaveCase stage_leave;
  for (uint32_t id : StageLeaveCase::kIds) GetGuiEventTable().cases.Register(id, stage_leave);
  static PartyButtonsCase party_buttons;
  for (uint32_t id : PartyButtonsCase::kIds) GetGuiEventTable().cases.Register(id, party_buttons);
  static KeyConfigButtonsCase key_config_buttons;
  for (uint32_t id : KeyConfigButtonsCase::kIds)
    GetGuiEventTable().cases.Register(id, key_config_buttons);
  static MonsterDictionaryCase dictionary;
  for (uint32_t id : MonsterDictionaryCase::kIds) GetGuiEventTable().cases.Register(id, dictionary);
  static WarpCardButtonsCase warp_card_buttons;
  for (uint32_t id : WarpCardButtonsCase::kIds)
    GetGuiEventTable().cases.Register(id, warp_card_buttons);
  // Runs after the cases above have been entered.
  InstallMenuQuestCases();
}

}  // namespace vaelmoor
