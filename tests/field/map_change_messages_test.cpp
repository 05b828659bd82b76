#include <gtest/gtest.h>

#include "core/chapter_machine.h"
#include "core/core_state.h"
#include "field/field_msg_layouts.h"
#include "field_test_support.h"

namespace vaelmoor::test {
namespace {

class MapChangeMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ResetCoreState();
    ChapterIndex = 0;
    ChapterPhase = 0;
  }
  void TearDown() override {
    ResetCoreState();
    FieldTest::TearDown();
  }
  static std::vector<uint8_t> Order(int16_t theme, int16_t stage, int16_t x, int16_t y) {
    std::vector<uint8_t> m(20);
    WriteFieldMsgHeader(m.data(), 28, 20, 0);
    PutLe16(m.data() + 12, static_cast<uint16_t>(theme));
    PutLe16(m.data() + 14, static_cast<uint16_t>(stage));
    PutLe16(m.data() + 16, static_cast<uint16_t>(x));
    PutLe16(m.data() + 18, static_cast<uint16_t>(y));
    return m;
  }
  static std::vector<uint8_t> Appearance(uint32_t id, int16_t theme, int16_t stage) {
    FieldMsg30 m;
    m.Init();
    m.SetU32(12, id);
    m.SetU16(56, static_cast<uint16_t>(theme));
    m.SetU16(58, static_cast<uint16_t>(stage));
    m.data()[230] = 10;
    m.data()[233] = 7;
    return std::vector<uint8_t>(m.data(), m.data() + FieldMsg30::kBytes);
  }
  void Dispatch(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }
  void Activate() {
    ConnectTo(server_);
    GetFieldServer().SetInField(true);
  }
  LoopbackServer server_;
};

TEST_F(MapChangeMessagesTest, TheOrderSetsTheMapsAndRunsTheChangeWithItsOverrides) {
  Activate();
  struct Case {
    int16_t theme, stage, x, y;
    std::array<int32_t, 4> change;
  };
  for (const Case& c :
       {Case{3, 4, 500, 600, {3, 4, 500, 600}}, Case{0, 0, 1, 2, {0, 0, 140, 830}}}) {
    stage_.map_changes.clear();
    Dispatch(Order(c.theme, c.stage, c.x, c.y));
    ASSERT_EQ(stage_.map_changes.size(), 1u);
    EXPECT_EQ(stage_.map_changes[0], c.change);
    EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{c.change[0], c.change[1]}));
    EXPECT_EQ(stage_.warp_theme, c.change[0]);
    EXPECT_EQ(stage_.warp_xy, (std::array<int32_t, 2>{c.change[2], c.change[3]}));
  }
}

TEST_F(MapChangeMessagesTest, ARandomStartGoesToOneOfTheEightStartPoints) {
  Activate();
  Dispatch(Order(-1, -1, 0, 0));
  ASSERT_EQ(stage_.map_changes.size(), 1u);
  const auto& change = stage_.map_changes[0];
  EXPECT_EQ(change[0], 1);
  EXPECT_GE(change[1], 1);
  EXPECT_LE(change[1], 4);
  EXPECT_GE(change[2], 1200);
}

TEST_F(MapChangeMessagesTest, AShortOrderIsRefused) {
  auto m = Order(3, 4, 5, 6);
  GetFieldServer().OnPacket(28, m.data(), 19);
  EXPECT_TRUE(stage_.map_changes.empty());
}

TEST_F(MapChangeMessagesTest, TheOwnAppearanceEndsTheChangeAndFadesTheStageIn) {
  Activate();
  MyCharacterId = 9;
  Dispatch(Appearance(9, 3, 4));
  EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{3, 4}));
  EXPECT_EQ(stage_.appearances.size(), 2u) << "the own character is handled twice";
  EXPECT_EQ(stage_.pending_clears, 1);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_EQ(PeerSlots()[9].public_address, "10.0.0.7");
}

TEST_F(MapChangeMessagesTest, AnotherCharacterIsCreatedOnlyOnTheOwnMap) {
  Activate();
  MyCharacterId = 9;
  map_.theme = 3;
  map_.stage = 4;
  Dispatch(Appearance(21, 3, 4));
  EXPECT_EQ(stage_.appearances.size(), 2u);
  EXPECT_EQ(PeerSlots()[21].live, 1u);
  stage_.appearances.clear();
  Dispatch(Appearance(22, 3, 5));
  EXPECT_EQ(stage_.appearances.size(), 1u) << "elsewhere only the closing call";
  EXPECT_EQ(PeerSlots()[22].live, 0u);
  stage_.appearances.clear();
  stage_.warp_theme = 77;
  Dispatch(Appearance(23, 3, 4));
  EXPECT_TRUE(stage_.appearances.empty()) << "ignored while warping to the cash-shop map";
  EXPECT_EQ(ChapterPhase.load(), 0) << "another character never fades the stage in";
}

}  // namespace
}  // namespace vaelmoor::test
