// The party panel's rows: background, name and leader mark, gauges and the item cell.
#include "ui/static/party_panel_cases.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include "field/field_state.h"
#include "gamedata/keyed_tables.h"
#include "gui/party_window_ids.h"
#include "resources/resource_services.h"
#include "stage/stage_state.h"
#include "state/own_party.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "ui/dialogs/party_dialogs.h"

namespace vaelmoor::test {
namespace {

// Draws single controls of the party panel and checks the texts, gauges, item icon and cooldown
// overlays they produce. The tests fill the global party list, the own pockets and the stage's
// cooldown entries, then draw controls whose ids are a base plus a row step. A row is matched to a
// member at draw time, with the local player left out, so row and record numbers can differ. The
// fixture's sprites log into calls_, and its resets keep the global state from leaking between
// tests.
constexpr int32_t kPotion = 8800001;

// The resource and interface tables point at this fixture's sprites, so the sprites must live as
// long as anything is drawn.
class PartyPanelTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ResetStateState();
    ResetStageState();
    panel_ = &Dialog(kPartyMemberDialogId, 10, 20, 200, 300);
    MakeSprite(gauge_, {{100, 10}}, &calls_, &releases_);
    MakeSprite(icon_, {{32, 32}}, &calls_, &releases_);
    MakeSprite(cool_, {{34, 34}, {34, 34}, {34, 34}}, &calls_, &releases_);
    MakeSprite(crown_, {{20, 20}}, &calls_, &releases_);
    GetResourcesState().item_icons[kPotion].sprite = &icon_;
    Ui().sprites.cooltime = &cool_;
    Ui().sprites.partyKingOther = &crown_;
    MyCharacterId = 500;
  }
  void TearDown() override {
    // The icon table is global and holds the address of icon_, which goes away with the fixture.
    GetResourcesState().item_icons.clear();
    ResetStageState();
    MyCharacterId = 0;
    StaticTest::TearDown();
  }
  void Member(size_t record, int32_t id, const char16_t* name) {
    PartyMemberRecord& m = GetPartyState().PartyMemberList[record];
    m.characterId = id;
    // Copies up to the text's end or the array's size and writes no terminator, so the record's
    // name must be zero beforehand; a short name over a longer one would keep the old tail.
    for (size_t i = 0; name[i] != 0 && i < m.name.size(); ++i) m.name[i] = name[i];
  }
  CGUIDialog* panel_ = nullptr;
  jSprite gauge_, icon_, cool_, crown_;
};

TEST_F(PartyPanelTest, RowsSkipThePlayerAndRow0CarriesTheLeaderMarkOfAnotherLeader) {
  Member(0, 100, u"Lead");
  // 500 is MyCharacterId, so this record is skipped: row 0 shows record 0, row 1 shows record 2
  // and row 2 stays empty.
  Member(1, 500, u"Me");
  Member(2, 300, u"Third");
  GetPartyState().inParty = 1;
  CGUIStatic& name0 = Static(*panel_, kPartyMemberRowName, 30, 5, nullptr);
  CGUIStatic& name1 = Static(*panel_, kPartyMemberRowName + kPartyMemberRowStep, 30, 45, nullptr);
  CGUIStatic& name2 =
      Static(*panel_, kPartyMemberRowName + 2 * kPartyMemberRowStep, 30, 85, nullptr);
  Draw(name0);
  Draw(name1);
  Draw(name2);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Lead", "Third"}));
  ASSERT_EQ(DrawsOf(crown_).size(), 1u);
  EXPECT_EQ(DrawsOf(crown_)[0].second.x, 10) << "at the dialog's corner";
  ClearDrawn();
  // The same row is drawn again, so the mark depends on being in a party as well as on the member.
  GetPartyState().inParty = 0;
  Draw(name0);
  EXPECT_TRUE(DrawsOf(crown_).empty());
}

TEST_F(PartyPanelTest, GaugesShowTheShareOfTheirMaximum) {
  Member(0, 100, u"Lead");
  CGUIStatic& hp = Static(*panel_, kPartyMemberRowHpGauge, 30, 20, &gauge_);
  PartyMemberRecord& m = GetPartyState().PartyMemberList[0];
  m.maxHp = 90;
  // 30 of 90 is 33.3, cut to 33. The gauge frame is 100 pixels wide, so the percentage is also the
  // clipped width.
  for (auto [current, percent] : {std::pair{30, 33}, std::pair{90, 100}}) {
    m.hp = current;
    Draw(hp);
    ASSERT_EQ(DrawsOf(gauge_).size(), 1u) << current;
    EXPECT_EQ(DrawsOf(gauge_)[0].second.right, percent) << current;
    calls_.clear();
  }
  // Zero skips the draw altogether; it does not leave a call of width 0.
  m.hp = 0;
  Draw(hp);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(PartyPanelTest, TheItemCellShowsCountHeldLookCooldownsAndTheRowNumber) {
  Member(0, 100, u"Lead");
  CGUIStatic& cell = Static(*panel_, kPartyMemberRowItemCell, 150, 5, nullptr);
  PartyMemberRecord& m = GetPartyState().PartyMemberList[0];
  m.itemPocket = 3;
  m.itemSlot = 4;
  // The member's pocket counts from 1 and its slot from 0, so pocket 3, slot 4 is pockets[2][4].
  ItemData& item = Own().Pockets().pockets[2][4];
  item.itemId = kPotion;
  SetItemStackCount(item, 1);
  Draw(cell);
  // Only the bold row number (bold queues it twice), in green: a count of 1 is not shown.
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(Texts()[0].colour, 0xFF64FF64u);
  ClearDrawn();
  SetItemStackCount(item, 12);
  StageState& stage = GetStageState();
  const int32_t group = GetItemCooldownGroup(kPotion);
  // Two entries of the potion's group give two overlays. Entry 6 runs for another group and must
  // add none.
  for (size_t k : {2u, 5u}) {
    stage.ItemCooldownStart[k] = 1;
    stage.ItemCooldownGroup[k] = group;
    stage.ItemCooldownFrame[k] = 2;
  }
  stage.ItemCooldownStart[6] = 1;
  stage.ItemCooldownGroup[6] = group + 1;
  // Names the same pocket and slot as the member's item, which gives its icon the alpha 0xC8, or
  // 200.
  HeldItemRef.Set(kPotion, 3, 4);
  Draw(cell);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"12", "1", "1"}));
  EXPECT_EQ(Texts()[0].x, 10 + 150 + 1);
  EXPECT_EQ(DrawsOf(cool_).size(), 2u);
  ASSERT_EQ(DrawsOf(icon_).size(), 1u);
  EXPECT_EQ(DrawsOf(icon_)[0].second.colour, 0xC8FFFFFFu) << "held on the cursor";
  ClearDrawn();
  // Without a slot the whole cell stays empty, including the row number.
  m.itemSlot = -1;
  Draw(cell);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace vaelmoor::test
