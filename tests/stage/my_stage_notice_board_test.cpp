// Notice boards over the characters (message 544 and the records of its layout).
#include "stage/my_stage_notice_board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../resources/text_test_support.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage_notices.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/test_text_renderer.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Feeds hand-built records to SetNoticeBoard and checks the marks on the character each one names,
// the pooled board object behind it and, for the own character, the inventory slot kept in
// MyInfoState. The fixture makes me_ the local player under this id, while Other puts further
// characters into the project's player pool. A test text renderer is installed before any record
// is sent, because the measured caption width decides the board's size class.
constexpr int32_t kBoardOwnId = 9;

class NoticeBoardTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    MyCharacterId = kBoardOwnId;
    stage_->LocalPlayer = &me_;
    me_.SetPos(300.0, 200.0);
    renderer_ = UseTestTextRenderer(device_);
  }
  // The global renderer pointer is cleared before renderer_ is destroyed. g_pMyInfoState may still
  // hold the address of a test's local object, which is already gone by now, and the stage must
  // not keep the address of me_.
  void TearDown() override {
    GetGuiServices().textRenderer = nullptr;
    renderer_.reset();
    g_pMyInfoState = nullptr;
    stage_->LocalPlayer = nullptr;
    StageTest::TearDown();
  }
  // Text goes to bytes 12 to 43, cut at 32 bytes with no terminator added, then the id at 44 and
  // the item at 48. Below 52 bytes the id and item are left out; the buffer must still have room
  // for the text.
  static std::vector<uint8_t> Board(int32_t id, const std::string& text, int32_t item,
                                    size_t bytes = 52) {
    std::vector<uint8_t> m(bytes, 0);
    std::memcpy(m.data() + 12, text.data(), std::min<size_t>(text.size(), 32));
    if (bytes >= 52) {
      PutLe32(m.data() + 44, static_cast<uint32_t>(id));
      PutLe32(m.data() + 48, static_cast<uint32_t>(item));
    }
    return m;
  }
  void Set(const std::vector<uint8_t>& m) { SetNoticeBoard(*stage_, m.data(), m.size()); }
  jObject_Player& Other(int64_t slot, int32_t id) {
    jObject_Player& p = *g_pProject->GetPlayer(slot);
    p.inUse = 1;
    p.visible = 1;
    p.serverId = id;
    p.SetPos(100.0, 400.0);
    return p;
  }

  RecordingTextDevice device_;
  std::unique_ptr<CTextRenderer> renderer_;
  jObject_MyPlayer me_;
};

TEST(NoticeBoardSizeTest, TheTextWidthChoosesTheSizeAndTheRaise) {
  struct Case {
    int32_t width;
    NoticeBoardSize size;
  };
  // Each limit is tried on both sides: 89 is still class 0, 90 starts class 1, 179 is its last
  // width and 180 starts class 2. The raise drops by 5 with each class.
  const Case cases[] = {{0, {0, 140}},   {89, {0, 140}},  {90, {1, 135}},
                        {179, {1, 135}}, {180, {2, 130}}, {400, {2, 130}}};
  for (const Case& c : cases) EXPECT_EQ(NoticeBoardSizeOfWidth(c.width), c.size) << c.width;
}

TEST_F(NoticeBoardTest, AnotherPlayerHoldsUpTheBoardAndAnEmptyTextTakesItDown) {
  ASSERT_NE(renderer_, nullptr);
  jObject_Player& other = Other(7, 41);
  Set(Board(41, "Sale at noon", 8760001));
  CharacterMarks& m = other.m_marks;
  EXPECT_EQ(m.textBoardShown, 1);
  EXPECT_EQ(m.boardItemId, 8760001);
  EXPECT_EQ(std::u16string(m.caption.data()), u"Sale at noon");
  // Twelve characters of the 8-pixel test font: 96 pixels.
  EXPECT_EQ(m.textBoardClass, 1);
  ASSERT_NE(m.textBoard, nullptr);
  EXPECT_EQ(m.textBoard, stage_->Notices().NoticeBoards[7].get());
  EXPECT_EQ(m.textBoard->inUse, 1);
  EXPECT_EQ(me_.m_marks.textBoardShown, 0) << "only the character named";

  // Kept for comparison: taking the board down resets the flag, class and item but not this
  // pointer, so textBoardShown tells whether a board is up, not a non-null textBoard.
  jObject* board = m.textBoard;
  Set(Board(41, "", 8760001));
  EXPECT_EQ(m.textBoardShown, 0);
  EXPECT_EQ(m.textBoardClass, -1);
  EXPECT_EQ(m.boardItemId, 0);
  EXPECT_EQ(m.textBoard, board) << "the board object is left as it was";
}

TEST_F(NoticeBoardTest, RecordsThatNameNoOneOrNoBoardChangeNothing) {
  jObject_Player& other = Other(3, 41);
  const std::vector<std::vector<uint8_t>> records = {
      Board(-41, "Hi", 8760001),     // a negative id
      Board(42, "Hi", 8760001),      // nobody with that id
      Board(41, "Hi", 0),            // no board item
      Board(41, "Hi", 8760001, 51),  // one byte short
  };
  for (const auto& r : records) Set(r);
  EXPECT_EQ(other.m_marks.textBoardShown, 0);
  EXPECT_EQ(other.m_marks.boardItemId, 0);
  EXPECT_EQ(other.m_marks.textBoard, nullptr);
  // A text that fills its 32 bytes without a terminator is read within them.
  Set(Board(41, std::string(40, 'w'), 8760001));
  EXPECT_EQ(std::u16string(other.m_marks.caption.data()), std::u16string(32, u'w'));
  // 32 characters of 8 pixels make 256, past the limit of 180 for the widest class.
  EXPECT_EQ(other.m_marks.textBoardClass, 2);
}

TEST_F(NoticeBoardTest, TheOwnBoardRemembersItsInventoryRecord) {
  MyInfoState state;
  state.Pockets().pockets[3][5].itemId = 8760002;
  g_pMyInfoState = &state;
  Set(Board(kBoardOwnId, "Hi", 8760002));
  EXPECT_EQ(me_.m_marks.textBoardShown, 1);
  // The own character uses board 250, whereas a pool player uses the board with its own slot
  // number, as slot 7 does above.
  EXPECT_EQ(me_.m_marks.textBoard, stage_->Notices().NoticeBoards[250].get());
  EXPECT_EQ(state.BoardItemSlotId, 8760002);
  EXPECT_EQ(state.BoardItemSlotIndex, 5);
  // A board item the pockets do not hold leaves the record.
  Set(Board(kBoardOwnId, "Hi", 8760003));
  EXPECT_EQ(me_.m_marks.boardItemId, 8760003);
  // The mark already shows the new item, but the slot found for 8760002 stays because no pocket
  // slot matches 8760003.
  EXPECT_EQ(state.BoardItemSlotIndex, 5);
}

}  // namespace
}  // namespace vaelmoor::test
