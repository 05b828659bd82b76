/*
 * Connects the ui folder at start-up and puts its running values back on a reset. InstallUi hands
 * adapters to ports and calls each ui area's installer, which registers that area's cases.
 * ResetUiState works on the objects behind the accessors and calls no port setter itself, so the
 * two are not mirror images.
 */
#include "ui/ui_wiring.h"

#include "ui/chat_dialogs.h"
#include "ui/dialog_handlers_wiring.h"
#include "ui/dialogs/chat_window.h"
#include "ui/dialogs/dialogs_wiring.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/hell_dungeon_wiring.h"
#include "ui/events/captions_wiring.h"
#include "ui/events/dialog_answers_wiring.h"
#include "ui/events/event_auction_wiring.h"
#include "ui/events/events_state_reset.h"
#include "ui/events/events_wiring.h"
#include "ui/events/guild_dialog_wiring.h"
#include "ui/events/item_operation_wiring.h"
#include "ui/events/item_use_reply_wiring.h"
#include "ui/events/messenger_wiring.h"
#include "ui/events/npc_service_wiring.h"
#include "ui/events/pet_bar_wiring.h"
#include "ui/events/quest_journal_line_adapter.h"
#include "ui/events/shop_exchange_wiring.h"
#include "ui/events/system_menu_wiring.h"
#include "ui/gate_notice_adapter.h"
#include "ui/inventory/inventory_wiring.h"
#include "ui/personal_shop/personal_shop_wiring.h"
#include "ui/quick_slot_banks.h"
#include "ui/shop/shop_wiring.h"
#include "ui/soul_warrior_adapter.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_wiring.h"
#include "ui/storage/storage_wiring.h"
#include "ui/tooltips/hover_tooltip_adapter.h"
#include "ui/trade/trade_wiring.h"
#include "ui/ui_state.h"

namespace vaelmoor {

void InstallUi() {
  // The banks come from their accessor, not from a static in this function, because ResetUiState
  // has to reach the same object to clear it.
  SetQuickSlotsPort(&GetQuickSlotBanks());
  InstallUiDialogs();
  // The port is given a bare address, so the adapter must outlive this call; a plain local would
  // leave the port pointing at a destroyed object. The three adapters further down are static for
  // the same reason.
  static GateNoticeAdapter gate_notice;
  SetGateNoticePort(&gate_notice);
  InstallUiInventory();
  InstallUiEvents();
  InstallUiStorage();
  InstallUiShop();
  InstallUiTrade();
  InstallUiPersonalShop();
  InstallItemOperationCases();
  InstallSystemMenuCases();
  InstallNpcServiceCases();
  InstallItemUseReplyCases();
  InstallShopExchangeCases();
  InstallEventAuctionCases();
  InstallCaptionsCases();
  InstallDialogAnswerCases();
  InstallUiStatic();
  InstallHellDungeonWindow();
  InstallPetBarCases();
  InstallMessengerCases();
  InstallGuildDialogCases();
  InstallDialogHandlerPorts();
  static HoverTooltipAdapter hover_tooltip;
  SetHoverTooltipPort(&hover_tooltip);
  static SoulWarriorAdapter soul_warrior;
  SetSoulWarriorPort(&soul_warrior);
  static QuestJournalLineAdapter quest_journal_line;
  SetQuestJournalLinePort(&quest_journal_line);
}

void ResetUiState() {
  GetQuickSlotBanks().Clear();
  ReleaseGameDialogs();
  ChatLayoutScreenWidth = 0;
  // Assigning {} restores the member defaults, which are not all zero: the 18 quick-slot cells are
  // open again, ChatShowFlag is 1 and markers such as LastTradeRequestTarget are -1.
  // gameDialogsBuilt returns to false, in step with the release above. The object stays in place,
  // so references from GetUiState() remain valid.
  GetUiState() = {};
  ResetUiEventsState();
  ActiveChatWindow().ResetFade();
  GetStaticContentState() = {};
}

}  // namespace vaelmoor
