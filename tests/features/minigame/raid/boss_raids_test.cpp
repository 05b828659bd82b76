#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/field_handlers/stage_event_rewards.h"
#include "features/field_handlers/stage_leave.h"
#include "features/minigame/frame_event_draw_adapter.h"
#include "features/minigame/raid/blood_tree_raid_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/minigame/raid/raid_hooks.h"
#include "field/field_feature_message_wiring.h"
#include "field/field_message_registry.h"
#include "gui/gui_services.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage/my_stage_war.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::raid {
namespace {

class BossRaidsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRaids(); }
  void TearDown() override { ResetRaids(); }

  // The stone raid's four gauges made (their sprites absent) with these maxima, full.
  static BossRaidStatus& StoneRaid(int32_t main, int32_t small) {
    BossRaidStatus& stone = GetBossRaidStatus();
    stone.gaugeMax = {main, small, small, small};
    for (auto& g : stone.gauges) {
      g = std::make_unique<BossGauge>();
      g->Init();
    }
    stone.SetGaugeMaxima();
    for (auto& g : stone.gauges) g->SetFilling(false);
    return stone;
  }
  static std::u16string BannerText(const RaidBanner& banner) {
    return std::u16string(banner.text.data());
  }

  test::StringTableFixture strings_{{1064075, 1064076, 1064077, 1064078, 1064079, 1064080, 1064081,
                                     1064082, 1111002, 1111009, 1111012, 1111035}};
};

// Phases 0, 1, 2 each empty one small gauge and count it; 3 empties the main gauge, shows the
// victory picture and stops the clock; 10 and 11 start the count; others set no banner.
TEST_F(BossRaidsTest, PhasesEmptyTheirGaugesAndSetTheirBanners) {
  BossRaidStatus& stone = StoneRaid(9000, 3000);
  GetBossTimeSprite().enabled = 1;
  stone.SetPhase(10);
  EXPECT_EQ(stone.brokenGauges, 0);
  EXPECT_EQ(BannerText(stone.banner), u"T1064077");
  EXPECT_EQ(stone.banner.bannerTicks, 200);
  struct Step {
    int32_t phase, gauge, broken;
    const char16_t* banner;
  };
  const Step steps[] = {{0, 1, 1, u"T1064079"}, {1, 2, 2, u"T1064080"}, {2, 3, 3, u"T1064081"}};
  for (const Step& s : steps) {
    stone.SetPhase(s.phase);
    EXPECT_FLOAT_EQ(stone.gauges[s.gauge]->targetValue, 0.0f) << s.phase;
    EXPECT_EQ(stone.brokenGauges, s.broken) << s.phase;
    EXPECT_EQ(BannerText(stone.banner), s.banner) << s.phase;
  }
  EXPECT_FLOAT_EQ(stone.gauges[0]->targetValue, 9000.0f);
  EXPECT_EQ(GetBossTimeSprite().enabled, 1);
  stone.SetPhase(3);
  EXPECT_FLOAT_EQ(stone.gauges[0]->targetValue, 0.0f);
  EXPECT_EQ(stone.brokenGauges, 0);
  EXPECT_EQ(stone.banner.resultKind, 1);
  EXPECT_EQ(GetBossTimeSprite().enabled, 0);
  EXPECT_EQ(BannerText(stone.banner), u"T1064082");

  stone.banner.Show(u"kept", 5);
  stone.SetPhase(7);
  EXPECT_EQ(BannerText(stone.banner), u"kept");
  EXPECT_EQ(stone.banner.bannerTicks, 5);
  // A count above 4 starts again at 0.
  stone.brokenGauges = 4;
  stone.SetPhase(0);
  EXPECT_EQ(stone.brokenGauges, 0);
}

// Results: 1 the victory text, 2 the defeat text with the clock stopped; the tree raid's own
// texts; the picture starts from alpha 0.
TEST_F(BossRaidsTest, LeavingTheStageStartsTheStoneRaidOver) {
  BossRaidStatus& stone = StoneRaid(100, 10);
  stone.inRaid = 1;
  stone.brokenGauges = 2;
  stone.ShowBanner(u"boss", 50);
  StageLeave().ResetBossRaid();
  EXPECT_EQ(stone.inRaid, 0);
  EXPECT_EQ(stone.brokenGauges, -1);
  EXPECT_EQ(stone.gaugeMax, (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(stone.gauges[0], nullptr);
  EXPECT_EQ(BannerText(stone.banner), u"");
}

TEST_F(BossRaidsTest, ResultsShowTheirTexts) {
  BossRaidStatus& stone = GetBossRaidStatus();
  GetBossTimeSprite().enabled = 1;
  stone.banner.resultAlpha = 90;
  stone.SetResult(2);
  EXPECT_EQ(stone.banner.resultKind, 2);
  EXPECT_EQ(stone.banner.resultAlpha, 0);
  EXPECT_EQ(BannerText(stone.banner), u"T1064076");
  EXPECT_EQ(GetBossTimeSprite().enabled, 0);
  BloodTreeRaidStatus& tree = GetBloodTreeRaidStatus();
  tree.SetResult(1);
  EXPECT_EQ(BannerText(tree.banner), u"T1111012");
  tree.SetResult(2);
  EXPECT_EQ(BannerText(tree.banner), u"T1111035");
  tree.SetStage(2);
  EXPECT_EQ(BannerText(tree.banner), u"T1111009");
  tree.SetStage(3);
  EXPECT_EQ(BannerText(tree.banner), u"T1111002");
  tree.SetStage(4);
  EXPECT_EQ(tree.stage, 4);
}

// A banner rises (band, then text, by 6), holds for its ticks, falls over 40 frames and is
// gone; the tree raid falls by 7. A new banner starts again from alpha 0.
TEST_F(BossRaidsTest, TheBannerRisesHoldsFallsAndGoes) {
  RaidBanner banner;
  banner.Show(u"x", 200);
  int frames = 0;
  while (banner.bannerTicks > 0 && frames < 1000) {
    banner.Update(6, 6);
    ++frames;
    if (frames == 43) {
      EXPECT_EQ(banner.bandAlpha, 255);
      EXPECT_EQ(banner.textAlpha, 6);
    }
  }
  EXPECT_EQ(frames, 284);
  EXPECT_EQ(banner.bannerTicks, -1);
  banner.Update(6, 7);
  EXPECT_EQ(banner.bandAlpha, 248);
  for (int i = 0; i < 39; ++i) banner.Update(6, 7);
  EXPECT_EQ(banner.bannerTicks, 0);
  EXPECT_EQ(banner.bandAlpha, 0);
  EXPECT_EQ(banner.textAlpha, 0);
  banner.Show(u"a", 200);
  for (int i = 0; i < 50; ++i) banner.Update(6, 6);
  banner.Show(u"b", 200);
  EXPECT_EQ(banner.bandAlpha, 0);
  EXPECT_EQ(banner.textAlpha, 0);
  // The text is kept to its 1023 characters.
  banner.Show(std::u16string(2000, u'z'), 1);
  EXPECT_EQ(std::u16string(banner.text.data()).size(), RaidBanner::kTextChars - 1);
}

// The messages' rows: admission values in the gauges' order, the phase, the tree gauge's
// maximum with the 30-minute clock, the tree's result and stage.
TEST_F(BossRaidsTest, TheRaidMessagesReachTheRaids) {
  StageEventRewards events;
  events.SetRaidActive(1);
  events.SetRaidTimerDuration(1800000);
  events.SetRaidValues(12000, 3000, 4000, 5000);
  events.SetRaidPhase(10);
  BossRaidStatus& stone = GetBossRaidStatus();
  EXPECT_EQ(stone.inRaid, 1);
  EXPECT_EQ(GetBossTimeSprite().durationMs, 1800000u);
  EXPECT_EQ(stone.gaugeMax, (std::array<int32_t, 4>{12000, 3000, 4000, 5000}));
  EXPECT_EQ(stone.brokenGauges, 0);
  events.SetRaidTimerDuration(0);
  events.SetRaidEntryValue(7777);
  EXPECT_EQ(BloodTreeGaugeMax(), 7777);
  EXPECT_EQ(GetBossTimeSprite().durationMs, 1800000u);
  events.SetRaidStagePhase(2);
  events.SetRaidStage(4);
  EXPECT_EQ(GetBloodTreeRaidStatus().banner.resultKind, 2);
  EXPECT_EQ(GetBloodTreeRaidStatus().stage, 4);
}

// The stage's music and tint read the tree raid's state and the stone raid's phase (its count
// of broken small gauges) as the raid messages leave them.
TEST_F(BossRaidsTest, TheStageReadsTheTreeRaidsStateAndTheStoneRaidsPhase) {
  StageEventRewards events;
  FrameEventDrawAdapter raids;
  StoneRaid(12000, 3000);
  events.SetRaidPhase(10);
  EXPECT_EQ(raids.BossRaidPhase(), 0);
  events.SetRaidPhase(0);
  events.SetRaidPhase(1);
  EXPECT_EQ(raids.BossRaidPhase(), 2);
  events.SetRaidStage(1);
  EXPECT_EQ(raids.BossRaidState(), 1);
  events.SetRaidStage(3);
  EXPECT_EQ(raids.BossRaidState(), 3);
}

// Entering the stone raid's first map makes its four gauges with the admitted maxima, filling,
// and starts the clock; moving on to its second map keeps them; leaving releases them. The
// tree raid's first map sets up its gauge with the stored maximum.
TEST_F(BossRaidsTest, RaidMapsLoadAndReleaseTheirResources) {
  BossRaidStatus& stone = GetBossRaidStatus();
  SetStoneGaugeMaxima(12000, 3000, 4000, 5000);
  OnRaidMapChange(35, 2, 1, 5);
  for (int i = 0; i < BossRaidStatus::kGauges; ++i) {
    ASSERT_NE(stone.gauges[i], nullptr);
    EXPECT_EQ(stone.gauges[i]->filling, 1);
    EXPECT_EQ(stone.gauges[i]->segments, 8);
  }
  EXPECT_FLOAT_EQ(stone.gauges[0]->maxValue, 12000.0f);
  EXPECT_FLOAT_EQ(stone.gauges[3]->maxValue, 5000.0f);
  EXPECT_EQ(GetBossTimeSprite().enabled, 1);
  OnRaidMapChange(35, 3, 35, 2);
  EXPECT_NE(stone.gauges[0], nullptr);
  OnRaidMapChange(1, 5, 35, 3);
  for (const auto& g : stone.gauges) EXPECT_EQ(g, nullptr);
  EXPECT_EQ(GetBossTimeSprite().enabled, 0);

  SetTreeGaugeMax(64000);
  GetBloodTreeRaidStatus().stage = 4;
  OnRaidMapChange(23, 16, 1, 5);
  EXPECT_FLOAT_EQ(GetBloodTreeGauge().maxValue, 64000.0f);
  EXPECT_EQ(GetBloodTreeGauge().filling, 1);
  EXPECT_EQ(GetBloodTreeGauge().drawsDefeated, 0);
  EXPECT_EQ(GetBloodTreeRaidStatus().stage, 1);
  EXPECT_EQ(GetBossTimeSprite().enabled, 1);
  OnRaidMapChange(1, 5, 23, 17);
  EXPECT_EQ(GetBossTimeSprite().enabled, 0);
}

// The stone raid draws its main gauge and the three small ones in their row, the banner's black
// band across the screen at its alpha, and the result picture of its kind at the centre.
TEST_F(BossRaidsTest, TheStoneRaidDrawsItsGaugesBannerAndResult) {
  std::vector<test::ImageDrawCall> calls;
  BossRaidStatus& stone = StoneRaid(8000, 8000);
  for (auto& g : stone.gauges) {
    g->sprite = test::FramesOfSize(std::vector<std::pair<int, int>>(10, {100, 12}), &calls);
    g->frameWidth = 100;
    g->shakeTicks = 9;  // at rest on its place
  }
  auto plain = test::FramesOfSize({{1, 1}}, &calls);
  jSprite* previousFill = GetGuiServices().fillSprite;
  GetGuiServices().fillSprite = plain.get();
  stone.resultSprite = test::FramesOfSize({{40, 20}, {40, 20}}, &calls);
  stone.banner.Show(u"x", 200);
  stone.banner.bandAlpha = 120;
  stone.banner.resultKind = 2;
  stone.banner.resultAlpha = 50;
  stone.Draw();
  GetGuiServices().fillSprite = previousFill;

  const std::pair<int, int> places[] = {{255, 9}, {255, 34}, {437, 34}, {619, 34}};
  for (int i = 0; i < BossRaidStatus::kGauges; ++i) {
    int found = 0;
    for (const test::ImageDrawCall& c : calls)
      if (test::FrameOfCall(*stone.gauges[i]->sprite, c) == 0) {
        EXPECT_EQ(std::make_pair(c.x, c.y), places[i]) << i;
        ++found;
      }
    EXPECT_EQ(found, 1) << i;
  }
  int bands = 0;
  for (const test::ImageDrawCall& c : calls)
    if (test::FrameOfCall(*plain, c) == 0) {
      EXPECT_EQ(c.y, 200);
      EXPECT_EQ(c.right, GetScreenWidth());
      EXPECT_EQ(c.bottom, 35);
      EXPECT_EQ(c.colour, 120u << 24);
      ++bands;
    }
  EXPECT_EQ(bands, 1);
  int results = 0;
  for (const test::ImageDrawCall& c : calls)
    if (test::FrameOfCall(*stone.resultSprite, c) >= 0) {
      EXPECT_EQ(test::FrameOfCall(*stone.resultSprite, c), 1);
      EXPECT_EQ(c.colour, 50u << 24 | 0xFFFFFFu);
      ++results;
    }
  EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace vaelmoor::raid

namespace vaelmoor {
namespace {

class RaidTimeMessageTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    InstallFieldFeatureMessages();
  }
};

// The raid time message leaves its word in the stage's raid counter, which the frame counts down
// and the raid maps' light and objects read.
TEST_F(RaidTimeMessageTest, TheRaidTimeWordBecomesTheStagesRaidCounter) {
  for (const int32_t value : {4800, 9000, 41}) {
    std::array<uint8_t, 16> m{};
    WriteFieldMsgHeader(m.data(), 374, static_cast<uint16_t>(m.size()), 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(value));
    FieldMessageHandler* handler = GetFieldMessageRegistry().Find(374);
    ASSERT_NE(handler, nullptr);
    handler->OnFieldMessage(m.data(), m.size());
    EXPECT_EQ(stage_->War().RaidCounter, value);
  }
}

}  // namespace
}  // namespace vaelmoor
