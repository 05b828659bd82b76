#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vaelmoor {

struct ItemData;

// What the item, map and dialog rules read of subsystems built elsewhere (the stage's current
// map, the own character state's inventory, the own player object, character selection, the
// launch parameters). Installed by their owners on the main thread once they exist; every empty
// hook gives the safe default named beside it.
struct GameStateHooks {
  std::function<int32_t()> current_theme;  // 0
  std::function<int32_t()> current_stage;  // 0
  // The ItemData record at `index` of inventory pocket `pocket` (0 = equipment, 1..9), or null.
  std::function<const ItemData*(int32_t pocket, int32_t index)> inventory_item;  // null
  // The pocket's slot count as the inventory list box 11007 computes it.
  std::function<int32_t(int32_t pocket)> pocket_slot_count;  // 0
  // The slot index the inventory is handling, or -1.
  std::function<int32_t()> handled_inventory_slot;  // -1
  // Entry 0..79 of the inventory and tooltip item table: its item id and flag byte.
  std::function<std::optional<std::pair<int32_t, uint8_t>>(int32_t index)> side_item_entry;
  // The signed byte of entry `index` of the table of 20-byte entries that GetS2ValueSum reads.
  std::function<int8_t(int32_t index)> value_table_byte;  // 0
  // The own player object's mode byte; nullopt while the object does not exist.
  std::function<std::optional<uint8_t>()> own_player_mode;  // nullopt
  // The flag that keeps dialog 16053 hidden while set.
  std::function<bool()> view_flag_hold;  // false
  // The height of the current frame of the HUD sprite set beneath which dialog 16053 sits.
  std::function<int32_t()> hud_frame_height;  // 0
  // MyCharSelect::GetServerIndex.
  std::function<int32_t()> selected_server_index;  // -1
  // The numeric launch parameter text.
  std::function<std::string()> launch_code_text;  // ""
};
GameStateHooks& GetGameStateHooks();

// The hooks' values with their defaults.
int32_t CurrentTheme();
int32_t CurrentStage();
const ItemData* InventoryItem(int32_t pocket, int32_t index);

}  // namespace vaelmoor
