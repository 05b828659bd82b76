#pragma once

#include <array>
#include <utility>

#include <cstdint>
#include <string>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_files.h"
#include "world/world_project.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The sample map the field role sends the character to: "Data/Project/t<theme>_s<stage>.prj"
// with its map and tile files, two screens wide, a floor near its bottom (with ground enough
// below it that the stage's bars over the screen's bottom leave the figures clear) and one
// platform a short jump above it to the right of the start point.
inline constexpr int32_t kFieldColumns = 64;
inline constexpr int32_t kFieldRows = 27;
// The floor's cell row, and the platform's row and columns.
inline constexpr int32_t kFieldFloorRow = 21;
inline constexpr int32_t kPlatformRow = 18;
inline constexpr int32_t kPlatformFirstColumn = 26;
inline constexpr int32_t kPlatformLastColumn = 33;
// Tile numbers of the sheet: sky, ground, platform.
inline constexpr int16_t kSkyTile = 0;
inline constexpr int16_t kGroundTile = 1;
inline constexpr int16_t kPlatformTile = 2;
inline constexpr Canvas::Colour kSkyColour{120, 170, 220, 255};
inline constexpr Canvas::Colour kGroundColour{110, 80, 50, 255};
inline constexpr Canvas::Colour kPlatformColour{60, 150, 70, 255};
// The map's one NPC: its type id (its own script is "npc_1.luc" in the script folder), its spot on
// the floor left of the start point (far enough that its speech bubble clears the labels over
// a character at the start point), its name, its files and its colour.
inline constexpr int32_t kFieldNpcTypeId = 4000001;
inline constexpr int32_t kFieldNpcX = 408;
inline constexpr const char* kFieldNpcName = "Moorside Guide";
// The sample map's name in the map table.
inline constexpr const char* kFieldMapName = "The Moor";
// The job name of a new character's class (no growth step yet), which the character list, the
// party and the messenger show.
inline constexpr const char* kNewCharacterJobName = "Moor Wanderer";
// The growth line of that class (its record's second text), which the character window shows
// under the level line.
inline constexpr const char* kNewCharacterGrowthLine = "Walker of the heath";
// The job name of a character whose class the client does not know (class 0, no step): the area
// list names the other players on the map by it.
inline constexpr const char* kNoClassJobName = "Heath Traveller";
inline constexpr const char* kFieldNpcStem = "Data/OBJ/NPC/moorside_guide";
inline constexpr Canvas::Colour kFieldNpcColour{200, 150, 40, 255};
// The map's one monster type, the one the field role announces: its kind (the server's id for
// it), name, files and colour. The figure is 64 x 40, centred on the position.
inline constexpr int32_t kFieldMonsterKind = 1000301;
inline constexpr const char* kFieldMonsterName = "Moor Beetle";
inline constexpr const char* kFieldMonsterStem = "Data/OBJ/MON/moor_beetle";
inline constexpr Canvas::Colour kFieldMonsterColour{150, 40, 160, 255};
// The effect the second frame of the monster's attack motion (2) carries: a monster's attack
// effect of the loading chapter's "mattack" pack, which strikes the player it touches. Its kind
// follows its monster and ends when its motion reaches the last frame, so each swipe strikes
// once and goes.
inline constexpr int16_t kFieldMonsterAttackEffect = 3009;
// The map's one decoration, the sail of a moor mill: a map object of the forward-spinning kind in
// the world layer (pool 4), right of the start point above the floor, that turns a degree a frame.
inline constexpr int32_t kFieldSailKind = 102;
inline constexpr int32_t kFieldSailPool = 4;
inline constexpr int32_t kFieldSailX = 1400;
inline constexpr int32_t kFieldSailY = kFieldFloorRow * 32 - 120;
inline constexpr const char* kFieldSailStem = "Data/OBJ/moorside_sail";
inline constexpr Canvas::Colour kFieldSailColour{230, 220, 200, 255};
// The line the NPC's chat script answers with.
inline constexpr const char* kFieldNpcChatLine = "Mind the bog.";
// The line the guide says when the player talks to it (its "npcsay" hands it to NPC_SAY, the
// script function that puts an NPC's words into its dialog, with the character's name for
// PLAYERNAME).
inline constexpr const char* kFieldNpcSayLine = "Welcome to the moor, PLAYERNAME.";
// The NPC's quest (its button in the NPC dialog, its offer in quest.luc) and its weapon shop:
// the goods its script's "getweapon" lists (item id and price), in key order.
inline constexpr int32_t kFieldNpcQuestId = 101;
// The level quest the journal's level-17 panel names, the last of the quest table's rows.
inline constexpr int32_t kFieldLevelQuestId = 1617;
// What finishing it at the guide gives: money and an item into pocket 1.
inline constexpr int32_t kFieldQuestRewardMoney = 100;
inline constexpr int32_t kFieldQuestRewardItem = 8010003;
// The guide's answer that finishes it once its beetle is killed.
inline constexpr const char* kFieldQuestDoneCaption = "The beetles are gone.";
inline constexpr std::array<std::pair<int32_t, int32_t>, 2> kFieldNpcWeapons{
    {{8010003, 120}, {8010004, 300}}};
// The guide's dialogue also offers the repair button (text 1032042, the world's caption).
inline constexpr int32_t kFieldNpcRepairText = 1032042;
inline constexpr const char* kFieldNpcRepairCaption = "Repair equipment";
// And the storage button (text 1012131), which opens the storage beside the inventory.
inline constexpr int32_t kFieldNpcStorageText = 1012131;
inline constexpr const char* kFieldNpcStorageCaption = "Storage";
// And the stone mending button (text 1012127), which opens the item service window in its
// mending mode with these title, caption and help texts.
inline constexpr int32_t kFieldNpcMendText = 1012127;
inline constexpr const char* kFieldNpcMendCaption = "Stone mending";
inline constexpr const char* kFieldMendTitle = "Mending with a stone";
// And the alliance quest button (text 1012038), whose answer is a plain box (text 1010002). The
// same box answers the menu's HELP entry, the guild cafe button and the guild creation, so its
// line fits them all.
inline constexpr int32_t kFieldNpcAllianceText = 1012038;
inline constexpr const char* kFieldNpcAllianceCaption = "Alliance quests";
inline constexpr int32_t kFieldAllianceQuestNotice = 1010002;
inline constexpr const char* kFieldAllianceQuestLine = "This is not open yet.";
// And the equipment delivery button (text 1032055), which the guide's talk shows while the
// field's first event state (sent on arrival) is 1 or 2; it opens the item-process window in
// its delivery mode with these title and help texts.
inline constexpr int32_t kFieldNpcDeliveryText = 1032055;
inline constexpr const char* kFieldNpcDeliveryCaption = "Equipment delivery";
inline constexpr int32_t kFieldEventState = 2;
// The war state message sent last on arrival: state 11 (the first round) shows text 1063054,
// formatted with the round, in the client's notice box.
inline constexpr uint16_t kRoundNoticeType = 0x03ED;
inline constexpr uint32_t kFirstRoundState = 11;
inline constexpr int32_t kRoundNoticeText = 1063054;
inline constexpr const char* kFieldDeliveryTitle = "Deliver equipment";
// One line of the window's help (the window breaks a longer one inside a word).
inline constexpr const char* kFieldDeliveryHelp = "Put the gear in the first cell.";
// The title of the guide's quest button.
inline constexpr const char* kFieldNpcQuestTitle = "Moor Beetles";

// The world map's areas, in the order its table lists them; the quest journal names its area
// groups by them (the client puts its own text at position 11, so the twelfth group has none of
// the world's names and no quest of the world is filed there).
std::vector<std::string> WorldMapAreaNames();
// The area the field map and its quests belong to: group 1 of the quest table, which the
// journal's tabs file under the area name of that index ("Moorside").
inline constexpr uint8_t kFieldQuestGroup = 1;
// WorldMapData.etb's column types ("A" to "AN": 0 integer, 2 text) and its rows: one area entry
// per name, without a mark on the region images, and the sample map's own entry.
std::vector<int32_t> WorldMapTableColumns();
std::vector<std::vector<EtbValue>> WorldMapTableRows(const WorldSettings& settings);

// The project's file name without folder ("t1_s1.prj"), the key of its environment record.
std::string FieldProjectName(const WorldSettings& settings = GetWorldSettings());
WorldProject FieldProject(const WorldSettings& settings = GetWorldSettings());
WorldMap FieldMap();
// The NPC's own script and the shared chat script, Lua source, each defining "npcsay", "npcchat"
// and "chkQState" (the own script's "npcsay" gives the greeting and the repair button); paths
// relative to the script folder.
std::vector<WorldFile> FieldNpcScripts();
// The project, map and tile files and the NPC's and the monster's sprite and motion files, paths
// relative to the working directory.
std::vector<WorldFile> FieldMapFiles(const WorldSettings& settings = GetWorldSettings());

}  // namespace vaelmoor::world
