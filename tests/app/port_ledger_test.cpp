#include "app/subsystem_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "charselect/buff_info_box_port.h"
#include "charselect/character_list_port.h"
#include "charselect/select_dialog_port.h"
#include "charselect/select_drawing_port.h"
#include "charselect/select_stage_port.h"
#include "charselect/select_window_port.h"
#include "core/channel_table_port.h"
#include "core/dialog_layout_port.h"
#include "core/display_port.h"
#include "core/main_window_port.h"
#include "core/quest_alarm_list_port.h"
#include "core/stage_entry_port.h"
#include "core/text_width_port.h"
#include "device/auto_hunt_port.h"
#include "device/cut_scene_port.h"
#include "device/effect_volume_port.h"
#include "device/sprite_image_texture_port.h"
#include "device/window_style_port.h"
#include "field/board_game_port.h"
#include "field/character_state_port.h"
#include "field/event_features_port.h"
#include "field/event_windows_port.h"
#include "field/field_cash_shop_port.h"
#include "field/field_entry_port.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_stage_port.h"
#include "field/gui_request_port.h"
#include "field/item_cooldown_port.h"
#include "field/item_listing_port.h"
#include "field/main_window_close_port.h"
#include "field/map_change_port.h"
#include "field/map_objects_port.h"
#include "field/notice_box_port.h"
#include "field/notice_chat_port.h"
#include "field/options_port.h"
#include "field/own_state_stage_port.h"
#include "field/parcel_dialog_port.h"
#include "field/party_port.h"
#include "field/party_shop_port.h"
#include "field/peer_sync_port.h"
#include "field/pet_messages_port.h"
#include "field/quick_slots_port.h"
#include "field/realm_war_port.h"
#include "field/result_messages_port.h"
#include "field/server_text_port.h"
#include "field/shop_parcel_port.h"
#include "field/shout_stage_port.h"
#include "field/side_slots_port.h"
#include "field/skill_aura_port.h"
#include "field/stage_animation_port.h"
#include "field/stage_hand_off_port.h"
#include "field/stage_messages_port.h"
#include "field/timed_events_port.h"
#include "field/trade_port.h"
#include "gamedata/gate_dialog_port.h"
#include "gamedata/gate_item_port.h"
#include "gamedata/gate_notice_port.h"
#include "gamedata/gate_own_state_port.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/inventory_port.h"
#include "gamedata/launch_code_port.h"
#include "gamedata/own_player_port.h"
#include "gamedata/quest_alarm_place_port.h"
#include "gamedata/server_choice_port.h"
#include "gamedata/startup_steps_port.h"
#include "gamedata/warp_point_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/card_album_port.h"
#include "gui/channel_change_port.h"
#include "gui/chat_tab_port.h"
#include "gui/chat_target_port.h"
#include "gui/chat_window_port.h"
#include "gui/dialog_objects_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/feature_window_port.h"
#include "gui/field_request_port.h"
#include "gui/follow_window_port.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_block_port.h"
#include "gui/input_popup_port.h"
#include "gui/interface_settings_port.h"
#include "gui/inven_list_box_port.h"
#include "gui/item_operation_port.h"
#include "gui/item_rules_port.h"
#include "gui/key_config_window_port.h"
#include "gui/list_feature_port.h"
#include "gui/list_popup_port.h"
#include "gui/local_player_port.h"
#include "gui/login_port.h"
#include "gui/messenger_request_port.h"
#include "gui/musa_window_port.h"
#include "gui/npc_sell_script_port.h"
#include "gui/own_state_port.h"
#include "gui/pshop_row_port.h"
#include "gui/quest_route_port.h"
#include "gui/quest_script_port.h"
#include "gui/relayout_camera_port.h"
#include "gui/relayout_cash_shop_port.h"
#include "gui/relayout_feature_port.h"
#include "gui/relayout_hud_port.h"
#include "gui/shop_state_port.h"
#include "gui/slot_control_port.h"
#include "gui/stage_flags_port.h"
#include "gui/static_content_port.h"
#include "gui/text_check_port.h"
#include "gui/window_input_port.h"
#include "net/char_info_dialog_port.h"
#include "net/char_select_port.h"
#include "net/character_names_port.h"
#include "net/chat_room_port.h"
#include "net/client_version_port.h"
#include "net/field_connect_port.h"
#include "net/frame_pacing_port.h"
#include "net/guild_benefit_log_port.h"
#include "net/guild_war_board_port.h"
#include "net/login_screen_port.h"
#include "net/messenger_list_port.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_port.h"
#include "net/messenger_scene_port.h"
#include "net/messenger_stage_port.h"
#include "net/stage_port.h"
#include "net/system_dialogs_port.h"
#include "objects/dash_target_port.h"
#include "objects/effect_steering_port.h"
#include "objects/element_roll_port.h"
#include "objects/event_costume_port.h"
#include "objects/event_map_port.h"
#include "objects/frame_box_hit_port.h"
#include "objects/free_for_action_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_touch_port.h"
#include "objects/nearest_target_port.h"
#include "objects/object_finder_port.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_script_port.h"
#include "objects/object_stage_port.h"
#include "objects/own_pocket_port.h"
#include "objects/own_vitals_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_effect_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_own_state_port.h"
#include "objects/player_own_state_port.h"
#include "objects/quest_mark_port.h"
#include "objects/shadow_own_state_port.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/special_costume_port.h"
#include "objects/stall_board_port.h"
#include "resources/file_loaded_port.h"
#include "resources/own_growth_port.h"
#include "resources/scene_users_port.h"
#include "resources/sprite_image_port.h"
#include "scripting/script_event_state_port.h"
#include "scripting/script_guild_port.h"
#include "scripting/script_stage_port.h"
#include "skills/chain_display_port.h"
#include "skills/dialog_rules_port.h"
#include "skills/event_games_port.h"
#include "skills/feature_events_port.h"
#include "skills/skill_perform_port.h"
#include "skills/soul_warrior_port.h"
#include "stage/aura_state_port.h"
#include "stage/boss_gauge_port.h"
#include "stage/combat_messages_port.h"
#include "stage/drag_icon_port.h"
#include "stage/dungeon_direction_port.h"
#include "stage/effect_update_port.h"
#include "stage/frame_event_draw_port.h"
#include "stage/frame_feature_draw_port.h"
#include "stage/gui_dispatch_port.h"
#include "stage/gui_handlers_port.h"
#include "stage/guild_war_ui_port.h"
#include "stage/hover_tooltip_port.h"
#include "stage/hud_event_port.h"
#include "stage/key_config_port.h"
#include "stage/map_object_behaviour_port.h"
#include "stage/minimap_layout_port.h"
#include "stage/monster_messages_port.h"
#include "stage/quick_bar_port.h"
#include "stage/return_to_select_port.h"
#include "stage/seance_album_port.h"
#include "stage/slash_command_port.h"
#include "stage/stage_click_port.h"
#include "stage/stage_event_port.h"
#include "stage/stage_frame_cash_shop_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_games_port.h"
#include "stage/stage_skill_port.h"
#include "stage/system_report_port.h"
#include "stage/talk_panel_port.h"
#include "stage/target_test_port.h"
#include "stage/total_world_map_port.h"
#include "stage/video_capture_port.h"
#include "stage/world_map_panel_port.h"
#include "stage/world_map_records_port.h"
#include "stage/world_map_view_port.h"
#include "state/appearance_flags_port.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/cash_shop_port.h"
#include "state/dialog_state_port.h"
#include "state/equip_look_port.h"
#include "state/faction_zone_event_port.h"
#include "state/own_frame_hud_port.h"
#include "state/own_quest_script_port.h"
#include "state/player_form_port.h"
#include "state/pocket_extension_port.h"
#include "state/preview_figure_port.h"
#include "state/property_inventory_frame_port.h"
#include "state/ride_map_port.h"
#include "state/ride_player_port.h"
#include "state/skill_use_port.h"
#include "state/skill_window_port.h"
#include "state/slash_stage_port.h"
#include "state/soul_absorb_port.h"
#include "state/stage_hint_port.h"
#include "state/war_windows_port.h"
#include "support/scratch_dir.h"
#include "tables/dungeon_window_port.h"
#include "tables/map_location_port.h"
#include "tables/table_notice_port.h"
#include "ui/ad_raid_window_port.h"
#include "ui/card_album_strip_port.h"
#include "ui/cash_item_buy_port.h"
#include "ui/cash_shop_category_port.h"
#include "ui/couple_window_port.h"
#include "ui/daily_mission_reward_port.h"
#include "ui/feature_dialogs_port.h"
#include "ui/feature_replies_port.h"
#include "ui/gamble_system_port.h"
#include "ui/infinity_dungeon_ui_port.h"
#include "ui/keeper_game_port.h"
#include "ui/key_binding_port.h"
#include "ui/limited_edition_port.h"
#include "ui/minigame_hud_port.h"
#include "ui/monster_dictionary_port.h"
#include "ui/omok_game_port.h"
#include "ui/ox_quiz_port.h"
#include "ui/premium_beauty_shop_port.h"
#include "ui/property_inventory_port.h"
#include "ui/stage_restart_port.h"
#include "ui/tutorial_guide_port.h"
#include "ui/world_map_route_port.h"
#include "ui/yut_game_port.h"
#include "world/cash_shop_preview_port.h"
#include "world/equip_npc_parts_port.h"
#include "world/monster_label_port.h"
#include "world/npc_script_port.h"
#include "world/own_state_draw_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_notice_port.h"
#include "world/select_fade_port.h"

// The ledger: every port of the lower folders, whether start-up leaves it on its null twin, and
// who its header says answers it. A port is null when its getter gives the same object as after
// Set...Port(nullptr).

namespace vaelmoor {
namespace {

template <class P, P& (*Get)(), void (*Set)(P*)>
bool IsNull() {
  P* installed = &Get();
  Set(nullptr);
  P* null = &Get();
  Set(installed == null ? nullptr : installed);
  return installed == null;
}

struct PortRow {
  const char* header;  // below src/
  bool (*is_null)();
};

// One row per port header; the test compares it with the headers in the source tree.
const PortRow kPorts[] = {
    {"charselect/buff_info_box_port.h",
     &IsNull<BuffInfoBoxPort, &GetBuffInfoBoxPort, &SetBuffInfoBoxPort>},
    {"charselect/character_list_port.h",
     &IsNull<CharacterListPort, &GetCharacterListPort, &SetCharacterListPort>},
    {"charselect/select_dialog_port.h",
     &IsNull<SelectDialogPort, &GetSelectDialogPort, &SetSelectDialogPort>},
    {"charselect/select_drawing_port.h",
     &IsNull<SelectDrawingPort, &GetSelectDrawingPort, &SetSelectDrawingPort>},
    {"charselect/select_stage_port.h",
     &IsNull<SelectStagePort, &GetSelectStagePort, &SetSelectStagePort>},
    {"charselect/select_window_port.h",
     &IsNull<SelectWindowPort, &GetSelectWindowPort, &SetSelectWindowPort>},
    {"core/channel_table_port.h",
     &IsNull<ChannelTablePort, &GetChannelTablePort, &SetChannelTablePort>},
    {"core/dialog_layout_port.h",
     &IsNull<DialogLayoutPort, &GetDialogLayoutPort, &SetDialogLayoutPort>},
    {"core/display_port.h", &IsNull<DisplayPort, &GetDisplayPort, &SetDisplayPort>},
    {"core/main_window_port.h", &IsNull<MainWindowPort, &GetMainWindowPort, &SetMainWindowPort>},
    {"core/quest_alarm_list_port.h",
     &IsNull<QuestAlarmListPort, &GetQuestAlarmListPort, &SetQuestAlarmListPort>},
    {"core/stage_entry_port.h", &IsNull<StageEntryPort, &GetStageEntryPort, &SetStageEntryPort>},
    {"core/text_width_port.h", &IsNull<TextWidthPort, &GetTextWidthPort, &SetTextWidthPort>},
    {"device/auto_hunt_port.h", &IsNull<AutoHuntPort, &GetAutoHuntPort, &SetAutoHuntPort>},
    {"device/cut_scene_port.h", &IsNull<CutScenePort, &GetCutScenePort, &SetCutScenePort>},
    {"device/effect_volume_port.h",
     &IsNull<EffectVolumePort, &GetEffectVolumePort, &SetEffectVolumePort>},
    {"device/sprite_image_texture_port.h",
     &IsNull<SpriteImageTexturePort, &GetSpriteImageTexturePort, &SetSpriteImageTexturePort>},
    {"device/window_style_port.h",
     &IsNull<WindowStylePort, &GetWindowStylePort, &SetWindowStylePort>},
    {"field/board_game_port.h", &IsNull<BoardGamePort, &GetBoardGamePort, &SetBoardGamePort>},
    {"field/character_state_port.h",
     &IsNull<CharacterStatePort, &GetCharacterStatePort, &SetCharacterStatePort>},
    {"field/event_features_port.h",
     &IsNull<EventFeaturesPort, &GetEventFeaturesPort, &SetEventFeaturesPort>},
    {"field/event_windows_port.h",
     &IsNull<EventWindowsPort, &GetEventWindowsPort, &SetEventWindowsPort>},
    {"field/field_cash_shop_port.h",
     &IsNull<FieldCashShopPort, &GetFieldCashShopPort, &SetFieldCashShopPort>},
    {"field/field_entry_port.h", &IsNull<FieldEntryPort, &GetFieldEntryPort, &SetFieldEntryPort>},
    {"field/field_own_player_port.h",
     &IsNull<FieldOwnPlayerPort, &GetFieldOwnPlayerPort, &SetFieldOwnPlayerPort>},
    {"field/field_own_state_port.h",
     &IsNull<FieldOwnStatePort, &GetFieldOwnStatePort, &SetFieldOwnStatePort>},
    {"field/field_stage_port.h", &IsNull<FieldStagePort, &GetFieldStagePort, &SetFieldStagePort>},
    {"field/gui_request_port.h", &IsNull<GuiRequestPort, &GetGuiRequestPort, &SetGuiRequestPort>},
    {"field/item_cooldown_port.h",
     &IsNull<ItemCooldownPort, &GetItemCooldownPort, &SetItemCooldownPort>},
    {"field/item_listing_port.h",
     &IsNull<ItemListingPort, &GetItemListingPort, &SetItemListingPort>},
    {"field/main_window_close_port.h",
     &IsNull<MainWindowClosePort, &GetMainWindowClosePort, &SetMainWindowClosePort>},
    {"field/map_change_port.h", &IsNull<MapChangePort, &GetMapChangePort, &SetMapChangePort>},
    {"field/map_objects_port.h", &IsNull<MapObjectsPort, &GetMapObjectsPort, &SetMapObjectsPort>},
    {"field/notice_box_port.h", &IsNull<NoticeBoxPort, &GetNoticeBoxPort, &SetNoticeBoxPort>},
    {"field/notice_chat_port.h", &IsNull<NoticeChatPort, &GetNoticeChatPort, &SetNoticeChatPort>},
    {"field/options_port.h", &IsNull<OptionsPort, &GetOptionsPort, &SetOptionsPort>},
    {"field/own_state_stage_port.h",
     &IsNull<OwnStateStagePort, &GetOwnStateStagePort, &SetOwnStateStagePort>},
    {"field/parcel_dialog_port.h",
     &IsNull<ParcelDialogPort, &GetParcelDialogPort, &SetParcelDialogPort>},
    {"field/party_port.h", &IsNull<PartyPort, &GetPartyPort, &SetPartyPort>},
    {"field/party_shop_port.h", &IsNull<PartyShopPort, &GetPartyShopPort, &SetPartyShopPort>},
    {"field/pet_messages_port.h",
     &IsNull<PetMessagesPort, &GetPetMessagesPort, &SetPetMessagesPort>},
    {"field/peer_sync_port.h", &IsNull<PeerSyncPort, &GetPeerSyncPort, &SetPeerSyncPort>},
    {"field/quick_slots_port.h", &IsNull<QuickSlotsPort, &GetQuickSlotsPort, &SetQuickSlotsPort>},
    {"field/realm_war_port.h", &IsNull<RealmWarPort, &GetRealmWarPort, &SetRealmWarPort>},
    {"field/result_messages_port.h",
     &IsNull<ResultMessagesPort, &GetResultMessagesPort, &SetResultMessagesPort>},
    {"field/server_text_port.h", &IsNull<ServerTextPort, &GetServerTextPort, &SetServerTextPort>},
    {"field/shop_parcel_port.h", &IsNull<ShopParcelPort, &GetShopParcelPort, &SetShopParcelPort>},
    {"field/shout_stage_port.h", &IsNull<ShoutStagePort, &GetShoutStagePort, &SetShoutStagePort>},
    {"field/side_slots_port.h", &IsNull<SideSlotsPort, &GetSideSlotsPort, &SetSideSlotsPort>},
    {"field/skill_aura_port.h", &IsNull<SkillAuraPort, &GetSkillAuraPort, &SetSkillAuraPort>},
    {"field/stage_animation_port.h",
     &IsNull<StageAnimationPort, &GetStageAnimationPort, &SetStageAnimationPort>},
    {"field/stage_hand_off_port.h",
     &IsNull<StageHandOffPort, &GetStageHandOffPort, &SetStageHandOffPort>},
    {"field/stage_messages_port.h",
     &IsNull<StageMessagesPort, &GetStageMessagesPort, &SetStageMessagesPort>},
    {"field/timed_events_port.h",
     &IsNull<TimedEventsPort, &GetTimedEventsPort, &SetTimedEventsPort>},
    {"field/trade_port.h", &IsNull<TradePort, &GetTradePort, &SetTradePort>},
    {"gamedata/gate_dialog_port.h",
     &IsNull<GateDialogPort, &GetGateDialogPort, &SetGateDialogPort>},
    {"gamedata/gate_item_port.h", &IsNull<GateItemPort, &GetGateItemPort, &SetGateItemPort>},
    {"gamedata/gate_notice_port.h",
     &IsNull<GateNoticePort, &GetGateNoticePort, &SetGateNoticePort>},
    {"gamedata/gate_own_state_port.h",
     &IsNull<GateOwnStatePort, &GetGateOwnStatePort, &SetGateOwnStatePort>},
    {"gamedata/gate_player_port.h",
     &IsNull<GatePlayerPort, &GetGatePlayerPort, &SetGatePlayerPort>},
    {"gamedata/gate_stage_port.h", &IsNull<GateStagePort, &GetGateStagePort, &SetGateStagePort>},
    {"gamedata/inventory_port.h", &IsNull<InventoryPort, &GetInventoryPort, &SetInventoryPort>},
    {"gamedata/launch_code_port.h",
     &IsNull<LaunchCodePort, &GetLaunchCodePort, &SetLaunchCodePort>},
    {"gamedata/own_player_port.h", &IsNull<OwnPlayerPort, &GetOwnPlayerPort, &SetOwnPlayerPort>},
    {"gamedata/quest_alarm_place_port.h",
     &IsNull<QuestAlarmPlacePort, &GetQuestAlarmPlacePort, &SetQuestAlarmPlacePort>},
    {"gamedata/server_choice_port.h",
     &IsNull<ServerChoicePort, &GetServerChoicePort, &SetServerChoicePort>},
    {"gamedata/startup_steps_port.h",
     &IsNull<StartupStepsPort, &GetStartupStepsPort, &SetStartupStepsPort>},
    {"gamedata/warp_point_port.h", &IsNull<WarpPointPort, &GetWarpPointPort, &SetWarpPointPort>},
    {"gui/buff_cancel_port.h", &IsNull<BuffCancelPort, &GetBuffCancelPort, &SetBuffCancelPort>},
    {"gui/card_album_port.h", &IsNull<CardAlbumPort, &GetCardAlbumPort, &SetCardAlbumPort>},
    {"gui/channel_change_port.h",
     &IsNull<ChannelChangePort, &GetChannelChangePort, &SetChannelChangePort>},
    {"gui/chat_tab_port.h", &IsNull<ChatTabPort, &GetChatTabPort, &SetChatTabPort>},
    {"gui/chat_target_port.h", &IsNull<ChatTargetPort, &GetChatTargetPort, &SetChatTargetPort>},
    {"gui/chat_window_port.h", &IsNull<ChatWindowPort, &GetChatWindowPort, &SetChatWindowPort>},
    {"gui/dialog_objects_port.h",
     &IsNull<DialogObjectsPort, &GetDialogObjectsPort, &SetDialogObjectsPort>},
    {"gui/edit_box_key_port.h", &IsNull<EditBoxKeyPort, &GetEditBoxKeyPort, &SetEditBoxKeyPort>},
    {"gui/feature_window_port.h",
     &IsNull<FeatureWindowPort, &GetFeatureWindowPort, &SetFeatureWindowPort>},
    {"gui/field_request_port.h",
     &IsNull<FieldRequestPort, &GetFieldRequestPort, &SetFieldRequestPort>},
    {"gui/follow_window_port.h",
     &IsNull<FollowWindowPort, &GetFollowWindowPort, &SetFollowWindowPort>},
    {"gui/gift_pocket_port.h", &IsNull<GiftPocketPort, &GetGiftPocketPort, &SetGiftPocketPort>},
    {"gui/slot_control_port.h", &IsNull<SlotControlPort, &GetSlotControlPort, &SetSlotControlPort>},
    {"gui/gui_block_port.h", &IsNull<GuiBlockPort, &GetGuiBlockPort, &SetGuiBlockPort>},
    {"gui/input_popup_port.h", &IsNull<InputPopupPort, &GetInputPopupPort, &SetInputPopupPort>},
    {"gui/inven_list_box_port.h",
     &IsNull<InvenListBoxPort, &GetInvenListBoxPort, &SetInvenListBoxPort>},
    {"gui/interface_settings_port.h",
     &IsNull<InterfaceSettingsPort, &GetInterfaceSettingsPort, &SetInterfaceSettingsPort>},
    {"gui/item_operation_port.h",
     &IsNull<ItemOperationPort, &GetItemOperationPort, &SetItemOperationPort>},
    {"gui/item_rules_port.h", &IsNull<ItemRulesPort, &GetItemRulesPort, &SetItemRulesPort>},
    {"gui/key_config_window_port.h",
     &IsNull<KeyConfigWindowPort, &GetKeyConfigWindowPort, &SetKeyConfigWindowPort>},
    {"gui/list_feature_port.h", &IsNull<ListFeaturePort, &GetListFeaturePort, &SetListFeaturePort>},
    {"gui/list_popup_port.h", &IsNull<ListPopupPort, &GetListPopupPort, &SetListPopupPort>},
    {"gui/local_player_port.h", &IsNull<LocalPlayerPort, &GetLocalPlayerPort, &SetLocalPlayerPort>},
    {"gui/login_port.h", &IsNull<LoginPort, &GetLoginPort, &SetLoginPort>},
    {"gui/messenger_request_port.h",
     &IsNull<MessengerRequestPort, &GetMessengerRequestPort, &SetMessengerRequestPort>},
    {"gui/musa_window_port.h", &IsNull<MusaWindowPort, &GetMusaWindowPort, &SetMusaWindowPort>},
    {"gui/pshop_row_port.h", &IsNull<PShopRowPort, &GetPShopRowPort, &SetPShopRowPort>},
    {"gui/npc_sell_script_port.h",
     &IsNull<NpcSellScriptPort, &GetNpcSellScriptPort, &SetNpcSellScriptPort>},
    {"gui/own_state_port.h", &IsNull<OwnStatePort, &GetOwnStatePort, &SetOwnStatePort>},
    {"gui/quest_route_port.h", &IsNull<QuestRoutePort, &GetQuestRoutePort, &SetQuestRoutePort>},
    {"gui/quest_script_port.h", &IsNull<QuestScriptPort, &GetQuestScriptPort, &SetQuestScriptPort>},
    {"gui/relayout_camera_port.h",
     &IsNull<RelayoutCameraPort, &GetRelayoutCameraPort, &SetRelayoutCameraPort>},
    {"gui/relayout_cash_shop_port.h",
     &IsNull<RelayoutCashShopPort, &GetRelayoutCashShopPort, &SetRelayoutCashShopPort>},
    {"gui/relayout_feature_port.h",
     &IsNull<RelayoutFeaturePort, &GetRelayoutFeaturePort, &SetRelayoutFeaturePort>},
    {"gui/relayout_hud_port.h", &IsNull<RelayoutHudPort, &GetRelayoutHudPort, &SetRelayoutHudPort>},
    {"gui/shop_state_port.h", &IsNull<ShopStatePort, &GetShopStatePort, &SetShopStatePort>},
    {"gui/stage_flags_port.h", &IsNull<StageFlagsPort, &GetStageFlagsPort, &SetStageFlagsPort>},
    {"gui/static_content_port.h",
     &IsNull<StaticContentPort, &GetStaticContentPort, &SetStaticContentPort>},
    {"gui/text_check_port.h", &IsNull<TextCheckPort, &GetTextCheckPort, &SetTextCheckPort>},
    {"gui/window_input_port.h", &IsNull<WindowInputPort, &GetWindowInputPort, &SetWindowInputPort>},
    {"net/char_info_dialog_port.h",
     &IsNull<CharInfoDialogPort, &GetCharInfoDialogPort, &SetCharInfoDialogPort>},
    {"net/char_select_port.h", &IsNull<CharSelectPort, &GetCharSelectPort, &SetCharSelectPort>},
    {"net/chat_room_port.h", &IsNull<ChatRoomPort, &GetChatRoomPort, &SetChatRoomPort>},
    {"net/character_names_port.h",
     &IsNull<CharacterNamesPort, &GetCharacterNamesPort, &SetCharacterNamesPort>},
    {"net/client_version_port.h",
     &IsNull<ClientVersionPort, &GetClientVersionPort, &SetClientVersionPort>},
    {"net/field_connect_port.h",
     &IsNull<FieldConnectPort, &GetFieldConnectPort, &SetFieldConnectPort>},
    {"net/frame_pacing_port.h", &IsNull<FramePacingPort, &GetFramePacingPort, &SetFramePacingPort>},
    {"net/guild_benefit_log_port.h",
     &IsNull<GuildBenefitLogPort, &GetGuildBenefitLogPort, &SetGuildBenefitLogPort>},
    {"net/guild_war_board_port.h",
     &IsNull<GuildWarBoardPort, &GetGuildWarBoardPort, &SetGuildWarBoardPort>},
    {"net/login_screen_port.h", &IsNull<LoginScreenPort, &GetLoginScreenPort, &SetLoginScreenPort>},
    {"net/messenger_list_port.h",
     &IsNull<MessengerListPort, &GetMessengerListPort, &SetMessengerListPort>},
    {"net/messenger_own_state_port.h",
     &IsNull<MessengerOwnStatePort, &GetMessengerOwnStatePort, &SetMessengerOwnStatePort>},
    {"net/messenger_port.h", &IsNull<MessengerPort, &GetMessengerPort, &SetMessengerPort>},
    {"net/messenger_scene_port.h",
     &IsNull<MessengerScenePort, &GetMessengerScenePort, &SetMessengerScenePort>},
    {"net/messenger_stage_port.h",
     &IsNull<MessengerStagePort, &GetMessengerStagePort, &SetMessengerStagePort>},
    {"net/stage_port.h", &IsNull<StagePort, &GetStagePort, &SetStagePort>},
    {"net/system_dialogs_port.h",
     &IsNull<SystemDialogsPort, &GetSystemDialogsPort, &SetSystemDialogsPort>},
    {"objects/dash_target_port.h", &IsNull<DashTargetPort, &GetDashTargetPort, &SetDashTargetPort>},
    {"objects/effect_steering_port.h",
     &IsNull<EffectSteeringPort, &GetEffectSteeringPort, &SetEffectSteeringPort>},
    {"objects/event_costume_port.h",
     &IsNull<EventCostumePort, &GetEventCostumePort, &SetEventCostumePort>},
    {"objects/element_roll_port.h",
     &IsNull<ElementRollPort, &GetElementRollPort, &SetElementRollPort>},
    {"objects/event_map_port.h", &IsNull<EventMapPort, &GetEventMapPort, &SetEventMapPort>},
    {"objects/frame_box_hit_port.h",
     &IsNull<FrameBoxHitPort, &GetFrameBoxHitPort, &SetFrameBoxHitPort>},
    {"objects/free_for_action_port.h",
     &IsNull<FreeForActionPort, &GetFreeForActionPort, &SetFreeForActionPort>},
    {"objects/minimap_scene_port.h",
     &IsNull<MinimapScenePort, &GetMinimapScenePort, &SetMinimapScenePort>},
    {"objects/monster_contact_port.h",
     &IsNull<MonsterContactPort, &GetMonsterContactPort, &SetMonsterContactPort>},
    {"objects/monster_effect_port.h",
     &IsNull<MonsterEffectPort, &GetMonsterEffectPort, &SetMonsterEffectPort>},
    {"objects/monster_touch_port.h",
     &IsNull<MonsterTouchPort, &GetMonsterTouchPort, &SetMonsterTouchPort>},
    {"objects/object_finder_port.h",
     &IsNull<ObjectFinderPort, &GetObjectFinderPort, &SetObjectFinderPort>},
    {"objects/object_map_port.h", &IsNull<ObjectMapPort, &GetObjectMapPort, &SetObjectMapPort>},
    {"objects/object_pool_port.h", &IsNull<ObjectPoolPort, &GetObjectPoolPort, &SetObjectPoolPort>},
    {"objects/object_script_port.h",
     &IsNull<ObjectScriptPort, &GetObjectScriptPort, &SetObjectScriptPort>},
    {"objects/object_stage_port.h",
     &IsNull<ObjectStagePort, &GetObjectStagePort, &SetObjectStagePort>},
    {"objects/nearest_target_port.h",
     &IsNull<NearestTargetPort, &GetNearestTargetPort, &SetNearestTargetPort>},
    {"objects/own_vitals_port.h", &IsNull<OwnVitalsPort, &GetOwnVitalsPort, &SetOwnVitalsPort>},
    {"objects/own_pocket_port.h", &IsNull<OwnPocketPort, &GetOwnPocketPort, &SetOwnPocketPort>},
    {"objects/particle_emit_port.h",
     &IsNull<ParticleEmitPort, &GetParticleEmitPort, &SetParticleEmitPort>},
    {"objects/pet_effect_port.h", &IsNull<PetEffectPort, &GetPetEffectPort, &SetPetEffectPort>},
    {"objects/pet_mode_rules_port.h",
     &IsNull<PetModeRulesPort, &GetPetModeRulesPort, &SetPetModeRulesPort>},
    {"objects/pet_own_state_port.h",
     &IsNull<PetOwnStatePort, &GetPetOwnStatePort, &SetPetOwnStatePort>},
    {"objects/player_own_state_port.h",
     &IsNull<PlayerOwnStatePort, &GetPlayerOwnStatePort, &SetPlayerOwnStatePort>},
    {"objects/quest_mark_port.h", &IsNull<QuestMarkPort, &GetQuestMarkPort, &SetQuestMarkPort>},
    {"objects/shadow_own_state_port.h",
     &IsNull<ShadowOwnStatePort, &GetShadowOwnStatePort, &SetShadowOwnStatePort>},
    {"objects/shadow_stage_port.h",
     &IsNull<ShadowStagePort, &GetShadowStagePort, &SetShadowStagePort>},
    {"objects/skill_effect_spawn_port.h",
     &IsNull<SkillEffectSpawnPort, &GetSkillEffectSpawnPort, &SetSkillEffectSpawnPort>},
    {"objects/special_costume_port.h",
     &IsNull<SpecialCostumePort, &GetSpecialCostumePort, &SetSpecialCostumePort>},
    {"objects/stall_board_port.h", &IsNull<StallBoardPort, &GetStallBoardPort, &SetStallBoardPort>},
    {"resources/file_loaded_port.h",
     &IsNull<FileLoadedPort, &GetFileLoadedPort, &SetFileLoadedPort>},
    {"resources/own_growth_port.h", &IsNull<OwnGrowthPort, &GetOwnGrowthPort, &SetOwnGrowthPort>},
    {"resources/scene_users_port.h",
     &IsNull<SceneUsersPort, &GetSceneUsersPort, &SetSceneUsersPort>},
    {"resources/sprite_image_port.h",
     &IsNull<SpriteImagePort, &GetSpriteImagePort, &SetSpriteImagePort>},
    {"scripting/script_event_state_port.h",
     &IsNull<ScriptEventStatePort, &GetScriptEventStatePort, &SetScriptEventStatePort>},
    {"scripting/script_guild_port.h",
     &IsNull<ScriptGuildPort, &GetScriptGuildPort, &SetScriptGuildPort>},
    {"scripting/script_stage_port.h",
     &IsNull<ScriptStagePort, &GetScriptStagePort, &SetScriptStagePort>},
    {"skills/dialog_rules_port.h",
     &IsNull<DialogRulesPort, &GetDialogRulesPort, &SetDialogRulesPort>},
    {"skills/chain_display_port.h",
     &IsNull<ChainDisplayPort, &GetChainDisplayPort, &SetChainDisplayPort>},
    {"skills/event_games_port.h", &IsNull<EventGamesPort, &GetEventGamesPort, &SetEventGamesPort>},
    {"skills/feature_events_port.h",
     &IsNull<FeatureEventsPort, &GetFeatureEventsPort, &SetFeatureEventsPort>},
    {"skills/skill_perform_port.h",
     &IsNull<SkillPerformPort, &GetSkillPerformPort, &SetSkillPerformPort>},
    {"skills/soul_warrior_port.h",
     &IsNull<SoulWarriorPort, &GetSoulWarriorPort, &SetSoulWarriorPort>},
    {"stage/aura_state_port.h", &IsNull<AuraStatePort, &GetAuraStatePort, &SetAuraStatePort>},
    {"stage/boss_gauge_port.h", &IsNull<BossGaugePort, &GetBossGaugePort, &SetBossGaugePort>},
    {"stage/combat_messages_port.h",
     &IsNull<CombatMessagesPort, &GetCombatMessagesPort, &SetCombatMessagesPort>},
    {"stage/dungeon_direction_port.h",
     &IsNull<DungeonDirectionPort, &GetDungeonDirectionPort, &SetDungeonDirectionPort>},
    {"stage/effect_update_port.h",
     &IsNull<EffectUpdatePort, &GetEffectUpdatePort, &SetEffectUpdatePort>},
    {"stage/map_object_behaviour_port.h",
     &IsNull<MapObjectBehaviourPort, &GetMapObjectBehaviourPort, &SetMapObjectBehaviourPort>},
    {"stage/gui_dispatch_port.h",
     &IsNull<GuiDispatchPort, &GetGuiDispatchPort, &SetGuiDispatchPort>},
    {"stage/gui_handlers_port.h",
     &IsNull<GuiHandlersPort, &GetGuiHandlersPort, &SetGuiHandlersPort>},
    {"stage/guild_war_ui_port.h", &IsNull<GuildWarUiPort, &GetGuildWarUiPort, &SetGuildWarUiPort>},
    {"stage/hud_event_port.h", &IsNull<HudEventPort, &GetHudEventPort, &SetHudEventPort>},
    {"stage/key_config_port.h", &IsNull<KeyConfigPort, &GetKeyConfigPort, &SetKeyConfigPort>},
    {"stage/drag_icon_port.h", &IsNull<DragIconPort, &GetDragIconPort, &SetDragIconPort>},
    {"stage/frame_event_draw_port.h",
     &IsNull<FrameEventDrawPort, &GetFrameEventDrawPort, &SetFrameEventDrawPort>},
    {"stage/frame_feature_draw_port.h",
     &IsNull<FrameFeatureDrawPort, &GetFrameFeatureDrawPort, &SetFrameFeatureDrawPort>},
    {"stage/hover_tooltip_port.h",
     &IsNull<HoverTooltipPort, &GetHoverTooltipPort, &SetHoverTooltipPort>},
    {"stage/minimap_layout_port.h",
     &IsNull<MinimapLayoutPort, &GetMinimapLayoutPort, &SetMinimapLayoutPort>},
    {"stage/monster_messages_port.h",
     &IsNull<MonsterMessagesPort, &GetMonsterMessagesPort, &SetMonsterMessagesPort>},
    {"stage/return_to_select_port.h",
     &IsNull<ReturnToSelectPort, &GetReturnToSelectPort, &SetReturnToSelectPort>},
    {"stage/quick_bar_port.h", &IsNull<QuickBarPort, &GetQuickBarPort, &SetQuickBarPort>},
    {"stage/seance_album_port.h",
     &IsNull<SeanceAlbumPort, &GetSeanceAlbumPort, &SetSeanceAlbumPort>},
    {"stage/slash_command_port.h",
     &IsNull<SlashCommandPort, &GetSlashCommandPort, &SetSlashCommandPort>},
    {"stage/stage_click_port.h", &IsNull<StageClickPort, &GetStageClickPort, &SetStageClickPort>},
    {"stage/stage_event_port.h", &IsNull<StageEventPort, &GetStageEventPort, &SetStageEventPort>},
    {"stage/stage_frame_cash_shop_port.h",
     &IsNull<StageFrameCashShopPort, &GetStageFrameCashShopPort, &SetStageFrameCashShopPort>},
    {"stage/stage_frame_dialog_port.h",
     &IsNull<StageFrameDialogPort, &GetStageFrameDialogPort, &SetStageFrameDialogPort>},
    {"stage/stage_frame_event_port.h",
     &IsNull<StageFrameEventPort, &GetStageFrameEventPort, &SetStageFrameEventPort>},
    {"stage/stage_frame_feature_port.h",
     &IsNull<StageFrameFeaturePort, &GetStageFrameFeaturePort, &SetStageFrameFeaturePort>},
    {"stage/stage_games_port.h", &IsNull<StageGamesPort, &GetStageGamesPort, &SetStageGamesPort>},
    {"stage/stage_skill_port.h", &IsNull<StageSkillPort, &GetStageSkillPort, &SetStageSkillPort>},
    {"stage/target_test_port.h", &IsNull<TargetTestPort, &GetTargetTestPort, &SetTargetTestPort>},
    {"stage/system_report_port.h",
     &IsNull<SystemReportPort, &GetSystemReportPort, &SetSystemReportPort>},
    {"stage/video_capture_port.h",
     &IsNull<VideoCapturePort, &GetVideoCapturePort, &SetVideoCapturePort>},
    {"stage/world_map_panel_port.h",
     &IsNull<WorldMapPanelPort, &GetWorldMapPanelPort, &SetWorldMapPanelPort>},
    {"stage/world_map_records_port.h",
     &IsNull<WorldMapRecordsPort, &GetWorldMapRecordsPort, &SetWorldMapRecordsPort>},
    {"stage/world_map_view_port.h",
     &IsNull<WorldMapViewPort, &GetWorldMapViewPort, &SetWorldMapViewPort>},
    {"stage/talk_panel_port.h", &IsNull<TalkPanelPort, &GetTalkPanelPort, &SetTalkPanelPort>},
    {"stage/total_world_map_port.h",
     &IsNull<TotalWorldMapPort, &GetTotalWorldMapPort, &SetTotalWorldMapPort>},
    {"state/appearance_flags_port.h",
     &IsNull<AppearanceFlagsPort, &GetAppearanceFlagsPort, &SetAppearanceFlagsPort>},
    {"state/attack_stage_port.h",
     &IsNull<AttackStagePort, &GetAttackStagePort, &SetAttackStagePort>},
    {"state/buff_bar_port.h", &IsNull<BuffBarPort, &GetBuffBarPort, &SetBuffBarPort>},
    {"state/cash_shop_port.h", &IsNull<CashShopPort, &GetCashShopPort, &SetCashShopPort>},
    {"state/dialog_state_port.h",
     &IsNull<DialogStatePort, &GetDialogStatePort, &SetDialogStatePort>},
    {"state/equip_look_port.h", &IsNull<EquipLookPort, &GetEquipLookPort, &SetEquipLookPort>},
    {"state/own_quest_script_port.h",
     &IsNull<OwnQuestScriptPort, &GetOwnQuestScriptPort, &SetOwnQuestScriptPort>},
    {"state/player_form_port.h", &IsNull<PlayerFormPort, &GetPlayerFormPort, &SetPlayerFormPort>},
    {"state/pocket_extension_port.h",
     &IsNull<PocketExtensionPort, &GetPocketExtensionPort, &SetPocketExtensionPort>},
    {"state/ride_map_port.h", &IsNull<RideMapPort, &GetRideMapPort, &SetRideMapPort>},
    {"state/ride_player_port.h", &IsNull<RidePlayerPort, &GetRidePlayerPort, &SetRidePlayerPort>},
    {"state/skill_use_port.h", &IsNull<SkillUsePort, &GetSkillUsePort, &SetSkillUsePort>},
    {"state/skill_window_port.h",
     &IsNull<SkillWindowPort, &GetSkillWindowPort, &SetSkillWindowPort>},
    {"state/slash_stage_port.h", &IsNull<SlashStagePort, &GetSlashStagePort, &SetSlashStagePort>},
    {"state/soul_absorb_port.h", &IsNull<SoulAbsorbPort, &GetSoulAbsorbPort, &SetSoulAbsorbPort>},
    {"state/own_frame_hud_port.h",
     &IsNull<OwnFrameHudPort, &GetOwnFrameHudPort, &SetOwnFrameHudPort>},
    {"state/stage_hint_port.h", &IsNull<StageHintPort, &GetStageHintPort, &SetStageHintPort>},
    {"state/war_windows_port.h", &IsNull<WarWindowsPort, &GetWarWindowsPort, &SetWarWindowsPort>},
    {"state/faction_zone_event_port.h",
     &IsNull<FactionZoneEventPort, &GetFactionZoneEventPort, &SetFactionZoneEventPort>},
    {"state/property_inventory_frame_port.h",
     &IsNull<PropertyInventoryFramePort, &GetPropertyInventoryFramePort,
             &SetPropertyInventoryFramePort>},
    {"state/preview_figure_port.h",
     &IsNull<PreviewFigurePort, &GetPreviewFigurePort, &SetPreviewFigurePort>},
    {"tables/dungeon_window_port.h",
     &IsNull<DungeonWindowPort, &GetDungeonWindowPort, &SetDungeonWindowPort>},
    {"tables/map_location_port.h",
     &IsNull<MapLocationPort, &GetMapLocationPort, &SetMapLocationPort>},
    {"tables/table_notice_port.h",
     &IsNull<TableNoticePort, &GetTableNoticePort, &SetTableNoticePort>},
    {"world/cash_shop_preview_port.h",
     &IsNull<CashShopPreviewPort, &GetCashShopPreviewPort, &SetCashShopPreviewPort>},
    {"world/equip_npc_parts_port.h",
     &IsNull<EquipNpcPartsPort, &GetEquipNpcPartsPort, &SetEquipNpcPartsPort>},
    {"world/monster_label_port.h",
     &IsNull<MonsterLabelPort, &GetMonsterLabelPort, &SetMonsterLabelPort>},
    {"world/npc_script_port.h", &IsNull<NpcScriptPort, &GetNpcScriptPort, &SetNpcScriptPort>},
    {"world/own_state_draw_port.h",
     &IsNull<OwnStateDrawPort, &GetOwnStateDrawPort, &SetOwnStateDrawPort>},
    {"world/scene_draw_stage_port.h",
     &IsNull<SceneDrawStagePort, &GetSceneDrawStagePort, &SetSceneDrawStagePort>},
    {"world/scene_effect_sprite_port.h",
     &IsNull<SceneEffectSpritePort, &GetSceneEffectSpritePort, &SetSceneEffectSpritePort>},
    {"world/scene_event_state_port.h",
     &IsNull<SceneEventStatePort, &GetSceneEventStatePort, &SetSceneEventStatePort>},
    {"ui/key_binding_port.h", &IsNull<KeyBindingPort, &GetKeyBindingPort, &SetKeyBindingPort>},
    {"ui/cash_item_buy_port.h", &IsNull<CashItemBuyPort, &GetCashItemBuyPort, &SetCashItemBuyPort>},
    {"ui/cash_shop_category_port.h",
     &IsNull<CashShopCategoryPort, &GetCashShopCategoryPort, &SetCashShopCategoryPort>},
    {"ui/limited_edition_port.h",
     &IsNull<LimitedEditionPort, &GetLimitedEditionPort, &SetLimitedEditionPort>},
    {"ui/premium_beauty_shop_port.h",
     &IsNull<PremiumBeautyShopPort, &GetPremiumBeautyShopPort, &SetPremiumBeautyShopPort>},
    {"ui/feature_dialogs_port.h",
     &IsNull<FeatureDialogsPort, &GetFeatureDialogsPort, &SetFeatureDialogsPort>},
    {"ui/property_inventory_port.h",
     &IsNull<PropertyInventoryPort, &GetPropertyInventoryPort, &SetPropertyInventoryPort>},
    {"ui/gamble_system_port.h",
     &IsNull<GambleSystemPort, &GetGambleSystemPort, &SetGambleSystemPort>},
    {"ui/ox_quiz_port.h", &IsNull<OxQuizPort, &GetOxQuizPort, &SetOxQuizPort>},
    {"ui/tutorial_guide_port.h",
     &IsNull<TutorialGuidePort, &GetTutorialGuidePort, &SetTutorialGuidePort>},
    {"ui/feature_replies_port.h",
     &IsNull<FeatureRepliesPort, &GetFeatureRepliesPort, &SetFeatureRepliesPort>},
    {"ui/couple_window_port.h",
     &IsNull<CoupleWindowPort, &GetCoupleWindowPort, &SetCoupleWindowPort>},
    {"ui/stage_restart_port.h",
     &IsNull<StageRestartPort, &GetStageRestartPort, &SetStageRestartPort>},
    {"ui/monster_dictionary_port.h",
     &IsNull<MonsterDictionaryPort, &GetMonsterDictionaryPort, &SetMonsterDictionaryPort>},
    {"ui/daily_mission_reward_port.h",
     &IsNull<DailyMissionRewardPort, &GetDailyMissionRewardPort, &SetDailyMissionRewardPort>},
    {"ui/keeper_game_port.h", &IsNull<KeeperGamePort, &GetKeeperGamePort, &SetKeeperGamePort>},
    {"ui/omok_game_port.h", &IsNull<OmokGamePort, &GetOmokGamePort, &SetOmokGamePort>},
    {"ui/minigame_hud_port.h", &IsNull<MinigameHudPort, &GetMinigameHudPort, &SetMinigameHudPort>},
    {"ui/world_map_route_port.h",
     &IsNull<WorldMapRoutePort, &GetWorldMapRoutePort, &SetWorldMapRoutePort>},
    {"ui/card_album_strip_port.h",
     &IsNull<CardAlbumStripPort, &GetCardAlbumStripPort, &SetCardAlbumStripPort>},
    {"ui/yut_game_port.h", &IsNull<YutGamePort, &GetYutGamePort, &SetYutGamePort>},
    {"ui/ad_raid_window_port.h",
     &IsNull<AdRaidWindowPort, &GetAdRaidWindowPort, &SetAdRaidWindowPort>},
    {"ui/infinity_dungeon_ui_port.h",
     &IsNull<InfinityDungeonUiPort, &GetInfinityDungeonUiPort, &SetInfinityDungeonUiPort>},
    {"world/scene_notice_port.h",
     &IsNull<SceneNoticePort, &GetSceneNoticePort, &SetSceneNoticePort>},
    {"world/select_fade_port.h", &IsNull<SelectFadePort, &GetSelectFadePort, &SetSelectFadePort>},
};

const std::filesystem::path kSourceDir = VAELMOOR_SOURCE_DIR;

// What a header's ledger line says: the folder, and whether it only waits for it.
struct LedgerLine {
  std::string folder;
  bool waiting = false;
  std::string text;
};

// Empty folder when the header has no ledger line, or more than one.
LedgerLine ReadLedger(const std::filesystem::path& header) {
  static const std::regex kNamed(R"(^// Implemented by: ([a-z]+)/$)");
  static const std::regex kWaiting(
      R"(^// Implemented by: none yet \(subsystem [0-9]+, ([a-z]+)/\)$)");
  std::ifstream in(header);
  std::string line;
  LedgerLine found;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.find("Implemented by:") == std::string::npos) continue;
    ++count;
    std::smatch match;
    if (std::regex_match(line, match, kNamed)) {
      found = {match[1], false, line.substr(3)};
    } else if (std::regex_match(line, match, kWaiting)) {
      found = {match[1], true, line.substr(3)};
    } else {
      found = {"", false, line};
    }
  }
  if (count != 1) found.folder.clear();
  return found;
}

// A folder is built once it has sources.
bool FolderBuilt(const std::string& folder) {
  const std::filesystem::path dir = kSourceDir / folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".cpp") return true;
  }
  return false;
}

std::set<std::string> PortHeadersInTree() {
  std::set<std::string> headers;
  for (const auto& folder : std::filesystem::directory_iterator(kSourceDir)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = file.path().filename().string();
      if (name.size() > 7 && name.ends_with("_port.h")) {
        headers.insert(folder.path().filename().string() + "/" + name);
      }
    }
  }
  return headers;
}

class PortLedgerTest : public test::ScratchDirTest {
 protected:
  PortLedgerTest() { ResetAppState(); }
  ~PortLedgerTest() override {
    ResetAppState();
    SetSpriteImagePort(nullptr);
  }
};

TEST_F(PortLedgerTest, TheTableListsEveryPortHeaderOfTheTree) {
  std::set<std::string> table;
  for (const PortRow& row : kPorts) {
    EXPECT_TRUE(table.insert(row.header).second) << row.header << " is listed twice";
  }
  const std::set<std::string> tree = PortHeadersInTree();
  ASSERT_FALSE(tree.empty()) << kSourceDir;
  for (const std::string& header : tree) {
    EXPECT_TRUE(table.contains(header)) << header << " has no row in the ledger test";
  }
  for (const std::string& header : table) {
    EXPECT_TRUE(tree.contains(header)) << header << " is in the ledger test but not in src/";
  }
}

TEST_F(PortLedgerTest, EveryPortHeaderSaysOnceWhoAnswersIt) {
  for (const std::string& header : PortHeadersInTree()) {
    const LedgerLine ledger = ReadLedger(kSourceDir / header);
    EXPECT_FALSE(ledger.folder.empty())
        << header << ": needs one line \"// Implemented by: <folder>/\" or \"// Implemented by: "
        << "none yet (subsystem N, <folder>/)\", has \"" << ledger.text << "\"";
    if (ledger.folder.empty()) continue;
    EXPECT_TRUE(std::filesystem::is_directory(kSourceDir / ledger.folder) || ledger.waiting)
        << header << " names " << ledger.folder << "/, which does not exist";
    // A port answered inside its own folder should become a direct call.
    if (ledger.folder == header.substr(0, header.find('/'))) {
      std::cout << header << " is answered inside its own folder\n";
    }
  }
}

TEST_F(PortLedgerTest, StartUpInstallsEveryPortWhoseImplementerIsBuilt) {
  // As main and WinMain do.
  InstallSubsystems();
  ConnectShellServices();
  std::map<std::string, std::vector<std::string>> waiting;
  for (const PortRow& row : kPorts) {
    const LedgerLine ledger = ReadLedger(kSourceDir / row.header);
    if (ledger.folder.empty()) continue;  // the header test names it
    const bool null = row.is_null();
    if (ledger.waiting) {
      EXPECT_TRUE(null) << row.header << " is installed but its ledger says \"" << ledger.text
                        << "\"";
      waiting[ledger.text.substr(ledger.text.find("none yet"))].push_back(row.header);
      continue;
    }
    if (null && FolderBuilt(ledger.folder)) {
      ADD_FAILURE() << row.header << " is still null after start-up, but " << ledger.folder
                    << "/ is built and answers it";
    }
  }
  std::ostringstream report;
  for (const auto& [who, headers] : waiting) {
    report << "  " << who << ":";
    for (const std::string& header : headers) report << " " << header;
    report << "\n";
  }
  std::cout << "Ports still waiting for their implementer:\n" << report.str();
}

}  // namespace
}  // namespace vaelmoor
