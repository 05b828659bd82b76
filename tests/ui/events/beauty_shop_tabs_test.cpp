// The beauty shop: the NPC's button, the preview look built at the opening, the three tabs'
// lists from the beauty shop table (what fits the character, never what it wears) with their
// scroll range, and the preview's whole and partial looks.
#include "ui/events/beauty_shop_tabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/beauty_shop_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/inventory/service_reply_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// The tests build the beauty shop and NPC dialogs by hand, click their controls and read the
// results from shared state. WriteLooks turns Look rows into a table file and loads it, and the
// tab handlers fill itemAreaB from that table, which Listed reads back. The preview is checked
// through the StageState fields and, in the last test, through the preview figure itself. The
// player, its equipment and the table have to be in place before a tab is filled or the shop
// opened.
struct Look {
  uint32_t item, tab, kind;
  uint8_t enabled;
  uint16_t count;
};

class BeautyShopTabsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    // The preview look, parts and rotation live in this shared state, so a fresh value keeps one
    // test's preview out of the next.
    GetStageState() = {};
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    // Kind 1 decides which table rows fit, and the body look 9300003 is the one the skin tab has
    // to leave out.
    player_->m_characterKind = 1;
    player_->m_bodyAvatarId = 9300003;
    stage_->LocalPlayer = player_.get();
    // The global only borrows the stage; stage_ keeps ownership, as player_ does for the local
    // player.
    g_pMyStage = stage_.get();
    CGUIDialog& shop = Shop();
    // The shop dialog is shared between tests, so old controls go first; otherwise the same ids
    // would be added twice.
    shop.RemoveAllControls();
    shop.id = kBeautyShopDialogId;
    for (uint32_t id : {kBeautyShopGuideText, kBeautyShopLookName, kBeautyShopLookPrice})
      shop.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id : {kBeautyShopEyesTab, kBeautyShopHairTab, kBeautyShopSkinTab})
      shop.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    ASSERT_TRUE(shop.AddInvenListBox(kBeautyShopLooksList, 0, 0, 38, 38, 4, 6, nullptr));
    for (uint32_t id : {kBeautyShopWholePreviewButton, kBeautyShopPartPreviewButton})
      shop.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    npc_.id = kNpcDialogId;
    // The NPC dialog starts visible so that a test can see whether its button closed it.
    npc_.visible = 1;
    npc_.AddButton(kBeautyShopNpcButton, 0, 0, nullptr, 0, 1, nullptr);
    auto& worn = g_pMyInfoState->Pockets().equipment;
    worn[8].itemId = 9100002;  // the eyes worn
    worn[7].itemId = 9000002;  // the hair worn
    // For tab 1 just 9100001 and 9100006 qualify: 9100002 is worn, 9100003 and 9100004 have kinds
    // 2 and 0, and 9100005 is not enabled. Tabs 2 and 3 each hold one look that is worn and at
    // least one that can be listed.
    WriteLooks({{9100001, 1, 1, 1, 3},
                {9100002, 1, 1, 1, 3},
                {9100003, 1, 2, 1, 3},
                {9100004, 1, 0, 1, 3},
                {9100005, 1, 1, 0, 3},
                {9100006, 1, 1, 1, 7},
                {9000001, 2, 0, 1, 2},
                {9000002, 2, 1, 1, 2},
                {9000003, 2, 2, 1, 2},
                {9300003, 3, 1, 1, 5},
                {9300004, 3, 1, 1, 5}});
  }
  // The global pointer is cleared before the stage is destroyed, and the stage goes before the
  // player its LocalPlayer points to, so neither pointer is left aimed at a freed object.
  void TearDown() override {
    g_pBeautyshopTbl.reset();
    Shop().RemoveAllControls();
    Shop().visible = 0;
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    GetStageState() = {};
    ResetPreviewPlayers();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Shop() { return GetShopDialogs().BeautyShopDialog; }
  static CGUIInvenListBox& List() {
    // The cast relies on SetUp having added this id as an inventory list box, the type that the
    // lookup asks for.
    return *static_cast<CGUIInvenListBox*>(
        Shop().GetControl(kBeautyShopLooksList, kGuiInvenListBox));
  }
  static uint8_t Checked(uint32_t id) { return Shop().GetRadioButton(id)->checked; }
  // The table's rows: key, item, tab, kind, enabled, four bytes, count, two bytes.
  static void WriteLooks(const std::vector<Look>& looks) {
    TblFileWriter table;
    // The columns have to match the order and width of the values written for each record: type 5
    // goes with U32, type 3 with U16 and type 1 with U8. A column changed on one side alone would
    // shift the fields after it.
    table.Column(5, "nID").Column(5, "item").Column(5, "tab").Column(5, "kind");
    table.Column(1, "enabled").Column(5, "b").Column(3, "count").Column(3, "c");
    uint32_t key = 1;
    for (const Look& l : looks)
      table.Record()
          .U32(key++)
          .U32(l.item)
          .U32(l.tab)
          .U32(l.kind)
          .U8(l.enabled)
          .U32(0)
          .U16(l.count)
          .U16(0);
    // The file has to be written before the table object is built, since the constructor is given
    // no rows. Assigning the new object also frees the table of an earlier call.
    table.WriteChart("tb_BeautyShop.tbl");
    g_pBeautyshopTbl = std::make_unique<BeautyshopTbl>();
  }
  // The listed looks, up to the first empty entry.
  static std::vector<int32_t> Listed() {
    std::vector<int32_t> items;
    for (const ItemData& e : g_pMyInfoState->Pockets().itemAreaB) {
      // Item id 0 ends the list, so looks left over behind the first empty entry are not reported.
      if (e.itemId == 0) break;
      items.push_back(e.itemId);
    }
    return items;
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  CGUIDialog npc_;
  test::StringTableFixture strings_{{1074616, 1020037}};
};

TEST_F(BeautyShopTabsTest, EachTabListsWhatFitsTheCharacterButNeverWhatItWears) {
  // A leftover name and a pressed cell are planted here, so the checks below prove that choosing a
  // tab clears both.
  Shop().GetStatic(kBeautyShopLookName)->SetTextNoResize(u"100");
  List().pressedCell = 2;
  Click(Shop().GetRadioButton(kBeautyShopEyesTab));
  EXPECT_EQ(Listed(), (std::vector<int32_t>{9100001, 9100006})) << "not worn, kind 1, offered";
  const ItemData& first = g_pMyInfoState->Pockets().itemAreaB[1];
  // Entry 1 is 9100006, the one eyes row with count 7, so this shows the count comes from the
  // look's own row. The plus sign promotes the value to at least int, so a failure prints it as a
  // number.
  EXPECT_EQ(+first.Count, 7);
  EXPECT_EQ(first.ValueA, -1);
  EXPECT_EQ(List().pressedCell, -1);
  EXPECT_EQ(std::u16string(Shop().GetStatic(kBeautyShopLookName)->text), u"");
  EXPECT_EQ(Checked(kBeautyShopEyesTab), 1);

  // Tab 2 also offers the looks of kind 0.
  Click(Shop().GetRadioButton(kBeautyShopHairTab));
  // 9000001 has kind 0 and is listed, while tab 1 rejected 9100004 with the same kind. 9000002 is
  // worn and 9000003 has kind 2.
  EXPECT_EQ(Listed(), std::vector<int32_t>{9000001});
  EXPECT_EQ(Checked(kBeautyShopHairTab), 1);
  EXPECT_EQ(Checked(kBeautyShopEyesTab), 0);

  // Tab 3 leaves out the body look.
  Click(Shop().GetRadioButton(kBeautyShopSkinTab));
  // 9300003 is left out through the player's m_bodyAvatarId, not through an equipment slot as with
  // eyes and hair.
  EXPECT_EQ(Listed(), std::vector<int32_t>{9300004});
  EXPECT_EQ(Checked(kBeautyShopSkinTab), 1);
}

// The range is the number of looks divided by four, rounded up: 9 looks need 3 rows, 5 need 2 and
// exactly 4 need 1.
TEST_F(BeautyShopTabsTest, TheScrollRangeCountsRowsOfFourAndAnEmptyTabKeepsIt) {
  for (const auto& [looks, rows] : std::vector<std::pair<int, int>>{{9, 3}, {5, 2}, {4, 1}}) {
    std::vector<Look> table;
    for (int i = 0; i < looks; ++i)
      table.push_back({9100100u + static_cast<uint32_t>(i), 1, 1, 1, 1});
    WriteLooks(table);
    // Moving the bar off 0 first makes the reset to the top visible after the fill.
    List().scrollBar.SetPosition(1);
    FillBeautyShopList(1, 0);
    EXPECT_EQ(static_cast<int>(Listed().size()), looks);
    EXPECT_EQ(List().scrollBar.end, rows) << looks;
    EXPECT_EQ(List().scrollBar.position, 0);
  }
  // The last pass of the loop had 4 looks and a range of 1, and that is the value the empty fill
  // leaves in place.
  WriteLooks({});
  FillBeautyShopList(1, 0);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(List().scrollBar.end, 1) << "the last range stays";
}

TEST_F(BeautyShopTabsTest, TheNpcButtonOpensTheShopWithThePreviewOfTheWornLookUnlessBusy) {
  auto& worn = g_pMyInfoState->Pockets().equipment;
  worn[0].itemId = 7000001;
  worn[0].LookItemId = 7000009;  // the weapon shows its applied look
  worn[1].itemId = 8000001;
  worn[20].itemId = 8700001;
  // The busy case runs first on the same button: it has to show the notice, keep the NPC dialog
  // open and leave the shop closed.
  GetServiceReplyState().BeautyShopBusy = 1;
  Click(npc_.GetButton(kBeautyShopNpcButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1020037"});
  EXPECT_EQ(npc_.visible, 1);
  EXPECT_EQ(Shop().visible, 0);

  GetServiceReplyState().BeautyShopBusy = 0;
  Click(npc_.GetButton(kBeautyShopNpcButton));
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_EQ(Shop().visible, 1);
  EXPECT_EQ(std::u16string(Shop().GetStatic(kBeautyShopGuideText)->text), u"T1074616");
  const StageState& s = GetStageState();
  // The look has its own slot order: the hair from equipment slot 7 sits at 4, the eyes from slot
  // 8 at 6 and the item from slot 20 at 10. Empty slots read 0.
  const std::array<int32_t, 12> look = {7000009, 8000001, 0, 0, 9000002, 0,
                                        9100002, 0,       0, 0, 8700001, 0};
  EXPECT_EQ(s.BeautyPreviewLook, look);
  EXPECT_EQ(s.BeautySavedPreviewLook, look);
  EXPECT_EQ(s.BeautyPreviewParts[0], 7000009);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{9100001, 9100006})) << "opened on tab 1";
  EXPECT_EQ(Checked(kBeautyShopEyesTab), 1);
}

TEST_F(BeautyShopTabsTest, ThePartialPreviewKeepsOnlyHairAndEyesAndTheRestoreBringsAllBack) {
  auto& worn = g_pMyInfoState->Pockets().equipment;
  worn[1].itemId = 8000001;
  OpenBeautyShop();
  StageState& s = GetStageState();
  // The rotation is set to something other than 0 before each button, so the zeros afterwards come
  // from the click.
  s.BeautyPreviewRotation = {3, 4};
  Click(Shop().GetButton(kBeautyShopPartPreviewButton));
  // -1 marks a part the partial preview leaves out, unlike the 0 that an empty slot has in the
  // whole look below. Only index 4, the hair, and index 6, the eyes, keep their items.
  const std::array<int32_t, 11> partial = {-1, -1, -1, -1, 9000002, -1, 9100002, -1, -1, -1, -1};
  EXPECT_EQ(s.BeautyPreviewParts, partial);
  EXPECT_EQ(s.BeautyPreviewPartial, 1);
  EXPECT_EQ(s.BeautyPreviewRotation, (std::array<int32_t, 2>{0, 0}));

  s.BeautyPreviewRotation = {5, 6};
  Click(Shop().GetButton(kBeautyShopWholePreviewButton));
  const std::array<int32_t, 11> whole = {0, 8000001, 0, 0, 9000002, 0, 9100002, 0, 0, 0, 0};
  EXPECT_EQ(s.BeautyPreviewParts, whole);
  EXPECT_EQ(s.BeautyPreviewPartial, 0);
  EXPECT_EQ(s.BeautyPreviewRotation, (std::array<int32_t, 2>{0, 0}));
}

// After a look change (message 951) the chosen tab lists again without the new look and the
// preview takes the worn look, hair and eyes only while the partial preview shows.
TEST_F(BeautyShopTabsTest, TheRefreshRefillsTheChosenTabAndDressesThePreviewAgain) {
  OpenBeautyShop();
  // Opening chose tab 1, so switching to tab 2 shows that the refresh follows the current tab and
  // does not fall back to the first.
  OnBeautyShopTab2();
  List().pressedCell = 3;
  auto& worn = g_pMyInfoState->Pockets().equipment;
  // The two hair looks trade places: 9000001 is now worn and drops out, and 9000002, worn until
  // now, can be listed.
  worn[7].itemId = 9000001;  // the new hair
  GetStageState().BeautyPreviewPartial = 1;
  RefreshBeautyShopLooks();
  EXPECT_EQ(Checked(kBeautyShopHairTab), 1);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{9000002})) << "the fitting looks but the worn one";
  EXPECT_EQ(List().pressedCell, -1);
  const StageState& s = GetStageState();
  EXPECT_EQ(s.BeautyPreviewLook[4], 9000001);
  // The saved look has to follow the new one too, or it would still hold the old hair.
  EXPECT_EQ(s.BeautySavedPreviewLook, s.BeautyPreviewLook);
  const std::array<int32_t, 11> partial = {-1, -1, -1, -1, 9000001, -1, 9100002, -1, -1, -1, -1};
  EXPECT_EQ(s.BeautyPreviewParts, partial);

  GetStageState().BeautyPreviewPartial = 0;
  // The eyes swap in the same way, so 9100002 returns to the list and 9100001 leaves it.
  worn[8].itemId = 9100001;  // the new eyes
  OnBeautyShopTab1();
  RefreshBeautyShopLooks();
  EXPECT_EQ(Checked(kBeautyShopEyesTab), 1);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{9100002, 9100006}));
  EXPECT_EQ(s.BeautyPreviewParts[6], 9100001);
  // In the partial preview this entry would be -1; the 0 is the empty weapon slot of the whole
  // look.
  EXPECT_EQ(s.BeautyPreviewParts[0], 0) << "the whole look";
}

// Opening makes the shop's figure ready on the own body look; both preview buttons put that
// body back after a tried skin.
TEST_F(BeautyShopTabsTest, OpeningShowsTheFigureOnTheOwnBodyAndTheButtonsPutItBack) {
  // The figure has to exist before the shop opens, because opening is what dresses and shows it.
  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  OpenBeautyShop();
  EXPECT_EQ(figure->typeId, 1001);
  EXPECT_EQ(figure->inUse, 1);
  EXPECT_EQ(figure->active, 1);
  EXPECT_EQ(figure->visible, 1);
  // Sprites are compared by address, so this counts on LoadAvatarPart giving the same sprite for
  // the same id on each call.
  EXPECT_EQ(figure->sprite, LoadAvatarPart(9300003));
  for (uint32_t button : {kBeautyShopWholePreviewButton, kBeautyShopPartPreviewButton}) {
    // The blank sprite stands for a tried skin and lives for one pass only, so the click has to
    // replace the figure's pointer before the pass ends.
    jSprite skin;
    figure->sprite = &skin;
    Click(Shop().GetButton(button));
    EXPECT_EQ(figure->sprite, LoadAvatarPart(9300003)) << button;
  }
}

}  // namespace
}  // namespace vaelmoor
