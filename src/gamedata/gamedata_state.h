#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/convenient_functions.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/quest_tables.h"
#include "gamedata/shared_lookups.h"
#include "gamedata/skill_tables.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/word_filter.h"

namespace vaelmoor {

class jMotionSet;
class jSprite;

// The game data's value state behind its accessors (GetItemDatabase(), GetWordFilter(), ...)
// and behind the folder's named globals (DraggedItemId, HelpSayTable, BoySprite, ...), which refer
// to these members. The shared records (shared_records.h) stay on their own: their empty state
// is made by their Init operations, and a whole-state temporary would carry their 12 MB. Main
// thread.
struct GameDataState {
  ItemDatabase items;
  BuiltinIdTable builtin_ids;
  std::vector<ItemCooldownRecord> item_cooldowns;
  std::vector<SocketRecord> sockets;
  std::vector<SelectBoxRecord> select_boxes;
  // item_box_contents.h: the selection box dialog's item records and how many are filled.
  std::array<ItemData, 21> box_contents{};
  int32_t box_contents_count = 0;
  std::vector<WeaponAccRecord> weapon_accessories;
  QuestArrays quests;
  SkillTable skills;
  SkillCountTable skill_counts;
  WordFilter word_filter;
  // The filter words the configuration step handed over, and the lists built from them.
  std::vector<std::string> chat_words;
  std::vector<std::string> name_words;
  FilterListText chat_list;
  FilterListText name_list;
  // ThemeValues: one value per theme number once the theme table was read, else empty.
  std::vector<int32_t> theme_values;
  // convenient_functions.h
  std::array<ConvenientFunctionRecord, kConvenientFunctionSlotCount> convenient_function_slots{};
  // item_id_rules.h
  int32_t dragged_item_id = 0;
  // item_gates.h
  int8_t pending_discard_pocket = -1;
  int8_t pending_discard_slot = -1;
  // shared_lookups.h
  std::array<int32_t, 13> socket_stat_counters{};
  std::vector<NameTableRecord> name_table;
  int32_t name_table_count = 0;
  std::vector<MonsterDropRecord> monster_drop_records;
  std::array<ItemData, kMonsterDropListSize> monster_drop_list{};
  int32_t monster_drop_count = 0;
  // skill_tables.h
  std::array<HelpSayEntry, kHelpSayEntries> help_say_table{};
  // sprite_path_lists.h
  std::vector<SpritePathEntry> seance_path_list;
  std::vector<SpritePathEntry> doll_path_list;
  std::vector<SpritePathEntry> pet_path_list;
  std::vector<SpritePathEntry> shop_npc_path_list;
  std::array<MonsterSpriteEntry, kMonsterSpriteEntryCount> monster_sprite_folders{};
  // startup_data.h: the base characters and two interface sprites, owned here until exit.
  std::unique_ptr<jSprite> boy_sprite;
  std::unique_ptr<jMotionSet> boy_motion_set;
  std::unique_ptr<jSprite> girl_sprite;
  std::unique_ptr<jMotionSet> girl_motion_set;
  std::unique_ptr<jSprite> rating_sprite;
  std::unique_ptr<jSprite> o_brin_sprite;
  // The sprite cursor's frames and motions; null when either file failed.
  std::unique_ptr<jSprite> cursor_sprite;
  std::unique_ptr<jMotionSet> cursor_motion_set;
  // text_routines.h
  uint8_t view_flag_dialogs_hidden = 0;
  uint8_t dialog_hide_pending = 0;
  int32_t messenger_sort_column = 0;
  bool messenger_sort_descending = false;
};
extern GameDataState g_GameDataState;
GameDataState& GetGameDataState();

// Puts the state back as at process start (`g_GameDataState = {}`), releasing the sprites it
// owns; the installed ports and the shared records stay. For tests.
void ResetGameDataState();

}  // namespace vaelmoor
