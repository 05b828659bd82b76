#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vaelmoor {

class jProject;
class jDib16;
class jObject;
class jObject_EquipNPC;

// What the scene calls of subsystems built elsewhere (notice lines, the debug monitor, NPC
// scripts, the minimap painting, particles, the stage's and mini-games' state). Installed by
// their owners on the main thread; every empty hook gives the safe default named beside it.
struct SceneHooks {
  // A notice line (text, colour, lifetime in ms) on the centre or main notice lines. Default: none.
  std::function<void(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms)>
      add_centre_notice;
  std::function<void(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms)>
      add_main_notice;
  // A diagnostic code (13..23) with its text for the debug monitor. Default: a line in the
  // monitor's list (and the log) when a monitor exists.
  std::function<void(int32_t code, std::u16string_view text)> post_monitor_code;
  // Resets the effect sprite-pack index when the scene is cleared. Default: nothing.
  std::function<void()> reset_effect_resources;

  // Runs an NPC's own script file on the game's Lua state and, when it ran, calls "chkQState"
  // with the NPC's type id. Default: nothing (no scripting yet).
  std::function<void(const std::string& scriptPath, int32_t typeId)> run_npc_script;
  // Builds an equipment NPC's parts from the eleven part values. Default: nothing.
  std::function<void(jObject_EquipNPC& npc, const std::array<int32_t, 11>& partValues)>
      setup_equip_npc_parts;

  // Paints the map into the freshly created minimap image (first and second method); true when
  // painted. Default: false, the image stays blank.
  std::function<bool(jProject& scene, jDib16& image)> paint_minimap;
  std::function<bool(jProject& scene, jDib16& image)> paint_minimap_fallback;

  // The mini-game HUD's mode and side values. Default: 0 and -1.
  std::function<int32_t()> mini_game_mode;
  std::function<int32_t()> mini_game_side;
  // Event-state bytes 0..3 of the mini-games. Default: all 0.
  std::function<std::array<int8_t, 4>()> event_state_bytes;
  // The TraGr event's value. Default: 0.
  std::function<int32_t()> tragr_event_value;
  // The own character's condition value. Default: 0.
  std::function<int32_t()> own_condition_value;
  // The 16-bit switch value that shows or hides map-object types 3145002 and 3111046. Default: 0.
  std::function<int32_t()> map_switch_value;
  // The own character's id (MyCharacterId); the client wiring installs it. Default: 0.
  std::function<int32_t()> my_character_id;
  // The game-master level. Default: the login state's AccountLevel.
  std::function<int32_t()> account_level;
};
SceneHooks& GetSceneHooks();

// The hooks' values with their defaults.
void SceneCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms);
void SceneMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms);
void ScenePostMonitorCode(int32_t code, std::u16string_view text);
int32_t SceneAccountLevel();
int32_t SceneMyCharacterId();
std::array<int8_t, 4> SceneEventStateBytes();
int32_t SceneHookValue(const std::function<int32_t()>& hook, int32_t fallback);

}  // namespace vaelmoor
