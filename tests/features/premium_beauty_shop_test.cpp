// The premium beauty shop: its pages from the prize table with the page-number row and its
// groups, the tabs, the pickup request against the held price items and the server's prize.
#include "features/shops/premium_beauty_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/app_globals.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/features_state.h"
#include "features/shops/premium_beauty_shop_adapter.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "objects/player_object.h"
#include "platform/paths.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/tbl_file_builder.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {
namespace {

// Checks the shop window against prize tables that each test writes for itself. Make turns a list
// of these rows into the table file, creates the preview figure and then the window, which loads
// the table; after that the tests call the tab, page and pickup methods and read back controls,
// entries, message boxes and sent packets. There is one window at a time and it is held in global
// state, so a test that makes a second one must reset the features state first. Held items are
// written straight into the player's item cells, so the window learns of them only when it counts
// again.
struct Row {
  int32_t id, entry, tab, page, frame, priceItem, priceCount, type, chance, prize;
};

// Turns small row lists into a working shop window and gives short ways to read its controls.
// Emptying the dialog list in TearDown, after the features reset, leaves no dialogs over for the
// next test.
class PremiumBeautyShopTest : public test::UiCaseTest {
 protected:
  void SetUp() override { ResetFeaturesState(); }
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  // Writes the prize table, then makes the window, which reads it.
  static PremiumBeautyShop& Make(const std::vector<Row>& rows) {
    // The scratch folder lasts only until Make returns, so the table must be read within this
    // call. The path cache is cleared before leaving so that later lookups do not point into the
    // removed folder.
    const test::ScratchDir scratch;
    test::TblFileBuilder builder;
    for (const char* name : {"nID", "entry", "tab", "page", "frame", "price", "count", "type",
                             "chance", "unused", "prize"})
      builder.Column(5, name);
    // The table has eleven columns and Row ten fields: the "unused" column gets a fixed 0 between
    // chance and prize. The order must match the column list above.
    for (const Row& r : rows) {
      auto& record = builder.Record();
      for (int32_t v : {r.id, r.entry, r.tab, r.page, r.frame, r.priceItem, r.priceCount, r.type,
                        r.chance, 0, r.prize})
        record.U32(static_cast<uint32_t>(v));
    }
    builder.WriteChart("tb_PremiumBeautyShop.tbl");
    CreateBeautyShopPreviewAvatar();
    PremiumBeautyShop& shop = CreatePremiumBeautyShop();
    ClearPathCache();
    return shop;
  }
  // One record per page 1..pages of a tab, every character.
  static std::vector<Row> Pages(int32_t tab, int32_t pages, int32_t firstId = 1) {
    // The values follow the page number, so a test can tell pages apart: page 11 has entry 511,
    // frame 11 and prize 9110011. A page costs three of item 8800001. Type 0 makes a row fit every
    // character. The first id is firstId + 1, so lists joined in one table need start values that
    // keep their ids apart.
    std::vector<Row> rows;
    for (int32_t p = 1; p <= pages; ++p)
      rows.push_back({firstId + p, 500 + p, tab, p, p, 8800001, 3, 0, 1250, 9110000 + p});
    return rows;
  }
  static CGUIStatic& PageNumber(int32_t k) {
    // The last digit of the page picks the control: pages 1 to 9 use 800126 to 800134 and page 10
    // uses 800125. Page 11 shares 800126 with page 1.
    return *PremiumBeautyShopWindow()->GetStatic(800125 + static_cast<uint32_t>(k % 10));
  }
  // Goes through the numbers in page order, so the control with the lowest id, used for page 10,
  // comes last and the positions rise from left to right.
  static std::vector<int32_t> ShownPageXs() {
    std::vector<int32_t> xs;
    for (int32_t k = 1; k <= 10; ++k)
      if (PageNumber(k).visible) xs.push_back(PageNumber(k).x);
    return xs;
  }
  // The current page's number uses its negative as the frame, such as -11, and the cast brings
  // that sign back.
  static int32_t Frame(uint32_t id) {
    return static_cast<int32_t>(PremiumBeautyShopWindow()->GetStatic(id)->frameIndex);
  }
  static void HoldPriceItems(int32_t itemId, std::initializer_list<int16_t> counts) {
    // Fills cells from 0 upwards and leaves the others as they were, so a second call must give at
    // least as many counts as the first to replace all of it.
    int32_t cell = 0;
    for (int16_t c : counts) {
      ItemData* item = g_pMyInfoState->ItemAt(4, cell++);
      ASSERT_NE(item, nullptr);
      item->itemId = itemId;
      item->Count = c;
    }
  }

  test::StringTableFixture strings_{{100011, 1074618, 1074633},
                                    {{1074630, "short of %s"}, {1074631, "won %s"}}};
};

TEST_F(PremiumBeautyShopTest, FifteenPagesCentreTheSecondGroupsFiveNumbers) {
  PremiumBeautyShop& shop = Make(Pages(2, 15));
  shop.SelectHairTab();
  EXPECT_EQ(ShownPageXs().size(), 10u);
  // The page is set without being loaded; moving to the next group has to go to that group's first
  // page, 11.
  shop.page = 10;
  shop.NextPageGroup();
  EXPECT_EQ(shop.pageGroup, 1);
  EXPECT_EQ(shop.page, 11);
  // Numbers stand 20 pixels apart around x = 246: ten of them run from 156 to 336, five from 206
  // to 286. The controls at both ends keep the same distance, at 186 and 306.
  EXPECT_EQ(ShownPageXs(), (std::vector<int32_t>{206, 226, 246, 266, 286}));
  EXPECT_EQ(Frame(800126), -11);
  EXPECT_EQ(Frame(800127), 12);
  EXPECT_EQ(shop.GetControlById(800123)->x, 186);
  EXPECT_EQ(shop.GetControlById(800124)->x, 306);
  EXPECT_EQ(shop.entryId, 511);
  // The row's frame is 11 and the picture shows 10, so the table counts from 1 and the control
  // from 0.
  EXPECT_EQ(Frame(800122), 10);
  // Going back also opens the first page of the group, so the page becomes 1 and not 10.
  shop.PrevPageGroup();
  EXPECT_EQ(shop.page, 1);
  EXPECT_EQ(ShownPageXs().front(), 156);
}

TEST_F(PremiumBeautyShopTest, TheNextGroupNeedsMoreThanTenPages) {
  struct Case {
    int32_t pages;
    int32_t group;
    std::vector<int32_t> xs;
  };
  // With ten pages the call changes nothing. With eleven, the second group holds a single number,
  // which stands exactly at the centre, 246.
  const Case cases[] = {{10, 0, {156, 176, 196, 216, 236, 256, 276, 296, 316, 336}},
                        {11, 1, {246}}};
  for (const Case& c : cases) {
    ResetFeaturesState();
    PremiumBeautyShop& shop = Make(Pages(2, c.pages));
    shop.SelectHairTab();
    shop.NextPageGroup();
    EXPECT_EQ(shop.pageGroup, c.group) << c.pages;
    EXPECT_EQ(ShownPageXs(), c.xs) << c.pages;
  }
}

TEST_F(PremiumBeautyShopTest, APageClickLoadsItsPageAndMovesTheHighlight) {
  PremiumBeautyShop& shop = Make(Pages(2, 4));
  shop.SelectHairTab();
  // Control 800128 is 800125 + 3, hence page 3. The old highlight on 800126 goes from -1 back to
  // 1.
  shop.OnPageClick(800128);
  EXPECT_EQ(shop.page, 3);
  EXPECT_EQ(Frame(800128), -3);
  EXPECT_EQ(Frame(800126), 1);
  EXPECT_EQ(shop.entries[0].prizeItemId, 9110003);
  // The current page again keeps its highlight.
  shop.OnPageClick(800128);
  EXPECT_EQ(Frame(800128), -3);
}

TEST_F(PremiumBeautyShopTest, APageOfAnotherCharacterCannotBeOpened) {
  std::vector<Row> rows = Pages(1, 1);
  // This row puts a second page on the tab that only type 5 may see. CountPages counts it all the
  // same, while LoadPage refuses it and leaves the entries of page 1 in place.
  rows.push_back({50, 700, 1, 2, 2, 8800001, 3, 5, 100, 9110050});
  PremiumBeautyShop& shop = Make(rows);
  shop.SelectEyeTab();
  EXPECT_EQ(shop.CountPages(), 2);
  EXPECT_FALSE(shop.LoadPage(1, 2));
  EXPECT_EQ(shop.entryId, 501);
  EXPECT_EQ(shop.entryCount, 1);
}

TEST_F(PremiumBeautyShopTest, TheSkinTabChecksTheHairTabAndKeepsTheEyesPage) {
  std::vector<Row> rows = Pages(1, 1);
  // Starting at 100 gives the hair row id 101, clear of the eye row's id 2.
  for (const Row& r : Pages(2, 1, 100)) rows.push_back(r);
  PremiumBeautyShop& shop = Make(rows);
  shop.SelectEyeTab();
  // The click opens no page: a message box appears, and tab and entry stay with the eyes. The hair
  // button is nevertheless the one that ends up checked, so the buttons and the tab value differ
  // here.
  shop.OnSkinTabClicked();
  EXPECT_TRUE(shop.GetRadioButton(800120)->checked);
  EXPECT_FALSE(shop.GetRadioButton(800119)->checked);
  EXPECT_EQ(shop.tab, 1);
  EXPECT_EQ(shop.entryId, 501);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T100011"});
}

TEST_F(PremiumBeautyShopTest, APageHoldsAtMostAHundredPrizes) {
  std::vector<Row> rows;
  // All 130 rows share one page, with prizes 100 to 229. Loading stops at 100 entries, so the last
  // one kept is index 99 with prize 100 + 99 = 199.
  for (int32_t i = 0; i < 130; ++i) rows.push_back({i + 1, 9, 2, 1, 1, 8800001, 1, 0, 10, 100 + i});
  PremiumBeautyShop& shop = Make(rows);
  shop.SetTab(2);
  ASSERT_TRUE(shop.LoadPage(2, 1));
  EXPECT_EQ(shop.entryCount, 100);
  EXPECT_EQ(shop.entries[99].prizeItemId, 199);
}

TEST_F(PremiumBeautyShopTest, ThePickupIsSentWhenThePriceIsHeld) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PremiumBeautyShop& shop = Make(Pages(2, 1));
  shop.SelectHairTab();
  // The price is three, and it may be spread over several cells: 1 + 2 is just enough.
  ASSERT_NO_FATAL_FAILURE(HoldPriceItems(8800001, {1, 2}));
  EXPECT_EQ(shop.HeldPriceItems(), 3);
  shop.OnPickupConfirmed();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(Type(sent[0]), 985);
  // The request carries only the entry id, 501 for page 1, behind the 12-byte header.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 501u);
  // One item short: the notice names the price item, nothing goes out.
  ASSERT_NO_FATAL_FAILURE(HoldPriceItems(8800001, {1, 1}));
  shop.OnPickupConfirmed();
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0].substr(0, 9), u"short of ");
}

TEST_F(PremiumBeautyShopTest, WithoutALoadedPageTheConfirmationSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // An empty table still gives a window, but no entry to buy, so confirming has nothing to send.
  PremiumBeautyShop& shop = Make({});
  shop.OnPickupConfirmed();
  EXPECT_TRUE(Sent().empty());
  // The adapter keeps no window of its own: it finds the one made above, which can be opened and
  // closed even without prizes.
  PremiumBeautyShopAdapter port;
  EXPECT_TRUE(port.Exists());
  port.Open(1);
  EXPECT_TRUE(port.IsOpen());
  port.Close();
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(PremiumBeautyShopTest, ThePrizeRecountsTheHeldItemsAndNamesThePrize) {
  PremiumBeautyShop& shop = Make(Pages(2, 1));
  shop.SelectHairTab();
  // The items are placed after the tab was opened, so a 7 in the label shows that the prize
  // message made the shop count again.
  ASSERT_NO_FATAL_FAILURE(HoldPriceItems(8800001, {7}));
  EventWindowsAdapter events;
  std::vector<uint8_t> m(16);
  WriteFieldMsgHeader(m.data(), 986, 16, 0);
  // The prize id stands at byte 12. The loaded page holds only prize 9110001, and the id 1 brings
  // up no message box.
  PutLe32(m.data() + 12, 1);
  events.OnEventWindowMessage(986, m.data(), m.size());
  EXPECT_TRUE(BoxTexts().empty());
  PutLe32(m.data() + 12, 9110001);
  events.OnEventWindowMessage(986, m.data(), m.size());
  EXPECT_EQ(std::u16string(shop.GetStatic(800138)->text), u"7");
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0].substr(0, 4), u"won ");
  EXPECT_TRUE(events.EventObjectExists(EventObject::kSeanceSummon));
}

// The hover tooltips: one box 36 pixels right of the mouse each.
TEST_F(PremiumBeautyShopTest, TooltipsOfThePriceItemTheChancesAndTheHelp) {
  ResetGameDataState();
  PremiumBeautyShop& shop = Make(Pages(2, 1));
  shop.SelectHairTab();
  PremiumBeautyShopAdapter adapter;
  CItemTooltip record;
  MouseX.store(100);
  MouseY.store(50);
  // Gathers the non-empty texts of all boxes drawn so far, which is why drawnBoxes is cleared
  // between the steps.
  const auto texts = [&] {
    std::vector<std::u16string> out;
    for (const CItemTooltip::DrawnBox& box : record.drawnBoxes)
      for (const TooltipText& t : box.texts)
        if (!t.text.empty()) out.push_back(t.text);
    return out;
  };

  // One line per prize, the chance in hundredths of a percent.
  ASSERT_EQ(shop.entryCount, 1);
  shop.entries[0].chance = 1250;
  EXPECT_TRUE(adapter.DrawHoverTooltip(record, 800140));
  ASSERT_EQ(record.drawnBoxes.size(), 1u);
  EXPECT_EQ(record.drawnBoxes[0].x, 136);
  EXPECT_EQ(record.drawnBoxes[0].y, 50);
  EXPECT_EQ(texts(), std::vector<std::u16string>{u"\t\t{0x00FF00}12.50%"});

  record.drawnBoxes.clear();
  EXPECT_TRUE(adapter.DrawHoverTooltip(record, 800143));
  EXPECT_EQ(texts(), std::vector<std::u16string>{u"T1074633"});

  // The price item needs its record; with one, its name over its description.
  record.drawnBoxes.clear();
  shop.priceItemId = 8990159;
  // The call returns true although nothing is drawn: the control belongs to the shop, even if its
  // item has no record.
  EXPECT_TRUE(adapter.DrawHoverTooltip(record, 800136));
  EXPECT_TRUE(record.drawnBoxes.empty());
  ItemRecord<13> item{};
  // Builds the raw record by hand: the id in the first four bytes, lowest byte first, then the
  // name from byte 4 with two bytes per letter, whose upper byte stays 0. UpdateName must run
  // after the bytes are written, so that it sees the finished name.
  for (int i = 0; i < 4; ++i) item.bytes[i] = static_cast<uint8_t>(shop.priceItemId >> (8 * i));
  for (int i = 0; const char c : std::string("Coupon")) item.bytes[4 + 2 * i++] = c;
  item.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<13>().Append(item));
  EXPECT_TRUE(adapter.DrawHoverTooltip(record, 800136));
  ASSERT_EQ(record.drawnBoxes.size(), 1u);
  const TooltipText* title = nullptr;
  for (const TooltipText& t : record.drawnBoxes[0].texts)
    if (t.text == u"Coupon") title = &t;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, 0xFF54B1FFu);

  // Other controls are not the shop's.
  EXPECT_FALSE(adapter.DrawHoverTooltip(record, 800137));
  // The added item sits in the global database and would otherwise be found by later tests.
  ResetGameDataState();
}

// Dialog 71605 shows the start-up's beauty figure where its draw puts it; the premium window
// keeps its own figure. Without the start-up figure 71605 draws nothing.
TEST_F(PremiumBeautyShopTest, EachShopDrawsItsOwnPreviewFigure) {
  Make(Pages(1, 1));
  NullDialogObjectsPort scene;
  BeautyPreviewObjects objects;
  objects.InstallOver(scene);
  jObject_Player* premium = BeautyShopPreviewAvatar();
  ASSERT_NE(premium, nullptr);
  // A position that no draw call below uses, so any change shows that this figure was moved.
  premium->SetPos(7.0, 8.0);
  objects.DrawBeautyPreview(110, 300);
  EXPECT_EQ(premium->x, 7.0) << "no start-up figure: the premium one is not borrowed";

  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  // This call goes through the global port, which shows that InstallOver put the objects there.
  // Only the start-up figure may move.
  GetDialogObjectsPort().DrawBeautyPreview(130, 340);
  EXPECT_EQ(figure->x, 130.0);
  EXPECT_EQ(figure->y, 340.0);
  EXPECT_EQ(premium->x, 7.0);

  // The reverse case: this draw places the premium figure and leaves the other where it was.
  objects.DrawSummonPreview(50, 60);
  EXPECT_EQ(premium->x, 50.0);
  EXPECT_EQ(premium->y, 60.0);
  EXPECT_EQ(figure->x, 130.0);
  // The installed objects are local to this test, so the global port must let go of them before
  // they are destroyed.
  SetDialogObjectsPort(nullptr);
  ResetStageState();
}

}  // namespace
}  // namespace vaelmoor
