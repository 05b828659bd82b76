# Unity builds: each library and test binary compiles its sources a group to a unit, so that the
# headers they share are parsed once per group instead of once per file. That is most of a cold
# build's time.
#
# A file's group follows from a hash of its path alone, so adding or removing a file moves no
# other file to another unit; the number of groups of a library doubles only when the library
# does. A unit is one translation unit: two files of one group that each define the same private
# name (an unnamed-namespace helper, a static function or variable, a macro) stop the build with
# "redefinition of ..." (or "... is ambiguous") in Unity/unity_<target>_<n>_cxx.cxx, naming both
# files. Rename the helper when it is one or two, or move it to a shared header when both mean
# the same thing; otherwise list the file in VAELMOOR_UNITY_SKIP below, and it compiles on its
# own as before. VAELMOOR_UNITY=OFF compiles every file on its own, to check that a file still
# compiles alone.
option(VAELMOOR_UNITY "Compile the sources a group to a unit (much faster cold builds)" ON)
set(VAELMOOR_UNITY_GROUP_SIZE 16 CACHE STRING "Most library sources per unit, on average")
set(VAELMOOR_TEST_UNITY_GROUP_SIZE 32 CACHE STRING "Most test sources per unit, on average")

# Every port's source keeps its installed and null port in the same two unnamed-namespace
# functions, so that a new port is a copy of any other: they compile on their own (they are tiny).
set(VAELMOOR_UNITY_SKIP_PATTERN "_port\\.cpp$")
# Other files that compile on their own, paths from the top of the tree.
set(VAELMOOR_UNITY_SKIP
  src/app/crash_handler.cpp
  src/app/subsystem_wiring.cpp
  src/charselect/char_select_list.cpp
  src/charselect/my_char_select.cpp
  src/charselect/select_panels.cpp
  src/core/packet_cipher.cpp
  src/features/field_handlers/return_to_char_select.cpp
  src/features/field_handlers/second_shop.cpp
  src/features/minigame/mini_games_adapter.cpp
  src/field/event_messages.cpp
  src/field/item_listing_messages.cpp
  src/field/own_state_messages.cpp
  src/field/result_messages.cpp
  src/field/server_text_messages.cpp
  src/field/shop_parcel_messages.cpp
  src/field/skill_record_report.cpp
  src/field/war_messages.cpp
  src/field/world_messages.cpp
  src/gui/gui_ime_edit_box.cpp
  src/gui/gui_list_box.cpp
  src/net/messenger_chat.cpp
  src/objects/my_player_movement.cpp
  src/objects/my_player_rest.cpp
  src/objects/my_player_skill_step.cpp
  src/objects/pet_walking_motions.cpp
  src/objects/player_shadow_follow.cpp
  src/objects/player_skill_motion.cpp
  src/objects/player_wind_up.cpp
  src/platform/image_codec.cpp
  src/platform/input_headless.cpp
  src/platform/region_presenter.cpp
  src/resources/motion_set.cpp
  src/scripting/quest_definition.cpp
  src/skills/combat/map_object_behaviours.cpp
  src/skills/combat/player_shadow_message.cpp
  src/skills/combat/soul_change.cpp
  src/skills/combat/trade_reply.cpp
  src/skills/hit_effect_spawner.cpp
  src/skills/item_skill_effects.cpp
  src/skills/job_line_31_skills.cpp
  src/skills/job_line_33_skills.cpp
  src/skills/job_lines_31_32_skills.cpp
  src/skills/lobbed_projectiles.cpp
  src/skills/monster_effect_strikes.cpp
  src/skills/monster_hits.cpp
  src/skills/monster_projectiles.cpp
  src/skills/owner_anchored_skill_effects.cpp
  src/skills/owner_anchored_spawners.cpp
  src/skills/owner_bound_effects.cpp
  src/skills/play_once_effects.cpp
  src/skills/projectile_flight.cpp
  src/skills/ranged_projectiles.cpp
  src/skills/self_moving_monster_effects.cpp
  src/skills/skill_effect_sounds.cpp
  src/skills/skill_stage_chains.cpp
  src/skills/staged_strikes.cpp
  src/skills/summon_bound_effects.cpp
  src/skills/target_strikes.cpp
  src/skills/timed_skill_effects.cpp
  src/skills/travel_stance_skills.cpp
  src/skills/volley_launchers.cpp
  src/stage/my_stage_keys.cpp
  src/stage/my_stage_map_rules.cpp
  src/stage/my_stage_mouse_move.cpp
  src/stage/my_stage_npc_keys.cpp
  src/stage/my_stage_portal_keys.cpp
  src/stage/my_stage_quick_bar_items.cpp
  src/stage/my_stage_route_requests.cpp
  src/stage/my_stage_timers.cpp
  src/stage/my_stage_window_keys.cpp
  src/state/my_info_state_combat.cpp
  src/state/my_info_state_messenger_list.cpp
  src/state/my_info_state_service_streams.cpp
  src/state/state_ride_player.cpp
  src/ui/dialogs/event_title_dialogs.cpp
  src/ui/dialogs/hell_dungeon_dialogs.cpp
  src/ui/dialogs/item_work_dialogs.cpp
  src/ui/dialogs/system_dialogs.cpp
  src/ui/events/npc_ticket_case.cpp
  src/ui/events/personal_shop_case.cpp
  src/ui/storage/storage_case.cpp
  src/ui/inventory/bag_drop_pocket3.cpp
  src/ui/inventory/bag_pick_up.cpp
  src/ui/inventory/bag_right_click.cpp
  src/ui/inventory/quick_slot_bar_cells.cpp
  src/ui/inventory/registration_grids.cpp
  src/ui/inventory/slot_drawing.cpp
  src/ui/inventory/trade_offer_grid.cpp
  src/ui/static/equipment_click_refusals.cpp
  src/ui/static/equipment_slot_cases.cpp
  src/world/effect_homing.cpp
  src/world/npc_pet_drawing.cpp
  src/world/particle_physics.cpp
  src/world/player_drawing.cpp
  src/world/player_name_tags.cpp
  src/world/scene_draw_pass.cpp
  tests/e2e/field_role_pet_test.cpp
  tests/features/ad_raid_statics_test.cpp
  tests/features/minigame/raid/raid_gauge_ports_test.cpp
  tests/features/minigame/seance/seance_album_drawing_test.cpp
  tests/scripting/quest_messages_test.cpp
  tests/ui/events/hell_dungeon_handlers_test.cpp
)

# vaelmoor_unity(<target> <group size> <sources> ...): the libraries and the test binaries.
function(vaelmoor_unity target size)
  if(NOT VAELMOOR_UNITY)
    return()
  endif()
  set(grouped "")
  foreach(path IN LISTS ARGN)
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${path})
    if(NOT shown IN_LIST VAELMOOR_UNITY_SKIP AND NOT shown MATCHES "${VAELMOOR_UNITY_SKIP_PATTERN}")
      list(APPEND grouped ${shown})
    endif()
  endforeach()
  list(LENGTH grouped count)
  set(groups 1)
  math(EXPR capacity "${groups} * ${size}")
  while(capacity LESS count)
    math(EXPR groups "${groups} * 2")
    math(EXPR capacity "${groups} * ${size}")
  endwhile()
  # A source without a group compiles on its own.
  foreach(shown IN LISTS grouped)
    string(MD5 hash "${shown}")
    string(SUBSTRING "${hash}" 0 6 head)
    math(EXPR group "0x${head} % ${groups}")
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${shown} PROPERTIES UNITY_GROUP
                                                                        ${target}_${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# A listed file that is gone is only a warning: the list may trail a rename.
foreach(shown IN LISTS VAELMOOR_UNITY_SKIP)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${shown})
    message(WARNING "cmake/unity.cmake lists ${shown}, which no longer exists")
  endif()
endforeach()
