#include "ui/ui_wiring.h"

#include "ui/chat_dialogs.h"
#include "ui/dialogs/chat_tab_adapter.h"
#include "ui/dialogs/chat_window.h"
#include "ui/dialogs/chat_window_adapter.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/input_popup_adapter.h"
#include "ui/dialogs/quest_alarm_list_adapter.h"
#include "ui/dialogs/relayout_sprites_adapter.h"
#include "ui/dialogs/select_dialog_adapter.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/inventory_window_case.h"
#include "ui/events/menu_launcher_case.h"
#include "ui/events/npc_quest_conversation_case.h"
#include "ui/events/npc_shop_tab_case.h"
#include "ui/events/npc_warp_case.h"
#include "ui/events/npc_warp_state.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/number_entry_state.h"
#include "ui/events/quest_talk_state.h"
#include "ui/events/quest_window_case.h"
#include "ui/events/quest_window_state.h"
#include "ui/events/store_money_case.h"
#include "ui/inventory/inven_list_box_adapter.h"
#include "ui/inventory/pocket_extension_adapter.h"
#include "ui/quick_slot_banks.h"
#include "ui/static/character_hud_cases.h"
#include "ui/static/equipment_slot_cases.h"
#include "ui/static/equipment_slot_clicks.h"
#include "ui/static/message_box_cases.h"
#include "ui/static/npc_dialog_cases.h"
#include "ui/static/static_case_table.h"
#include "ui/static/static_content_adapter.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_mouse_cases.h"
#include "ui/ui_state.h"

namespace vaelmoor {

void InstallUi() {
  SetQuickSlotsPort(&GetQuickSlotBanks());
  static SelectDialogAdapter select_dialog;
  SetSelectDialogPort(&select_dialog);
  static ChatWindowAdapter chat_window;
  SetChatWindowPort(&chat_window);
  static RelayoutSpritesAdapter relayout_sprites;
  SetRelayoutHudPort(&relayout_sprites);
  static InputPopupAdapter input_popup;
  SetInputPopupPort(&input_popup);
  static ChatTabAdapter chat_tab;
  SetChatTabPort(&chat_tab);
  static QuestAlarmListAdapter quest_alarm_list;
  SetQuestAlarmListPort(&quest_alarm_list);
  static InvenListBoxAdapter inven_list_box;
  SetInvenListBoxPort(&inven_list_box);
  static PocketExtensionAdapter pocket_extensions;
  SetPocketExtensionPort(&pocket_extensions);

  static DialogCloseCase close_case;
  for (uint32_t id : DialogCloseCase::kIds) GetGuiEventTable().cases.Register(id, close_case);
  static MenuLauncherCase menu_launcher;
  for (uint32_t id = MenuLauncherCase::kFirstId; id <= MenuLauncherCase::kLastId; ++id)
    GetGuiEventTable().cases.Register(id, menu_launcher);
  static NpcQuestConversationCase quest_conversation;
  GetGuiEventTable().RegisterQuestButtons(quest_conversation);
  static NpcWarpCase npc_warps;
  for (uint32_t id : NpcWarpCase::kIds) GetGuiEventTable().cases.Register(id, npc_warps);
  static NpcShopTabCase shop_tabs;
  for (uint32_t id : NpcShopTabCase::kIds) GetGuiEventTable().cases.Register(id, shop_tabs);
  static ChatShopControlsCase chat_shop_controls;
  for (uint32_t id : ChatShopControlsCase::kIds)
    GetGuiEventTable().cases.Register(id, chat_shop_controls);
  static QuestWindowCase quest_windows;
  for (uint32_t id : QuestWindowCase::kIds) GetGuiEventTable().cases.Register(id, quest_windows);
  static StoreMoneyCase store_money;
  for (uint32_t id : StoreMoneyCase::kIds) GetGuiEventTable().cases.Register(id, store_money);
  static InventoryWindowCase inventory_window;
  for (uint32_t id : InventoryWindowCase::kIds)
    GetGuiEventTable().cases.Register(id, inventory_window);
  static NumberEntryCase number_entry;
  for (uint32_t id : NumberEntryCase::kIds) GetGuiEventTable().cases.Register(id, number_entry);

  static StaticContentAdapter static_content;
  SetStaticContentPort(&static_content);
  StaticCaseTable& statics = GetStaticCaseTable();
  static CharacterHudCases hud_cases;
  hud_cases.Register(statics);
  static EquipmentSlotCases equipment_slots;
  equipment_slots.Register(statics);
  static NpcDialogCases npc_dialog;
  npc_dialog.Register(statics);
  static MessageBoxCases message_boxes;
  message_boxes.Register(statics);
  static StaticMouseCases mouse_cases;
  mouse_cases.Register(statics);
  static EquipmentSlotClicks equipment_clicks;
  equipment_clicks.Register(statics);
}

void ResetUiState() {
  GetQuickSlotBanks().Clear();
  ReleaseGameDialogs();
  ChatLayoutScreenWidth = 0;
  GetUiState() = {};
  GetQuestTalkState() = {};
  GetNpcWarpState() = {};
  GetNumberEntryState() = {};
  GetQuestWindowState() = {};
  ActiveChatWindow().ResetFade();
  GetStaticContentState() = {};
}

}  // namespace vaelmoor
