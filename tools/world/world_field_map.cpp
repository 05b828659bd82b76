#include "world/world_field_map.h"

#include "world/world_files.h"
#include "world/world_packs.h"
#include "world/world_shop.h"

namespace vaelmoor::world {
namespace {

std::string Stem(const WorldSettings& settings) {
  return "t" + std::to_string(settings.map_theme) + "_s" + std::to_string(settings.map_stage);
}

void Ground(PrjMapCell& cell, int16_t tile) {
  cell.tileNumber = tile;
  cell.attribute = 1;
  for (int8_t& h : cell.floorHeight) h = 0;
}

// A beetle: a shell over six legs, the legs moving frame by frame.
std::vector<Canvas> MonsterFigure() {
  std::vector<Canvas> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(64, 40, kClear);
    c.FillCircle(32, 18, 16, kFieldMonsterColour);
    c.FillRect(8, 12, 48, 16, kFieldMonsterColour);
    for (int leg = 0; leg < 3; ++leg) c.FillRect(14 + leg * 16 + f * 2, 30, 4, 10, kInk);
    frames.push_back(std::move(c));
  }
  return frames;
}

// The mill's sail: two crossed blades round a hub, turned by its map-object kind.
Canvas SailFigure() {
  Canvas c(80, 80, kClear);
  c.FillRect(36, 0, 8, 80, kFieldSailColour);
  c.FillRect(0, 36, 80, 8, kFieldSailColour);
  c.FillCircle(40, 40, 8, kInk);
  return c;
}

// Every motion the monster actions take (stand 0, walk 1, attack 2, hits, death, start) shows
// the figure, the walk with both frames; the attack's second frame carries its attack effect.
std::vector<uint8_t> MonsterMotionBytes(const std::string& name) {
  constexpr int16_t kFeet = -20;
  std::vector<WorldMotion> motions;
  for (int32_t i = 0; i < 16; ++i) {
    WorldMotion m{"motion" + std::to_string(i), {0}, 6, kFeet};
    if (i == 1) m = {"walk", {0, 1}, 8, kFeet};
    if (i == 2) m = {"attack", {0, 0}, 6, kFeet, {0, kFieldMonsterAttackEffect}};
    motions.push_back(std::move(m));
  }
  return MotionSetBytes(name, motions);
}

}  // namespace

std::string FieldProjectName(const WorldSettings& settings) {
  return Stem(settings) + ".prj";
}

WorldProject FieldProject(const WorldSettings& settings) {
  const std::string stem = Stem(settings);
  WorldProject p;
  p.map_name = "Moorside Field";
  p.theme = settings.map_theme;
  p.stage = settings.map_stage;
  p.tile_file = "/Data/Project/" + stem + ".til";
  p.map_file = "/Data/Project/" + stem + ".map";
  p.mode = 1;
  p.width = kFieldColumns * 32;
  p.height = kFieldRows * 32;
  SetLayerExtents(p);
  const std::string npc = std::string("/") + kFieldNpcStem;
  p.npc_types.push_back(MakeNpcType(kFieldNpcName, kFieldNpcTypeId, npc + ".spr", npc + ".mot"));
  p.npcs.push_back(MakePlacement(kFieldNpcTypeId, kFieldNpcX, kFieldFloorRow * 32 - 1, 1));
  const std::string monster = std::string("/") + kFieldMonsterStem;
  p.monster_types.push_back(
      MakeMonsterType(kFieldMonsterName, kFieldMonsterKind, monster + ".spr", monster + ".mot"));
  const std::string sail = std::string("/") + kFieldSailStem;
  p.sprites.push_back(sail + ".spr");
  p.motions.push_back(sail + ".mot");
  p.object_types.push_back(
      MakeObjectType("moorside sail", kFieldSailKind, sail + ".spr", sail + ".mot"));
  p.kinds[static_cast<size_t>(kFieldSailPool - 1)].placements.push_back(
      MakePlacement(kFieldSailKind, kFieldSailX, kFieldSailY, 1));
  return p;
}

WorldMap FieldMap() {
  WorldMap map;
  map.columns = kFieldColumns;
  map.rows = kFieldRows;
  const size_t cells = static_cast<size_t>(kFieldColumns * kFieldRows);
  map.layer1.assign(cells, EmptyMapCell());
  map.layer2.assign(cells, EmptyMapCell());
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    for (int32_t r = 0; r < kFieldRows; ++r) {
      PrjMapCell& cell = map.layer2[static_cast<size_t>(c * kFieldRows + r)];
      cell.tileNumber = kSkyTile;
      if (r == kFieldFloorRow) Ground(cell, kGroundTile);
      if (r > kFieldFloorRow) cell.tileNumber = kGroundTile;
      if (r == kPlatformRow && c >= kPlatformFirstColumn && c <= kPlatformLastColumn)
        Ground(cell, kPlatformTile);
    }
  }
  return map;
}

namespace {

// The guide's quest in its talk: offered (or talked of while under way) by its button, and,
// once the quest's beetle is killed, finished by the answer that asks for its reward. The
// quest record exists once the quest list came.
std::string QuestButtons() {
  const std::string q = std::to_string(kFieldNpcQuestId);
  return "  local ok, quest = pcall(function() return qData[" + q + "] end)\n" +
         "  if ok and quest.state == 1 and quest.killMonster[" + std::to_string(kFieldMonsterKind) +
         "] >= getkillMonsterCount(" + q + ") then\n" + "    ADD_QUEST_ANSWER(" + q + ", \"" +
         kFieldQuestDoneCaption + "\", 1)\n" + "  elseif not ok or quest.state ~= 2 then\n" +
         "    ADD_QUEST_BTN(" + q + ", \"" + kFieldNpcQuestTitle + "\")\n" + "  end\n";
}

}  // namespace

std::vector<WorldFile> FieldNpcScripts() {
  // Both scripts chat alike; the guide's own script also says its line when talked to and
  // offers its quest, its weapon shop, its store (the store's kind after the NPC id), the
  // repair button, the storage button, the stone mending button, the alliance quest button,
  // the equipment delivery button and the travel button to the hunting ground (each with the
  // NPC id), and, while an OX quiz runs, the button that joins it.
  const std::string rest = std::string("function npcchat(id) return \"") + kFieldNpcChatLine +
                           "\" end\n"
                           "function chkQState(id) end\n";
  const std::string chat =
      "-- What the sample map's NPCs say on their own.\nfunction npcsay(id) end\n" + rest;
  std::string goods;
  for (const auto& [item, price] : kFieldNpcWeapons)
    goods += "[" + std::to_string(item) + "] = " + std::to_string(price) + ", ";
  const std::string own =
      std::string("-- The Moorside Guide.\n") + "function npcsay(id)\n" + "  NPC_SAY(id, 0, \"" +
      kFieldNpcSayLine + "\")\n" + QuestButtons() + "  ADD_SHOP_BTN_WEAPON(id)\n" +
      "  ADD_NEW_SHOP_BTN(id, " + std::to_string(kFieldStoreId) + ")\n" + "  ADD_REPAIR_BTN(id)\n" +
      "  ADD_STORE_BTN(id)\n" + "  ADD_REPAIR_EQUIPMENT(id)\n" + "  ALLI_QUEST(id)\n" +
      "  ADD_EQUIP_DELIVERY(id)\n" + "  NPC_WARP_TO_DOK_PYO_GONG(id)\n" +
      "  if EVENT_OX_STATE() > 0 then EVENT_OX_QUIZ(id) end\n" + "end\n" + rest +
      "-- The NPC id, then the goods (the client takes the goods first).\n" +
      "function getweapon() return " + std::to_string(kFieldNpcTypeId) + ", {" + goods + "} end\n";
  auto bytes = [](const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  return {{"chat.luc", bytes(chat)},
          {"npc_" + std::to_string(kFieldNpcTypeId - 4000000) + ".luc", bytes(own)}};
}

std::vector<WorldFile> FieldMapFiles(const WorldSettings& settings) {
  const std::string stem = Stem(settings);
  Canvas sheet(1024, 32, kSkyColour);
  sheet.FillRect(32 * kGroundTile, 0, 32, 32, kGroundColour);
  sheet.FillRect(32 * kPlatformTile, 0, 32, 32, kPlatformColour);
  const std::string npc = std::string(kFieldNpcStem);
  const std::string npc_name = npc.substr(npc.rfind('/') + 1);
  const std::string monster = std::string(kFieldMonsterStem);
  const std::string monster_name = monster.substr(monster.rfind('/') + 1);
  const std::string sail = std::string(kFieldSailStem);
  const std::string sail_name = sail.substr(sail.rfind('/') + 1);
  return {
      {"Data/Project/" + stem + ".prj", ProjectFileBytes(FieldProject(settings))},
      {"Data/Project/" + stem + ".map", MapDataFileBytes(FieldMap())},
      {"Data/Project/" + stem + ".til", TileDataFileBytes(0, &sheet)},
      // The guide's figure has its box, so the mouse finds it: a click on it starts the talk.
      {npc + ".spr", SpriteFileBytes(npc_name + ".spr", CharacterFigure(kFieldNpcColour), true)},
      {npc + ".mot", CharacterMotionBytes(npc_name + ".mot")},
      {monster + ".spr", SpriteFileBytes(monster_name + ".spr", MonsterFigure(), true)},
      {monster + ".mot", MonsterMotionBytes(monster_name + ".mot")},
      {sail + ".spr", SpriteFileBytes(sail_name + ".spr", {SailFigure()}, false)},
      {sail + ".mot", MotionSetBytes(sail_name + ".mot", {{"stand", {0}, 6}})}};
}

}  // namespace vaelmoor::world

namespace vaelmoor::world {

std::vector<std::string> WorldMapAreaNames() {
  // The journal's tabs file a quest of group g under name g: the field's own area is name 1.
  return {"Heather Vale", "Moorside",  "Greywater", "Stonecross", "Fenmarch",  "Cairn Hills",
          "Misty Tarn",   "Oakhollow", "Saltmere",  "Ravensedge", "Thornwick", "Highmoor",
          "Bramblegate",  "Larkfield", "Wolds End", "Coldbeck",   "Ashford",   "Pebble Strand",
          "Elderwood",    "Frostfell", "Duskridge", "Far Reach"};
}

std::vector<int32_t> WorldMapTableColumns() {
  // A to G integers, H the name, I to P integers, Q to AN the list texts.
  std::vector<int32_t> types(40, 2);
  for (size_t c = 0; c < 16; ++c)
    if (c != 7) types[c] = 0;
  return types;
}

std::vector<std::vector<EtbValue>> WorldMapTableRows(const WorldSettings& settings) {
  constexpr int32_t kRegions = 16;
  constexpr int32_t kRegionEntry = 99;  // theme and stage of an entry that stands for a region
  std::vector<std::vector<EtbValue>> rows;
  const std::vector<std::string> names = WorldMapAreaNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const int32_t region = static_cast<int32_t>(i) % kRegions;
    std::vector<EtbValue> row(WorldMapTableColumns().size());
    row[0].number = 1 + static_cast<int32_t>(i);  // A: entry id
    row[1].number = region;                       // B: second region
    row[2].number = region;                       // C: region
    row[3].number = -1;                           // D, E: no mark
    row[4].number = -1;
    row[7].text = names[i];        // H: name
    row[8].number = kRegionEntry;  // I, J
    row[9].number = kRegionEntry;
    row[12].number = 1;  // M: kind
    rows.push_back(std::move(row));
  }
  // The sample map itself, under its area's name (the field's own area, entry 2, so the
  // journal's area names stay as they are) and without a mark: the world-map view opens on it.
  std::vector<EtbValue> map(WorldMapTableColumns().size());
  map[0].number = 1 + static_cast<int32_t>(names.size());
  map[1].number = kFieldQuestGroup;
  map[2].number = kFieldQuestGroup;
  map[3].number = -1;
  map[4].number = -1;
  map[6].number = 1 + kFieldQuestGroup;  // G: its area's entry
  map[7].text = names[kFieldQuestGroup];
  map[8].number = settings.map_theme;
  map[9].number = settings.map_stage;
  map[12].number = 1;
  rows.push_back(std::move(map));
  return rows;
}

}  // namespace vaelmoor::world
