// The chain counter: steps from the field server raise the count to ten and restart the window;
// a window that runs out ends the chain and switches the selected tab-0 skill off.
#include "skills/chain_effect_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../features_test_fixture.h"
#include "features/minigame/event_features_adapter.h"
#include "field/event_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

// Runs the chain counter from message to reply: steps go in through OnChainCounter, updates are
// ticked by hand, and toggles are read at a loopback field server. The count lives in the own
// state's Combat and the window in the shared ChainEffectDisplay, so SetUp provides the own info
// and the features port before the first step. A step restarts the window, and the 401st update
// without another one ends the chain.
class ChainEffectDisplayTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    SetEventFeaturesPort(&adapter_);
    GetChainEffectDisplay().Reset();
  }
  void TearDown() override {
    GetChainEffectDisplay().Reset();
    SetEventFeaturesPort(nullptr);
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  // Kind 0 at byte 12 is a step; the first test sends kind 1 to show that it is ignored.
  static void Step(uint8_t kind = 0) {
    std::vector<uint8_t> m(16, 0);
    WriteFieldMsgHeader(m.data(), 592, 16, 0);
    m[12] = kind;
    OnChainCounter(m.data(), m.size());
  }
  static void Updates(int32_t n) {
    for (int32_t i = 0; i < n; ++i) GetChainEffectDisplay().UpdateTimer();
  }
  // Keeps the messages whose word at offset 2 is 0x0076; the size check comes first so that the
  // word can be read.
  std::vector<std::vector<uint8_t>> Toggles(size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == 0x0076) out.push_back(m);
    return out;
  }
  // The selected skill in tab 0, place `index`, switched on or off.
  void SelectSkill(int32_t index, int32_t id, uint8_t on) {
    // The selection is stored as an id alone, so the place in the tab has to be found from the
    // matching record. The place and the level 7 both return in the sent message.
    SkillData& record = info_->Skills().skillTab0[static_cast<size_t>(index)];
    record.id = id;
    record.level = 7;
    record.on = on;
    info_->selectedSkillId() = id;
  }

  test::LoopbackServer server_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  EventFeaturesAdapter adapter_;
};

TEST_F(ChainEffectDisplayTest, StepsCountToTenAndRestartTheWindow) {
  // Eleven steps give 10 because the count is capped. Frame reads 30 and not 330 because each step
  // restarts the window.
  for (int32_t i = 0; i < 11; ++i) {
    Step();
    Updates(30);
  }
  EXPECT_EQ(info_->Combat().ChainCount, 10);
  EXPECT_EQ(GetChainEffectDisplay().Frame, 30);
  Step(1);
  EXPECT_EQ(info_->Combat().ChainCount, 10) << "a message that is no step changes nothing";
  EXPECT_EQ(GetChainEffectDisplay().Frame, 30);

  // After the last step the window counts 400 updates; the one after ends the chain.
  Step();
  Updates(400);
  EXPECT_EQ(GetChainEffectDisplay().Frame, 400);
  EXPECT_EQ(info_->Combat().ChainCount, 10);
  Step();
  Updates(1);
  EXPECT_EQ(info_->Combat().ChainCount, 10) << "a step before the ending update restarts it";
  // One update has already run since the step, so these 400 bring it to 401, the ending one.
  Updates(400);
  EXPECT_EQ(info_->Combat().ChainCount, 0);
  EXPECT_EQ(GetChainEffectDisplay().Frame, 0);
  EXPECT_EQ(GetChainEffectDisplay().Duration, 0);
}

TEST_F(ChainEffectDisplayTest, TheChainsEndSwitchesTheSelectedSkillOff) {
  SelectSkill(3, 1201, 1);
  Step();
  Updates(401);
  EXPECT_EQ(info_->Combat().ChainCount, 0);
  const auto sent = Toggles(32);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 32u);
  EXPECT_EQ(GetLe16(m.data() + 0), 0x0105);
  EXPECT_EQ(GetLe16(m.data() + 4), 32);
  EXPECT_EQ(GetLe16(m.data() + 6), 0x019B);
  EXPECT_EQ(m[12], 0);
  // Bytes 13 and 14 are the place 3 and the level 7 that SelectSkill stored.
  EXPECT_EQ(m[13], 3);
  EXPECT_EQ(m[14], 7);
  EXPECT_EQ(m[16], 1);
  EXPECT_EQ(m[17], 0);
  EXPECT_EQ(GetLe16(m.data() + 18), 0);
  EXPECT_EQ(GetLe32(m.data() + 20), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe16(m.data() + 24), 0xFFFF);
  EXPECT_EQ(GetLe16(m.data() + 26), 0xFFFF);
  EXPECT_EQ(std::vector<uint8_t>(m.begin() + 28, m.end()), std::vector<uint8_t>(4, 0));
}

TEST_F(ChainEffectDisplayTest, ASkillThatIsOffOrElsewhereStaysUnsent) {
  // The first round selects a tab-0 skill that is already off, the second an id that no tab-0
  // record holds. The tab is emptied each round so that the first record cannot linger.
  for (const auto& [inTab, on] : {std::pair{true, uint8_t{0}}, {false, uint8_t{1}}}) {
    info_->Skills().skillTab0 = {};
    if (inTab)
      SelectSkill(2, 1300, on);
    else
      info_->selectedSkillId() = 6001;
    Step();
    Updates(401);
    EXPECT_EQ(info_->Combat().ChainCount, 0);
  }
  EXPECT_TRUE(Toggles(0).empty());
}

TEST_F(ChainEffectDisplayTest, ACountAboveTenEndsAtTheNextUpdate) {
  // Written directly, as steps stop at ten. One update ends it, without waiting for the window.
  info_->Combat().ChainCount = 12;
  Updates(1);
  EXPECT_EQ(info_->Combat().ChainCount, 0);
}

}  // namespace
}  // namespace vaelmoor
