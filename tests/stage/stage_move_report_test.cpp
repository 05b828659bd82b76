// The own player's reports to the other players.
#include "stage/stage_move_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "field/field_msg_layouts.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage_test_fixture.h"

namespace vaelmoor {
namespace {

float F32At(const uint8_t* m, size_t at) {
  const uint32_t bits = GetLe32(m + at);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

using StageMoveReportTest = test::StageTest;

TEST_F(StageMoveReportTest, TheGuildReportCarriesTheGuildAndThePositionToATenth) {
  FieldMsg38 report;
  report.Init();
  EXPECT_FALSE(FillGuildReport(*stage_, report.data()));  // no local player

  jObject_MyPlayer player;
  player.SetPos(12.34, 7.96);
  player.m_combat.guildId = 41;
  player.m_combat.warNumber = 6;
  stage_->LocalPlayer = &player;
  ASSERT_TRUE(FillGuildReport(*stage_, report.data()));
  stage_->LocalPlayer = nullptr;
  EXPECT_FLOAT_EQ(F32At(report.data(), 16), 12.3f);
  EXPECT_FLOAT_EQ(F32At(report.data(), 20), 8.0f);
  EXPECT_EQ(GetLe32(report.data() + 32), 42u);
  EXPECT_EQ(GetLe16(report.data() + 118) % 1000, 7u);
}

}  // namespace
}  // namespace vaelmoor
