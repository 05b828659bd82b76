#include <gtest/gtest.h>

#include "features/minigame/mini_games_adapter.h"
#include "features/minigame/raid/blood_tree_raid_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/raid_hooks.h"

namespace vaelmoor {
namespace {

class RaidGaugePortsTest : public ::testing::Test {
 protected:
  void SetUp() override { raid::ResetRaids(); }
  void TearDown() override { raid::ResetRaids(); }
  MiniGamesAdapter games_;
};

// The combat handlers' gauges: the tree boss, the stone raid's row (main first) and the field
// boss; a raid gauge not made answers 0 and ignores changes.
TEST_F(RaidGaugePortsTest, TheCombatGaugesAreTheRaidsGauges) {
  raid::BossRaidStatus& stone = raid::GetBossRaidStatus();
  EXPECT_EQ(games_.GaugeTarget(BossGauge::kRaidFirst), 0.0f);
  games_.GaugeAddChange(BossGauge::kRaidFirst, -10);
  stone.gaugeMax = {9000, 1000, 2000, 3000};
  for (auto& g : stone.gauges) {
    g = std::make_unique<raid::BossGauge>();
    g->Init();
  }
  stone.SetGaugeMaxima();
  for (auto& g : stone.gauges) g->SetFilling(false);
  raid::GetBloodTreeGauge().SetMax(5000, 8);
  raid::GetBloodTreeGauge().SetFilling(false);
  raid::GetFieldBossGauge().SetMax(700, 8);
  raid::GetFieldBossGauge().SetFilling(false);

  EXPECT_EQ(games_.GaugeTarget(BossGauge::kStageBoss), 5000.0f);
  EXPECT_EQ(games_.GaugeTarget(BossGauge::kRaidFirst), 9000.0f);
  EXPECT_EQ(games_.GaugeTarget(BossGauge::kRaidFourth), 3000.0f);
  EXPECT_EQ(games_.GaugeTarget(BossGauge::kBossRaidEffect), 700.0f);
  games_.GaugeAddChange(BossGauge::kRaidSecond, -400);
  EXPECT_EQ(stone.gauges[1]->targetValue, 600.0f);
  games_.GaugeAddChange(BossGauge::kBossRaidEffect, -100);
  EXPECT_EQ(raid::GetFieldBossGauge().targetValue, 600.0f);
}

// The raid is active once admitted; its phase is the count of broken small gauges.
TEST_F(RaidGaugePortsTest, TheRaidsStateAsTheCombatHandlersReadIt) {
  EXPECT_FALSE(games_.BossRaidActive());
  raid::SetRaidActive(1);
  EXPECT_TRUE(games_.BossRaidActive());
  raid::GetBossRaidStatus().brokenGauges = 2;
  EXPECT_EQ(games_.BossRaidPhase(), 2);
}

}  // namespace
}  // namespace vaelmoor
