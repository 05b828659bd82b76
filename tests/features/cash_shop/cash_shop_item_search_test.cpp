// The shop's item search as its button kCashShopSearchButton runs it: the finds in scan order, the
// refusals, and the turn to the results list.
#include "features/cash_shop/cash_shop_item_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "../../ui/captions_case_fixture.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gamedata/item_database.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "state/own_character.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

class CashShopItemSearchTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    InstallCashShop();
    SetCashShop(&shop_);
    ResetCashShopCatalogue();
    GetCashShopState() = {};
    test::ItemFileWriter file;
    // Kind 2 items with their sex byte; the last has kind 3 and no searchable name.
    file.Add(test::ItemRecordWriter(0, 8010001, u"Red Cap").Field(27, 2).Field(3, 0), 0)
        .Add(test::ItemRecordWriter(0, 8010002, u"Red Dress").Field(27, 1).Field(3, 2), 0)
        .Add(test::ItemRecordWriter(0, 8010003, u"Red Stone").Field(27, 3).Field(3, 0), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    shopDialog_ = &Other(70935, true);
    shopDialog_->AddIMEEditBox(kCashShopSearchEdit, u"", 60, 360, 0, 0, 100, 20, 0, &edit_);
  }
  void TearDown() override {
    ResetCashShopCatalogue();
    GetCashShopState() = {};
    GetItemDatabase() = ItemDatabase{};
    SetCashShop(nullptr);
    test::CaptionsCaseTest::TearDown();
  }
  // The search button kCashShopSearchButton in the message box, as the shop's search window shows
  // it.
  void Press(uint32_t id) {
    if (box_ == nullptr) box_ = &Other(kSystemMessageDialogId, true);
    box_->visible = 1;
    CGUIButton* b = box_->GetButton(id);
    if (b == nullptr) box_->AddButton(id, 108, 59, nullptr, 0, 1, &b);
    Click(b);
  }
  // The shop turned to its results: category 9999 is the last main category's results list.
  bool TurnedToResults() const {
    return GetCashShopState().shop.m_nMainCategory == kCashShopBestCategory &&
           GetCashShopState().shop.m_anSubCategory[7] == 1185;
  }
  static void List(int32_t category, int32_t tab, int32_t index, int32_t item) {
    const uint8_t* list = CashShopCatalogueList(category, tab, nullptr);
    ASSERT_NE(list, nullptr);
    PutLe32(const_cast<uint8_t*>(list) + index * 32, static_cast<uint32_t>(item));
  }
  void Search(const std::u16string& text) {
    edit_->buffer.text = text;
    Press(kCashShopSearchButton);
  }
  static std::vector<std::vector<int>> Found() {
    std::vector<std::vector<int>> out;
    for (const ShopSearchResult& r : GetCashShopState().SearchResults)
      out.push_back({r.category, r.tab, r.index, static_cast<int>(GetLe32(r.entry))});
    return out;
  }

  CGUIDialog* box_ = nullptr;
  CGUIDialog* shopDialog_ = nullptr;
  CGUIIMEEditBox* edit_ = nullptr;
  CashShop shop_;
  test::StringTableFixture strings_{{1130240, 1130241, 1130242}};
};

TEST_F(CashShopItemSearchTest, FindsInScanOrderWithTheSexTestOnlyInItsLists) {
  g_pMyInfoState->Character().sex = 1;
  List(0, 1, 3, 8010002);  // sex-tested list: the dress is for sex 2
  List(1, 5, 7, 8010002);  // the same item in an untested list
  List(0, 7, 0, 8010001);
  List(2, 0, 299, 8010001);
  List(4, 2, 9, 8010001);
  List(3, 0, 1, 8010003);  // kind 3: no name to match
  List(3, 1, 2, 0);
  GetCashShopState().SelectedSearchResult = 4;
  Search(u"Red");
  EXPECT_EQ(Found(),
            (std::vector<std::vector<int>>{
                {2, 0, 299, 8010001}, {4, 2, 9, 8010001}, {0, 7, 0, 8010001}, {1, 5, 7, 8010002}}));
  EXPECT_EQ(GetCashShopState().SelectedSearchResult, -1);
  // Only the package lists give their record, at the entry's index.
  const uint8_t* packages = nullptr;
  CashShopCatalogueList(4, 2, &packages);
  EXPECT_EQ(GetCashShopState().SearchResults[1].extended, packages + 9 * 164);
  EXPECT_EQ(GetCashShopState().SearchResults[0].extended, nullptr);
  EXPECT_TRUE(TurnedToResults());
  ASSERT_EQ(GetCashShopState().shop.m_vecSearchHits.size(), 4u)
      << "the finds become the results' entries";
  EXPECT_EQ(GetCashShopState().shop.m_vecSearchHits[0].entryIndex, 299);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(box_->visible) << "the search keeps its control";
}

TEST_F(CashShopItemSearchTest, RefusesShortTextsAndSaysWhenNothingWasFound) {
  List(2, 0, 0, 8010001);
  struct Row {
    std::u16string text;
    int32_t box;
    bool turns;
  };
  for (const Row& row : {Row{u"", 1130241, false}, Row{u"R", 1130241, false}, Row{u"Cap", 0, true},
                         Row{u"ed", 0, true}, Row{u"red", 1130240, true},
                         // Longer than 19 characters: not read, so it counts as empty.
                         Row{u"Red Cap Red Cap Red Cap", 1130241, false}}) {
    SCOPED_TRACE(std::string(row.text.begin(), row.text.end()));
    ClearRecentSystemMessages();
    GetCashShopState().shop.m_nMainCategory = kCashShopCharacterCategory;
    GetCashShopState().SearchResults.push_back({});
    Search(row.text);
    EXPECT_EQ(GetCashShopState().SearchResults.size(), row.box == 0 ? 1u : 0u);
    EXPECT_EQ(TurnedToResults(), row.turns);
    if (row.box == 0) {
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].kind, 11051);
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(row.box)});
    }
  }
}

}  // namespace
}  // namespace vaelmoor
