#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/tbl_file_writer.h"
#include "world/world_project.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The cash shop's map: the main menu's shop question moves the character there, and arriving
// on it opens the client's shop. The field role grants a map move (133) to it and one back to
// the sample map; any other target is refused.
inline constexpr int16_t kCashShopTheme = 77;
inline constexpr int16_t kCashShopStage = 2;
inline constexpr int16_t kCashShopX = 780;
inline constexpr int16_t kCashShopY = 370;
inline constexpr const char* kCashShopMapName = "Moorside Cash Shop";
// The shop map is one screen (32 x 24 cells), so the camera stands still and the character is
// seen through the shop frame's try-on corner (the frame's (581, 131), 198 x 208, at the shop's
// origin (112, 84)): it lands on a ledge under the corner (row 12, y 384, columns 22-27); a
// floor closes the map's bottom.
inline constexpr int32_t kCashShopColumns = 32;
inline constexpr int32_t kCashShopRows = 24;
inline constexpr int32_t kCashShopLedgeRow = 12;
inline constexpr int32_t kCashShopLedgeFirstColumn = 22;
inline constexpr int32_t kCashShopLedgeLastColumn = 27;

// The shop's one catalogue row: the first entry of the first sub-category's list (1111), which
// the catalogue message 284 carries at byte 12.
inline constexpr uint16_t kCashShopCatalogueType = 284;
inline constexpr uint16_t kCashShopCatalogueBytes = 38412;
inline constexpr int32_t kCashShopItem = 8010001;
inline constexpr int32_t kCashShopItemPrice = 100;

// The shop's answers: the purchase request (231) gets its result (232, 16 bytes, 1 at 12); the
// shop's opening (587) the balances (243: cash at 12, second cash at 16) and the cash storage
// (230, 5056 bytes) holding the catalogue's item in slot 0 (its id at 12, its count at 1532).
inline constexpr uint16_t kCashShopPurchaseType = 231;
inline constexpr uint16_t kCashShopOpenedType = 587;
inline constexpr int32_t kCashShopCash = 1000;
inline constexpr int32_t kCashShopSecondCash = 0;
// A purchase takes the item's price off the link's cash, which the balances then carry.
std::vector<uint8_t> CashShopPurchaseResult();
std::vector<uint8_t> CashShopBalances(int32_t cash = kCashShopCash);
std::vector<uint8_t> CashShopStorage();

// The gift window's answers. The receiver check (252, the name at 12, 20 bytes) gets its result
// (253, 16 bytes): 1 when the name is `known_receiver`, 0 otherwise. The gift (233: the item id
// at 12, the receiver at 16, 20 bytes) gets its result (234, 16 bytes): 1 when it goes to
// `known_receiver`, names the catalogue's item and the cash pays for it (which takes the price
// off `cash`), 0 otherwise. A short message is answered 0.
inline constexpr uint16_t kCashShopGiftCheckType = 252;
inline constexpr uint16_t kCashShopGiftType = 233;
std::vector<uint8_t> CashShopGiftCheckResult(const uint8_t* message, size_t size,
                                             const char* known_receiver);
std::vector<uint8_t> CashShopGiftResult(const uint8_t* message, size_t size,
                                        const char* known_receiver, int32_t& cash);

// The shop's menu table (tb_CashshopMenu.tbl): a 2-byte key, then the group, column and order
// bytes and the line's text. Group g is the title line of main category 1100 + g (0 the best-of
// list); each line's order is the tab place it is hit at, its column the line the tab drawn at
// its place lights up, so that a tab lights up the line it is hit at.
TblFileWriter CashShopMenuTableFile();
// The separator text (1130162) the title line joins the menu lines with.
inline constexpr const char* kCashShopMenuSeparator = " | ";

// The settings with the shop map as the map and its arrival point as the start point.
WorldSettings CashShopMapSettings(const WorldSettings& settings = GetWorldSettings());
// The catalogue message 284 with the shop's one row; the other entries stay zero.
std::vector<uint8_t> CashShopCatalogueMessage();
// The shop map's project name ("t77_s2.prj"), its project and its project, map and tile files.
std::string CashShopProjectName();
WorldProject CashShopProject();
std::vector<WorldFile> CashShopMapFiles();

}  // namespace vaelmoor::world
