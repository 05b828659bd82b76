/*
 * Exercises the checks that the typed senders make before a message leaves: amount limits, a
 * pending request, map and class rules, event states and one-shot extras. Each test sets the state
 * in the fakes and globals, calls the senders on GetFieldServer(), then reads everything sent up
 * to a marker in a single pass. Refusals show up as a box, a notice line or just a gap in the list
 * of sent types, so the tests compare the whole list in order.
 */
#include <cstring>

#include "field_sender_test.h"
#include "gui/system_message_ids.h"

namespace vaelmoor::test {
namespace {

TEST_F(FieldCheckedSenderTest, AnAmountAbove100IsRefusedWithABoxAndARedLine) {
  std::vector<uint8_t> m(24);
  WriteFieldMsgHeader(m.data(), 965, 24, 0);
  // The amount is a signed 32-bit value in the last four bytes of the 24-byte message. 101 is
  // refused and 100 passes, which pins the limit on both sides.
  const int32_t refused = 101;
  std::memcpy(m.data() + 20, &refused, 4);
  GetFieldServer().SendMsg965(m.data());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1146370");
  EXPECT_EQ(Boxes()[0].kind, kPlainNoticeKind);
  const Line line = NewestLine();
  EXPECT_EQ(line.text, u"T1146370");
  EXPECT_EQ((std::array<int32_t, 3>{line.r, line.g, line.b}), (std::array<int32_t, 3>{255, 0, 0}));
  EXPECT_EQ(MainNoticeLines.life[MainNoticeLines.count - 1], 1600);

  const int32_t allowed = 100;
  std::memcpy(m.data() + 20, &allowed, 4);
  GetFieldServer().SendMsg965(m.data());
  // A null message is dropped without a box, so the list below still holds one message.
  GetFieldServer().SendMsg965(nullptr);
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], m);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(FieldCheckedSenderTest, TheInventoryRequestGoesOutOnceUntilItsAnswer) {
  GetFieldServer().SendMsg314(0);  // a zero value does not start a request
  EXPECT_FALSE(own_.request_pending);
  GetFieldServer().SendMsg314(77);
  // Only the call with 77 starts the 60-unit timer. The earlier zero was sent without marking a
  // request as pending, which is why 77 could still go out, while 78 is swallowed.
  EXPECT_EQ(own_.request_timers, std::vector<int32_t>{60});
  GetFieldServer().SendMsg314(78);  // still pending: nothing
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{314, 314}));
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 77u);
  EXPECT_EQ(own_.request_timers.size(), 1u);
}

TEST_F(FieldCheckedSenderTest, RestrictedMapsRefuseTheListedClasses) {
  struct Case {
    uint16_t theme, stage;
    int32_t cls;
    bool sent;
  };
  // A refusal needs both a restricted map and a listed class: class 2 is stopped at 10/64 but
  // passes at 10/69, while class 5 passes at 10/64. Class -1 also passes there.
  const Case cases[] = {
      {10, 64, 2, false}, {10, 60, 16, false}, {1101, 3, 9, false}, {10, 69, 2, true},
      {10, 64, 5, true},  {10, 64, -1, true},  {10, 59, 1, true},   {1101, 1, 17, true},
  };
  std::vector<uint32_t> expected;
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " class " << c.cls);
    stage_.own_class = c.cls;
    const auto move = MapMove(c.theme, c.stage);
    GetFieldServer().SendMapMove(move.data());
    if (c.sent) {
      expected.push_back(133);
    } else {
      ++boxes;
      // Checked inside the loop so that a missing box is pinned to its own case, and so that
      // back() never runs on an empty list.
      ASSERT_EQ(Boxes().size(), boxes);
      EXPECT_EQ(Boxes().back().text, u"T1020037");
    }
  }
  EXPECT_EQ(Boxes().size(), boxes);
  const auto sent = SentBeforeMarker();
  EXPECT_EQ(Types(sent), expected);
  for (const auto& m : sent) EXPECT_EQ(m.size(), 28u);
}

TEST_F(FieldCheckedSenderTest, EventsAndABusyStateStopAMoveWithANoticeLine) {
  stage_.kind_maps = {{1, 1, 41}};
  struct Case {
    int32_t event;
    int32_t here_theme, here_stage;
    uint16_t theme, stage;
    bool busy;
    std::u16string refusal;  // empty: sent
    int32_t life;
  };
  const Case cases[] = {
      {1, 3, 1, 1, 41, false, u"T1061078", 1000},  // into a kind-1 map during the guild war
      {2, 1, 41, 1, 41, false, u"", 0},            // already on a kind-1 map
      {2, 3, 1, 77, 1, false, u"T1061079", 1000},  // into theme 77 during the guild war
      {1, 3, 1, 5, 5, true, u"", 0},               // during the guild war busy is not asked
      {1, 77, 1, 1, 41, true, u"T1100038", 1600},  // on theme 77 the war rule is skipped
      {0, 3, 1, 5, 5, true, u"T1100038", 1600},
      {0, 3, 1, 1, 41, false, u"", 0},
  };
  std::vector<uint32_t> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "war " << c.event << " to " << c.theme << "/" << c.stage);
    GuildWarState = c.event;
    map_.theme = c.here_theme;
    map_.stage = c.here_stage;
    own_.busy = c.busy;
    // Lines from an earlier case would otherwise break the zero count for a sent move or pass as
    // this case's refusal.
    MainNoticeLines = CNoticeLines{};
    const auto move = MapMove(c.theme, c.stage);
    GetFieldServer().SendMapMove(move.data());
    if (c.refusal.empty()) {
      expected.push_back(133);
      EXPECT_EQ(MainNoticeLines.count, 0);
    } else {
      const Line line = NewestLine();
      EXPECT_EQ(line.text, c.refusal);
      EXPECT_EQ((std::array<int32_t, 3>{line.r, line.g, line.b}),
                (std::array<int32_t, 3>{255, 50, 50}));
      EXPECT_EQ(MainNoticeLines.life[MainNoticeLines.count - 1], c.life);
    }
  }
  EXPECT_EQ(Types(SentBeforeMarker()), expected);
  // These refusals use the notice line alone, unlike the class refusals, which raise a box.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FieldCheckedSenderTest, AMoveClearsTheStageTargetOrLeavesTheEventLobby) {
  for (const uint16_t stage : {20, 21, 23, 24}) {
    GetFieldServer().SendMapMove(MapMove(15, stage).data());
  }
  EXPECT_EQ(stage_.target_clears, 2);
  GetFieldServer().SendMapMove(MapMove(10, 22).data());
  EXPECT_EQ(stage_.target_clears, 3);

  stage_.event_flag = true;
  GetFieldServer().SendMapMove(MapMove(77, 1).data());
  stage_.event_flag = false;
  GetFieldServer().SendMapMove(MapMove(77, 2).data());
  GetFieldServer().SendMapMove(nullptr);
  const auto sent = SentBeforeMarker();
  // Entries 0 to 4 are the moves to themes 15 and 10, and entry 5 is 77/1, sent alone because the
  // event flag was set. With the flag off, 77/2 goes out as entry 6 and is followed by a 228
  // carrying 0xFFFFFFFF. The null move adds nothing.
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{133, 133, 133, 133, 133, 133, 133, 228}));
  EXPECT_EQ(GetLe16(sent[6].data() + 14), 2u);
  EXPECT_EQ(GetLe32(sent[7].data() + 12), 0xFFFFFFFFu);
}

TEST_F(FieldCheckedSenderTest, APendingResetGoesOutOnceBeforeMessage71) {
  std::vector<uint8_t> m(12);
  WriteFieldMsgHeader(m.data(), 71, 12, 0);
  Msg677Pending = 1;
  GetFieldServer().SendMsg71(m.data());
  // The first send consumes the flag, so the second 71 travels without another 677 in front of it.
  EXPECT_EQ(Msg677Pending, 0);
  GetFieldServer().SendMsg71(m.data());
  GetFieldServer().SendMsg71(nullptr);
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{677, 71, 71}));
  // Read as little-endian words, the header is marker 0x0105 with type 0x02A5 (677), then size 12
  // with check 261 + 677 + 12 = 950 (0x03B6), then zero.
  EXPECT_EQ(GetLe32(sent[0].data()), 0x02A50105u);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 0x03B6000Cu);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
}

}  // namespace
}  // namespace vaelmoor::test
