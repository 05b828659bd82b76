// The stall keepers that message 428 places on the market stages, and their signboard kinds.
#include "features/field_handlers/stall_keeper_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "features/field_handlers/shop_parcel_messages.h"
#include "features_test_fixture.h"
#include "field/shop_parcel_port.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/shop_npc_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Feeds hand-built 428 messages to the stall keeper handler, partly through the shop parcel port
// and partly directly, then reads the keepers in the project's pool, the own stall state and the
// system message boxes. The owner id tells an own stall from another player's, the code gives the
// sign kind or a refusal, and the mode places or updates a keeper. The current stage is a shared
// global that SetUp puts on 53, a market stage, and the tests move it to probe the limits.
class StallKeeperHandlerTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    SetShopParcelPort(&shop_);
    g_pMyInfoState = &info_;
    ClearRecentSystemMessages();
    GetStageState().CurrentStage = 53;
  }
  void TearDown() override {
    ClearRecentSystemMessages();
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  // Little-endian layout: owner at 12, keeper kind at 16, code at 20, mode at 24, x and y as
  // 16-bit values at 28 and 30, the name at 32 and the title at 72. The name's 40 bytes end where
  // the title starts, and the title's 20 end the message at 92.
  static std::vector<uint8_t> Message(int32_t owner, int32_t code, int32_t mode, int16_t x = 120,
                                      int16_t y = 340, const std::string& first = "Mira",
                                      const std::string& second = "Fine Goods") {
    std::vector<uint8_t> m(92, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
    PutLe32(m.data() + 16, 77);
    PutLe32(m.data() + 20, static_cast<uint32_t>(code));
    PutLe32(m.data() + 24, static_cast<uint32_t>(mode));
    PutLe16(m.data() + 28, static_cast<uint16_t>(x));
    PutLe16(m.data() + 30, static_cast<uint16_t>(y));
    // The copies are cut to the field widths and add no terminator; a shorter text is ended by the
    // zeros the buffer was filled with.
    std::memcpy(m.data() + 32, first.data(), std::min<size_t>(first.size(), 40));
    std::memcpy(m.data() + 72, second.data(), std::min<size_t>(second.size(), 20));
    return m;
  }
  // Counts slots in use, which tells an update in place (still 1) from a second keeper taken for
  // the same owner.
  static int KeepersInUse() {
    int n = 0;
    for (const jObject_SHOPNPC& k : g_pProject->shopNpcs) n += k.inUse != 0;
    return n;
  }
  MyStageActions& Actions() { return g_pMyStage->Actions(); }
  // The own stall state lives in the own state, beside the stall's open and close messages.
  uint32_t& OwnStall() { return info_.Trade().StallState; }

  MyInfoState info_;
  ShopParcelMessages shop_;
  // Supplies the one string the refusal box needs; its text comes out as T1040054.
  test::StringTableFixture strings_{{1040054}};
};

TEST_F(StallKeeperHandlerTest, ShopKindsOfTheCodes) {
  // Negative codes give -1. From 3 on, the cases fit code minus 2, so 5 gives 3 and 14 gives 12,
  // while code 0 is held at 1.
  const std::pair<int32_t, int32_t> cases[] = {{-5, -1}, {-1, -1}, {0, 1},  {3, 1},
                                               {4, 2},   {5, 3},   {14, 12}};
  for (const auto& [code, kind] : cases) EXPECT_EQ(StallShopKind(code), kind) << code;
}

TEST_F(StallKeeperHandlerTest, AnotherPlayersKeeperIsPlacedWithItsNamesAndKind) {
  GetShopParcelPort().OnFieldMsg428(Message(61, 5, 1).data());
  jObject_SHOPNPC* keeper = g_pProject->FindShopNPCByOwner(61);
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->visible, 1);
  EXPECT_EQ(keeper->shopState, 2);
  EXPECT_EQ(keeper->signKind, 3);
  EXPECT_EQ(keeper->keeperKind, 77u);
  EXPECT_DOUBLE_EQ(keeper->x, 120.0);
  EXPECT_DOUBLE_EQ(keeper->y, 340.0);
  EXPECT_EQ(std::u16string(keeper->name.view()), u"Mira");
  EXPECT_EQ(std::u16string(keeper->title.view()), u"Fine Goods");
  EXPECT_EQ(OwnStall(), 0u) << "another player's stall leaves the own state";

  // Mode 3 updates that owner's keeper in place.
  GetShopParcelPort().OnFieldMsg428(Message(61, 0, 3, 200, 300).data());
  EXPECT_EQ(KeepersInUse(), 1);
  // Code 0 brings the sign kind down from 3 to 1, but the state stays at the 2 of the placement.
  EXPECT_EQ(keeper->signKind, 1);
  EXPECT_DOUBLE_EQ(keeper->x, 200.0);
  EXPECT_EQ(keeper->shopState, 2);
  // Mode 3 for an owner without a keeper takes a new one in state 3.
  GetShopParcelPort().OnFieldMsg428(Message(62, 0, 3).data());
  ASSERT_NE(g_pProject->FindShopNPCByOwner(62), nullptr);
  EXPECT_EQ(g_pProject->FindShopNPCByOwner(62)->shopState, 3);
}

// Both texts fill their fields, so no zero byte separates the name from the title or follows the
// title. A reader that looked for a terminator would run the As into the Bs and the Bs past the
// end of the message.
TEST_F(StallKeeperHandlerTest, NamesWithoutTerminatorsStayInsideTheirFields) {
  const std::string long_first(40, 'A');
  const std::string long_second(20, 'B');
  GetShopParcelPort().OnFieldMsg428(Message(61, 0, 2, 0, 0, long_first, long_second).data());
  jObject_SHOPNPC* keeper = g_pProject->FindShopNPCByOwner(61);
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(std::u16string(keeper->name.view()), std::u16string(40, u'A'));
  EXPECT_EQ(std::u16string(keeper->title.view()), std::u16string(20, u'B'));
}

TEST_F(StallKeeperHandlerTest, NothingOutsideTheMarketStagesButTheRefusalBox) {
  struct Case {
    int32_t stage;
    int32_t code;
    int32_t mode;
    int keepers;
    size_t boxes;
  };
  // Stages 51 and 59 place a keeper, 50 and 60 do not, and mode 0 places none even on 53. The last
  // row shows that a negative code brings its box on any mode or stage tried here, so the refusal
  // does not wait for the market check.
  const Case cases[] = {
      {50, 0, 1, 0, 0}, {60, 0, 1, 0, 0},  {51, 0, 1, 1, 0}, {59, 0, 2, 1, 0},
      {53, 0, 0, 0, 0}, {53, -3, 1, 0, 1}, {5, -3, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // The rows share owner 61, so a keeper or box left from one row would be counted in the next.
    g_pProject->shopNpcs.ResetAll();
    ClearRecentSystemMessages();
    GetStageState().CurrentStage = c.stage;
    StallKeeperHandler(Message(61, c.code, c.mode).data());
    const std::string at = std::to_string(c.stage) + "/" + std::to_string(c.code);
    EXPECT_EQ(KeepersInUse(), c.keepers) << at;
    // Asserted rather than expected, because the text check below indexes the first box.
    ASSERT_EQ(RecentSystemMessages().size(), c.boxes) << at;
    if (c.boxes > 0) {
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T1040054");
    }
  }
}

TEST_F(StallKeeperHandlerTest, TheOwnKeeperMarksTheStallAndUpdatesOnlyOnItsStage) {
  jObject_MyPlayer* me = g_pProject->GetMyPlayer();
  ASSERT_NE(me, nullptr);
  // Outside the market the own stall state still becomes 2, and no keeper appears.
  GetStageState().CurrentStage = 5;
  StallKeeperHandler(Message(kOwnId, 0, 1).data());
  EXPECT_EQ(OwnStall(), 2u);
  EXPECT_EQ(KeepersInUse(), 0);

  // Cleared so that the 2 below must come from the second message.
  OwnStall() = 0;
  GetStageState().CurrentStage = 54;
  StallKeeperHandler(Message(kOwnId, 0, 1).data());
  EXPECT_EQ(OwnStall(), 2u);
  // The stage of the own keeper is remembered: the same update is ignored on 55 and applied on 54.
  EXPECT_EQ(Actions().StallKeeperStage, 54);
  ASSERT_NE(g_pProject->FindShopNPCByOwner(kOwnId), nullptr);

  // On another market stage the own update is ignored; back on 54 it moves the keeper.
  GetStageState().CurrentStage = 55;
  StallKeeperHandler(Message(kOwnId, 0, 3, 500, 100).data());
  EXPECT_DOUBLE_EQ(g_pProject->FindShopNPCByOwner(kOwnId)->x, 120.0);
  EXPECT_EQ(KeepersInUse(), 1);
  GetStageState().CurrentStage = 54;
  StallKeeperHandler(Message(kOwnId, 0, 3, 500, 100).data());
  EXPECT_DOUBLE_EQ(g_pProject->FindShopNPCByOwner(kOwnId)->x, 500.0);
  EXPECT_EQ(KeepersInUse(), 1);
}

}  // namespace
}  // namespace vaelmoor
