#include "gamedata/startup_data.h"

#include <filesystem>
#include <system_error>

#include "app/startup.h"
#include "core/client_log.h"
#include "core/message_pump.h"
#include "core/resource_config.h"
#include "gamedata/char_effect_sounds.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/skill_tables.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/word_filter.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/motion_set.h"
#include "resources/resource_file.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/j_file.h"

namespace vaelmoor {

std::unique_ptr<jSprite> BoySprite;
std::unique_ptr<jMotionSet> BoyMotionSet;
std::unique_ptr<jSprite> GirlSprite;
std::unique_ptr<jMotionSet> GirlMotionSet;

GameDataStartupHooks& GetGameDataStartupHooks() {
  static GameDataStartupHooks hooks;
  return hooks;
}

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

// The three files joined with a backslash, as the client always named them.
std::u16string TableFilePathBackslash(const std::u16string& name) {
  return TableFolder() + u"\\" + name;
}

bool LoadSpritePack(int32_t group, const std::u16string& name, bool mantle) {
  const std::u16string stem = u"./data/Avatar/" + name;
  const auto& hook = GetGameDataStartupHooks().load_sprite_pack;
  if (hook) return hook(group, stem + u".csp", stem + u".cmo", mantle);
  return FileExists((stem + u".csp").c_str()) && FileExists((stem + u".cmo").c_str());
}

bool Contains(const char16_t* text, std::u16string_view part) {
  return text != nullptr && std::u16string_view(text).find(part) != std::u16string_view::npos;
}

// A base character: sprite and motion set, each of which must name its own file.
bool LoadBaseCharacter(std::unique_ptr<jSprite>& sprite, std::unique_ptr<jMotionSet>& motions,
                       const std::u16string& stem) {
  const std::u16string spriteName = stem + u".spr";
  const std::u16string motionName = stem + u".mot";
  if (!sprite) sprite = std::make_unique<jSprite>();
  if (!LoadSpriteInto(*sprite, u"./data/OBJ/" + spriteName)) return false;
  if (!Contains(sprite->name.c_str(), spriteName)) return false;
  ResourceFile file;
  if (!file.Open(u"./data/OBJ/" + motionName)) return false;
  if (!motions) motions = std::make_unique<jMotionSet>();
  motions->Read(file);
  file.Close();
  return Contains(motions->name.c_str(), motionName);
}

}  // namespace

std::u16string TableFolder() {
  const auto& hooks = GetGameDataStartupHooks();
  if (hooks.table_folder) return hooks.table_folder();
  if (ResourceConfig != nullptr) return ResourceFolderText(ResourceConfig->table_folder);
  return u"./zKorea/table";
}

std::u16string TableFilePath(const std::u16string& name) {
  return TableFolder() + u"/" + name;
}

void BuildSpritePathLists() {
  Run(GetGameDataStartupHooks().fill_monster_sprite_list);
  LoadSeanceSprites();
  LoadPetSprites();
  LoadJdollSprites();
  LoadShopNpcSprites();
}

bool LoadNewTables() {
  const auto& hooks = GetGameDataStartupHooks();
  g_ClientLog.WriteLine("Load New Table Start");
  Run(hooks.load_new_table_classes);
  g_ClientLog.WriteLine("Load New Table End");
  BuildWeaponAccList(hooks.weapon_acc_records ? hooks.weapon_acc_records()
                                              : std::vector<std::array<uint8_t, 20>>());
  LoadSocketTable(TableFilePath(u"sockettable.etb").c_str());
  LoadSelectBoxTable(TableFilePath(u"Selectbox.etb").c_str());
  return true;
}

int InitGameData() {
  const auto& hooks = GetGameDataStartupHooks();
  g_ClientLog.WriteLine("Data Init Start");
  Run(hooks.fill_chapter_table);
  Run(hooks.create_effect_resources);
  PumpOneMessage();
  if (hooks.load_feature_texts) hooks.load_feature_texts(TableFolder());
  PumpOneMessage();
  Run(hooks.load_data_tables);
  PumpOneMessage();
  LoadItemCooldownTable(TableFilePath(u"spendcool.etb").c_str());
  {
    // A fixed path, whatever the configured table folder is.
    const auto stale = ResolveDataPath(std::u16string_view(u"./table/EquipSetItem.etb"));
    std::error_code ec;
    if (stale) std::filesystem::remove(*stale, ec);
  }
  Run(hooks.load_pocket_and_theme_tables);
  PumpOneMessage();
  Run(hooks.create_preview_players);
  PumpOneMessage();
  Run(hooks.create_cursors);
  Run(hooks.load_ui_sprites);

  ItemDatabase& items = GetItemDatabase();
  if (LoadHelpSay(TableFilePathBackslash(u"helpsay.etb").c_str()) == 0) return -1;
  Run(hooks.load_learn_skill_table);
  PumpOneMessage();
  if (LoadPetSayFile(TableFilePathBackslash(u"PetSay.etb").c_str()) == 0) return -1;
  if (items.LoadPetFile(TableFilePathBackslash(u"Pet.etb").c_str()) == 0) return -1;
  if (items.LoadItemFile(TableFilePath(u"item.itm").c_str()) == 0) {
    ShowMessageBox(u"item table read failed.", u"Message", MB_OK);
    return -1;
  }
  if (!GetSkillTable().Load(TableFilePath(u"M000011.spr").c_str())) return -1;
  if (GetWordFilter().Load(TableFilePath(u"M000012.spr").c_str()) == 0) return -1;
  if (!LoadSkillCountFile(TableFilePath(u"skillcnt.cnt").c_str())) return -1;
  if (!LoadSpritePack(65, u"Avatar_skin", false)) return 0;
  if (!LoadBaseCharacter(BoySprite, BoyMotionSet, u"boy")) return -1;
  PumpOneMessage();
  if (!LoadBaseCharacter(GirlSprite, GirlMotionSet, u"girl")) return -1;
  LoadCharEffectSounds();
  g_ClientLog.WriteLine("Data Init - Load Avatar");

  struct Pack {
    const char16_t* name;
    int32_t group;
    bool mantle;
    bool pumpAfter;
  };
  static const Pack kPacks[] = {
      {u"Avatar_dress", 49, false, false},    {u"Avatar_dress1", 50, false, false},
      {u"Avatar_dress_2", 51, false, false},  {u"Avatar_dress_2_2", 52, false, false},
      {u"Avatar_dress_2_3", 53, false, true}, {u"Avatar_eye", 59, false, false},
      {u"Avatar_face", 57, false, false},     {u"Avatar_face_2", 58, false, false},
      {u"Avatar_hat", 56, false, false},      {u"Avatar_hair", 55, false, true},
      {u"Avatar_weapon", 48, false, false},   {u"Avatar_weaponAcc", 63, false, false},
      {u"Avatar_mantle", 54, true, true},     {u"Avatar_hairaccessory", 60, false, false},
  };
  for (const Pack& pack : kPacks) {
    if (!LoadSpritePack(pack.group, pack.name, pack.mantle)) return 0;
    if (pack.pumpAfter) PumpOneMessage();
  }
  g_ClientLog.WriteLine("[Data Init End]");
  return 1;
}

}  // namespace vaelmoor

#include "app/startup_hooks.h"

namespace vaelmoor {
void InstallGameDataStartupHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_new_tables = [] { LoadNewTables(); };
  hooks.init_game_data = [] { return InitGameData(); };
  hooks.build_sprite_path_lists = [] { BuildSpritePathLists(); };
  hooks.build_word_list_texts = [] {
    BuildChatFilterList();
    BuildNameFilterList();
  };
}
}  // namespace vaelmoor
