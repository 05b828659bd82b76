/*
 * Builds the objects that serve the static controls and makes them known: two are handed over as
 * ports, the others enter themselves in the one StaticCaseTable. Control then runs the other way,
 * from the table to these objects, so nothing here is called again after start-up. The objects are
 * function-local statics, which keeps every registered reference valid until the program ends.
 */
#include "ui/static/static_wiring.h"

#include "ui/static/character_hud_cases.h"
#include "ui/static/character_page_cases.h"
#include "ui/static/choice_window_texts.h"
#include "ui/static/emoticon_shortcut_grid.h"
#include "ui/static/equipment_slot_cases.h"
#include "ui/static/equipment_slot_clicks.h"
#include "ui/static/event_window_static_wiring.h"
#include "ui/static/guild_benefit_choices.h"
#include "ui/static/info_key_column_case.h"
#include "ui/static/inventory_avatar_cases.h"
#include "ui/static/inventory_side_panels.h"
#include "ui/static/keeper_board_clicks.h"
#include "ui/static/keeper_window_cases.h"
#include "ui/static/menu_shop_button_case.h"
#include "ui/static/message_box_cases.h"
#include "ui/static/messenger_window_cases.h"
#include "ui/static/minimap_caption_case.h"
#include "ui/static/minimap_channel_list_case.h"
#include "ui/static/minimap_name_line_case.h"
#include "ui/static/minimap_view_case.h"
#include "ui/static/mix_result_texts.h"
#include "ui/static/notice_chat_background.h"
#include "ui/static/npc_dialog_cases.h"
#include "ui/static/omok_board_clicks.h"
#include "ui/static/omok_window_cases.h"
#include "ui/static/party_panel_cases.h"
#include "ui/static/pet_window_cases.h"
#include "ui/static/quest_reward_cases.h"
#include "ui/static/quest_window_cases.h"
#include "ui/static/soul_link_page_cases.h"
#include "ui/static/soul_window_cases.h"
#include "ui/static/sound_option_gauges.h"
#include "ui/static/static_case_table.h"
#include "ui/static/static_content_adapter.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_mouse_cases.h"
#include "ui/static/storage_figures.h"
#include "ui/static/toy_window_cases.h"
#include "ui/static/viewed_soul_time_adapter.h"
#include "ui/static/window_mouse_cases.h"
#include "ui/static/window_text_wiring.h"

namespace vaelmoor {

// Each case class takes two lines, its static object and the Register call. An object without the
// call exists but is never entered under an id. The function is meant to run once: a second call
// would not build the objects again but would repeat every registration.
void InstallUiStatic() {
  // The ports are passed by address, so the adapters have to outlive this function; as plain
  // locals they would leave dangling pointers behind. Both are set before the first case is
  // registered.
  static StaticContentAdapter static_content;
  SetStaticContentPort(&static_content);
  static ViewedSoulTimeAdapter viewed_soul_time;
  SetViewedSoulTimePort(&viewed_soul_time);
  // Taken by reference: all the calls below fill this same table, not a copy.
  StaticCaseTable& statics = GetStaticCaseTable();
  static CharacterHudCases hud_cases;
  hud_cases.Register(statics);
  static CharacterPageCases character_page;
  character_page.Register(statics);
  static SoulLinkPageCases soul_link_page;
  soul_link_page.Register(statics);
  // Named apart from the other objects because side_panels further down is built with it, so this
  // one must stay above.
  static EquipmentSlotCases equipment_slots;
  equipment_slots.Register(statics);
  static InventoryAvatarCases inventory_avatar;
  inventory_avatar.Register(statics);
  static NpcDialogCases npc_dialog;
  npc_dialog.Register(statics);
  static MessageBoxCases message_boxes;
  message_boxes.Register(statics);
  static QuestWindowCases quest_window_statics;
  quest_window_statics.Register(statics);
  static QuestRewardCases quest_rewards;
  quest_rewards.Register(statics);
  static PartyPanelCases party_panel;
  party_panel.Register(statics);
  static PetWindowCases pet_window;
  pet_window.Register(statics);
  // Covers hover marks, page buttons, party cells and quest texts. It enters itself in four lists
  // of the table, for left down, left up, right down and move.
  static StaticMouseCases mouse_cases;
  mouse_cases.Register(statics);
  // A separate object from equipment_slots, with its own registration; neither receives the other
  // here.
  static EquipmentSlotClicks equipment_clicks;
  equipment_clicks.Register(statics);
  static WindowMouseCases window_mouse;
  window_mouse.Register(statics);
  static GuildBenefitChoices guild_benefit_choices;
  guild_benefit_choices.Register(statics);
  static MinimapChannelListCase minimap_channel_list;
  minimap_channel_list.Register(statics);
  static MinimapViewCase minimap_view;
  minimap_view.Register(statics);
  static MinimapNameLineCase minimap_name_line;
  minimap_name_line.Register(statics);
  static MinimapCaptionCase minimap_caption;
  minimap_caption.Register(statics);
  static MenuShopButtonCase menu_shop_button;
  menu_shop_button.Register(statics);
  static InfoKeyColumnCase info_key_column;
  info_key_column.Register(statics);
  static MixResultTexts mix_result_texts;
  mix_result_texts.Register(statics);
  static ChoiceWindowTexts choice_window_texts;
  choice_window_texts.Register(statics);
  static EmoticonShortcutGrid emoticon_shortcut_grid;
  emoticon_shortcut_grid.Register(statics);
  static SoundOptionGauges sound_option_gauges;
  sound_option_gauges.Register(statics);
  static StorageFigures storage_figures;
  storage_figures.Register(statics);
  // The window and the board clicks are two independent objects that meet only in the table, and
  // the keeper pair below is built the same way.
  static OmokWindowCases omok_window;
  omok_window.Register(statics);
  static OmokBoardClicks omok_board_clicks;
  omok_board_clicks.Register(statics);
  static KeeperWindowCases keeper_window;
  keeper_window.Register(statics);
  static KeeperBoardClicks keeper_board_clicks;
  keeper_board_clicks.Register(statics);
  static MessengerWindowCases messenger_window;
  messenger_window.Register(statics);
  // The only case object here with a constructor argument. Statics are destroyed in reverse order
  // of construction, so side_panels also goes before the equipment_slots it was given.
  static InventorySidePanels side_panels(equipment_slots);
  side_panels.Register(statics);
  static ToyWindowCases toy_window;
  toy_window.Register(statics);
  static SoulWindowCases soul_window;
  soul_window.Register(statics);
  static NoticeChatBackground notice_chat_background;
  notice_chat_background.Register(statics);
  // The last two groups are installed by functions that receive the table, so their case objects
  // are not declared here. A new window text or event window case belongs in those functions.
  InstallWindowTextCases(statics);
  InstallEventWindowStatics(statics);
}

}  // namespace vaelmoor
