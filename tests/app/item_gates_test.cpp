/*
 * Checks which item id ranges have a mark frame, and what text, kind, colour and lifetime the gate
 * notices pass to the callbacks set on GetGateNotices.
 */
#include "app/item_gates.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaelmoor {
namespace {

TEST(ItemGatesTest, SocketItemRangesGiveTheirMarkFrame) {
  // Both ends of several ranges are listed, because a block need not be filled: 1250103 still
  // gives frame 4, while 1250104 to 1259999 give -1. The largest unsigned id must give -1 as well.
  const std::pair<uint32_t, int32_t> cases[] = {
      {1209999, -1}, {1210000, 0}, {1219999, 0},  {1220000, 1},  {1239999, 2},
      {1240000, 3},  {1250000, 4}, {1250103, 4},  {1250104, -1}, {1259999, -1},
      {1260000, 5},  {1279999, 6}, {1280000, -1}, {0, -1},       {0xFFFFFFFFu, -1}};
  for (const auto& [id, frame] : cases) EXPECT_EQ(ClassifyItemIdRange(id), frame) << id;
}

TEST(ItemGatesTest, NoticesUseTheStringTableAndTheirForms) {
  struct Shown {
    std::u16string text;
    uint32_t kind;
  };
  std::vector<Shown> boxes;
  std::vector<std::pair<std::u16string, int32_t>> lines;
  GetGateNotices().get_string = [](int32_t id) { return id == 110021 ? u"full" : u"other"; };
  GetGateNotices().show_system_message = [&](const std::u16string& t, uint32_t kind) {
    boxes.push_back({t, kind});
    return 7;
  };
  GetGateNotices().add_notice_line = [&](const std::u16string& t, int32_t r, int32_t g, int32_t b,
                                         int32_t life) {
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    lines.push_back({t, life});
  };
  EXPECT_EQ(ShowTextBox(110021, kQuestionNoticeKind), 7);
  ShowBoxNotice(5);
  ShowRedNotice(110021, 1600);
  ShowRedNotice(5);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"full");
  EXPECT_EQ(boxes[0].kind, 11037u);
  EXPECT_EQ(boxes[1].kind, 31102u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::pair<std::u16string, int32_t>{u"full", 1600}));
  EXPECT_EQ(lines[1].second, 1000);
  // The callbacks hold references to the local vectors above, so they are removed before those
  // vectors go out of scope.
  GetGateNotices() = {};
}

}  // namespace
}  // namespace vaelmoor
