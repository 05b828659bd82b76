#include <gtest/gtest.h>

#include "features/minigame/mini_games_adapter.h"
#include "features/minigame/raid/blood_tree_raid_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/raid_hooks.h"
#include "skills/combat/mini_games_port.h"

namespace vaelmoor {
namespace {

class RaidGaugePortsTest : public ::testing::Test {
 protected:
  // Through the installed port, as the combat handlers ask.
  void SetUp() override {
    raid::ResetRaids();
    InstallMiniGamesAdapter();
  }
  void TearDown() override {
    SetMiniGamesPort(nullptr);
    raid::ResetRaids();
  }
  static MiniGamesPort& Games() { return GetMiniGamesPort(); }
};

// The combat handlers' gauges: the tree boss, the stone raid's row (main first) and the field
// boss; a raid gauge not made answers 0 and ignores changes.
TEST_F(RaidGaugePortsTest, TheCombatGaugesAreTheRaidsGauges) {
  raid::BossRaidStatus& stone = raid::GetBossRaidStatus();
  EXPECT_EQ(Games().GaugeTarget(BossGaugeSlot::kRaidFirst), 0.0f);
  Games().GaugeAddChange(BossGaugeSlot::kRaidFirst, -10);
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

  EXPECT_EQ(Games().GaugeTarget(BossGaugeSlot::kStageBoss), 5000.0f);
  EXPECT_EQ(Games().GaugeTarget(BossGaugeSlot::kRaidFirst), 9000.0f);
  EXPECT_EQ(Games().GaugeTarget(BossGaugeSlot::kRaidFourth), 3000.0f);
  EXPECT_EQ(Games().GaugeTarget(BossGaugeSlot::kBossRaidEffect), 700.0f);
  Games().GaugeAddChange(BossGaugeSlot::kRaidSecond, -400);
  EXPECT_EQ(stone.gauges[1]->targetValue, 600.0f);
  Games().GaugeAddChange(BossGaugeSlot::kBossRaidEffect, -100);
  EXPECT_EQ(raid::GetFieldBossGauge().targetValue, 600.0f);
}

// The raid is active once admitted; its phase is the count of broken small gauges.
TEST_F(RaidGaugePortsTest, TheRaidsStateAsTheCombatHandlersReadIt) {
  EXPECT_FALSE(Games().BossRaidActive());
  raid::SetRaidActive(1);
  EXPECT_TRUE(Games().BossRaidActive());
  raid::GetBossRaidStatus().brokenGauges = 2;
  EXPECT_EQ(Games().BossRaidPhase(), 2);
}

}  // namespace
}  // namespace vaelmoor
