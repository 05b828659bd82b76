// The stage's small notices: the code notice, the counted dungeon text, the players' label flag
// and the messenger window's state texts.
#include "stage/my_stage_small_notices.h"
#include "gui/system_message_ids.h"

#include <gtest/gtest.h>

#include <vector>

#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/notice_lines_record.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Feeds hand-built little-endian messages to the stage's notice handlers and checks the traces
// they leave in global state. Deliver sends the bytes of 485, 796 and 797 through the stage
// messages port, while the count test hands message 541 straight to OnCountNotice. The results are
// read back from the recent system messages, the notice-line records, the players' marks and the
// messenger window's controls. As these outlive a test, SetUp empties the two message records and
// TearDown the dialog list and the notice lines.
class SmallNoticesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    // A test lists a window that lives in its own body, which has ended by now, so the entry must
    // go before the base TearDown runs.
    GUIManager.dialogList.RemoveAll();
    MainNoticeLines.count = 0;
    StageTest::TearDown();
  }
  // The id takes bytes 2 and 3 and the value four bytes from `at`; the rest stays zero. Nothing
  // checks the size, so it must be at least `at` + 4: a 16-byte message with the default 12 ends
  // exactly with its value.
  static std::vector<uint8_t> Message(uint16_t id, size_t size, uint32_t value, size_t at = 12) {
    std::vector<uint8_t> m(size, 0);
    PutLe16(m.data() + 2, id);
    PutLe32(m.data() + at, value);
    return m;
  }
  static void Deliver(uint32_t id, const std::vector<uint8_t>& m) {
    GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
  }
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }

  // A listed id reads as "T" and its number, so 1010200 gives "T1010200"; the second list supplies
  // real formats for the texts that take numbers.
  StringTableFixture texts_{
      {1010200, 1100104, 1061036, 1150090, 1150089, 1050032, 1050009, 1064026, 1073079, 11083014,
       1100106, 1140398, 1010186, 1010135},
      {{1064025, "count %d"}, {1015447, "%d left"}, {1074016, "%d/%d %d:%d"}}};
};

TEST_F(SmallNoticesTest, TheCodeNoticeShowsTheNumberOrTheCodesText) {
  // An empty list means no box at all, as for 0, while {u""} means one box with an empty text, as
  // for -7. The lowest int32 is spelled as a subtraction because 2147483648 does not fit an int.
  struct Case {
    int32_t value;
    std::vector<std::u16string> boxes;
  } cases[] = {{5, {u"count 5"}},     {0, {}},      {-1, {u"T1010200"}},
               {-6, {u"T1100104"}},   {-7, {u""}},  {-12, {u"T1073079"}},
               {-13, {u"T11083014"}}, {-14, {u""}}, {-2147483647 - 1, {u""}}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    // The cast keeps the bits: -6 travels as 0xFFFFFFFA.
    Deliver(485, Message(485, 16, static_cast<uint32_t>(c.value)));
    EXPECT_EQ(Boxes(), c.boxes) << c.value;
    for (const SystemMessageRecord& r : RecentSystemMessages()) EXPECT_EQ(r.kind, kPlainNoticeKind);
  }
}

// The text shows once until a count of 0; the notice line comes back with it.
TEST_F(SmallNoticesTest, TheCountNoticeShowsOnceUntilACountOfZero) {
  const auto count = [this](int32_t n) {
    const auto m = Message(541, 16, static_cast<uint32_t>(n));
    OnCountNotice(*stage_, m.data(), m.size());
  };
  count(3);
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"3 left");
  EXPECT_EQ(stage_->InDun().InDunMessageKind, 5);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1100106");
  EXPECT_EQ(NoticeRecords()[0].g, 255);
  EXPECT_EQ(NoticeRecords()[0].life, 2000);

  // Emptied by hand so that a suppressed notice can be told from a repeated one: had count(2)
  // shown again, the text would read "2 left".
  stage_->InDun().InDunDirectText.clear();
  count(2);
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"") << "shown once";
  EXPECT_EQ(NoticeRecords().size(), 1u);

  // The total grows from 1 to 2 over both calls, so the two together add a single line.
  count(0);
  count(4);
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"4 left");
  EXPECT_EQ(NoticeRecords().size(), 2u);
}

TEST_F(SmallNoticesTest, TheLabelFlagReachesTheOwnPlayerOrEveryShownPlayerWithTheId) {
  if (g_pProject->GetMapView() == nullptr) g_pProject->mapView = std::make_unique<jMapView>();
  // `own` is given no server id here, so the match for 40 rests on MyCharacterId.
  MyCharacterId = 40;
  jObject_MyPlayer own;
  stage_->LocalPlayer = &own;
  jObject_Player& a = g_pProject->players[2];
  jObject_Player& b = g_pProject->players[7];
  jObject_Player& unseen = g_pProject->players[9];
  // Three separate slots share id 41 and differ only in visibility, so a search that ended at the
  // first match would miss slot 7.
  for (jObject_Player* p : {&a, &b, &unseen}) {
    p->inUse = 1;
    p->visible = 1;
    p->SetServerId(41);
  }
  unseen.visible = 0;
  // The byte after the id works inverted: 0 raises the mark, and a nonzero value such as 3 drops
  // it.
  const auto flag = [](int32_t id, uint8_t off) {
    std::vector<uint8_t> m = Message(796, 20, static_cast<uint32_t>(id));
    m[16] = off;
    Deliver(796, m);
  };
  flag(41, 0);
  EXPECT_EQ(a.m_marks.elevated, 1);
  EXPECT_EQ(b.m_marks.elevated, 1) << "every match";
  EXPECT_EQ(unseen.m_marks.elevated, 0) << "not shown";
  EXPECT_EQ(own.m_marks.elevated, 0);
  flag(40, 0);
  EXPECT_EQ(own.m_marks.elevated, 1);
  flag(41, 3);
  EXPECT_EQ(a.m_marks.elevated, 0);
  EXPECT_EQ(b.m_marks.elevated, 0);
  flag(-1, 0);
  EXPECT_EQ(a.m_marks.elevated, 0) << "a negative id changes nothing";

  // The same message raised the mark of `a` above; only the map view is gone now.
  g_pProject->mapView.reset();
  flag(41, 0);
  EXPECT_EQ(a.m_marks.elevated, 0) << "no map view";
  // `own` ends with this body, before TearDown, so the stage must let go of its address here.
  stage_->LocalPlayer = nullptr;
}

TEST_F(SmallNoticesTest, TheMessengerStatesSetTheirTextsAndTheButton) {
  CGUIDialog window;
  window.id = kMessengerDialogId;
  CGUIStatic* state = nullptr;
  CGUIStatic* when = nullptr;
  CGUIButton* button = nullptr;
  CGUIRadioButton* radio = nullptr;
  ASSERT_TRUE(window.AddStatic(kMessengerStatusNotice, 0, 0, nullptr, 0, 1, &state));
  ASSERT_TRUE(window.AddStatic(kMessengerStatusTime, 0, 20, nullptr, 0, 1, &when));
  ASSERT_TRUE(window.AddButton(kMessengerFieldRequestButton, 0, 40, nullptr, 0, 1, &button));
  ASSERT_TRUE(window.AddRadioButton(kMessengerPartyTab, 0, 0, 60, nullptr, 0, 1, 0, &radio));
  GUIManager.dialogList.Add(&window);
  jObject_MyPlayer own;
  // Starts raised so that the drop to 0 after state 1 is visible.
  own.m_marks.elevated = 1;
  stage_->LocalPlayer = &own;
  // The state sits at offset 12 and the time at 16, which fills the 20 bytes.
  const auto notice = [](uint32_t s, int32_t time = 0) {
    std::vector<uint8_t> m = Message(797, 20, s);
    PutLe32(m.data() + 16, static_cast<uint32_t>(time));
    Deliver(797, m);
  };

  // 2026-03-04 05:06 local time, as the platform reads it.
  const LocalTime t = LocalTimeFromUnix(1772600760);
  notice(1, 1772600760);
  EXPECT_EQ(std::u16string(state->text), u"T1010186");
  // The expected text comes from the same local-time conversion, so the test holds in any time
  // zone.
  EXPECT_EQ(std::u16string(when->text), FormatW(u"%d/%d %d:%d", t.month, t.day, t.hour, t.minute));
  EXPECT_EQ(own.m_marks.elevated, 0);
  EXPECT_EQ(GetStageState().MessengerNoticeState, 1);

  // Hidden first: state 2 shows the button only once the radio is checked, and state 3 hides it
  // although the radio is still checked.
  button->visible = 0;
  notice(2);
  EXPECT_EQ(std::u16string(state->text), u"T1010135");
  EXPECT_EQ(std::u16string(when->text), u"");
  EXPECT_EQ(button->visible, 0) << "radio unchecked: left as it was";
  radio->checked = 1;
  notice(2);
  EXPECT_EQ(button->visible, 1);
  notice(3);
  EXPECT_EQ(button->visible, 0);
  notice(0);
  EXPECT_EQ(std::u16string(state->text), u"T1140398");

  // 0x10007 has the low word 7 and a high word of 1 that is dropped; the state is stored even
  // though no text belongs to it.
  notice(0x10007);
  EXPECT_EQ(GetStageState().MessengerNoticeState, 7) << "the low word";
  EXPECT_EQ(std::u16string(state->text), u"T1140398") << "an unknown state changes nothing else";
  stage_->LocalPlayer = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
