#include "ui/ui_wiring.h"

#include "ui/chat_dialogs.h"
#include "ui/dialogs/chat_window_adapter.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/input_popup_adapter.h"
#include "ui/dialogs/relayout_sprites_adapter.h"
#include "ui/dialogs/select_dialog_adapter.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/menu_launcher_case.h"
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
  static InvenListBoxAdapter inven_list_box;
  SetInvenListBoxPort(&inven_list_box);
  static PocketExtensionAdapter pocket_extensions;
  SetPocketExtensionPort(&pocket_extensions);

  static DialogCloseCase close_case;
  for (uint32_t id : DialogCloseCase::kIds) GetGuiEventTable().cases.Register(id, close_case);
  static MenuLauncherCase menu_launcher;
  for (uint32_t id = MenuLauncherCase::kFirstId; id <= MenuLauncherCase::kLastId; ++id)
    GetGuiEventTable().cases.Register(id, menu_launcher);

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
  GetStaticContentState() = {};
}

}  // namespace vaelmoor
