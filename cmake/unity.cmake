# Unity builds: each library compiles its sources a batch to a unit, so that the headers they
# share are parsed once per batch instead of once per file. That is most of a cold build's time.
#
# A unit is one translation unit: two files of one batch that each define the same private name
# (an unnamed-namespace helper, a static function or variable, a macro) stop the build with
# "redefinition of ..." in Unity/unity_<n>_cxx.cxx. Rename the helper when it is one or two, or
# move it to a shared header when both mean the same thing; otherwise list the file below, and it
# compiles on its own as before. VAELMOOR_UNITY=OFF builds every file on its own, to check that a
# file still compiles alone.
option(VAELMOOR_UNITY "Compile the sources a batch to a unit (much faster cold builds)" ON)
set(VAELMOOR_UNITY_BATCH 16 CACHE STRING "Source files per unit in the libraries")

# Every port's source keeps its installed and null port in the same two unnamed-namespace
# functions, so that a new port is a copy of any other: they compile on their own (they are tiny).
set(VAELMOOR_UNITY_SKIP_PATTERN "_port\\.cpp$")
# Other files that compile on their own, paths from the top of the tree.
set(VAELMOOR_UNITY_SKIP
  src/app/crash_handler.cpp
  src/app/loading_chapter.cpp
  src/charselect/char_select_list.cpp
  src/charselect/char_select_panel_fades.cpp
  src/charselect/my_char_select.cpp
  src/charselect/select_panels.cpp
  src/core/packet_cipher.cpp
  src/device/gdiplus_bitmap.cpp
  src/features/field_handlers/player_requests.cpp
  src/features/field_handlers/return_to_char_select.cpp
  src/field/event_messages.cpp
  src/field/event_window_messages.cpp
  src/field/field_message_wiring.cpp
  src/field/map_players.cpp
  src/field/party_messages.cpp
  src/field/pet_messages.cpp
  src/field/result_messages.cpp
  src/field/server_text_messages.cpp
  src/field/skill_record_report.cpp
  src/field/war_messages.cpp
  src/field/world_messages.cpp
  src/gamedata/item_id_rules.cpp
  src/gui/dialog_special_cases.cpp
  src/gui/gui_ime_edit_box.cpp
  src/gui/gui_list_box_mcol.cpp
  src/gui/gui_list_box_tree.cpp
  src/gui/gui_list_control_drawing.cpp
  src/gui/gui_scroll_bar.cpp
  src/net/messenger_chat.cpp
  src/objects/item_object.cpp
  src/objects/monster_movement.cpp
  src/objects/my_player_chain_volleys.cpp
  src/objects/my_player_impact_effects.cpp
  src/objects/my_player_rest.cpp
  src/objects/my_player_run.cpp
  src/objects/my_player_skill_motion_wind_up.cpp
  src/objects/my_player_skill_step.cpp
  src/objects/my_player_spell_motion.cpp
  src/objects/my_player_volley.cpp
  src/objects/pet_walking.cpp
  src/objects/pet_walking_jumps.cpp
  src/objects/pet_walking_motions.cpp
  src/objects/pet_walking_movement.cpp
  src/objects/player_draw.cpp
  src/objects/player_layers.cpp
  src/objects/player_ride.cpp
  src/objects/player_second_effects_32.cpp
  src/objects/player_wind_up.cpp
  src/objects/seance_object.cpp
  src/platform/socket_udp.cpp
  src/resources/motion_set.cpp
  src/resources/tooltip_text.cpp
  src/scripting/quest_definition.cpp
  src/skills/caster_followers.cpp
  src/skills/chained_skill_effects.cpp
  src/skills/combat/defence_answers.cpp
  src/skills/combat/map_object_behaviours.cpp
  src/skills/combat/player_relay.cpp
  src/skills/combat/player_skill_sync.cpp
  src/skills/combat/player_sync.cpp
  src/skills/combat/soul_change.cpp
  src/skills/combat/target_rules.cpp
  src/skills/combat/target_slot_fill.cpp
  src/skills/frame_event_launchers.cpp
  src/skills/group6_skills.cpp
  src/skills/hit_bookkeeping.cpp
  src/skills/hit_effect_spawner.cpp
  src/skills/item_skill_effects.cpp
  src/skills/job_line_33_skills.cpp
  src/skills/job_lines_31_32_skills.cpp
  src/skills/monster_bound_effects.cpp
  src/skills/monster_hits.cpp
  src/skills/monster_projectiles.cpp
  src/skills/musa_skills.cpp
  src/skills/owner_anchored_skill_effects.cpp
  src/skills/owner_anchored_spawners.cpp
  src/skills/owner_bound_effects.cpp
  src/skills/play_once_effects.cpp
  src/skills/player_strikes.cpp
  src/skills/projectile_flight.cpp
  src/skills/range_budget_fliers.cpp
  src/skills/ranged_projectiles.cpp
  src/skills/self_moving_monster_effects.cpp
  src/skills/skill_actions.cpp
  src/skills/skill_frame.cpp
  src/skills/skill_stage_chains.cpp
  src/skills/staged_strikes.cpp
  src/skills/summon_bound_effects.cpp
  src/skills/summon_commands.cpp
  src/skills/target_strikes.cpp
  src/skills/timed_skill_effects.cpp
  src/skills/travel_stance_skills.cpp
  src/skills/weapon_class_strikes.cpp
  src/stage/edit_box_enter.cpp
  src/stage/edit_box_key_down.cpp
  src/stage/my_stage_after_world_dialogs.cpp
  src/stage/my_stage_ambience.cpp
  src/stage/my_stage_basic_attack.cpp
  src/stage/my_stage_chat_line.cpp
  src/stage/my_stage_companions.cpp
  src/stage/my_stage_frame_overlays.cpp
  src/stage/my_stage_hud.cpp
  src/stage/my_stage_mouse.cpp
  src/stage/my_stage_music.cpp
  src/stage/my_stage_nearest_targets.cpp
  src/stage/my_stage_npc_conversation.cpp
  src/stage/my_stage_overlays.cpp
  src/stage/my_stage_portal_keys.cpp
  src/stage/my_stage_quick_bar_items.cpp
  src/stage/my_stage_release.cpp
  src/stage/my_stage_reward_choice.cpp
  src/stage/my_stage_route_requests.cpp
  src/stage/my_stage_world_clicks.cpp
  src/stage/my_stage_world_map_draw.cpp
  src/state/my_info_state_combat.cpp
  src/state/my_info_state_item_marker.cpp
  src/state/my_info_state_service_sparkles.cpp
  src/state/my_info_state_special_items.cpp
  src/state/my_info_state_war.cpp
  src/state/state_ride_player.cpp
  src/ui/dialogs/event_league_dialogs.cpp
  src/ui/dialogs/event_title_dialogs.cpp
  src/ui/dialogs/exchange_shop_dialogs.cpp
  src/ui/dialogs/hell_dungeon_table_buttons.cpp
  src/ui/dialogs/item_processing_dialogs.cpp
  src/ui/dialogs/item_work_dialogs.cpp
  src/ui/dialogs/npc_quest_dialogs.cpp
  src/ui/dialogs/parcel_search_dialogs.cpp
  src/ui/dialogs/shop_dialogs.cpp
  src/ui/events/captions_upgrade_modes.cpp
  src/ui/events/chat_shop_controls_case.cpp
  src/ui/events/npc_quest_conversation_case.cpp
  src/ui/events/npc_service_case.cpp
  src/ui/events/npc_store_case.cpp
  src/ui/events/npc_ticket_case.cpp
  src/ui/events/npc_travel_case.cpp
  src/ui/events/npc_warp_case.cpp
  src/ui/events/number_entry_case.cpp
  src/ui/events/number_entry_item_moves.cpp
  src/ui/events/option_values.cpp
  src/ui/events/options_sound_case.cpp
  src/ui/events/personal_shop_case.cpp
  src/ui/inventory/bag_consumable_questions.cpp
  src/ui/inventory/bag_consumables.cpp
  src/ui/inventory/bag_drop_from_pets.cpp
  src/ui/inventory/bag_drop_from_warehouse.cpp
  src/ui/inventory/bag_drop_pocket3.cpp
  src/ui/inventory/bag_instant_use.cpp
  src/ui/inventory/bag_right_click.cpp
  src/ui/inventory/inven_list_box_drawing.cpp
  src/ui/inventory/quick_slot_bar_cells.cpp
  src/ui/inventory/registration_grids.cpp
  src/ui/inventory/slot_drawing.cpp
  src/ui/inventory/trade_offer_grid.cpp
  src/ui/static/equipment_click_refusals.cpp
  src/ui/static/equipment_slot_clicks.cpp
  src/ui/static/inventory_avatar_cases.cpp
  src/ui/static/party_panel_cases.cpp
  src/ui/static/quest_reward_cases.cpp
  src/ui/static/quest_window_cases.cpp
  src/ui/static/soul_link_page_cases.cpp
  src/world/effect_homing.cpp
  src/world/minimap_view.cpp
  src/world/monster_drawing.cpp
  src/world/npc_pet_drawing.cpp
  src/world/object_overlays.cpp
  src/world/particle_kinds.cpp
  src/world/particle_physics.cpp
  src/world/player_drawing.cpp
  src/world/player_name_tags.cpp
)

# vaelmoor_unity(<target> <batch size> <sources> ...)
function(vaelmoor_unity target batch)
  if(NOT VAELMOOR_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  foreach(path IN LISTS ARGN)
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${path})
    if(shown IN_LIST VAELMOOR_UNITY_SKIP OR shown MATCHES "${VAELMOOR_UNITY_SKIP_PATTERN}")
      set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
