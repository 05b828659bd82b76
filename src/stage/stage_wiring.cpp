/*
 * Connects the stage to the ports other folders declare, so their code can reach the stage through
 * an interface. InstallStage runs down a fixed list, and for each entry the Install template makes
 * one adapter and hands its address to that port's setter. The adapters are function-local
 * statics, so nothing here frees them and the pointers stay good while the program runs. The
 * message wiring is started last, after the list is done.
 */
#include "stage/stage_wiring.h"

#include "core/stage_entry_port.h"
#include "field/field_stage_port.h"
#include "field/item_cooldown_port.h"
#include "field/map_objects_port.h"
#include "field/notice_chat_port.h"
#include "field/own_state_stage_port.h"
#include "field/peer_sync_port.h"
#include "field/stage_messages_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/startup_steps_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/follow_window_port.h"
#include "net/messenger_stage_port.h"
#include "net/stage_port.h"
#include "objects/event_costume_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_touch_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/seance_ports.h"
#include "objects/shadow_stage_port.h"
#include "objects/special_costume_port.h"
#include "scripting/script_stage_port.h"
#include "stage/castle_war_tick_adapter.h"
#include "stage/stage_attack_adapter.h"
#include "stage/stage_buff_bar.h"
#include "stage/stage_buff_cancel.h"
#include "stage/stage_channel_change.h"
#include "stage/stage_character_state.h"
#include "stage/stage_cut_scene.h"
#include "stage/stage_edit_box_keys.h"
#include "stage/stage_entry_adapter.h"
#include "stage/stage_equip_npc_parts.h"
#include "stage/stage_event_costume.h"
#include "stage/stage_field_adapter.h"
#include "stage/stage_flags.h"
#include "stage/stage_follow_window.h"
#include "stage/stage_gate_skills.h"
#include "stage/stage_guild_mark_store.h"
#include "stage/stage_help_tip.h"
#include "stage/stage_item_cooldowns.h"
#include "stage/stage_link_adapter.h"
#include "stage/stage_map_change.h"
#include "stage/stage_map_location.h"
#include "stage/stage_map_objects.h"
#include "stage/stage_message_wiring.h"
#include "stage/stage_messages_adapter.h"
#include "stage/stage_messenger_adapter.h"
#include "stage/stage_monster_contact.h"
#include "stage/stage_monster_effects.h"
#include "stage/stage_monster_touch.h"
#include "stage/stage_nearest_target.h"
#include "stage/stage_notice_chat.h"
#include "stage/stage_objects.h"
#include "stage/stage_own_frame_hud.h"
#include "stage/stage_own_state.h"
#include "stage/stage_peer_sync.h"
#include "stage/stage_pet_mode_rules.h"
#include "stage/stage_quest_route.h"
#include "stage/stage_ride_map.h"
#include "stage/stage_scene_draw.h"
#include "stage/stage_script_view.h"
#include "stage/stage_seance.h"
#include "stage/stage_seance_owners.h"
#include "stage/stage_select.h"
#include "stage/stage_shout.h"
#include "stage/stage_slash_commands.h"
#include "stage/stage_slash_stage.h"
#include "stage/stage_special_costumes.h"
#include "stage/stage_startup_steps.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/own_frame_hud_port.h"
#include "state/stage_hint_port.h"
#include "tables/map_location_port.h"
#include "world/equip_npc_parts_port.h"
#include "world/scene_draw_stage_port.h"

namespace vaelmoor {

namespace {

// One adapter of the stage, made once and put behind its port.
template <typename Adapter, typename Port>
void Install(void (*set_port)(Port*)) {
  // Each pair of Adapter and Port gets its own static, built the first time its Install runs and
  // not before main. A second InstallStage would build nothing new and would pass the same
  // addresses again. The adapter needs a default constructor, since no arguments reach it.
  static Adapter adapter;
  // The adapter converts to Port* here, so a class that does not derive publicly from the port
  // fails to compile instead of being installed wrongly.
  set_port(&adapter);
}

}  // namespace

// Adapters are constructed in list order, and a port is set only when its line runs. An adapter
// whose constructor asks for another port therefore gets whatever that port held at that moment,
// so check the constructors before moving a line.
void InstallStage() {
  // Only the adapter is named, because Port is deduced from the setter's parameter. With
  // SetFieldStagePort, Port is the type that setter takes a pointer to, and StageFieldAdapter must
  // derive from it.
  Install<StageFieldAdapter>(&SetFieldStagePort);
  Install<StageMapLocation>(&SetMapLocationPort);
  Install<StageLinkAdapter>(&SetStagePort);
  Install<StageEntryAdapter>(&SetStageEntryPort);
  Install<StageAttackAdapter>(&SetAttackStagePort);
  Install<StageMessengerAdapter>(&SetMessengerStagePort);
  Install<StageNoticeChat>(&SetNoticeChatPort);
  Install<StageMonsterTouch>(&SetMonsterTouchPort);
  Install<StageMonsterContact>(&SetMonsterContactPort);
  Install<StagePetModeRules>(&SetPetModeRulesPort);
  // This fills the seance stage port only; the seance owner port has its own adapter, installed
  // further down.
  Install<StageSeance>(&SetSeanceStagePort);
  Install<StageSpecialCostumes>(&SetSpecialCostumePort);
  Install<StageEditBoxKeys>(&SetEditBoxKeyPort);
  Install<StageSceneDraw>(&SetSceneDrawStagePort);
  // Looks, companions, character lists and buff bars.
  Install<StageEventCostume>(&SetEventCostumePort);
  Install<StageEquipNpcParts>(&SetEquipNpcPartsPort);
  Install<StageMessagesAdapter>(&SetStageMessagesPort);
  Install<CastleWarTickAdapter>(&SetCastleWarTickPort);
  Install<StageMapObjects>(&SetMapObjectsPort);
  Install<StageOwnState>(&SetOwnStateStagePort);
  Install<StagePeerSync>(&SetPeerSyncPort);
  Install<StageOwnFrameHud>(&SetOwnFrameHudPort);
  Install<StageBuffBar>(&SetBuffBarPort);
  // Toggled skills and the buff bar's delete button.
  Install<StageBuffCancel>(&SetBuffCancelPort);
  Install<StageGateSkills>(&SetGateStagePort);
  // The follow window's name from a clicked list line.
  Install<StageFollowWindow>(&SetFollowWindowPort);
  Install<StageStartupSteps>(&SetStartupStepsPort);
  Install<StageMonsterEffects>(&SetMonsterEffectPort);
  Install<StageItemCooldowns>(&SetItemCooldownPort);
  Install<StageObjects>(&SetObjectStagePort);
  Install<StageNearestTarget>(&SetNearestTargetPort);
  Install<StageSeanceOwners>(&SetSeanceOwnerPort);
  Install<StageMapChange>(&SetMapChangePort);
  Install<StageSelect>(&SetSelectStagePort);
  Install<StageChannelChange>(&SetChannelChangePort);
  Install<StageFlags>(&SetStageFlagsPort);
  // The setter decides which port is filled, not the adapter's name: the help tip adapter answers
  // the stage hint port.
  Install<StageHelpTip>(&SetStageHintPort);
  Install<StageQuestRoute>(&SetQuestRoutePort);
  Install<StageCharacterState>(&SetCharacterStatePort);
  Install<StageRideMap>(&SetRideMapPort);
  // Slash commands use two ports with an adapter each, this one and the slash stage port on the
  // next line.
  Install<StageSlashCommands>(&SetSlashCommandPort);
  Install<StageSlashStage>(&SetSlashStagePort);
  Install<StageScriptView>(&SetScriptStagePort);
  // The shout panel's objects and the Flash mode the sound front ends ask.
  Install<StageShout>(&SetShoutStagePort);
  Install<StageCutScene>(&SetCutScenePort);
  Install<StageGuildMarkStore>(&SetGuildMarkStorePort);
  // Runs after the ports above are set, so whatever it asks through them reaches the stage's
  // adapters.
  InstallStageMessages();
}

}  // namespace vaelmoor
