/*
 * Finds shop items by name: the text of the search box is read and checked, the catalogue's lists
 * are scanned in a fixed order, and the shop turns to its results category. CashShopCatalogueList
 * maps a category and tab to the raw bytes of one list in the shared catalogue. Each hit is
 * recorded with the address of its entry there, plus the category, tab and index it was found at.
 */
#include "features/cash_shop/cash_shop_item_search.h"

#include <array>
#include <string>

#include "core/code_page_fonts.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/item_database.h"
#include "gamedata/name_validation.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSearchBoxKind = 11051;
constexpr int32_t kResultsCategory = 9999;
constexpr int32_t kListEntries = 300;
constexpr size_t kEntryBytes = 32;
constexpr size_t kPackageBytes = 164;
// Longer texts are not read at all.
constexpr int32_t kSearchUnits = 20;

// The lists of one scan step: a category, its tabs in scan order and whether the sex test
// applies.
struct SearchStep {
  int32_t category;
  std::array<int8_t, 7> tabs;  // -1 ends the list
  bool sexTest;
};

// The first 12 bytes of a block belong to no list. n is not checked here; callers bound the tab
// first.
const uint8_t* ListIn(const uint8_t* block, int32_t n) {
  return block + 12 + static_cast<size_t>(n) * CashShopCatalogue::kListBytes;
}

// A missing dialog, a missing edit box and a failed read all come back as an empty text. The array
// is zeroed first because the string is built up to the first null unit.
std::u16string SearchText() {
  CGUIDialog* dialog = GUIManager.DialogHoldingControl(kCashShopSearchEdit);
  const CGUIIMEEditBox* edit =
      dialog != nullptr ? dialog->GetIMEEditBox(kCashShopSearchEdit) : nullptr;
  if (edit == nullptr) return {};
  std::array<char16_t, kSearchUnits> text{};
  if (edit->buffer.GetTextW(text.data(), kSearchUnits, ClientCodePage, 0) == 0) return {};
  return std::u16string(text.data());
}

void ShowSearchBox(int32_t text) {
  ShowTextBox(text, kSearchBoxKind);
}

// Appends hits in entry order and walks all 300 entries, skipping ids without a name instead of
// stopping there. The match is a plain substring test on code units, so "ring" finds "spring" but
// not "Ring".
void ScanList(int32_t category, int32_t tab, bool sexTest, const std::u16string& text,
              std::vector<ShopSearchResult>& out) {
  const uint8_t* packages = nullptr;
  const uint8_t* list = CashShopCatalogueList(category, tab, &packages);
  if (list == nullptr) return;
  const int32_t sex = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  const ItemDatabase& items = GetItemDatabase();
  for (int32_t i = 0; i < kListEntries; ++i) {
    const uint8_t* entry = list + static_cast<size_t>(i) * kEntryBytes;
    const auto id = static_cast<int32_t>(GetLe32(entry));
    const char16_t* name = items.GetNameForKind12(id);
    if (name == nullptr || std::u16string_view(name).find(text) == std::u16string_view::npos)
      continue;
    // Items made for 0 fit everybody; one made for 2 is skipped when the character's sex is 1.
    // Without character state the sex is 0 and just the items made for 0 remain.
    if (sexTest) {
      const int32_t madeFor = items.GetItemValueD(id);
      if (madeFor != sex && madeFor != 0) continue;
    }
    // Package records run parallel to the entries: entry 3 has its record at byte 492.
    out.push_back({entry, packages != nullptr ? packages + i * kPackageBytes : nullptr,
                   static_cast<uint16_t>(category), static_cast<uint16_t>(tab),
                   static_cast<uint16_t>(i)});
  }
}

}  // namespace

const uint8_t* CashShopCatalogueList(int32_t category, int32_t tab, const uint8_t** packages) {
  // Cleared before the switch, so that only category 4 with tabs 1 to 5 leaves a package pointer
  // behind.
  if (packages != nullptr) *packages = nullptr;
  const CashShopCatalogue& c = GetCashShopCatalogue();
  switch (category) {
    case 0:
      if (tab >= 0 && tab < 4) return ListIn(c.block1.data(), tab);
      // Category 0 is split over two blocks of four lists: tab 5 is list 1 of block2.
      if (tab >= 4 && tab < 8) return ListIn(c.block2.data(), tab - 4);
      return nullptr;
    case 1:
      return tab >= 0 && tab < 6 ? ListIn(c.block3.data(), tab) : nullptr;
    case 2:
      return tab >= 0 && tab < 6 ? ListIn(c.block4.data(), tab) : nullptr;
    case 3:
      if (tab >= 0 && tab < 4) return c.lists5[static_cast<size_t>(tab)].data();
      if (tab >= 4 && tab < 8) return c.lists6[static_cast<size_t>(tab - 4)].data();
      return nullptr;
    case 4: {
      if (tab == 0) return c.list7.data();
      if (tab < 1 || tab > 5) return nullptr;
      const uint8_t* table = c.tables8to12[static_cast<size_t>(tab - 1)].data();
      // The package records follow directly after the entries of the same table.
      if (packages != nullptr) *packages = table + CashShopCatalogue::kListBytes;
      return table;
    }
    case 5:
      return tab >= 0 && tab < 3 ? ListIn(c.block13.data(), tab) : nullptr;
    case 6:
      return tab >= 0 && tab < 6 ? ListIn(c.block14.data(), tab) : nullptr;
    case 7:
      return tab >= 0 && tab < 3 ? ListIn(c.block15.data(), tab) : nullptr;
    default:
      return nullptr;
  }
}

// Old results go before the text is checked, so a refused search leaves none, though the shop
// keeps its category.
void SearchItemsByName() {
  const std::u16string text = SearchText();
  CashShopState& shop = GetCashShopState();
  shop.SearchResults.clear();
  shop.SelectedSearchResult = -1;
  // Only -4 refuses the text; other results of ValidateName pass on to the length test.
  if (ValidateName(text.c_str(), true, true) == -4) return ShowSearchBox(1130242);
  if (text.size() < 2) return ShowSearchBox(1130241);
  // The order here is the order of the results. Categories 5 to 7 are not scanned, and an item
  // held by several scanned lists is found once in each.
  static constexpr SearchStep kSteps[] = {
      {2, {0, 1, 2, 3, 4, 5, -1}, false},      {3, {0, 1, 2, 3, 4, 5, -1}, false},
      {4, {0, 1, 2, 3, 4, 5, -1}, false},      {0, {7, -1, -1, -1, -1, -1, -1}, false},
      {0, {6, 4, 5, 2, 3, 0, 1}, true},        {1, {0, 1, -1, -1, -1, -1, -1}, true},
      {1, {5, -1, -1, -1, -1, -1, -1}, false}, {1, {2, -1, -1, -1, -1, -1, -1}, true},
      {1, {3, 4, -1, -1, -1, -1, -1}, false}};
  for (const SearchStep& step : kSteps) {
    for (int8_t tab : step.tabs) {
      if (tab < 0) break;
      ScanList(step.category, tab, step.sexTest, text, shop.SearchResults);
    }
  }
  SelectCashShopCategory(kResultsCategory);
  if (shop.SearchResults.empty()) ShowSearchBox(1130240);
}

}  // namespace vaelmoor
