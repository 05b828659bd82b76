// The fishing and mining messages: the own character's cast, pulls, catches and stops with their
// sounds, boxes and busy bytes, other characters in every matching slot, and the mining finds.
#include "features/field_handlers/fishing_mining_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/input_layer.h"
#include "features_test_fixture.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "support/headless_key_press.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Differs from the own id 500, so these messages go to the player slots instead of the own
// character.
constexpr int32_t kFisher = 733;

class FishingMiningMessagesTest : public test::FeaturesTest {
 protected:
  // The own character is put in use at a fixed place, and the recent boxes are emptied because the
  // tests count them.
  void SetUp() override {
    FeaturesTest::SetUp();
    own_ = g_pProject->GetMyPlayer();
    ASSERT_NE(own_, nullptr);
    own_->inUse = 1;
    own_->SetPos(100.0, 200.0);
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    ClearRecentSystemMessages();
    // The busy bytes live in the stage state: A follows the fishing messages, B the mining ones.
    // Left set, they would make the next test start busy.
    GetStageState().FishingStateA = 0;
    GetStageState().FishingStateB = 0;
    FeaturesTest::TearDown();
  }
  // Character id at 12, value at 16 and a signed stage byte at 20. Stage 0 stops the fishing, and
  // the value then picks the box; with a line out and a stage above 0 the value is the catch, 0
  // for none.
  static std::vector<uint8_t> Fishing(int32_t id, int32_t value, int8_t stage) {
    std::vector<uint8_t> m(24, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe32(m.data() + 16, static_cast<uint32_t>(value));
    m[20] = static_cast<uint8_t>(stage);
    return m;
  }
  // Mining has no stage byte: the value at 16 alone tells a start, a find, a notice or a stop.
  static std::vector<uint8_t> Mining(int32_t id, int32_t value) {
    std::vector<uint8_t> m(20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe32(m.data() + 16, static_cast<uint32_t>(value));
    return m;
  }
  // Ids in the order the sounds started, so a test checks both which were played and how often.
  std::vector<int32_t> SoundIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : sounds_.Started()) ids.push_back(s.id);
    return ids;
  }

  jObject_MyPlayer* own_ = nullptr;
  // In the tests below a cast plays 479, a catch 480 and an empty pull 481.
  test::RecordingSoundPlayer sounds_{
      {"sound/ETC/fishing1.wav", "sound/ETC/fishing2.wav", "sound/ETC/fishing3.wav"}};
  test::StringTableFixture strings_{{1120020, 1120022, 1120023, 110021, 1120042, 1074112}};
};

TEST_F(FishingMiningMessagesTest, OwnCastPullAndStop) {
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 0, 5).data());
  EXPECT_EQ(GetStageState().FishingStateA, 5);
  EXPECT_EQ(own_->m_fishingState, 5);
  // The bite count is drawn at random, so only its range of 1 to 3 can be checked. Being above 0
  // it also marks the line as out, which is what turns the next message into a pull.
  EXPECT_GE(own_->m_fishingBites, 1);
  EXPECT_LE(own_->m_fishingBites, 3);
  EXPECT_FLOAT_EQ(own_->m_rodAngle, -30.0f);
  EXPECT_EQ(SoundIds(), std::vector<int32_t>({479}));

  // A second one with the bite count set is a pull that brings nothing.
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 0, 6).data());
  EXPECT_EQ(own_->m_fishingNextState, 6);
  EXPECT_EQ(own_->m_catchTimer, 280);
  EXPECT_EQ(own_->m_catchItemId, 0);
  EXPECT_EQ(SoundIds(), std::vector<int32_t>({479, 481}));
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], std::make_tuple(std::u16string(u"T1120022"), 255, 0, 0, 1600));

  // The stop clears the line and shows the refusal of its value.
  FishingMiningMessages::OnFishing(Fishing(kOwnId, -2, 0).data());
  EXPECT_EQ(GetStageState().FishingStateA, 0);
  EXPECT_EQ(own_->m_fishingState, 0);
  EXPECT_EQ(own_->m_fishingBites, 0);
  EXPECT_EQ(own_->m_catchTimer, 0);
  EXPECT_FLOAT_EQ(own_->m_rodAngle, 0.0f);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1120023");
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
}

// The line the message casts and the digging it starts are what Esc asks to stop.
TEST_F(FishingMiningMessagesTest, EscAsksToStopTheLineOrTheDiggingTheMessagesStarted) {
  // Adds the texts of the two questions, which the fixture's own table does not have.
  test::StringTableFixture texts{{1120019, 1120052}};
  HeadlessInput::Reset();
  cInputLayer input(false);
  input.Setup();
  GetStageState().CurrentTheme = 1;
  // Presses Esc once and returns the kind of the newest box, or 0 if none appeared. The boxes are
  // cleared first, so an earlier question cannot be taken for a new one.
  const auto esc = [&] {
    ClearRecentSystemMessages();
    test::PressOnly(input, {DIK_ESCAPE});
    ProcessEscapeKey(*stage_, *own_);
    const auto shown = RecentSystemMessages();
    return shown.empty() ? 0 : shown.back().kind;
  };
  // Only this kind is ruled out, because Esc may well open some other box when no line is out.
  EXPECT_NE(esc(), 37508) << "no line out";
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 0, 1).data());
  EXPECT_EQ(esc(), 37508);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1120019");
  // The value -4 stops the fishing without a box of its own.
  FishingMiningMessages::OnFishing(Fishing(kOwnId, -4, 0).data());
  EXPECT_NE(esc(), 37508) << "the stop took the line in";

  FishingMiningMessages::OnMining(Mining(kOwnId, 1).data());
  EXPECT_EQ(esc(), 37552);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1120052");
  FishingMiningMessages::OnMining(Mining(kOwnId, -1).data());
  EXPECT_NE(esc(), 37552);
  HeadlessInput::Reset();
}

TEST_F(FishingMiningMessagesTest, StopValuesChooseTheirBox) {
  // No cast comes first, so the box depends on the value alone: -1 to -3 each have a text, while
  // -4 and the positive 7 stop silently.
  const std::pair<int32_t, std::u16string> cases[] = {
      {-1, u"T1120020"}, {-2, u"T1120023"}, {-3, u"T110021"}, {-4, u""}, {7, u""}};
  for (const auto& [value, text] : cases) {
    ClearRecentSystemMessages();
    FishingMiningMessages::OnFishing(Fishing(kOwnId, value, 0).data());
    if (text.empty()) {
      EXPECT_TRUE(RecentSystemMessages().empty()) << value;
    } else {
      ASSERT_EQ(RecentSystemMessages().size(), 1u) << value;
      EXPECT_EQ(RecentSystemMessages()[0].text, text);
    }
  }
}

TEST_F(FishingMiningMessagesTest, NegativeStageOnlySetsTheBusyByte) {
  // Set as if a line were out, to show that a negative stage neither pulls nor stops it.
  own_->m_fishingBites = 2;
  own_->m_fishingState = 3;
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 0, -1).data());
  EXPECT_EQ(GetStageState().FishingStateA, -1);
  EXPECT_EQ(own_->m_fishingBites, 2);
  EXPECT_EQ(own_->m_fishingState, 3);
  EXPECT_TRUE(SoundIds().empty());
  // A catch before any cast changes nothing.
  own_->m_fishingBites = 0;
  // The value is an item id, but with a bite count of 0 there is no line to pull it in with.
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 8800001, 4).data());
  EXPECT_EQ(own_->m_catchItemId, 0);
  EXPECT_EQ(own_->m_catchTimer, 0);
}

TEST_F(FishingMiningMessagesTest, EveryMatchingSlotOfAnotherCharacterFishes) {
  jObject_Player& a = PlacePlayer(3, kFisher, 400.0, 200.0, 1);
  // Two slots share one id on purpose: the handler must go on after the first match. The third
  // character, with the next id, must stay untouched.
  jObject_Player& b = PlacePlayer(9, kFisher, 420.0, 200.0, 1);
  jObject_Player& other = PlacePlayer(4, kFisher + 1, 420.0, 200.0, 1);
  FishingMiningMessages::OnFishing(Fishing(kFisher, 0, 2).data());
  for (jObject_Player* p : {&a, &b}) {
    EXPECT_EQ(p->m_fishingState, 2);
    EXPECT_GE(p->m_fishingBites, 1);
    // Other characters keep the rod angle in fFloatBob, where the own one uses m_rodAngle.
    EXPECT_FLOAT_EQ(p->fFloatBob, -30.0f);
  }
  EXPECT_EQ(other.m_fishingBites, 0);
  // The sound starts once for each matching slot, not once for the message.
  EXPECT_EQ(SoundIds(), std::vector<int32_t>({479, 479}));

  FishingMiningMessages::OnFishing(Fishing(kFisher, 8800001, 3).data());
  // nBiteAux and nBiteTicks do for other characters what m_catchItemId and m_catchTimer do for the
  // own one, with the same 280 ticks.
  EXPECT_EQ(a.nBiteAux, 8800001);
  EXPECT_EQ(b.nBiteTicks, 280);
  EXPECT_EQ(a.m_fishingNextState, 3);
  EXPECT_EQ(SoundIds(), std::vector<int32_t>({479, 479, 480, 480}));

  FishingMiningMessages::OnFishing(Fishing(kFisher, 0, 0).data());
  EXPECT_EQ(a.m_fishingBites, 0);
  EXPECT_EQ(b.nBiteAux, 0);
  EXPECT_FLOAT_EQ(a.fFloatBob, 0.0f);
}

TEST_F(FishingMiningMessagesTest, OwnMiningStartFindsAndStops) {
  FishingMiningMessages::OnMining(Mining(kOwnId, 8920011).data());  // not started yet
  EXPECT_EQ(own_->m_gatherItemId, 0);
  // The value 1 starts the digging. Finds count only from here on, which is why the one above left
  // no item.
  FishingMiningMessages::OnMining(Mining(kOwnId, 1).data());
  EXPECT_EQ(GetStageState().FishingStateB, 1);
  EXPECT_EQ(own_->m_gatherState, 1);
  EXPECT_EQ(own_->m_miningActive, 1);

  // 2 and 3 mean nothing here, and the two item ids are not accepted as finds, although 8920921,
  // right below the last one, is taken in the next test.
  for (int32_t ignored : {2, 3, 8920010, 8920922})
    FishingMiningMessages::OnMining(Mining(kOwnId, ignored).data());
  EXPECT_EQ(own_->m_gatherItemId, 0);
  // This id lies outside the 892xxxx finds and is accepted for the own character only, as the next
  // test shows.
  FishingMiningMessages::OnMining(Mining(kOwnId, 8980044).data());
  EXPECT_EQ(own_->m_gatherItemId, 8980044);
  EXPECT_EQ(own_->m_gatherTimer, 40);

  // The values -2 and 4 each show a notice and leave the digging running, so m_miningActive is
  // still 1 afterwards.
  FishingMiningMessages::OnMining(Mining(kOwnId, -2).data());
  FishingMiningMessages::OnMining(Mining(kOwnId, 4).data());
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0], std::make_tuple(std::u16string(u"T1120042"), 255, 0, 0, 1000));
  EXPECT_EQ(std::get<0>(notices[1]), u"T110021");
  EXPECT_EQ(own_->m_miningActive, 1);

  // The value 5 ends the digging and, unlike the two before, tells it in a system message box.
  FishingMiningMessages::OnMining(Mining(kOwnId, 5).data());
  EXPECT_EQ(GetStageState().FishingStateB, 0);
  EXPECT_EQ(own_->m_miningActive, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1074112");
}

TEST_F(FishingMiningMessagesTest, OthersMineWithoutTheEventFind) {
  jObject_Player& miner = PlacePlayer(5, kFisher, 400.0, 200.0, 1);
  FishingMiningMessages::OnMining(Mining(kFisher, 1).data());
  EXPECT_EQ(miner.m_gatherState, 1);
  EXPECT_EQ(miner.m_gatherStarted, 1);
  // The same id that the own character found above is ignored for others.
  FishingMiningMessages::OnMining(Mining(kFisher, 8980044).data());
  EXPECT_EQ(miner.nGatherItem, 0);
  FishingMiningMessages::OnMining(Mining(kFisher, 8920921).data());
  EXPECT_EQ(miner.nGatherItem, 8920921);
  EXPECT_EQ(miner.nGatherRepeats, 40);
  // For others too, 4 does not end the digging.
  FishingMiningMessages::OnMining(Mining(kFisher, 4).data());
  EXPECT_EQ(miner.m_gatherStarted, 1);
  FishingMiningMessages::OnMining(Mining(kFisher, -1).data());
  // The stop value -1 is stored as the state byte, and the cast reads it as 255 whether the field
  // is signed or not.
  EXPECT_EQ(static_cast<uint8_t>(miner.m_gatherState), 255);
  EXPECT_EQ(miner.m_gatherStarted, 0);
  // Another character's mining must not mark the own player as busy.
  EXPECT_EQ(GetStageState().FishingStateB, 0);
}

TEST_F(FishingMiningMessagesTest, NothingWithoutTheScene) {
  // The scene is only hidden, not destroyed, so own_ stays valid. The pointer is put back before
  // the checks, as the teardown needs it.
  jProject* project = g_pProject;
  g_pProject = nullptr;
  FishingMiningMessages::OnFishing(Fishing(kOwnId, 0, 5).data());
  FishingMiningMessages::OnMining(Mining(kOwnId, 1).data());
  g_pProject = project;
  // Even the busy bytes, which live outside the scene, stay 0: the handlers give up before they
  // write anything.
  EXPECT_EQ(GetStageState().FishingStateA, 0);
  EXPECT_EQ(GetStageState().FishingStateB, 0);
  EXPECT_EQ(own_->m_fishingBites, 0);
}

}  // namespace
}  // namespace vaelmoor
