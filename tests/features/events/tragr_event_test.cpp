#include "features/events/tragr_event.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../../stage/stage_link_fixture.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/feature_windows/feature_window_adapter.h"
#include "features/minigame/event_map_adapter.h"
#include "features/minigame/stage_frame_feature_adapter.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/buff_bar_port.h"
#include "state/own_buffs.h"
#include "support/notice_lines_record.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kCtrl = 29;
constexpr uint8_t kZ = 44, kX = 45, kC = 46, kB = 48;

// The bar's icons as a list the test sets; removals are recorded.
class FakeBuffBar final : public BuffBarPort {
 public:
  void AddBuffIcon(uint32_t id, int32_t) override { icons.push_back(id); }
  void RemoveBuffIcon(uint32_t id) override {
    removed.push_back(id);
    std::erase(icons, id);
  }
  int32_t IconCount() override { return static_cast<int32_t>(icons.size()); }
  uint32_t IconAt(int32_t i) override { return icons[static_cast<size_t>(i)]; }
  void DeleteIconControl(int32_t) override {}
  std::vector<uint32_t> icons;
  std::vector<uint32_t> removed;
};

std::array<uint8_t, 16> Msg16(uint16_t id, int32_t value) {
  std::array<uint8_t, 16> m{};
  WriteFieldMsgHeader(m.data(), id, 16, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(value));
  return m;
}

class TraGrEventTest : public test::StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    SetTestClock(100000, LocalTime{});
    ResetTraGrEvent();
    CreateTraGrEvent();
    SetBuffBarPort(&bar_);
    SetEventWindowsPort(&windows_);
    ClearRecentSystemMessages();
    TopNoticeLines = CNoticeLines{};
    // A field stage of theme 106.
    GetStageState().CurrentTheme = 106;
    GetStageState().CurrentStage = 5;
    store_.id = 71900;
    store_.AddStatic(71911, 0, 0, nullptr, 0, 0, nullptr);
    result_.id = 71914;
    for (uint32_t id : {71915u, 71916u, 71917u})
      result_.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&store_);
    GUIManager.dialogList.Add(&result_);
    Sent();
  }
  void TearDown() override {
    SetEventWindowsPort(nullptr);
    SetBuffBarPort(nullptr);
    ResetTraGrEvent();
    TopNoticeLines = CNoticeLines{};
    ClearTestClock();
    StageLinkTest::TearDown();
  }
  static TraGrEvent& E() { return *GetTraGrEvent(); }
  // As the field link hands the message on.
  template <size_t N>
  static void Deliver(const std::array<uint8_t, N>& m) {
    OnEventWindowHandOff(GetLe16(m.data() + 2), m.data(), m.size());
  }
  static void Phase(int32_t p) { Deliver(Msg16(1831, p)); }
  // The event running with a remaining time that starts no damage period.
  static void Running(int32_t gold) {
    Phase(2);
    Deliver(Msg16(1836, 500000));
    E().SetGold(gold);
  }
  void KeysThenUpdate(std::initializer_list<uint8_t> keys) {
    Hold(std::vector<uint8_t>(keys));
    E().Update();
  }
  // One poll with nothing held, then one holding exactly `keys`.
  void Hold(const std::vector<uint8_t>& keys) {
    KeyboardState state{};
    HeadlessInput::SetKeyboardState(state);
    input_->Update();
    for (uint8_t k : keys) state[k] = 0x80;
    HeadlessInput::SetKeyboardState(state);
    input_->Update();
  }
  // The field messages of one type sent since the last call.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  static std::vector<std::u16string> Notices(const CNoticeLines& lines) {
    std::vector<std::u16string> texts;
    for (const auto& r : test::NoticeRecords(lines)) texts.push_back(r.text);
    return texts;
  }
  FakeBuffBar bar_;
  EventWindowsAdapter windows_;
  CGUIDialog store_;
  CGUIDialog result_;
  test::StringTableFixture texts_{{1065241, 1010146, 1065252, 1065253, 1065259},
                                  {{1065260, "A%d-%d"}, {1065261, "C%d"}, {1065262, "B%d"}}};
};

// The goods by key and gold: what is sent (16 bytes, the good's id at +12) or the red notice.
TEST_F(TraGrEventTest, StoreKeysSendTheGoodOrRefuseWithoutGold) {
  struct Case {
    int32_t gold;
    std::vector<uint8_t> keys;
    int32_t sent;  // 0: nothing
    bool refused;
  };
  const Case cases[] = {
      {4, {kCtrl, kZ}, 8871725, false}, {4, {kCtrl, kX}, 0, true},
      {0, {kCtrl, kB}, 8871729, false}, {4, {kCtrl, kZ, kX}, 8871725, false},
      {1, {kCtrl, kZ, kB}, 0, true},    {9, {kZ}, 0, false},
      {5, {kCtrl, kC}, 8871727, false},
  };
  for (const Case& c : cases) {
    ResetTraGrEvent();
    CreateTraGrEvent();
    MainNoticeLines = CNoticeLines{};
    Running(c.gold);
    KeysThenUpdate({});
    Sent();
    Hold(c.keys);
    E().Update();
    const auto sent = SentOf(1834);
    if (c.sent == 0) {
      EXPECT_TRUE(sent.empty()) << c.gold;
    } else {
      ASSERT_EQ(sent.size(), 1u) << c.gold;
      ASSERT_EQ(sent[0].size(), 16u);
      EXPECT_EQ(GetLe16(sent[0].data()), 0x0105);
      EXPECT_EQ(GetLe16(sent[0].data() + 4), 16);
      EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), c.sent);
    }
    const auto notices = Notices(MainNoticeLines);
    if (c.refused) {
      ASSERT_EQ(notices.size(), 1u) << c.gold;
      EXPECT_EQ(notices[0], StringText(1065259));
      EXPECT_EQ(test::NoticeRecords()[0].r, 255);
      EXPECT_EQ(test::NoticeRecords()[0].life, 1600);
    } else {
      EXPECT_TRUE(notices.empty()) << c.gold;
    }
    EXPECT_EQ(E().GetGold(), c.gold);  // the server's gold message sets the new count
  }
}

// The answer starts the good's cooldown; no key is taken until the frame clock has run it down.
TEST_F(TraGrEventTest, AnAnswerBlocksTheKeysForItsCooldown) {
  Running(10);
  KeysThenUpdate({});
  Deliver(Msg16(1835, 8871727));
  EXPECT_EQ(E().CooldownLeft, 20000.0f);
  EXPECT_EQ(E().CooldownLength, 20000.0f);
  AdvanceTestClock(19999);
  KeysThenUpdate({kCtrl, kZ});
  EXPECT_TRUE(SentOf(1834).empty());
  EXPECT_EQ(E().CooldownLeft, 1.0f);
  AdvanceTestClock(5000);
  KeysThenUpdate({});
  EXPECT_EQ(E().CooldownLeft, 0.0f);  // never below 0
  KeysThenUpdate({kCtrl, kZ});
  EXPECT_EQ(SentOf(1834).size(), 1u);
  // Ids below 1 and unknown ids change nothing.
  for (int32_t id : {0, -5, 8871730}) {
    Deliver(Msg16(1835, id));
    EXPECT_EQ(E().CooldownLeft, 0.0f) << id;
  }
  Deliver(Msg16(1835, 8871725));
  EXPECT_EQ(E().CooldownLeft, 3000.0f);
}

// 120000 ms starts the period: 250 HP every 2000 ms, each tick reported to the field server,
// its 60000 ms run down in 1000 ms steps, then the end notice and a new period at once.
TEST_F(TraGrEventTest, TheAnnouncedTimeStartsATimedDamagePeriod) {
  info_->Stats().hp = 100000;
  Phase(3);
  Deliver(Msg16(1836, 120000));
  E().Update();
  EXPECT_EQ(E().GetDamageTime(), 60000u);
  EXPECT_EQ(E().DamageAmount, 250);
  EXPECT_EQ(E().DamageInterval, 2000u);
  ASSERT_EQ(Notices(TopNoticeLines), std::vector<std::u16string>{StringText(1065252)});
  EXPECT_EQ(test::NoticeRecords(TopNoticeLines)[0].b, 255);
  EXPECT_EQ(test::NoticeRecords(TopNoticeLines)[0].life, 1800);
  E().Update();
  EXPECT_EQ(info_->Stats().hp, 100000);
  AdvanceTestClock(1999);
  E().Update();
  EXPECT_EQ(info_->Stats().hp, 100000);
  AdvanceTestClock(1);
  E().Update();
  EXPECT_EQ(info_->Stats().hp, 99750);
  const auto reports = SentOf(70);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(GetLe32(reports[0].data() + 12), 250u);
  // The period's clock took its second at +1999, the tick at +2000.
  EXPECT_EQ(E().GetDamageTime(), 59000u);
  for (int i = 0; i < 59; ++i) {
    AdvanceTestClock(1000);
    E().Update();
  }
  EXPECT_EQ(info_->Stats().hp, 100000 - 30 * 250);
  EXPECT_EQ(E().GetDamageTime(), 0u);
  EXPECT_EQ(E().DamageAmount, 0);
  EXPECT_EQ(Notices(TopNoticeLines).back(), StringText(1065253));
  E().Update();
  EXPECT_EQ(E().GetDamageTime(), 60000u);  // the announcement is unchanged
}

// The three announced times and their periods; any other time starts none.
TEST_F(TraGrEventTest, OnlyTheThreeTimesStartAPeriod) {
  struct Case {
    int32_t remaining;
    int32_t amount;
    uint32_t interval, length;
  };
  const Case cases[] = {{300000, 300, 3000, 30000},
                        {120000, 250, 2000, 60000},
                        {60000, 200, 1000, 300000},
                        {119999, 0, 0, 0},
                        {0, 0, 0, 0}};
  for (const Case& c : cases) {
    ResetTraGrEvent();
    CreateTraGrEvent();
    Phase(2);
    Deliver(Msg16(1836, c.remaining));
    E().Update();
    EXPECT_EQ(E().DamageAmount, c.amount) << c.remaining;
    EXPECT_EQ(E().DamageInterval, c.interval) << c.remaining;
    EXPECT_EQ(E().GetDamageTime(), c.length) << c.remaining;
  }
  // Outside phases 2 and 3 and off the field stages nothing runs.
  ResetTraGrEvent();
  CreateTraGrEvent();
  Phase(1);
  Deliver(Msg16(1836, 120000));
  E().Update();
  EXPECT_EQ(E().GetDamageTime(), 0u);
  Phase(2);
  GetStageState().CurrentStage = 1;
  E().OnStageUpdate();
  EXPECT_EQ(E().GetDamageTime(), 0u);
  GetStageState().CurrentStage = 3;
  E().OnStageUpdate();
  EXPECT_EQ(E().GetDamageTime(), 60000u);
}

// Good 3's buff on: ticks take nothing and send nothing; hit points never go below 0.
TEST_F(TraGrEventTest, AProtectiveGoodVoidsTicksAndHitPointsStopAtZero) {
  info_->Stats().hp = 1000;
  Phase(2);
  // The buff came after the event's start, which removed the goods' icons.
  info_->Buffs().buffArray[2] = 100;
  bar_.icons = {8871727};
  Deliver(Msg16(1836, 300000));
  E().Update();
  EXPECT_EQ(E().GoodActive[2], 1);
  AdvanceTestClock(3000);
  E().Update();
  EXPECT_EQ(info_->Stats().hp, 1000);
  EXPECT_TRUE(SentOf(70).empty());
  // The buff's icon gone: the flag clears and the next tick hits.
  bar_.icons.clear();
  E().Update();
  EXPECT_EQ(E().GoodActive[2], 0);
  info_->Stats().hp = 100;
  AdvanceTestClock(3000);
  E().Update();
  EXPECT_EQ(info_->Stats().hp, 0);
  // A good whose timer ran out keeps its flag.
  info_->Buffs().buffArray[1] = 0;
  E().GoodActive[1] = 1;
  E().Update();
  EXPECT_EQ(E().GoodActive[1], 1);
}

// The phases' rows: the clears, the result window closed only by 0, the store by 2 and 3 on
// theme 106 only, the goods' icons removed, the error box.
TEST_F(TraGrEventTest, PhasesApplyTheirRows) {
  struct Case {
    int32_t phase;
    bool resultOpen;
  };
  for (const Case& c : {Case{0, false}, Case{-2, true}, Case{4, true}}) {
    E().SetGold(7);
    E().JoinIconShown = 1;
    E().JoinPending = 1;
    E().BoardCounter = 3;
    result_.SetVisible(1);
    store_.SetVisible(1);
    Phase(c.phase);
    EXPECT_EQ(E().GetPhase(), c.phase);
    EXPECT_EQ(E().GetGold(), 0) << c.phase;
    EXPECT_EQ(E().JoinIconShown, 0) << c.phase;
    EXPECT_EQ(E().JoinPending, 0) << c.phase;
    EXPECT_EQ(E().BoardCounter, 0) << c.phase;
    EXPECT_EQ(result_.visible, c.resultOpen ? 1 : 0) << c.phase;
    EXPECT_EQ(store_.visible, 0) << c.phase;
  }
  Phase(1);
  EXPECT_EQ(E().IsJoinIconShown(), 1);
  // Phase 2 outside theme 106: no store, but the goods' icons still go.
  GetStageState().CurrentTheme = 1;
  info_->Buffs().buffArray[0] = 50;
  info_->Buffs().buffArray[3] = 50;
  bar_.icons = {8871725, 8871728};
  E().GoodActive.fill(1);
  Phase(2);
  EXPECT_EQ(store_.visible, 0);
  EXPECT_EQ(bar_.removed, (std::vector<uint32_t>{8871725, 8871728}));
  EXPECT_EQ(E().GoodActive, (std::array<uint8_t, 5>{}));
  GetStageState().CurrentTheme = 106;
  Phase(3);
  EXPECT_EQ(store_.visible, 1);
  Phase(5);
  EXPECT_EQ(store_.visible, 0);
  EXPECT_EQ(store_.x, 0);
  EXPECT_EQ(store_.y, 105);
  EXPECT_EQ(std::u16string(store_.GetStatic(71911)->text), u"0");
  EXPECT_TRUE(RecentSystemMessages().empty());
  Phase(-1);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065241));
}

// A map change's answer on the TraGr map: leaving for another theme hides the store window and
// shows the hidden quest views again; a change within theme 106 or away from it leaves all.
TEST_F(TraGrEventTest, LeavingTheMapForAnotherThemeClosesTheStoreWindow) {
  StageFrameFeatureAdapter frames;
  CGUIDialog alarm;
  alarm.id = kQuestCallDialogId;
  GUIManager.dialogList.Add(&alarm);
  store_.SetVisible(1);
  frames.LeaveTraGrMap(106);
  EXPECT_EQ(store_.visible, 1) << "a change within the event's theme";
  GetStageState().CurrentTheme = 1;
  frames.LeaveTraGrMap(1);
  EXPECT_EQ(store_.visible, 1) << "not on the TraGr map";
  EXPECT_EQ(alarm.visible, 0);
  GetStageState().CurrentTheme = 106;
  frames.LeaveTraGrMap(1);
  EXPECT_EQ(store_.visible, 0);
  EXPECT_EQ(alarm.visible, 1) << "the hidden views show again";
  ResetTraGrEvent();
  store_.SetVisible(1);
  frames.LeaveTraGrMap(1);
  EXPECT_EQ(store_.visible, 1) << "without the event nothing happens";
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&alarm));
}

// The join flow: only in phase 1; a second click while pending shows 1010146; answer 1 hides
// the icon, 0 only clears pending, -1 shows 1065241.
TEST_F(TraGrEventTest, TheJoinIsSentOnceAndItsAnswerClearsIt) {
  E().OnJoinConfirmed();
  EXPECT_TRUE(SentOf(1832).empty());
  Phase(1);
  E().OnJoinConfirmed();
  const auto joins = SentOf(1832);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].size(), 12u);
  EXPECT_EQ(E().JoinPending, 1);
  E().OnJoinConfirmed();
  EXPECT_TRUE(SentOf(1832).empty());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1010146));
  Deliver(Msg16(1833, 0));
  EXPECT_EQ(E().JoinPending, 0);
  EXPECT_EQ(E().IsJoinIconShown(), 1);
  E().OnJoinConfirmed();
  Deliver(Msg16(1833, 1));
  EXPECT_EQ(E().JoinAnswer, 1);
  EXPECT_EQ(E().IsJoinIconShown(), 0);
  ClearRecentSystemMessages();
  Deliver(Msg16(1833, -1));
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065241));
}

// The entry states, the counter, the result lines and the gold of 1837 through the adapter;
// copies shorter than their layout change nothing.
TEST_F(TraGrEventTest, BoardsAndResultTakeTheirValues) {
  std::array<uint8_t, 44> entry{};
  WriteFieldMsgHeader(entry.data(), 1838, 44, 0);
  for (size_t i = 0; i < 8; ++i) PutLe32(entry.data() + 12 + 4 * i, static_cast<uint32_t>(i + 1));
  E().OnEntryStates(entry.data(), 43);
  EXPECT_EQ(E().EntryStates[7], 0);
  Deliver(entry);
  EXPECT_EQ(E().EntryStates, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  E().OnBoardCounter(Msg16(1839, 9).data(), 15);
  EXPECT_EQ(E().BoardCounter, 0);
  Deliver(Msg16(1839, 42));
  EXPECT_EQ(E().BoardCounter, 42);
  E().OnPhase(Msg16(1831, 1).data(), 15);
  EXPECT_EQ(E().GetPhase(), 0);

  std::array<uint8_t, 28> result{};
  WriteFieldMsgHeader(result.data(), 1840, 28, 0);
  for (size_t i = 0; i < 4; ++i) PutLe32(result.data() + 12 + 4 * i, static_cast<uint32_t>(10 + i));
  Deliver(result);
  EXPECT_EQ(std::u16string(result_.GetStatic(71915)->text), u"A10-11");
  EXPECT_EQ(std::u16string(result_.GetStatic(71916)->text), u"B12");
  EXPECT_EQ(std::u16string(result_.GetStatic(71917)->text), u"C13");
  EXPECT_EQ(result_.visible, 1);

  EXPECT_TRUE(windows_.EventObjectExists(EventObject::kTraGr));
  EXPECT_EQ(windows_.SetTraGrValue(17), 17);
  EXPECT_EQ(E().GetGold(), 17);
  // The map test, the phase for the damage rules and the damage time for the scene.
  FeatureWindowAdapter toolkit;
  EventMapAdapter maps;
  SceneEventStateAdapter scene;
  E().Phase = 3;
  E().DamageTimeLeft = 4000;
  EXPECT_TRUE(toolkit.IsTraGrMap());
  EXPECT_EQ(maps.TraGrEventScore(), 3);
  EXPECT_EQ(scene.TraGrEventValue(), 4000);
  GetStageState().CurrentTheme = 105;
  EXPECT_FALSE(toolkit.IsTraGrMap());
  GetStageState().CurrentTheme = 106;
  ResetTraGrEvent();
  EXPECT_FALSE(toolkit.IsTraGrMap());
  EXPECT_EQ(maps.TraGrEventScore(), 0);
  EXPECT_EQ(scene.TraGrEventValue(), 0);
  EXPECT_FALSE(windows_.EventObjectExists(EventObject::kTraGr));
  EXPECT_EQ(windows_.SetTraGrValue(17), 0);
}

}  // namespace
}  // namespace vaelmoor
