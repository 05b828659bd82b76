#pragma once

#include <string>
#include <vector>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/quest_tables.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"

namespace vaelmoor {

// The game data's value state behind its accessors (GetItemDatabase(), GetWordFilter(), ...).
// Main thread.
struct GameDataState {
  ItemDatabase items;
  BuiltinIdTable builtin_ids;
  std::vector<ItemCooldownRecord> item_cooldowns;
  std::vector<SocketRecord> sockets;
  std::vector<SelectBoxRecord> select_boxes;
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
};
GameDataState& GetGameDataState();

// Empties the state and the folder's named globals (held item, help texts, sprite path lists,
// base characters, dialog flags) as at process start; the installed ports stay. For tests.
void ResetGameDataState();

}  // namespace vaelmoor
