// The character window's soul-warrior column, link-buff page and header frame.
#include "ui/static/soul_link_page_cases.h"

#include <cstring>
#include <string>

#include "field/field_server.h"
#include "gui/character_window_ids.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "static_test_fixture.h"
#include "support/gate_own_state_port_fake.h"
#include "support/musa_state_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws single rows of the character window and checks the soul bars, bonus and link values, and
// header. Each row takes its numbers from the own character or, while ViewingOtherPlayer is set,
// from the raw bytes of the viewed record. The page flag, the local player's soul form and the job
// then decide whether it is shown. MakeLocalPlayer is a separate step because several tests need
// the state without a player first.
class SoulLinkPageTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kCharacterDialogId, 100, 50, 300, 400);
    // The bar frames are 56 pixels wide, so expected clip widths are fractions of 56. Sprites 244
    // and 597 are the header's normal and soul form backgrounds.
    MakeSprite(GlobalSpriteTable()[598], {{56, 12}, {56, 12}, {56, 12}}, &calls_, &releases_);
    MakeSprite(GlobalSpriteTable()[244], {{300, 40}, {300, 40}, {300, 40}}, &calls_, &releases_);
    MakeSprite(GlobalSpriteTable()[597], {{300, 40}, {300, 40}, {300, 40}}, &calls_, &releases_);
  }
  void TearDown() override {
    // The global points at a member of this fixture, which is destroyed once the test is over.
    g_pProject = nullptr;
    g_CharSidePanel = CharSidePanel{};
    StaticTest::TearDown();
  }
  CGUIStatic& Row(uint32_t id, int32_t frame = 0) {
    return Static(*window_, id, 20, 30, nullptr, frame);
  }
  // Creates the player through the project, since the rows reach it by way of g_pProject. Its soul
  // form can then be switched through the returned reference.
  jObject_MyPlayer& MakeLocalPlayer() {
    g_pProject = &project_;
    MakeSprite(body_, {{10, 10}}, &calls_, &releases_);
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    return *project_.GetMyPlayer();
  }
  // Writes a value at a byte offset of the viewed record. Copying the bytes avoids any alignment
  // demand on the offset.
  void PutViewed32(size_t at, int32_t v) { std::memcpy(&Ui().ViewedPlayerInfo.bytes[at], &v, 4); }
  void PutViewed16(size_t at, int16_t v) { std::memcpy(&Ui().ViewedPlayerInfo.bytes[at], &v, 2); }

  CGUIDialog* window_ = nullptr;
  jProject project_;
  jSprite body_;
  jMotionSet motions_;
};

// The width is 56 * exp / span: 300 of 1200 gives 14, 1300 of 1200 is held at 56 and a negative
// value gives 0. A span of 0 also gives 0, so it must be caught before the division.
TEST_F(SoulLinkPageTest, TheSoulExperienceBarIsTheRatioOf56PixelsClampedAndNoneForNoSpan) {
  struct Case {
    int32_t exp, span, width;
  };
  for (const Case& c : {Case{300, 1200, 14}, Case{1300, 1200, 56}, Case{-5, 1200, 0},
                        Case{300, 0, 0}, Case{0, 0, 0}})
    EXPECT_EQ(SoulExpBarWidth(c.exp, c.span), c.width) << c.exp << "/" << c.span;
  // The first two values are experience and span, and the third is the soul time used by the other
  // bar.
  Own().Character().jqvValues = {300, 1200, 0};
  Ui().SoulCharPageShown = 1;  // the bar stays on the soul page
  Draw(Row(kCharacterSoulExpBar));
  auto drawn = DrawsOf(GlobalSpriteTable()[598]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  EXPECT_EQ(drawn[0].second.kind, "region");
  EXPECT_EQ(drawn[0].second.x, 120);
  EXPECT_EQ(drawn[0].second.y, 81);
  EXPECT_EQ(drawn[0].second.right, 14);
  EXPECT_EQ(drawn[0].second.bottom, 12);
  calls_.clear();
  // A negative experience gives width 0, and then the sprite is not drawn at all.
  Own().Character().jqvValues = {-1, 1200, 0};
  Draw(Row(kCharacterSoulExpBar));
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[598]).empty());
  ViewingOtherPlayer = 1;
  // The own pair still holds -1, so a bar of 56 * 600 / 1200 = 28 pixels can only come from the
  // viewed record.
  PutViewed32(28728, 600);
  PutViewed32(28732, 1200);
  Draw(Row(kCharacterSoulExpBar));
  drawn = DrawsOf(GlobalSpriteTable()[598]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.right, 28) << "the viewed record's pair";
}

// The percentage is truncated and held within 0 to 100. For 900 seconds the results fit full
// scales of 1800 (50), 5400 with slot 18 (16), 7200 at high level (12) and 10800 with both (8).
TEST_F(SoulLinkPageTest, TheSoulTimeBarScalesBySlot18AndTheHighLevelAndHidesOnTheSoulPage) {
  struct Case {
    int32_t seconds;
    bool slot18, high;
    int32_t percent;
  };
  for (const Case& c :
       {Case{900, false, false, 50}, Case{900, true, false, 16}, Case{900, true, true, 8},
        Case{900, false, true, 12}, Case{4000, false, false, 100}, Case{-30, false, false, 0}})
    EXPECT_EQ(SoulTimePercent(c.seconds, c.slot18, c.high), c.percent)
        << c.seconds << " " << c.slot18 << " " << c.high;
  GateOwnStatePortFake gate;
  // This status byte and the item in slot 18 below switch on both enlargements, so the bar is
  // drawn at 8 percent.
  gate.own.statusByte = 200;
  Own().Character().jqvValues = {0, 1, 900};
  Own().Pockets().equipment[18].itemId = 8699001;
  CGUIStatic& bar = Row(kCharacterSoulPointBar, 2);
  Draw(bar);
  auto drawn = DrawsOf(GlobalSpriteTable()[598]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 2) << "the control's own frame";
  EXPECT_EQ(drawn[0].second.kind, "clipped");
  EXPECT_EQ(drawn[0].second.x, 120);
  EXPECT_EQ(drawn[0].second.y, 80);
  // 8 % of a 56-pixel frame.
  EXPECT_EQ(drawn[0].second.right, 56 * 8 / 100);
  calls_.clear();
  Ui().SoulCharPageShown = 1;
  Draw(bar);
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[598]).empty());
  Ui().SoulCharPageShown = 0;
  Own().loaded = 0;
  Draw(bar);
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[598]).empty()) << "an own state not loaded";
}

// Another character's soul time bar runs down a second at a time while the own character is in
// soul form: the soul-warrior update counts the viewed record's value down too.
TEST_F(SoulLinkPageTest, TheViewedSoulTimeBarRunsDownWithTheSoulWarriorUpdate) {
  MusaStatePortFake soul;
  jObject_MyPlayer me;
  me.m_soulForm = 1;
  soul.player = &me;
  soul.soulPoints = 100;
  ViewingOtherPlayer = 1;
  PutViewed32(28736, 901);  // 50 % of the 1800-second scale
  MusaWindow musa;
  // The last drain is set one second before the first clock value, so the first Update takes one
  // second off. The second Update takes another only if the first moved this time forward.
  musa.m_nDrainTime = 50000;
  SetTestClock(51000, LocalTime{});
  musa.Update();
  ClearTestClock();
  EXPECT_EQ(Ui().ViewedPlayerInfo.SoulTime(), 900);
  SetTestClock(52000, LocalTime{});
  musa.Update();
  ClearTestClock();
  EXPECT_EQ(Ui().ViewedPlayerInfo.SoulTime(), 899);
  Draw(Row(kCharacterSoulPointBar));
  const auto drawn = DrawsOf(GlobalSpriteTable()[598]);
  ASSERT_EQ(drawn.size(), 1u);
  // 899 * 100 / 1800 truncates to 49 percent, and 56 * 49 / 100 to 27 pixels.
  EXPECT_EQ(drawn[0].second.right, 56 * 49 / 100) << "899 of 1800 seconds";
}

// Bonuses three and four share one place. Jobs 3 and 8 show the fourth and job 5 the third, while
// soul form shows both whatever the job.
TEST_F(SoulLinkPageTest, BonusThreeOrFourTakesTheSharedPlaceByClassAndSoulFormShowsBoth) {
  Own().Stats().statusValues = {1, 2, 3, 4, 5};
  struct Case {
    uint8_t job;
    bool soul;
    bool shows10036, shows10037;
  };
  jObject_MyPlayer& player = MakeLocalPlayer();
  for (const Case& c : {Case{3, false, false, true}, Case{8, false, false, true},
                        Case{5, false, true, false}, Case{3, true, true, true}}) {
    Own().Character().job1 = c.job;
    player.m_soulForm = c.soul ? 1 : 0;
    Draw(Row(kCharacterThirdSoulBonusText));
    EXPECT_EQ(TextStrings(),
              c.shows10036 ? std::vector<std::string>{"+3"} : std::vector<std::string>{})
        << int(c.job) << c.soul;
    ClearDrawn();
    Draw(Row(kCharacterFourthSoulBonusText));
    EXPECT_EQ(TextStrings(),
              c.shows10037 ? std::vector<std::string>{"+4"} : std::vector<std::string>{})
        << int(c.job) << c.soul;
    ClearDrawn();
  }
  // The player object still has soul form set from the last case. Without the global it can no
  // longer be reached, so the job alone decides.
  g_pProject = nullptr;
  Own().Character().job1 = 5;
  Draw(Row(kCharacterThirdSoulBonusText));
  EXPECT_EQ(TextStrings(), std::vector<std::string>{"+3"}) << "no scene player: not soul form";
}

TEST_F(SoulLinkPageTest, TheColumnAndLinkBuffsDrawCentredAndTheSoulPageHidesAllButTheLevel) {
  Own().Stats().statusValues = {7, 8, 9, 10, 11};
  Own().Character().jqvLevel = 42;
  Ui().LinkBuffValues = {1, 2, 3, 4, -5};
  Draw(Row(kCharacterSoulLevelText));
  EXPECT_TRUE(Texts().empty()) << "no local player: no soul level";
  MakeLocalPlayer();
  for (auto [id, shown] :
       {std::pair{kCharacterSoulLevelText, "42"}, std::pair{kCharacterFirstSoulBonusText, "+7"},
        std::pair{kCharacterSecondSoulBonusText, "+8"},
        std::pair{kCharacterFifthSoulBonusText, "+11"},
        std::pair{kCharacterFirstLinkValueText, "+1"},
        std::pair{kCharacterFifthLinkValueText, "+-5"}}) {
    Draw(Row(id));
    ASSERT_EQ(Texts().size(), 1u) << id;
    // Half a glyph is 4 pixels, so adding 4 per character to the left edge gives the middle: "42"
    // starts at 138, and 138 + 8 = 146, which is 120 + 26.
    EXPECT_EQ(Texts()[0].text, shown) << id;
    // Centred on P.x + 26 (8 pixels a glyph).
    EXPECT_EQ(Texts()[0].x + 4 * static_cast<int32_t>(std::strlen(shown)), 146) << id;
    EXPECT_EQ(Texts()[0].colour, 0xFFFFFFFFu);
    ClearDrawn();
  }
  Ui().SoulCharPageShown = 1;
  for (uint32_t id :
       {kCharacterFirstSoulBonusText, kCharacterSecondSoulBonusText, kCharacterThirdSoulBonusText,
        kCharacterFourthSoulBonusText, kCharacterFifthSoulBonusText, kCharacterFirstLinkValueText,
        kCharacterThirdLinkValueText, kCharacterFifthLinkValueText}) {
    Draw(Row(id));
    EXPECT_TRUE(Texts().empty()) << id;
  }
  Draw(Row(kCharacterSoulLevelText));
  EXPECT_EQ(TextStrings(), std::vector<std::string>{"42"});
  ClearDrawn();
  Ui().SoulCharPageShown = 0;
  ViewingOtherPlayer = 1;
  PutViewed16(28724, 77);
  // 100000 does not fit in 16 bits, so it shows that the bonus is read as a full 32-bit value,
  // unlike the level just above.
  PutViewed32(28704, 100000);
  Draw(Row(kCharacterSoulLevelText));
  Draw(Row(kCharacterFirstSoulBonusText));
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"77", "+100000"}));
}

// The same five rows are drawn twice with only soul form changed, so the empty first pass cannot
// be blamed on missing values.
TEST_F(SoulLinkPageTest, TheLinkBonusesDrawNothingInSoulForm) {
  Ui().LinkBuffValues = {1, 2, 3, 4, 5};
  jObject_MyPlayer& me = MakeLocalPlayer();
  me.m_soulForm = 1;
  for (uint32_t id = kCharacterFirstLinkValueText; id <= kCharacterFifthLinkValueText; ++id)
    Draw(Row(id));
  EXPECT_TRUE(Texts().empty());
  me.m_soulForm = 0;
  for (uint32_t id = kCharacterFirstLinkValueText; id <= kCharacterFifthLinkValueText; ++id)
    Draw(Row(id));
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5"}));
}

TEST_F(SoulLinkPageTest, BothSoulBarsDrawTheQueuedTextsOverThemselves) {
  // Both bars need something to show: 300 of 1200 gives the experience bar 14 pixels, and 900
  // seconds fills half the time bar.
  Own().Character().jqvValues = {300, 1200, 900};
  MakeLocalPlayer();
  for (uint32_t bar : {kCharacterSoulExpBar, kCharacterSoulPointBar}) {
    Draw(Row(kCharacterSoulLevelText));
    // The level text must be waiting in the queue before the bar is drawn, or the empty queue
    // afterwards would prove nothing.
    ASSERT_FALSE(TextStrings().empty());
    Draw(Row(bar, 1));
    EXPECT_FALSE(DrawsOf(GlobalSpriteTable()[598]).empty()) << bar;
    EXPECT_TRUE(TextStrings().empty()) << bar << ": the level text is flushed by the bar";
    ClearDrawn();
  }
}

// Two choices are independent: the link page picks the frame, 1 or 2, and soul form picks the
// sprite, 244 or 597. The header takes its x from the control but its y from the dialog's top.
TEST_F(SoulLinkPageTest, TheHeaderTakesThePageFrameAndTheSoulBackgroundInSoulForm) {
  CGUIStatic& header = Static(*window_, kCharacterPanelTab, 20, 30, nullptr);
  Draw(header);
  auto drawn = DrawsOf(GlobalSpriteTable()[244]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  EXPECT_EQ(drawn[0].second.x, 120);
  EXPECT_EQ(drawn[0].second.y, 50) << "the dialog's top";
  calls_.clear();
  g_CharSidePanel.linkPage = 1;  // the link tab chose the link page
  MakeLocalPlayer().m_soulForm = 1;
  Draw(header);
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[244]).empty());
  drawn = DrawsOf(GlobalSpriteTable()[597]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 2);
}

}  // namespace
}  // namespace vaelmoor::test
