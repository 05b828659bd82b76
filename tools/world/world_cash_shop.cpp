/*
 * Builds what the client needs for the cash shop: the menu table, the small map behind the try-on
 * corner and the server's answers to catalogue, purchase, gift, balance and storage requests. The
 * answers are plain byte buffers with a field header and values from offset 12 on. No state is
 * kept here; the gift answer alone changes something, the caller's cash passed by reference. The
 * map's project, map and tile files share one stem made from theme and stage, so they find each
 * other by name.
 */
#include "world/world_cash_shop.h"

#include <cstring>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/world_canvas.h"
#include "world/world_field_map.h"

namespace vaelmoor::world {

namespace {

std::string Stem() {
  return "t" + std::to_string(kCashShopTheme) + "_s" + std::to_string(kCashShopStage);
}

// Each group's lines in tab-place order: the best-of list (1181..1183), then main categories
// 1101..1107 with their tabs in the places the shop hit-tests them by.
const std::vector<std::vector<const char*>>& MenuLines() {
  // The outer position is the group number written to the table and the inner one the drawing
  // place, so moving a line changes its numbers as well. Built once and shared by later calls.
  static const std::vector<std::vector<const char*>> lines = {
      {"New", "Hot", "Sale"},
      {"Suit", "Eyes", "Sets", "Caps", "Tops", "Legs", "Hair", "Face"},
      {"Weapons", "Shields", "Trinkets", "Capes", "Armour", "Rings"},
      {"Health", "Mana", "Growth", "Skills", "Boons", "Sundries"},
      {"Pets", "Food", "Boxes", "Mounts", "Gear", "Decor"},
      {"Tickets", "Packs I", "Packs II", "Packs III", "Packs IV", "Packs V"},
      {"Cafe I", "Cafe II", "Cafe III"},
      {"Miles I", "Miles II", "Miles III", "Miles IV", "Miles V", "Miles VI"},
  };
  return lines;
}

// The line a group's drawing place names, by place: the tab drawn at place p is the one hit at
// the place its line's column gives. Groups 1 and 2 draw their tabs in another order than they
// hit them; the others in the same.
int32_t MenuColumn(size_t group, size_t place) {
  // Each array holds one entry per line of its group, 8 and 6, and uses each column once. A tab
  // added to either group needs an entry here, or the lookup runs past the end.
  static constexpr int32_t kLook[] = {7, 6, 4, 5, 2, 3, 0, 1};
  static constexpr int32_t kGear[] = {0, 1, 5, 2, 3, 4};
  if (group == 1) return kLook[place];
  if (group == 2) return kGear[place];
  return static_cast<int32_t>(place);
}

}  // namespace

// Declares the columns first and then writes each record's values in that same order. Keys start
// at 1 and run on across the groups: "Caps", fourth in group 1, gets key 7, column 5 and order 3.
TblFileWriter CashShopMenuTableFile() {
  TblFileWriter table;
  table.Column(3, "nID").Column(1, "group").Column(1, "column").Column(1, "order");
  table.Column(7, "text");
  uint16_t key = 1;
  const auto& groups = MenuLines();
  for (size_t g = 0; g < groups.size(); ++g) {
    for (size_t place = 0; place < groups[g].size(); ++place) {
      const auto column = static_cast<uint8_t>(MenuColumn(g, place));
      const auto order = static_cast<uint8_t>(place);
      table.Record().U16(key++).U8(static_cast<uint8_t>(g)).U8(column).U8(order);
      table.Text(groups[g][place]);
    }
  }
  return table;
}

// Works on a copy, so the caller's settings keep their own map and starting place; everything but
// these four fields carries over.
WorldSettings CashShopMapSettings(const WorldSettings& settings) {
  WorldSettings shop = settings;
  shop.map_theme = kCashShopTheme;
  shop.map_stage = kCashShopStage;
  shop.start_x = kCashShopX;
  shop.start_y = kCashShopY;
  return shop;
}

std::vector<uint8_t> CashShopCatalogueMessage() {
  std::vector<uint8_t> m(kCashShopCatalogueBytes);
  WriteFieldMsgHeader(m.data(), kCashShopCatalogueType, kCashShopCatalogueBytes, 0);
  // The single offer is a row of five 4-byte values behind the 12-byte header. The vector starts
  // zeroed, so whatever follows the row stays 0.
  uint8_t* row = m.data() + 12;
  PutLe32(row, static_cast<uint32_t>(kCashShopItem));
  PutLe32(row + 4, 1);                                           // count
  PutLe32(row + 8, static_cast<uint32_t>(kCashShopItemPrice));   // price
  PutLe32(row + 12, 0xFFFFFFFFu);                                // no time limit
  PutLe32(row + 16, static_cast<uint32_t>(kCashShopItemPrice));  // list price
  return m;
}

// Reports 1 each time and touches no balance, so charging the price is up to the caller.
std::vector<uint8_t> CashShopPurchaseResult() {
  std::vector<uint8_t> m(16);
  WriteFieldMsgHeader(m.data(), 232, 16, 0);
  PutLe32(m.data() + 12, 1);
  return m;
}

namespace {

std::vector<uint8_t> ShopResult(uint16_t type, int32_t result) {
  std::vector<uint8_t> m(16);
  WriteFieldMsgHeader(m.data(), type, 16, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(result));
  return m;
}

// The 20-byte name field at `at` names `known` (the field may fill all 20 bytes unterminated).
bool NamesReceiver(const uint8_t* message, size_t size, size_t at, const char* known) {
  constexpr size_t kNameBytes = 20;
  // Covers the whole field, so the scan below can't leave the message even when all 20 bytes are
  // letters. A name at 12 needs 32 bytes, one at 16 needs 36.
  if (size < at + kNameBytes) return false;
  const char* name = reinterpret_cast<const char*>(message + at);
  const std::string typed(name, strnlen(name, kNameBytes));
  // A blank field never matches, and the comparison is exact, upper and lower case included.
  return !typed.empty() && typed == known;
}

}  // namespace

std::vector<uint8_t> CashShopGiftCheckResult(const uint8_t* message, size_t size,
                                             const char* known_receiver) {
  return ShopResult(253, NamesReceiver(message, size, 12, known_receiver) ? 1 : 0);
}

std::vector<uint8_t> CashShopGiftResult(const uint8_t* message, size_t size,
                                        const char* known_receiver, int32_t& cash) {
  // The order matters: NamesReceiver fails on fewer than 36 bytes, and && then skips reading the
  // item id at 12. Cash is taken when receiver, item and price all fit, so a refused gift costs
  // nothing and the balance can't drop below 0.
  const bool taken = NamesReceiver(message, size, 16, known_receiver) &&
                     static_cast<int32_t>(GetLe32(message + 12)) == kCashShopItem &&
                     cash >= kCashShopItemPrice;
  if (taken) cash -= kCashShopItemPrice;
  return ShopResult(234, taken ? 1 : 0);
}

// The first balance is the caller's; the second is a fixed constant that no purchase changes.
std::vector<uint8_t> CashShopBalances(int32_t cash) {
  std::vector<uint8_t> m(20);
  WriteFieldMsgHeader(m.data(), 243, 20, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(cash));
  PutLe32(m.data() + 16, static_cast<uint32_t>(kCashShopSecondCash));
  return m;
}

// Lists the one shop item with a count of 1 whatever was bought before, since it takes no input.
std::vector<uint8_t> CashShopStorage() {
  constexpr uint16_t kBytes = 5056;
  constexpr size_t kCountAt = 1532;
  std::vector<uint8_t> m(kBytes);
  WriteFieldMsgHeader(m.data(), 230, kBytes, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(kCashShopItem));
  PutLe16(m.data() + kCountAt, 1);
  return m;
}

std::string CashShopProjectName() {
  return Stem() + ".prj";
}

namespace {

// Gives a cell its tile, the attribute 1 and a level floor. Sky cells don't pass through here and
// keep the attribute and heights of EmptyMapCell.
void ShopGround(PrjMapCell& cell, int16_t tile) {
  cell.tileNumber = tile;
  cell.attribute = 1;
  for (int8_t& h : cell.floorHeight) h = 0;
}

WorldMap CashShopMap() {
  WorldMap map;
  map.columns = kCashShopColumns;
  map.rows = kCashShopRows;
  const size_t cells = static_cast<size_t>(kCashShopColumns * kCashShopRows);
  map.layer1.assign(cells, EmptyMapCell());
  map.layer2.assign(cells, EmptyMapCell());
  for (int32_t c = 0; c < kCashShopColumns; ++c) {
    for (int32_t r = 0; r < kCashShopRows; ++r) {
      // Cells are stored column by column: with 10 rows, column 2 and row 3 would be index 23.
      // Each starts as sky, then the bottom row and the ledge replace it, so the sky tile must be
      // set first.
      PrjMapCell& cell = map.layer2[static_cast<size_t>(c * kCashShopRows + r)];
      cell.tileNumber = kSkyTile;
      if (r == kCashShopRows - 1) ShopGround(cell, kGroundTile);
      if (r == kCashShopLedgeRow && c >= kCashShopLedgeFirstColumn && c <= kCashShopLedgeLastColumn)
        ShopGround(cell, kPlatformTile);
    }
  }
  return map;
}

}  // namespace

// Sizes are in pixels, 32 to a cell. The paths inside the record must name the same stem that
// CashShopMapFiles writes its files under.
WorldProject CashShopProject() {
  const std::string stem = Stem();
  WorldProject p;
  p.map_name = kCashShopMapName;
  p.theme = kCashShopTheme;
  p.stage = kCashShopStage;
  p.tile_file = "/Data/Project/" + stem + ".til";
  p.map_file = "/Data/Project/" + stem + ".map";
  p.mode = 1;
  p.width = kCashShopColumns * 32;
  p.height = kCashShopRows * 32;
  SetLayerExtents(p);
  return p;
}

std::vector<WorldFile> CashShopMapFiles() {
  // The shop covers the screen but its try-on corner, where the character stands on a ledge.
  const std::string stem = Stem();
  // A strip of 32 tiles, each 32 pixels wide, with tile n starting at x = 32 * n. The sky colour
  // fills all of it, so the sky tile needs no drawing of its own; the ground and platform numbers
  // must stay below 32.
  Canvas sheet(1024, 32, kSkyColour);
  sheet.FillRect(32 * kGroundTile, 0, 32, 32, kGroundColour);
  sheet.FillRect(32 * kPlatformTile, 0, 32, 32, kPlatformColour);
  return {{"Data/Project/" + stem + ".prj", ProjectFileBytes(CashShopProject())},
          {"Data/Project/" + stem + ".map", MapDataFileBytes(CashShopMap())},
          {"Data/Project/" + stem + ".til", TileDataFileBytes(0, &sheet)}};
}

}  // namespace vaelmoor::world
