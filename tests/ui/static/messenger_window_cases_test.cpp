// The messenger window's statics: the relation marks, the couple page's decorations, the letter's
// colour and the status notice's place.
#include "ui/static/messenger_window_cases.h"

#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "state/own_messenger.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The tests put the window, its controls and the messenger state into a chosen condition, draw one
// static, and compare the recorded sprite frames or texts. Request flags are not written directly:
// Answer feeds a message to the messenger server, and the next Draw shows its effect. The server,
// the own messenger, the couple state and the stage state are shared, so a step inside a test
// builds on the answers before it.
class MessengerWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kMessengerDialogId, 100, 50, 400, 450);
    MakeSprite(GlobalSpriteTable()[92], {{9, 9}, {11, 9}}, &calls_, &releases_);
  }
  // The server and the icon table outlive a test. The icon entries may point at a sprite local to
  // a test body, so they must not be carried into the next test.
  void TearDown() override {
    GetResourcesState().item_icons.clear();
    CMessengerServer& server = GetMessengerServer();
    server.windowRequestDone = 0;
    server.windowSecondFlag = 0;
    server.windowState = 0;
    server.SetActive(0);
    StaticTest::TearDown();
  }
  OwnMessenger& Messenger() { return Own().Messenger(); }
  // A messenger answer through the messenger's dispatcher: its id and a u32 result at 4, or a
  // byte result at 2 for the state answer 3807.
  void Answer(uint16_t id, uint32_t result) {
    // The size depends on the id: 32 bytes for 3807, 76 for 3801 and 8 for the rest. The buffer
    // starts zeroed, so every field other than the id and the result reads as 0.
    std::vector<uint8_t> m(id == 3807 ? 32 : id == 3801 ? 76 : 8, 0);
    PutLe16(m.data(), id);
    if (id == 3807)
      m[2] = static_cast<uint8_t>(result);
    else
      PutLe32(m.data() + 4, result);
    GetMessengerServer().SetActive(1);
    GetMessengerServer().OnMessage(id, m.data(), static_cast<int32_t>(m.size()));
  }
  CGUIListControl& List() {
    CGUIListControl* list = nullptr;
    EXPECT_TRUE(window_->AddListControl(kMessengerRecruitFoundList, 20, 80, 200, 150, 1, nullptr, 0,
                                        0, &list));
    list->visible = 1;
    return *list;
  }
  CGUIRadioButton& Tab(uint32_t id, uint8_t checked) {
    CGUIRadioButton* tab = nullptr;
    EXPECT_TRUE(window_->AddRadioButton(id, 3, 10, 10, nullptr, 0, 0, checked, &tab));
    tab->visible = 1;
    return *tab;
  }
  // The frames of the marks drawn, left to right, and their x positions.
  std::vector<int> MarkFrames(CGUIStatic& marks, std::vector<int32_t>* xs = nullptr) {
    // Clearing first means the result holds this draw alone. Positions are appended to xs without
    // emptying it, so pass a fresh vector for each call.
    ClearDrawn();
    Draw(marks);
    std::vector<int> frames;
    for (const auto& [frame, call] : DrawsOf(GlobalSpriteTable()[92])) {
      frames.push_back(frame);
      if (xs != nullptr) xs->push_back(static_cast<int32_t>(call.x));
    }
    return frames;
  }
  CGUIDialog* window_ = nullptr;
};

TEST_F(MessengerWindowTest, RelationMarksFollowTheSelectedRowsCount) {
  CGUIStatic& marks = Static(*window_, kMessengerRecruitRelationMarks, 242, 262, nullptr);
  CGUIListControl& list = List();
  Messenger().relationRowCounts = {6, 2, 4};
  list.selected = 2;
  std::vector<int32_t> xs;
  // Row 2 has a count of 4, so four of the six marks use the lit frame 1 and the last two the
  // unlit frame 0. The first mark is at 343, one pixel right of the control's 100 + 242.
  EXPECT_EQ(MarkFrames(marks, &xs), (std::vector<int>{1, 1, 1, 1, 0, 0}));
  // Each mark starts one pixel after the previous one's right edge: lit 11, unlit 9 wide.
  EXPECT_EQ(xs, (std::vector<int32_t>{343, 355, 367, 379, 391, 401}));
  Messenger().relationRowCounts[2] = 0;
  EXPECT_TRUE(MarkFrames(marks).empty()) << "a count of 0 draws nothing";
  list.selected = 7;
  EXPECT_TRUE(MarkFrames(marks).empty()) << "a row the counts do not reach has no marks";
  list.selected = -1;
  // No selection differs from a count of 0: all six marks appear, unlit.
  EXPECT_EQ(MarkFrames(marks), (std::vector<int>(6, 0)));
}

TEST_F(MessengerWindowTest, RelationMarksWithoutTheListFollowThePagesCountAndFlag) {
  CGUIStatic& marks = Static(*window_, kMessengerRecruitRelationMarks, 242, 262, nullptr);
  EXPECT_TRUE(MarkFrames(marks).empty()) << "no list and no tab";
  CGUIListControl& list = List();
  list.visible = 0;
  CGUIRadioButton& tab = Tab(kMessengerRecruitRegisterTab, 0);
  Messenger().relationMarkCount = 3;
  EXPECT_EQ(MarkFrames(marks), (std::vector<int>(6, 0))) << "flag A clear";
  // A result of 0 sets flag A, and only then does the count of 3 light marks. The tab is unchecked
  // throughout, so its visibility matters here and not its check.
  Answer(3801, 0);
  EXPECT_EQ(MarkFrames(marks), (std::vector<int>{1, 1, 1, 0, 0, 0}));
  Answer(3807, 1);
  EXPECT_EQ(MarkFrames(marks), (std::vector<int>(6, 0))) << "the state answer clears flag A";
  // Flag A is set again so that the hidden tab alone accounts for the empty result that follows.
  Answer(3801, 0);
  tab.visible = 0;
  EXPECT_TRUE(MarkFrames(marks).empty());
}

TEST_F(MessengerWindowTest, RelationTextsNeedTheirCheckedTabAndTheOtherFlagClear) {
  StringTableFixture texts({1050914, 1050915, 1050945}, {{1050944, "Bound to %s"}});
  CGUIStatic& label = Static(*window_, kMessengerRecruitRelationTexts, 104, 268, nullptr);
  CGUIRadioButton& first = Tab(kMessengerRecruitRegisterTab, 1);
  CGUIRadioButton& second = Tab(kMessengerRecruitSearchTab, 0);
  ClearDrawn();
  Draw(label);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"T1050915"}));
  // A non-zero result leaves flag A clear, so the text stays the same as before any answer.
  Answer(3801, 1);
  ClearDrawn();
  Draw(label);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"T1050915"})) << "a refused request";
  Answer(3801, 0);
  ClearDrawn();
  Draw(label);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"T1050914"}));
  // Both fields are written by hand, because assigning checked directly does not uncheck the other
  // button.
  first.checked = 0;
  second.checked = 1;
  ClearDrawn();
  Draw(label);
  EXPECT_TRUE(Texts().empty()) << "flag A set hides the second page's text";
  // The second page's text needs flag A clear, which 3807 does, while 3805 with result 0 sets flag
  // B and brings in the partner's name. Without the first answer the page would stay empty as
  // above.
  Answer(3807, 1);
  Answer(3805, 0);
  Messenger().relationName = u"Rowan with a very long name that will not fit";
  ClearDrawn();
  Draw(label);
  const auto shown = TextStrings();
  ASSERT_EQ(shown.size(), 1u);
  // The terminator takes one place, leaving 31 characters: 9 for "Bound to " and the first 22 of
  // the name.
  EXPECT_EQ(shown[0].size(), 31u) << "cut to the 32-character buffer";
  EXPECT_EQ(shown[0].substr(0, 14), "Bound to Rowan");
  EXPECT_EQ(Texts()[0].colour, 0xFFA5FEE0u);
  first.checked = 1;
  second.checked = 0;
  ClearDrawn();
  Draw(label);
  EXPECT_TRUE(Texts().empty()) << "flag B set hides the first page's text";
}

TEST_F(MessengerWindowTest, TheCouplePageDecoratesOnlyAChangingCouple) {
  jSprite change, shadow, ring;
  MakeSprite(change, {{20, 20}, {20, 20}, {20, 20}, {20, 20}}, &calls_, &releases_);
  MakeSprite(shadow, {{30, 8}, {30, 8}}, &calls_, &releases_);
  MakeSprite(ring, {{16, 16}, {16, 16}}, &calls_, &releases_);
  Ui().couple.changeSprite = &change;
  Ui().couple.shadowSprite = &shadow;
  window_->visible = 1;
  CGUIStatic& page = Static(*window_, kMessengerCouplePartnerName, 120, 100, nullptr);
  // Every call redraws the page and keeps the frames of one sprite, so two calls in the same state
  // look at the same picture from different sides.
  auto frames = [&](const jSprite& sprite) {
    ClearDrawn();
    Draw(page);
    std::vector<int> out;
    for (const auto& [frame, call] : DrawsOf(sprite)) out.push_back(frame);
    return out;
  };
  Ui().couple.coupleState = 2;
  EXPECT_TRUE(frames(change).empty());
  // The shadows are drawn in state 2 as well; only the change sprite waits for state 3.
  EXPECT_EQ(frames(shadow), (std::vector<int>{0, 0, 1, 1}));
  Ui().couple.coupleState = 3;
  EXPECT_EQ(frames(change), (std::vector<int>{0, 1, 2}));
  // The soul ring shows the change sprite's fourth frame, but only when the ring has an icon.
  Ui().couple.coupleItemId = 8849015;
  EXPECT_EQ(frames(change), (std::vector<int>{0, 1, 2}));
  // For this item the icon entry acts as a condition: its presence adds frame 3 of the change
  // sprite, while the ring's own sprite is not drawn.
  GetResourcesState().item_icons[8849015].sprite = &ring;
  EXPECT_EQ(frames(change), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(frames(ring).empty());
  Ui().couple.coupleItemId = 8849016;
  GetResourcesState().item_icons[8849016].sprite = &ring;
  // Any other item, such as this one, is drawn from its own icon sprite, using frame 1.
  EXPECT_EQ(frames(ring), (std::vector<int>{1}));
  window_->visible = 0;
  EXPECT_TRUE(frames(shadow).empty()) << "a hidden window draws nothing";
}

TEST_F(MessengerWindowTest, ALetterFromTheGameIsMagentaAndTheStatusNoticeMovesByMode) {
  // The sender is compared with string 100010, so "Keeper" counts as the game and "Rowan" as a
  // player.
  StringTableFixture texts({}, {{100010, "Keeper"}});
  CGUIStatic& letter = Static(*window_, kMessengerLetterText, 30, 150, nullptr);
  LetterText = u"Welcome";
  LetterSender = u"Keeper";
  ClearDrawn();
  Draw(letter);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].colour, 0xFFFF00FFu);
  EXPECT_EQ(Texts()[0].y, 50 + 150 - 40);
  LetterSender = u"Rowan";
  ClearDrawn();
  Draw(letter);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFFFFu);
  LetterText.clear();

  CGUIStatic& status = Static(*window_, kMessengerStatusNotice, 200, 20, nullptr);
  status.SetTextNoResize(u"Away");
  const struct {
    uint16_t mode;
    int dx;
  } cases[] = {{0, 0}, {1, -70}, {2, 15}, {3, 15}};
  for (const auto& c : cases) {
    GetStageState().MessengerNoticeState = c.mode;
    ClearDrawn();
    Draw(status);
    ASSERT_EQ(Texts().size(), 1u) << c.mode;
    EXPECT_EQ(Texts()[0].x, 300 + c.dx) << c.mode;
    EXPECT_EQ(Texts()[0].y, 70 + 50);
  }
  GetStageState().MessengerNoticeState = 4;
  ClearDrawn();
  Draw(status);
  // The control still holds "Away", so it is the mode that suppresses the text.
  EXPECT_TRUE(Texts().empty());
  // This fixture's TearDown does not reset the notice state, so the test does it.
  GetStageState().MessengerNoticeState = 0;
}

}  // namespace
}  // namespace vaelmoor::test
