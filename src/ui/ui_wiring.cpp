#include "ui/ui_wiring.h"

#include "ui/chat_dialogs.h"
#include "ui/dialog_handlers_wiring.h"
#include "ui/dialogs/chat_room_adapter.h"
#include "ui/dialogs/chat_tab_adapter.h"
#include "ui/dialogs/chat_window.h"
#include "ui/dialogs/chat_window_adapter.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/hell_dungeon_wiring.h"
#include "ui/dialogs/input_popup_adapter.h"
#include "ui/dialogs/list_popup_adapter.h"
#include "ui/dialogs/minimap_layout_adapter.h"
#include "ui/dialogs/quest_alarm_list_adapter.h"
#include "ui/dialogs/relayout_sprites_adapter.h"
#include "ui/dialogs/select_dialog_adapter.h"
#include "ui/events/captions_state.h"
#include "ui/events/captions_wiring.h"
#include "ui/events/cash_shop_state.h"
#include "ui/events/cash_shop_wiring.h"
#include "ui/events/dialog_answers_wiring.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/event_auction_wiring.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/events_wiring.h"
#include "ui/events/exchange_shop_state.h"
#include "ui/events/guild_dialog_state.h"
#include "ui/events/guild_dialog_wiring.h"
#include "ui/events/item_operation_wiring.h"
#include "ui/events/item_slot_requests.h"
#include "ui/events/item_use_reply_case.h"
#include "ui/events/item_use_reply_wiring.h"
#include "ui/events/look_change_case.h"
#include "ui/events/menu_button_case.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/events/messenger_window_state.h"
#include "ui/events/messenger_wiring.h"
#include "ui/events/mixture_handlers.h"
#include "ui/events/name_edit_buttons.h"
#include "ui/events/name_ticket_case.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/npc_service_wiring.h"
#include "ui/events/npc_store_state.h"
#include "ui/events/npc_warp_state.h"
#include "ui/events/number_entry_state.h"
#include "ui/events/option_values.h"
#include "ui/events/panic_state.h"
#include "ui/events/parcel_page_layout.h"
#include "ui/events/pet_action_case.h"
#include "ui/events/pet_bar_wiring.h"
#include "ui/events/quest_talk_state.h"
#include "ui/events/quest_window_state.h"
#include "ui/events/service_reply_state.h"
#include "ui/events/shop_exchange_wiring.h"
#include "ui/events/stage_leave_case.h"
#include "ui/events/system_menu_wiring.h"
#include "ui/gate_notice_adapter.h"
#include "ui/inventory/inventory_wiring.h"
#include "ui/pshop_list_rows.h"
#include "ui/quick_slot_banks.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_wiring.h"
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
  static MinimapLayoutAdapter minimap_layout;
  SetMinimapLayoutPort(&minimap_layout);
  static ListPopupAdapter list_popups;
  SetListPopupPort(&list_popups);
  static ChatRoomAdapter chat_room;
  SetChatRoomPort(&chat_room);
  static PShopListRows pshop_rows;
  SetPShopRowPort(&pshop_rows);
  static GateNoticeAdapter gate_notice;
  SetGateNoticePort(&gate_notice);
  InstallUiInventory();
  InstallUiEvents();
  InstallItemOperationCases();
  InstallSystemMenuCases();
  InstallNpcServiceCases();
  InstallItemUseReplyCases();
  InstallShopExchangeCases();
  InstallEventAuctionCases();
  InstallCashShopCases();
  InstallCaptionsCases();
  InstallDialogAnswerCases();
  InstallUiStatic();
  InstallHellDungeonWindow();
  InstallPetBarCases();
  InstallMessengerCases();
  InstallGuildDialogCases();
  InstallDialogHandlerPorts();
}

void ResetUiState() {
  GetQuickSlotBanks().Clear();
  ReleaseGameDialogs();
  ChatLayoutScreenWidth = 0;
  GetUiState() = {};
  GetQuestTalkState() = {};
  GetNpcWarpState() = {};
  GetMessengerWindowState() = {};
  GetNpcServiceState() = {};
  GetPendingMoveRequest() = {};
  GetNumberEntryState() = {};
  GetNpcStoreState() = {};
  GetQuestWindowState() = {};
  GetOptionValues() = {};
  GetOptionSnapshot() = {};
  GetParcelPageState() = {};
  GetLeaveFlowState() = {};
  GetDungeonEntryState() = {};
  GetNameTicketState() = {};
  GetLookChangeState() = {};
  GetLookTables() = {};
  GetPetActionState() = {};
  GetEventExchangeState() = {};
  GetEventPanelState() = {};
  GetNameEditState() = {};
  GetMenuButtonState() = {};
  GetMessageBoxReplyState() = {};
  ActiveChatWindow().ResetFade();
  GetStaticContentState() = {};
  GetCashShopState() = {};
  GetExchangeShopState() = {};
  GetPanicState() = {};
  GetGuildDialogState() = {};
  ResetMixtureState();
  GetServiceReplyState() = {};
  GetItemSlotRequestState() = {};
  ResetCaptionsState();
}

}  // namespace vaelmoor
