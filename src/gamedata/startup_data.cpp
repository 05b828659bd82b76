/*
 * Brings the game's data up at program start, in an order that later steps rely on. InitGameData
 * creates tables and resources, calls the installed StartupStepsPort for steps owned elsewhere,
 * reads the data files and finishes with the avatar packs, returning at the first checked failure.
 * The theme and WeaponAcc tables are intermediate: their values are copied out and the table
 * objects deleted. LoadNewTables and BuildSpritePathLists are separate entry points which
 * InitGameData does not call.
 */
#include "gamedata/startup_data.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/client_log.h"
#include "core/message_pump.h"
#include "core/resource_config.h"
#include "core/startup_timeline.h"
#include "device/cursor_set.h"
#include "gamedata/char_effect_sounds.h"
#include "gamedata/convenient_functions.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/monster_path_list.h"
#include "gamedata/skill_tables.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/startup_steps_port.h"
#include "gamedata/word_filter.h"
#include "platform/cursor_display.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/resource_file.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

namespace {

// The three files joined with a backslash, as the client always named them.
std::u16string TableFilePathBackslash(const std::u16string& name) {
  return TableFolder() + u"\\" + name;
}

// An avatar pack pair into its effect group, sprites read on first use; the mantle's motion
// pack has the second layout.
bool LoadSpritePack(int32_t group, const std::u16string& name, bool mantle) {
  const std::u16string stem = u"./data/Avatar/" + name;
  if (mantle) return LoadSpritePackGroup2(group, stem + u".csp", stem + u".cmo", false);
  return LoadSpriteIntoEx(group, stem + u".csp", stem + u".cmo", false);
}

// A substring test, so a stored name with a folder in front of the file name still passes; null
// text fails.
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
  // This name comparison is the one check made after Read, so it decides whether the motion set
  // counts as loaded.
  return Contains(motions->name.c_str(), motionName);
}

}  // namespace

std::u16string TableFolder() {
  if (ResourceConfig != nullptr) return ResourceFolderText(ResourceConfig->table_folder);
  return u"./zKorea/table";
}

std::u16string TableFilePath(const std::u16string& name) {
  return TableFolder() + u"/" + name;
}

void BuildSpritePathLists() {
  LoadMonsterPathList();
  LoadSeanceSprites();
  LoadPetSprites();
  LoadJdollSprites();
  LoadShopNpcSprites();
}

std::vector<std::array<uint8_t, 20>> TakeWeaponAccRecords() {
  std::vector<std::array<uint8_t, 20>> records;
  if (g_pWeaponAccTbl && g_pWeaponAccTbl->IsLoaded()) {
    for (const auto& [key, record] : g_pWeaponAccTbl->Records()) {
      static_assert(sizeof(*record) == 20);
      std::array<uint8_t, 20>& bytes = records.emplace_back();
      std::memcpy(bytes.data(), record, bytes.size());
    }
  }
  // Deleted after the copying, since the records are reached through the table. It goes even when
  // it was not loaded, so a second call returns an empty list.
  g_pWeaponAccTbl.reset();
  return records;
}

void LoadCursorObject() {
  CursorSprite = std::make_unique<jSprite>();
  if (!LoadSpriteInto(*CursorSprite, u"./Image/Cursor/cursor.spr")) CursorSprite.reset();
  CursorMotionSet = std::make_unique<jMotionSet>();
  if (!CursorMotionSet->Load(u"./Image/Cursor/cursor.mot")) CursorMotionSet.reset();
  // The port is asked only when both files loaded. It borrows the two pointers, so CursorSprite
  // and CursorMotionSet have to outlive the object made from them. NullStartupStepsPort answers
  // false, which leads to the system cursor below.
  if (CursorSprite && CursorMotionSet &&
      GetStartupStepsPort().CreateCursorObject(CursorSprite.get(), CursorMotionSet.get()))
    return;
  ShowCursor(true);
  CursorShown = true;
}

void CreateStartupCursors() {
  if (CursorSet == nullptr) CursorSet = new CCursorSet();
  CursorSet->LoadStartupCursors();
}

void FillThemeValues() {
  std::vector<int32_t>& values = GetGameDataState().theme_values;
  if (g_pThemeTbl && !g_pThemeTbl->IsLoaded()) g_pThemeTbl->Load();
  if (g_pThemeTbl && g_pThemeTbl->IsLoaded()) {
    // Sized once for the whole 16-bit range, so nID can index directly; a later fill overwrites
    // the numbers it names and keeps the rest.
    if (values.empty()) values.assign(kThemeNumberCount, 0);
    for (const auto& [key, record] : g_pThemeTbl->Records()) {
      static_assert(sizeof(*record) == 3);
      // The cast makes the stored byte signed before it widens: 0xFF becomes -1, 0x7F stays 127.
      values[record->nID] = static_cast<int8_t>(record->cells02[0]);
    }
  }
  g_pThemeTbl.reset();
}

const std::vector<int32_t>& ThemeValues() {
  return GetGameDataState().theme_values;
}

int32_t ThemeValue(int32_t theme) {
  const std::vector<int32_t>& values = GetGameDataState().theme_values;
  // Also covers the time before the fill, when the vector is empty and its size of 0 rejects any
  // number.
  if (theme < 0 || static_cast<size_t>(theme) >= values.size()) return 0;
  return values[static_cast<size_t>(theme)];
}

bool LoadNewTables() {
  g_ClientLog.WriteLine("Load New Table Start");
  CreateNewTables();
  g_ClientLog.WriteLine("Load New Table End");
  BuildWeaponAccList(TakeWeaponAccRecords());
  LoadSocketTable(TableFilePath(u"sockettable.etb").c_str());
  LoadSelectBoxTable(TableFilePath(u"Selectbox.etb").c_str());
  return true;
}

int InitGameData() {
  // Fetched once, so a port installed while this function runs is not used for the remaining
  // steps.
  StartupStepsPort& steps = GetStartupStepsPort();
  g_ClientLog.WriteLine("Data Init Start");
  CreateEffectResources();
  PumpOneMessage();
  MarkStartupStep("effect resources");
  steps.LoadFeatureTexts(TableFolder());
  PumpOneMessage();
  MarkStartupStep("feature texts");
  CreateGameDataTables();
  FillConvenientFunctionSlots();
  PumpOneMessage();
  MarkStartupStep("game-data tables");
  LoadItemCooldownTable(TableFilePath(u"spendcool.etb").c_str());
  {
    // A fixed path, whatever the configured table folder is.
    const auto stale = ResolveDataPath(std::u16string_view(u"./table/EquipSetItem.etb"));
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, and ec is not read, so a file
    // that cannot be deleted does not stop start-up.
    if (stale) std::filesystem::remove(*stale, ec);
  }
  // BuildPocketItemTable works from the pocket-info table, so that one has to be created first.
  CreateAndLoad(g_pPocketInfoTbl);
  steps.BuildPocketItemTable();
  // FillThemeValues reads this table and then deletes it, so g_pThemeTbl is null again after the
  // next line.
  CreateAndLoad(g_pThemeTbl);
  FillThemeValues();
  PumpOneMessage();
  steps.CreatePreviewPlayers();
  PumpOneMessage();
  MarkStartupStep("cooldowns, pockets, themes and preview players");
  LoadCursorObject();
  CreateStartupCursors();
  LoadUISprite(RatingSprite, u"rating.spr");
  LoadUISprite(OBrinSprite, u"o_brin.spr");
  MarkStartupStep("cursors and rating sprites");

  ItemDatabase& items = GetItemDatabase();
  // The first check that can end start-up; the steps above go on whatever their outcome.
  if (LoadHelpSay(TableFilePathBackslash(u"helpsay.etb").c_str()) == 0) return -1;
  CreateAndLoad(g_pLearnSkillTbl);
  PumpOneMessage();
  if (LoadPetSayFile(TableFilePathBackslash(u"PetSay.etb").c_str()) == 0) return -1;
  if (items.LoadPetFile(TableFilePathBackslash(u"Pet.etb").c_str()) == 0) return -1;
  if (items.LoadItemFile(TableFilePath(u"item.itm").c_str()) == 0) {
    ShowMessageBox(u"item table read failed.", u"Message", MB_OK);
    return -1;
  }
  // Despite their .spr names, these two files go to the skill table and the word filter, not to
  // the sprite loaders.
  if (!GetSkillTable().Load(TableFilePath(u"M000011.spr").c_str())) return -1;
  if (GetWordFilter().Load(TableFilePath(u"M000012.spr").c_str()) == 0) return -1;
  if (!LoadSkillCountFile(TableFilePath(u"skillcnt.cnt").c_str())) return -1;
  MarkStartupStep("help, pet, item, skill and word files");
  if (!LoadSpritePack(65, u"Avatar_skin", false)) return 0;
  if (!LoadBaseCharacter(BoySprite, BoyMotionSet, u"boy")) return -1;
  PumpOneMessage();
  if (!LoadBaseCharacter(GirlSprite, GirlMotionSet, u"girl")) return -1;
  LoadCharEffectSounds();
  MarkStartupStep("avatar skin and base characters");
  g_ClientLog.WriteLine("Data Init - Load Avatar");

  struct Pack {
    const char16_t* name;
    int32_t group;
    bool mantle;
    bool pumpAfter;
  };
  // Each row has a group of its own, so row order decides just the load order and which packs are
  // absent after a failure. The Avatar_mantle row reads Avatar_mantle.csp and .cmo into group 54
  // in the second layout, then pumps one message.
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
    // Packs loaded before the failing one stay in their groups, and the closing log line is not
    // written.
    if (!LoadSpritePack(pack.group, pack.name, pack.mantle)) return 0;
    if (pack.pumpAfter) PumpOneMessage();
  }
  MarkStartupStep("avatar packs");
  g_ClientLog.WriteLine("[Data Init End]");
  return 1;
}

}  // namespace vaelmoor
