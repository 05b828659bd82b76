#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vaelmoor {

class jSprite;
class jMotionSet;

// The calls the data start-up makes into subsystems that are built elsewhere (table classes,
// cursors, preview players, effect resources, sprite packs). Installed by their owners before
// start-up, main thread; an empty hook does nothing, except where noted.
struct GameDataStartupHooks {
  // The table folder ("./<area>/table"). Default: the resource configuration's.
  std::function<std::u16string()> table_folder;
  // The ten table classes LoadNewTables creates and loads first.
  std::function<void()> load_new_table_classes;
  // WeaponAccTbl's 20-byte records in key order; the table object is deleted afterwards.
  std::function<std::vector<std::array<uint8_t, 20>>()> weapon_acc_records;
  std::function<void()> fill_chapter_table;
  std::function<void()> create_effect_resources;  // 83 groups, when absent
  // Mon_Data, WorldMapData, indun_text and npc_text with their own failure boxes.
  std::function<void(const std::u16string& tableFolder)> load_feature_texts;
  // The .tbl tables of the data start-up up to the guild and ranking tables, with the
  // enchant-effect, convenient-function and linked-buff copies.
  std::function<void()> load_data_tables;
  // The pocket-info and theme tables, with the pocket item table and the theme values.
  std::function<void()> load_pocket_and_theme_tables;
  std::function<void()> create_preview_players;
  // The game's cursor object (or the system cursor) and the animated cursor set.
  std::function<void()> create_cursors;
  std::function<void()> load_ui_sprites;  // rating.spr, o_brin.spr
  std::function<void()> load_learn_skill_table;
  // A sprite pack and its motion pack into an effect group; false when either cannot be read.
  // Default: true when both files can be opened (the effect index is not built here).
  std::function<bool(int32_t group, const std::u16string& spritePack,
                     const std::u16string& motionPack, bool mantleLayout)>
      load_sprite_pack;
  // The monster sprite preload list (resources), which fills MonsterSpriteFolders; it runs
  // before the other sprite path lists.
  std::function<void()> fill_monster_sprite_list;
};
GameDataStartupHooks& GetGameDataStartupHooks();

// The base male and female character sprites and motion sets (owned here until exit).
extern std::unique_ptr<jSprite> BoySprite;
extern std::unique_ptr<jMotionSet> BoyMotionSet;
extern std::unique_ptr<jSprite> GirlSprite;
extern std::unique_ptr<jMotionSet> GirlMotionSet;

// The .tbl tables created first and the keyed tables; always true.
bool LoadNewTables();
// 1 when every step succeeded; -1 when a data file start-up depends on failed ("item table read
// failed." is shown for the item file); 0 when an avatar sprite pack failed (later packs are
// then not loaded). Main thread, once per process.
int InitGameData();

// The monster list, then the spirit, pet, doll and shop-NPC path lists (once, after the 3D
// start-up).
void BuildSpritePathLists();

// The configured table folder (./zKorea/table without a configuration) and the paths the data
// start-up builds in it.
std::u16string TableFolder();
std::u16string TableFilePath(const std::u16string& name);

}  // namespace vaelmoor

namespace vaelmoor {
// Puts LoadNewTables, InitGameData and the filter-list build into the application's start-up
// hooks (main thread, before WinMain).
void InstallGameDataStartupHooks();
}  // namespace vaelmoor
