// The couple windows' texts and information picture, the OX quiz digits and texts, the gamble
// text and the card album's sort picture.
#include "ui/static/couple_ox_gamble_album_statics.h"

#include "../../support/couple_window_port_fake.h"
#include "../../support/ox_quiz_port_fake.h"
#include "gui/couple_ids.h"
#include "gui/ox_quiz_ids.h"
#include "objects/player_object.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The control under test reads the quiz through a port, so a test sets fields of quiz_, draws and
// compares what was recorded. With the window at (100, 50), a control at (20, 30) has its corner
// at (120, 80).
class CoupleOxGambleAlbumStaticsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kOxQuizQuestionWindow, 100, 50, 300, 300);
    // Twenty frames make two digit sets: frames 0-9 are the digits of the first, frames 10-19 the
    // same digits of the second. Frame 13 is therefore a 3 from the second set.
    MakeSprite(digits_,
               {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8},
                {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
               &calls_, &releases_);
    quiz_.digits = &digits_;
    quiz_.shown = true;
  }
  // The digit frames drawn by the control with their top-left corners.
  std::vector<std::array<int, 3>> Digits(CGUIStatic& control) {
    // Clearing first makes the result the digits of this one draw, so a test can call the helper
    // again after each change of quiz_.
    ClearDrawn();
    Draw(control);
    std::vector<std::array<int, 3>> out;
    for (const auto& [frame, call] : DrawsOf(digits_)) out.push_back({frame, call.x, call.y});
    return out;
  }
  OxQuizPortFake quiz_;
  CGUIDialog* window_ = nullptr;
  jSprite digits_;
};

TEST_F(CoupleOxGambleAlbumStaticsTest, TheQuestionNumberShowsOneOrTwoDigits) {
  CGUIStatic& number = Static(*window_, kOxQuizQuestionNumber, 20, 30, nullptr);
  using Drawn = std::vector<std::array<int, 3>>;
  quiz_.questionNumber = 7;
  // The first digit stands 4 left of and 10 above the control's corner (120, 80). A second digit
  // follows 7 pixels on, at 123, one less than the 8-pixel frame width.
  EXPECT_EQ(Digits(number), (Drawn{{7, 116, 70}}));
  quiz_.questionNumber = 12;
  EXPECT_EQ(Digits(number), (Drawn{{1, 116, 70}, {2, 123, 70}}));
  quiz_.questionNumber = 0;
  EXPECT_EQ(Digits(number), (Drawn{{0, 116, 70}}));
  // A negative number is drawn as a plain 0, not as a sign or a frame below the set.
  quiz_.questionNumber = -3;
  EXPECT_EQ(Digits(number), (Drawn{{0, 116, 70}}));
  quiz_.shown = false;
  EXPECT_TRUE(Digits(number).empty());
}

TEST_F(CoupleOxGambleAlbumStaticsTest, TheSecondsLeftDrawFromTheSecondDigitSetWithALeadingZero) {
  CGUIStatic& seconds = Static(*window_, kOxQuizSecondsLeft, 20, 30, nullptr);
  using Drawn = std::vector<std::array<int, 3>>;
  // Forty units of timeLeft make one second: 1240 / 40 = 31, drawn as frames 13 and 11. The units
  // digit comes first in the list but each stands at its own x, so read the expected pairs with
  // care.
  quiz_.timeLeft = 1240;
  EXPECT_EQ(Digits(seconds), (Drawn{{13, 113, 66}, {11, 129, 66}}));
  // Exactly 40 is one second; the missing tens digit is drawn as a zero, frame 10. With 39 the
  // division gives 0 and nothing is drawn, not even 00.
  quiz_.timeLeft = 40;
  EXPECT_EQ(Digits(seconds), (Drawn{{10, 113, 66}, {11, 129, 66}}));
  quiz_.timeLeft = 39;
  EXPECT_TRUE(Digits(seconds).empty());
  quiz_.timeLeft = 1240;
  quiz_.shown = false;
  EXPECT_TRUE(Digits(seconds).empty());
}

TEST_F(CoupleOxGambleAlbumStaticsTest, WithoutAQuizObjectNoDigitIsDrawn) {
  CGUIStatic& number = Static(*window_, kOxQuizQuestionNumber, 20, 30, nullptr);
  SetOxQuizPort(nullptr);
  EXPECT_TRUE(Digits(number).empty());
  // The port is set for more than this test, so the fake goes back in before the fixture is taken
  // down.
  SetOxQuizPort(&quiz_);
}

TEST_F(CoupleOxGambleAlbumStaticsTest, TheTextStaticsDrawTheirOwnTextInTheirPlaceAndColour) {
  struct Case {
    uint32_t id;
    int32_t x, y;
    uint32_t colour;
  } cases[] = {{kCoupleWaitOwnName, 120, 80, 0xFFFFFF00u},
               {kCoupleDivorceFee, 120, 80, 0xFFFFFF00u},
               {kOxQuizWinnerFirst, 195, 82, 0xFFFFFF00u},
               {70463, 195, 82, 0xFFFFFF00u},
               {kOxQuizWinnerMore, 120, 80, 0xFF32FF32u},
               {kOxQuizQuestionText, 113, 72, 0xFFFFFFFFu},
               {70485, 120, 78, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    CGUIStatic& s = Static(*window_, c.id, 20, 30, nullptr);
    s.width = 200;
    ClearDrawn();
    // The first draw has no text yet and must queue nothing, so these controls have no fallback
    // caption.
    Draw(s);
    EXPECT_TRUE(Texts().empty()) << c.id;
    s.SetTextNoResize(u"Ho");
    ClearDrawn();
    Draw(s);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, "Ho");
    EXPECT_EQ(drawn[0].colour, c.colour) << c.id;
    // Centred texts start half their 16-pixel width left of x.
    const bool centred = c.id != kOxQuizWinnerMore && c.id != kOxQuizQuestionText && c.id != 70485;
    EXPECT_EQ(drawn[0].x, centred ? c.x - 8 : c.x) << c.id;
    EXPECT_EQ(drawn[0].y, c.y) << c.id;
  }
}

TEST_F(CoupleOxGambleAlbumStaticsTest, TheCardAlbumDrawsItsSortPicture) {
  // The control takes its picture from the global table, so the recording sprite has to be put
  // into entry 476 itself.
  jSprite& sort = GlobalSpriteTable()[476];
  MakeSprite(sort, {{10, 10}}, &calls_, &releases_);
  Draw(Static(*window_, 70525, 20, 30, nullptr));
  const auto drawn = DrawsOf(sort);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.x, 120);
  EXPECT_EQ(drawn[0].second.y, 80);
}

// Adds a couple to the quiz fixture: two named players, the item between them and the sprites of
// the picture, all handed to the control through the couple port's info.
class CoupleInfoTest : public CoupleOxGambleAlbumStaticsTest {
 protected:
  void SetUp() override {
    CoupleOxGambleAlbumStaticsTest::SetUp();
    MakeSprite(shadow_, {{10, 10}, {10, 10}}, &calls_, &releases_);
    MakeSprite(change_, {{10, 10}, {10, 10}, {10, 10}, {10, 10}}, &calls_, &releases_);
    MakeSprite(icon_, {{10, 10}, {10, 10}}, &calls_, &releases_);
    // The change item 8849015 gets an icon too. A test that finds no icon drawn for it then shows
    // that its own frame is chosen first, not that an icon was lacking.
    for (int32_t id : {8849015, 1000001}) GetResourcesState().item_icons[id].sprite = &icon_;
    first_.name.Assign(u"Ann");
    second_.name.Assign(u"Bo");
    couple_.info = {true, {&first_, &second_}, 1000001, &shadow_, &change_};
    info_ = &Static(*window_, kCoupleOtherLookAnchor, 20, 100, nullptr);
  }
  void TearDown() override {
    // The entries point at icon_, which ends with this fixture, so they must not stay in the
    // global table.
    GetResourcesState().item_icons.clear();
    CoupleOxGambleAlbumStaticsTest::TearDown();
  }
  CoupleWindowPortFake couple_;
  jObject_Player first_, second_;
  jSprite shadow_, change_, icon_;
  CGUIStatic* info_ = nullptr;
};

TEST_F(CoupleInfoTest, ThePartnersStandFacingEachOtherWithTheirNamesAndTheItemBetween) {
  Draw(*info_);
  // P = (120, 150).
  EXPECT_DOUBLE_EQ(first_.x, 153.0);
  EXPECT_DOUBLE_EQ(first_.y, 120.0);
  EXPECT_DOUBLE_EQ(second_.x, 319.0);
  EXPECT_EQ(second_.direction, -1);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Ann");
  EXPECT_EQ(texts[0].y, 132);
  EXPECT_EQ(texts[1].text, "Bo");
  // Names are centred: Bo is 16 pixels wide, so it starts 8 left of its middle at 317.
  EXPECT_EQ(texts[1].x, 317 - 8);
  EXPECT_EQ(DrawsOf(shadow_).size(), 4u);
  const auto icon = DrawsOf(icon_);
  ASSERT_EQ(icon.size(), 1u);
  EXPECT_EQ(icon[0].first, 1);
  EXPECT_TRUE(DrawsOf(change_).empty());
  using Effects = std::vector<std::array<int32_t, 3>>;
  // The three effects share one place, P + (118, -66), and are asked for in the order 0, 1, 2.
  EXPECT_EQ(couple_.effects, (Effects{{0, 238, 84}, {1, 238, 84}, {2, 238, 84}}));
}

TEST_F(CoupleInfoTest, TheCoupleChangeItemShowsItsOwnFrameAndAMissingPartnerSkipsTheAvatars) {
  couple_.info.itemId = 8849015;
  // With one partner gone, the other's name is still drawn, but the picture places avatars only as
  // a pair, so first_ keeps its starting x of 0.
  couple_.info.avatars[1] = nullptr;
  Draw(*info_);
  EXPECT_TRUE(DrawsOf(icon_).empty());
  const auto change = DrawsOf(change_);
  ASSERT_EQ(change.size(), 1u);
  EXPECT_EQ(change[0].first, 3);
  EXPECT_DOUBLE_EQ(first_.x, 0.0) << "neither avatar is placed without both";
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Ann"}));
}

TEST_F(CoupleInfoTest, AnItemWithoutIconAndAHiddenWindow) {
  // No icon is registered for item 5; the draw leaves the icon out and still shows both names.
  couple_.info.itemId = 5;
  Draw(*info_);
  EXPECT_TRUE(DrawsOf(icon_).empty());
  EXPECT_EQ(TextStrings().size(), 2u);
  couple_.info.windowVisible = false;
  ClearDrawn();
  // The effects are recorded in the couple fake and not among the drawn calls, so they need a
  // clear of their own before the hidden window is checked.
  couple_.effects.clear();
  Draw(*info_);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(couple_.effects.empty());
}

}  // namespace
}  // namespace vaelmoor::test
