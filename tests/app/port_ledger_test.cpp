/*
 * Holds the accounts of the program's ports against each other: the rows of kPorts, the text of
 * the source tree, and what start-up installs. PortSettersInTree collects the declared setters,
 * while ReadLedger and FolderInstalls compare each header's claim with the .cpp files of the
 * folders it names. Waiting looks up the permitted exceptions for both the header test and the
 * start-up test. Only the last test runs start-up; the others work on text and tables. A new port
 * therefore needs its header included here, a row in kPorts, and either a truthful header line or
 * a row in kWaiting.
 */
#include "app/subsystem_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
#include "device/enchant_particle_port.h"
#include "device/screenshot_port.h"
#include "device/sprite_image_texture_port.h"
#include "device/window_style_port.h"
#include "field/character_state_port.h"
#include "field/event_features_port.h"
#include "field/event_windows_port.h"
#include "field/field_entry_port.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_stage_port.h"
#include "field/gui_request_port.h"
#include "field/item_cooldown_port.h"
#include "field/item_listing_port.h"
#include "field/keeper_game_port.h"
#include "field/main_window_close_port.h"
#include "field/map_change_port.h"
#include "field/map_objects_port.h"
#include "field/notice_box_port.h"
#include "field/notice_chat_port.h"
#include "field/omok_game_port.h"
#include "field/options_port.h"
#include "field/own_state_stage_port.h"
#include "field/parcel_dialog_port.h"
#include "field/party_port.h"
#include "field/peer_sync_port.h"
#include "field/pet_messages_port.h"
#include "field/quick_slots_port.h"
#include "field/realm_war_port.h"
#include "field/result_messages_port.h"
#include "field/server_text_port.h"
#include "field/shop_parcel_port.h"
#include "field/shout_stage_port.h"
#include "field/side_slots_port.h"
#include "field/stage_messages_port.h"
#include "field/storage_courier_port.h"
#include "field/timed_events_port.h"
#include "field/trade_port.h"
#include "field/world_map_port.h"
#include "gamedata/gate_dialog_port.h"
#include "gamedata/gate_item_port.h"
#include "gamedata/gate_notice_port.h"
#include "gamedata/gate_own_state_port.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/inventory_port.h"
#include "gamedata/own_player_port.h"
#include "gamedata/quest_alarm_place_port.h"
#include "gamedata/server_choice_port.h"
#include "gamedata/startup_steps_port.h"
#include "gamedata/warp_point_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/card_album_port.h"
#include "gui/cash_shop_port.h"
#include "gui/channel_change_port.h"
#include "gui/chat_tab_port.h"
#include "gui/chat_target_port.h"
#include "gui/chat_window_port.h"
#include "gui/daily_mission_port.h"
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
#include "gui/key_config_port.h"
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
#include "gui/quest_tree_port.h"
#include "gui/relayout_camera_port.h"
#include "gui/relayout_feature_port.h"
#include "gui/relayout_hud_port.h"
#include "gui/shop_buyback_port.h"
#include "gui/shop_state_port.h"
#include "gui/slot_control_port.h"
#include "gui/stage_flags_port.h"
#include "gui/static_content_port.h"
#include "gui/text_check_port.h"
#include "gui/title_choice_port.h"
#include "gui/window_input_port.h"
#include "net/castle_war_tick_port.h"
#include "net/char_select_port.h"
#include "net/character_names_port.h"
#include "net/chat_room_port.h"
#include "net/client_version_port.h"
#include "net/field_connect_port.h"
#include "net/frame_pacing_port.h"
#include "net/guild_benefit_log_port.h"
#include "net/guild_mark_store_port.h"
#include "net/guild_war_port.h"
#include "net/link_buff_port.h"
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
#include "objects/event_costume_port.h"
#include "objects/event_map_port.h"
#include "objects/frame_box_hit_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_touch_port.h"
#include "objects/musa_effect_port.h"
#include "objects/musa_state_port.h"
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
#include "objects/property_inventory_port.h"
#include "objects/quest_mark_port.h"
#include "objects/seance_ports.h"
#include "objects/shadow_own_state_port.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/special_costume_port.h"
#include "objects/stall_board_port.h"
#include "objects/viewed_soul_time_port.h"
#include "platform/message_box_wait_port.h"
#include "resources/file_loaded_port.h"
#include "resources/own_growth_port.h"
#include "resources/scene_users_port.h"
#include "resources/sprite_image_port.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "scripting/script_stage_port.h"
#include "skills/combat/couple_window_port.h"
#include "skills/combat/feature_windows_port.h"
#include "skills/combat/mini_games_port.h"
#include "skills/dialog_rules_port.h"
#include "skills/event_games_port.h"
#include "skills/skill_perform_port.h"
#include "skills/soul_warrior_port.h"
#include "stage/aura_state_port.h"
#include "stage/character_form_port.h"
#include "stage/combat_messages_port.h"
#include "stage/drag_icon_port.h"
#include "stage/dungeon_direction_port.h"
#include "stage/effect_update_port.h"
#include "stage/event_marker_port.h"
#include "stage/frame_event_draw_port.h"
#include "stage/frame_feature_draw_port.h"
#include "stage/gui_dispatch_port.h"
#include "stage/gui_handlers_port.h"
#include "stage/hover_tooltip_port.h"
#include "stage/inventory_preview_port.h"
#include "stage/letter_bell_port.h"
#include "stage/letter_window_port.h"
#include "stage/map_object_behaviour_port.h"
#include "stage/minimap_layout_port.h"
#include "stage/monster_messages_port.h"
#include "stage/pet_mode_button_port.h"
#include "stage/quest_journal_line_port.h"
#include "stage/quick_bar_port.h"
#include "stage/return_to_select_port.h"
#include "stage/slash_command_port.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_skill_port.h"
#include "stage/system_report_port.h"
#include "stage/talk_panel_port.h"
#include "stage/target_test_port.h"
#include "stage/total_world_map_port.h"
#include "stage/tutorial_guide_port.h"
#include "stage/video_capture_port.h"
#include "state/appearance_flags_port.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/dialog_state_port.h"
#include "state/equip_look_port.h"
#include "state/faction_zone_event_port.h"
#include "state/own_frame_hud_port.h"
#include "state/own_quest_script_port.h"
#include "state/personal_shop_window_port.h"
#include "state/player_form_port.h"
#include "state/pocket_extension_port.h"
#include "state/preview_figure_port.h"
#include "state/ride_map_port.h"
#include "state/ride_player_port.h"
#include "state/skill_use_port.h"
#include "state/skill_window_port.h"
#include "state/slash_stage_port.h"
#include "state/soul_absorb_port.h"
#include "state/stage_hint_port.h"
#include "support/scratch_dir.h"
#include "support/source_tree.h"
#include "tables/dungeon_window_port.h"
#include "tables/map_location_port.h"
#include "tables/table_notice_port.h"
#include "ui/events/battle_server_port.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/feature_replies_port.h"
#include "ui/gamble_system_port.h"
#include "ui/premium_beauty_shop_port.h"
#include "ui/stage_restart_port.h"
#include "ui/tooltips/item_element_lines_port.h"
#include "world/equip_npc_parts_port.h"
#include "world/fate_war_marks_port.h"
#include "world/monster_dictionary_port.h"
#include "world/npc_script_port.h"
#include "world/own_state_draw_port.h"
#include "world/quest_progress_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_notice_port.h"
#include "world/select_fade_port.h"

// The ledger: every port of the tree, whether start-up leaves it on its null twin, and who its
// header says answers it. A port is null when its getter gives the same object as after
// Set...Port(nullptr). Only the ports in kWaiting may stay null, each until what it waits for is
// built; the row goes in the change that installs the port.

namespace vaelmoor {
namespace {

// Finds out whether a port is on its null twin without knowing the twin's type. It notes the
// object the getter gives now, sets null, and compares addresses with what the getter gives then.
// The port is put back before returning, so rows can be asked in sequence without disturbing each
// other. Between the two Set calls the port really is null, so nothing else may be using it
// meanwhile.
template <class P, P& (*Get)(), void (*Set)(P*)>
bool IsNull() {
  // The address is taken before the port is touched, since after Set(nullptr) the getter no longer
  // tells what was installed.
  P* installed = &Get();
  Set(nullptr);
  P* null = &Get();
  // A port that was null goes back through Set(nullptr), not by handing the setter its own null
  // object as if that were an installed adapter.
  Set(installed == null ? nullptr : installed);
  return installed == null;
}

// Pairs a port's name, used to match it with the tree and with kWaiting, with the IsNull instance
// made for it. A plain function pointer lets ports of unrelated types share one array.
struct PortRow {
  const char* name;
  bool (*is_null)();
};

// Builds a row from the port's type name alone: StagePort gives the text "StagePort" and IsNull
// over GetStagePort and SetStagePort. Name, type, getter and setter thus cannot drift apart, and a
// port whose functions break this naming, or take and return other types, does not compile here.
#define LEDGER_PORT(Name) \
  { #Name, &IsNull < Name, &Get##Name, &Set##Name> }

// One row per port setter of the tree, sorted by name.
const PortRow kPorts[] = {
    LEDGER_PORT(AppearanceFlagsPort),
    LEDGER_PORT(AttackStagePort),
    LEDGER_PORT(AuraStatePort),
    LEDGER_PORT(AutoHuntPort),
    LEDGER_PORT(BattleServerPort),
    LEDGER_PORT(BuffBarPort),
    LEDGER_PORT(BuffCancelPort),
    LEDGER_PORT(CardAlbumPort),
    LEDGER_PORT(CashShopPort),
    LEDGER_PORT(CastleWarTickPort),
    LEDGER_PORT(ChannelChangePort),
    LEDGER_PORT(ChannelTablePort),
    LEDGER_PORT(CharSelectPort),
    LEDGER_PORT(CharacterFormPort),
    LEDGER_PORT(CharacterListPort),
    LEDGER_PORT(CharacterNamesPort),
    LEDGER_PORT(CharacterStatePort),
    LEDGER_PORT(ChatRoomPort),
    LEDGER_PORT(ChatTabPort),
    LEDGER_PORT(ChatTargetPort),
    LEDGER_PORT(ChatWindowPort),
    LEDGER_PORT(ClientVersionPort),
    LEDGER_PORT(CombatMessagesPort),
    LEDGER_PORT(CoupleWindowPort),
    LEDGER_PORT(CutScenePort),
    LEDGER_PORT(DailyMissionPort),
    LEDGER_PORT(DashTargetPort),
    LEDGER_PORT(DialogLayoutPort),
    LEDGER_PORT(DialogObjectsPort),
    LEDGER_PORT(DialogRulesPort),
    LEDGER_PORT(DialogStatePort),
    LEDGER_PORT(DisplayPort),
    LEDGER_PORT(DragIconPort),
    LEDGER_PORT(DungeonDirectionPort),
    LEDGER_PORT(DungeonWindowPort),
    LEDGER_PORT(EditBoxKeyPort),
    LEDGER_PORT(EffectSteeringPort),
    LEDGER_PORT(EffectUpdatePort),
    LEDGER_PORT(EffectVolumePort),
    LEDGER_PORT(EnchantParticlePort),
    LEDGER_PORT(EquipLookPort),
    LEDGER_PORT(EquipNpcPartsPort),
    LEDGER_PORT(EventCostumePort),
    LEDGER_PORT(EventFeaturesPort),
    LEDGER_PORT(EventGamesPort),
    LEDGER_PORT(EventMapPort),
    LEDGER_PORT(EventMarkerPort),
    LEDGER_PORT(EventWindowsPort),
    LEDGER_PORT(FactionZoneEventPort),
    LEDGER_PORT(FateWarMarksPort),
    LEDGER_PORT(FeatureRepliesPort),
    LEDGER_PORT(FeatureWindowPort),
    LEDGER_PORT(FeatureWindowsPort),
    LEDGER_PORT(FieldConnectPort),
    LEDGER_PORT(FieldEntryPort),
    LEDGER_PORT(FieldOwnPlayerPort),
    LEDGER_PORT(FieldOwnStatePort),
    LEDGER_PORT(FieldRequestPort),
    LEDGER_PORT(FieldStagePort),
    LEDGER_PORT(FileLoadedPort),
    LEDGER_PORT(FollowWindowPort),
    LEDGER_PORT(FrameBoxHitPort),
    LEDGER_PORT(FrameEventDrawPort),
    LEDGER_PORT(FrameFeatureDrawPort),
    LEDGER_PORT(FramePacingPort),
    LEDGER_PORT(GambleSystemPort),
    LEDGER_PORT(GateDialogPort),
    LEDGER_PORT(GateItemPort),
    LEDGER_PORT(GateNoticePort),
    LEDGER_PORT(GateOwnStatePort),
    LEDGER_PORT(GatePlayerPort),
    LEDGER_PORT(GateStagePort),
    LEDGER_PORT(GiftPocketPort),
    LEDGER_PORT(GuiBlockPort),
    LEDGER_PORT(GuiDispatchPort),
    LEDGER_PORT(GuiHandlersPort),
    LEDGER_PORT(GuiRequestPort),
    LEDGER_PORT(GuildBenefitLogPort),
    LEDGER_PORT(GuildMarkStorePort),
    LEDGER_PORT(GuildWarPort),
    LEDGER_PORT(HoverTooltipPort),
    LEDGER_PORT(InputPopupPort),
    LEDGER_PORT(InterfaceSettingsPort),
    LEDGER_PORT(InvenListBoxPort),
    LEDGER_PORT(InventoryPort),
    LEDGER_PORT(InventoryPreviewPort),
    LEDGER_PORT(ItemCooldownPort),
    LEDGER_PORT(ItemElementLinesPort),
    LEDGER_PORT(ItemListingPort),
    LEDGER_PORT(ItemOperationPort),
    LEDGER_PORT(ItemRulesPort),
    LEDGER_PORT(KbQuizPort),
    LEDGER_PORT(KeeperGamePort),
    LEDGER_PORT(KeyConfigPort),
    LEDGER_PORT(LeaveStagePort),
    LEDGER_PORT(LetterBellPort),
    LEDGER_PORT(LetterWindowPort),
    LEDGER_PORT(LinkBuffPort),
    LEDGER_PORT(ListFeaturePort),
    LEDGER_PORT(ListPopupPort),
    LEDGER_PORT(LocalPlayerPort),
    LEDGER_PORT(LoginPort),
    LEDGER_PORT(LoginScreenPort),
    LEDGER_PORT(MainWindowClosePort),
    LEDGER_PORT(MainWindowPort),
    LEDGER_PORT(MapChangePort),
    LEDGER_PORT(MapLocationPort),
    LEDGER_PORT(MapObjectBehaviourPort),
    LEDGER_PORT(MapObjectsPort),
    LEDGER_PORT(MessageBoxWaitPort),
    LEDGER_PORT(MessengerListPort),
    LEDGER_PORT(MessengerOwnStatePort),
    LEDGER_PORT(MessengerPort),
    LEDGER_PORT(MessengerRequestPort),
    LEDGER_PORT(MessengerScenePort),
    LEDGER_PORT(MessengerStagePort),
    LEDGER_PORT(MessengerWindowsPort),
    LEDGER_PORT(MiniGamesPort),
    LEDGER_PORT(MinimapLayoutPort),
    LEDGER_PORT(MinimapScenePort),
    LEDGER_PORT(MonsterContactPort),
    LEDGER_PORT(MonsterDictionaryPort),
    LEDGER_PORT(MonsterEffectPort),
    LEDGER_PORT(MonsterMessagesPort),
    LEDGER_PORT(MonsterTouchPort),
    LEDGER_PORT(MusaEffectPort),
    LEDGER_PORT(MusaStatePort),
    LEDGER_PORT(MusaWindowPort),
    LEDGER_PORT(NearestTargetPort),
    LEDGER_PORT(NoticeBoxPort),
    LEDGER_PORT(NoticeChatPort),
    LEDGER_PORT(NpcScriptPort),
    LEDGER_PORT(NpcSellScriptPort),
    LEDGER_PORT(ObjectFinderPort),
    LEDGER_PORT(ObjectMapPort),
    LEDGER_PORT(ObjectPoolPort),
    LEDGER_PORT(ObjectScriptPort),
    LEDGER_PORT(ObjectStagePort),
    LEDGER_PORT(OmokGamePort),
    LEDGER_PORT(OptionsPort),
    LEDGER_PORT(OwnFrameHudPort),
    LEDGER_PORT(OwnGrowthPort),
    LEDGER_PORT(OwnPlayerPort),
    LEDGER_PORT(OwnPocketPort),
    LEDGER_PORT(OwnQuestScriptPort),
    LEDGER_PORT(OwnStateDrawPort),
    LEDGER_PORT(OwnStatePort),
    LEDGER_PORT(OwnStateStagePort),
    LEDGER_PORT(OwnVitalsPort),
    LEDGER_PORT(OxQuizPort),
    LEDGER_PORT(PShopRowPort),
    LEDGER_PORT(ParcelDialogPort),
    LEDGER_PORT(ParticleEmitPort),
    LEDGER_PORT(PartyPort),
    LEDGER_PORT(PeerSyncPort),
    LEDGER_PORT(PersonalShopWindowPort),
    LEDGER_PORT(PetEffectPort),
    LEDGER_PORT(PetMessagesPort),
    LEDGER_PORT(PetModeButtonPort),
    LEDGER_PORT(PetModeRulesPort),
    LEDGER_PORT(PetOwnStatePort),
    LEDGER_PORT(PlayerFormPort),
    LEDGER_PORT(PlayerOwnStatePort),
    LEDGER_PORT(PocketExtensionPort),
    LEDGER_PORT(PremiumBeautyShopPort),
    LEDGER_PORT(PreviewFigurePort),
    LEDGER_PORT(PropertyInventoryPort),
    LEDGER_PORT(QuestAlarmListPort),
    LEDGER_PORT(QuestAlarmPlacePort),
    LEDGER_PORT(QuestJournalLinePort),
    LEDGER_PORT(QuestMarkPort),
    LEDGER_PORT(QuestProgressPort),
    LEDGER_PORT(QuestRoutePort),
    LEDGER_PORT(QuestScriptPort),
    LEDGER_PORT(QuestTreePort),
    LEDGER_PORT(QuickBarPort),
    LEDGER_PORT(QuickSlotsPort),
    LEDGER_PORT(RealmWarPort),
    LEDGER_PORT(RelayoutCameraPort),
    LEDGER_PORT(RelayoutFeaturePort),
    LEDGER_PORT(RelayoutHudPort),
    LEDGER_PORT(ResultMessagesPort),
    LEDGER_PORT(ReturnToSelectPort),
    LEDGER_PORT(RideMapPort),
    LEDGER_PORT(RidePlayerPort),
    LEDGER_PORT(SceneDrawStagePort),
    LEDGER_PORT(SceneEffectSpritePort),
    LEDGER_PORT(SceneEventStatePort),
    LEDGER_PORT(SceneNoticePort),
    LEDGER_PORT(SceneUsersPort),
    LEDGER_PORT(ScreenshotPort),
    LEDGER_PORT(ScriptStagePort),
    LEDGER_PORT(SeanceOwnerPort),
    LEDGER_PORT(SeanceStagePort),
    LEDGER_PORT(SelectDialogPort),
    LEDGER_PORT(SelectDrawingPort),
    LEDGER_PORT(SelectFadePort),
    LEDGER_PORT(SelectStagePort),
    LEDGER_PORT(SelectWindowPort),
    LEDGER_PORT(ServerChoicePort),
    LEDGER_PORT(ServerTextPort),
    LEDGER_PORT(ShadowOwnStatePort),
    LEDGER_PORT(ShadowStagePort),
    LEDGER_PORT(ShopBuybackPort),
    LEDGER_PORT(ShopParcelPort),
    LEDGER_PORT(ShopStatePort),
    LEDGER_PORT(ShoutStagePort),
    LEDGER_PORT(SideSlotsPort),
    LEDGER_PORT(SkillEffectSpawnPort),
    LEDGER_PORT(SkillPerformPort),
    LEDGER_PORT(SkillUsePort),
    LEDGER_PORT(SkillWindowPort),
    LEDGER_PORT(SlashCommandPort),
    LEDGER_PORT(SlashStagePort),
    LEDGER_PORT(SlotControlPort),
    LEDGER_PORT(SoulAbsorbPort),
    LEDGER_PORT(SoulWarriorPort),
    LEDGER_PORT(SpecialCostumePort),
    LEDGER_PORT(SpriteImagePort),
    LEDGER_PORT(SpriteImageTexturePort),
    LEDGER_PORT(StageClickPort),
    LEDGER_PORT(StageEntryPort),
    LEDGER_PORT(StageFlagsPort),
    LEDGER_PORT(StageFrameDialogPort),
    LEDGER_PORT(StageFrameEventPort),
    LEDGER_PORT(StageFrameFeaturePort),
    LEDGER_PORT(StageHintPort),
    LEDGER_PORT(StageMessagesPort),
    LEDGER_PORT(StagePort),
    LEDGER_PORT(StageRestartPort),
    LEDGER_PORT(StageSkillPort),
    LEDGER_PORT(StallBoardPort),
    LEDGER_PORT(StartupStepsPort),
    LEDGER_PORT(StaticContentPort),
    LEDGER_PORT(StorageCourierPort),
    LEDGER_PORT(SystemDialogsPort),
    LEDGER_PORT(SystemReportPort),
    LEDGER_PORT(TableNoticePort),
    LEDGER_PORT(TalkPanelPort),
    LEDGER_PORT(TargetTestPort),
    LEDGER_PORT(TextCheckPort),
    LEDGER_PORT(TextWidthPort),
    LEDGER_PORT(TimedEventsPort),
    LEDGER_PORT(TitleChoicePort),
    LEDGER_PORT(TotalWorldMapPort),
    LEDGER_PORT(TradePort),
    LEDGER_PORT(TutorialGuidePort),
    LEDGER_PORT(VideoCapturePort),
    LEDGER_PORT(ViewedSoulTimePort),
    LEDGER_PORT(WarpPointPort),
    LEDGER_PORT(WindowInputPort),
    LEDGER_PORT(WindowStylePort),
    LEDGER_PORT(WorldMapPort),
};

#undef LEDGER_PORT

// An exception to the rule that start-up installs every port. The name must equal a name in kPorts
// exactly, since rows are matched by text.
struct WaitingPort {
  const char* name;
  // Printed beside the name in the start-up report. The text may not be empty, which the waiting
  // list's own test checks.
  const char* waits_for;
};

// The ports start-up leaves null, sorted by name, one line each.
// clang-format off
const WaitingPort kWaiting[] = {
    {"AppearanceFlagsPort", "the event flag, the second event flag and the costume flag the appearance rules read (no feature names or sets them yet)"},
    {"GuiRequestPort", "the GUI handler that keeps the pending name text (none names which)"},
    {"SoulAbsorbPort", "the soul-warrior state's soul slots (CVaelmoor_Musa::FindSoulSlot) and the player's absorb fields"},
    {"TalkPanelPort", "the talk panel the wedding system keeps (its open flag, kind, mode, text and name: the wedding's dialogs and messages never open or fill it)"},
    {"TotalWorldMapPort", "the whole-world map window's drawing"},
};
// clang-format on

// Every port setter of the tree ("void SetFooPort(FooPort* port);"), with the header declaring it.
std::map<std::string, std::string> PortSettersInTree() {
  // Matches only the plain form, with the type directly after the bracket and the star directly
  // after the type. A setter written with a const or qualified parameter type, or with a blank
  // before the star, is not seen, and its row in kPorts would then be reported as having no
  // setter.
  static const std::regex kSetter(R"(void Set(\w+Port)\((\w+Port)\*)");
  std::map<std::string, std::string> ports;
  for (const auto& [path, text] : test::SourceFiles()) {
    // Only declarations in headers count. The definitions in .cpp files have the same shape and
    // would otherwise replace the header's path in the map.
    if (!path.ends_with(".h")) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), kSetter), end; it != end; ++it) {
      // Both captures must agree, so SetFooPort(FooPort*) is taken and SetFooPort(BarPort*) is
      // passed over. The map keeps one path per port; if two headers declared the same setter, the
      // one visited later would stay.
      if ((*it)[1] == (*it)[2]) ports[(*it)[1]] = path;
    }
  }
  return ports;
}

// What a header's "Implemented by" line says.
struct LedgerLine {
  // Without the trailing slash, in the order of the line. Empty when the line says "none yet" or
  // is not in the exact form, which the caller tells apart by none_yet.
  std::vector<std::string> folders;  // the folders it names as installing the port
  // Set by the beginning of the line alone, so words may follow "none yet".
  bool none_yet = false;
  int count = 0;  // how many such lines the header has
  std::string text;
};

// Reads a header's text line by line and records what its ledger line claims, without judging it.
// The caller decides whether the count, the form and the folders are acceptable. If there are
// several such lines, count tells so and the other fields describe the last one.
LedgerLine ReadLedger(const std::string& text) {
  // Accepts one or more lower-case folder names, each ending in a slash and separated by a comma
  // and one blank. "// Implemented by: app/, stage/" matches, while "// Implemented by: app" and a
  // nested "skills/combat/" do not. A nested source is claimed by its top folder, which
  // FolderInstalls searches with all that lies below it.
  static const std::regex kNamed(R"(^// Implemented by: ([a-z]+/(, [a-z]+/)*)$)");
  static const std::regex kFolder(R"([a-z]+)");
  LedgerLine found;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The comment must start in the first column; an indented one is not counted.
    if (!line.starts_with("// Implemented by:")) continue;
    ++found.count;
    found.text = line;
    // Cleared for each ledger line, so that folders from an earlier line do not mix with those of
    // a later one.
    found.folders.clear();
    found.none_yet = line.starts_with("// Implemented by: none yet");
    std::smatch match;
    // A line in another form still counts and keeps its text, but leaves the folders empty, which
    // gives the test something to quote in its failure message.
    if (!std::regex_match(line, match, kNamed)) continue;
    // The copy needs a name because the regex iterators below point into it; a temporary string
    // would be gone before the loop ran.
    const std::string list = match[1];
    // Runs over the captured list only, so the words "Implemented by" are not taken for folders.
    // For "app/, stage/" it yields "app" and then "stage".
    for (std::sregex_iterator it(list.begin(), list.end(), kFolder), end; it != end; ++it) {
      found.folders.push_back(it->str());
    }
  }
  return found;
}

// True when a source of the folder hands an adapter to the port's setter.
bool FolderInstalls(const std::string& folder, const std::string& port) {
  // The search is by text: a mention of the setter's whole name, other than its definition, counts
  // as installing the port.
  const std::string setter = "Set" + port;
  const std::string definition = "void " + setter + "(";
  for (const auto& [path, text] : test::SourceFiles()) {
    // The slash added to the folder keeps "gui" from matching a path such as "guild/x.cpp". Files
    // in subfolders are included, as their paths start the same way.
    if (!path.starts_with(folder + "/") || !path.ends_with(".cpp")) continue;
    // Each search resumes one character past the last hit, so a rejected mention, such as the
    // definition, does not hide a real call further down the file.
    for (size_t at = text.find(setter); at != std::string::npos; at = text.find(setter, at + 1)) {
      const size_t after = at + setter.size();
      // The name must end here. If a letter, digit or underscore follows, the hit is only the
      // beginning of a longer identifier. The end of the text is tested first, and the cast is
      // needed because std::isalnum is undefined for negative char values.
      const bool whole =
          after == text.size() ||
          !(std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '_');
      // "void " is five characters long, so the definition would begin at at - 5. The test at >= 5
      // keeps that subtraction from wrapping around, as size_t is unsigned. Without this check the
      // folder that merely defines the setter would pass as the one that installs the port.
      const bool defines = at >= 5 && text.compare(at - 5, definition.size(), definition) == 0;
      if (whole && !defines) return true;
    }
  }
  return false;
}

// Gives the port's row in kWaiting, or null when the port is expected to be installed. The pointer
// leads into the constant table, so it stays valid and the caller does not own it.
const WaitingPort* Waiting(std::string_view name) {
  for (const WaitingPort& row : kWaiting) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// Ports and application state are global to the process. Each test gets its own fixture object, so
// the state is reset both before its body and after it, and the ports installed by the start-up
// test are not left to whichever test runs next.
class PortLedgerTest : public test::ScratchDirTest {
 protected:
  PortLedgerTest() { ResetAppState(); }
  ~PortLedgerTest() override {
    ResetAppState();
    // Set explicitly after the reset, so the sprite image port ends on its null twin whatever the
    // reset does with it.
    SetSpriteImagePort(nullptr);
  }
};

// Compares the table with the tree in both directions: a setter without a row would escape the
// start-up test, and a row without a recognised setter would escape the header test. Only the
// names are compared, so the order of the rows does not matter here.
TEST_F(PortLedgerTest, EveryPortSetterOfTheTreeHasOneRow) {
  std::set<std::string> table;
  for (const PortRow& row : kPorts) {
    // insert reports false for a name already present. Duplicates have to be caught at this point,
    // since the set hides them from the loops below.
    EXPECT_TRUE(table.insert(row.name).second) << row.name << " has two rows";
  }
  const std::map<std::string, std::string> tree = PortSettersInTree();
  // Guards against an empty or wrong source directory, where the loop over the tree would pass
  // with nothing to check. It is an ASSERT, so one message naming the directory replaces a failure
  // for every row.
  ASSERT_GT(tree.size(), 100u) << test::SourceDir();
  for (const auto& [port, header] : tree) {
    EXPECT_TRUE(table.contains(port)) << port << " (" << header << ") has no row in kPorts";
  }
  for (const std::string& port : table) {
    EXPECT_TRUE(tree.contains(port)) << port << " has a row but no setter in src/";
  }
}

TEST_F(PortLedgerTest, TheWaitingListIsSortedAndNamesPortsOfTheTable) {
  std::set<std::string> table;
  for (const PortRow& row : kPorts) table.insert(row.name);
  for (size_t i = 0; i < std::size(kWaiting); ++i) {
    const WaitingPort& row = kWaiting[i];
    // A misspelt name would excuse no port, as Waiting would never find it, so it is reported here
    // as such.
    EXPECT_TRUE(table.contains(row.name)) << row.name << " is listed but is no port";
    EXPECT_FALSE(std::string_view(row.waits_for).empty())
        << row.name << " says not what it waits for";
    // The first row has no predecessor to compare with.
    if (i > 0) {
      // The strict comparison rejects repeated names as well as wrong order. The views make it
      // compare characters, "TalkPanelPort" before "TotalWorldMapPort" for example, where two
      // const char pointers would be compared by address.
      EXPECT_LT(std::string_view(kWaiting[i - 1].name), std::string_view(row.name))
          << "kWaiting is sorted by name, one row per port: " << row.name;
    }
  }
}

TEST_F(PortLedgerTest, EveryPortHeaderNamesTheFoldersThatInstallIt) {
  // Goes by port, not by header. A header declaring two setters is visited twice with the same
  // ledger line, so every folder named there must install both ports.
  for (const auto& [port, header] : PortSettersInTree()) {
    // The path came out of the same collection of sources, so at() finds it.
    const LedgerLine ledger = ReadLedger(test::SourceFiles().at(header));
    const bool waiting = Waiting(port) != nullptr;
    // A waiting port's header may still describe its answerer in words; it names the folder in
    // the change that installs it.
    if (ledger.count == 0 && waiting) continue;
    // Two lines are as wrong as none, since they could contradict each other, and that holds for
    // waiting ports too. The failure does not end the test, so one run reports every header at
    // fault.
    if (ledger.count != 1) {
      ADD_FAILURE() << header << ": needs one line \"// Implemented by: <folder>/\", has "
                    << ledger.count;
      continue;
    }
    // Ties the header to the table: once a port's row leaves kWaiting, a header still saying "none
    // yet" fails. There are no folders to check in this case.
    if (ledger.none_yet) {
      EXPECT_TRUE(waiting) << header << " says \"" << ledger.text << "\" but " << port
                           << " is not in kWaiting";
      continue;
    }
    // Reached with exactly one line that does not say "none yet", so an empty list means that the
    // line is not in the required form. The loop below then has nothing to do.
    EXPECT_FALSE(ledger.folders.empty())
        << header << ": the line must read \"// Implemented by: <folder>/[, <folder>/]\", has \""
        << ledger.text << "\"";
    // Every folder named must install the port, not just one of them. A waiting port whose header
    // already names folders is held to the same rule.
    for (const std::string& folder : ledger.folders) {
      EXPECT_TRUE(FolderInstalls(folder, port))
          << header << " names " << folder << "/, which does not install " << port;
    }
  }
}

// Runs the real start-up wiring and asks every row for its state. The check works both ways: a
// null port must be listed in kWaiting, and a listed port must be null. Installing a port thus
// fails this test until its row is removed, which keeps the list from going stale.
TEST_F(PortLedgerTest, StartUpLeavesNullOnlyTheWaitingPorts) {
  // As main and WinMain do.
  InstallSubsystems();
  // Both steps come before the first question, because a port connected by either one counts as
  // installed.
  ConnectShellServices();
  std::ostringstream report;
  for (const PortRow& row : kPorts) {
    // Asked once and kept, since each call swaps the port out and back in.
    const bool null = row.is_null();
    const WaitingPort* waiting = Waiting(row.name);
    if (waiting == nullptr) {
      EXPECT_FALSE(null) << row.name << " is null after start-up and not in kWaiting";
    } else {
      EXPECT_TRUE(null) << row.name << " is installed: take its row off kWaiting";
      report << "  " << row.name << ": " << waiting->waits_for << "\n";
    }
  }
  // Printed on a passing run too, so the remaining ports and what they wait for can be read in the
  // test log.
  std::cout << "Ports still null after start-up:\n" << report.str();
}

}  // namespace
}  // namespace vaelmoor
