/*
 * Calls MyInfoState's draw methods frame by frame and checks what they leave behind: message
 * bytes, slot contents, hint images and object positions. The refine fixture registers a dialog
 * with the GUI manager, points the shared state pictures at bare objects and logs the sends; a
 * test then sets refine flags, draws and reads the results. The help bubble fixture builds a scene
 * with a local player instead, because the effect is placed from the player's screen point. Both
 * work on process-wide globals, so each clears them before and after a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/item_work_ids.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "support/sized_sprite.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

// The refine dialog with its four item slots (a catalyst in the fourth) and the result slot;
// the three effect objects are bare objects, the state's sends are logged.
class EquipRefineTest : public ::testing::Test {
 protected:
  EquipRefineTest() {
    // Both resets come before the setup below because they clear the same globals that the rest of
    // the constructor fills.
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    dialog_.id = kEquipRefineDialogId;
    dialog_.visible = 1;
    for (uint32_t i = 0; i < 5; ++i)
      dialog_.AddSlot(kEquipRefineEquipmentCell + i, 0, 0, 0, 32, 32, 1, &slots_[i]);
    // Indices run from 10 to 13 and the catalyst has pocket 3 against 1 for the others, so a
    // mixed-up field would show in the message bytes.
    const int32_t items[4] = {8010001, 8010002, 8010003, 8849001};
    for (uint32_t i = 0; i < 4; ++i)
      SetSlotContent(slots_[i], items[i], i < 3 ? 1 : 3, static_cast<int32_t>(10 + i));
    SetSlotContent(slots_[4], -1, -1, -1);
    GUIManager.dialogList.Add(&dialog_);
    OwnStatePictures& p = g_StateState.pictures;
    p.refineBasic = &basic_;
    p.refineCatalyst = &catalyst_;
    p.refineResult = &result_;
  }
  // The dialog list, the send log and the shared pictures point at members of this fixture, so
  // they are detached here, while those members still exist.
  ~EquipRefineTest() override {
    GUIManager.dialogList.RemoveAll();
    SetStateSendLog(nullptr);
    ResetStateState();
    ResetGuiState();
  }
  EquipRefineState& Refine() { return state_->Display().equipRefine; }
  // Returns the number of the draw that sent, counted from 1, or 0 when the limit passes in
  // silence. The log must be empty beforehand, or a leftover message makes it return 1.
  int32_t DrawsUntilSent(int32_t limit) {
    for (int32_t i = 1; i <= limit; ++i) {
      state_->DrawEquipRefine();
      if (!sent_.empty()) return i;
    }
    return 0;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  CGUIDialog dialog_;
  CGUISlot* slots_[5] = {};
  jObject basic_;
  jObject catalyst_;
  jObject result_;
};

// A basic refine sends item id 0 for the catalyst slot though a catalyst lies there; the
// catalyst refine sends all four. Each goes 81 frames after it started.
TEST_F(EquipRefineTest, TheRequestGoesWhenTheEffectEndsWithOrWithoutTheCatalyst) {
  for (const bool withCatalyst : {false, true}) {
    sent_.clear();
    (withCatalyst ? Refine().catalyst : Refine().basic) = 1;
    // On the second pass running is still 1 from the first; only a shown result clears it.
    Refine().running = 1;
    // The flags are set before any draw, so draw 1 is the starting frame and draw 82 lies 81
    // frames after it.
    ASSERT_EQ(DrawsUntilSent(100), 82) << withCatalyst;
    const std::vector<uint8_t>& m = sent_[0];
    // A 12-byte header and four 8-byte slot entries: 12 + 4 * 8 = 44. Entry i starts at 12 + 8 * i
    // with the item id, then the pocket byte at +4 and the index byte at +5, so the catalyst's
    // entry starts at 36.
    ASSERT_EQ(m.size(), 44u);
    EXPECT_EQ(GetLe16(m.data() + 2), 963);
    EXPECT_EQ(GetLe32(m.data() + 12), 8010001u);
    EXPECT_EQ(m[16], 1);
    EXPECT_EQ(m[17], 10);
    EXPECT_EQ(GetLe32(m.data() + 36), withCatalyst ? 8849001u : 0u);
    EXPECT_EQ(m[40], 3) << "the catalyst's place goes either way";
    EXPECT_EQ(m[41], 13);
    // The request flags and the counter go back to 0 with the send, so the second pass counts from
    // the start again.
    EXPECT_EQ(Refine().basic, 0);
    EXPECT_EQ(Refine().catalyst, 0);
    EXPECT_EQ(Refine().counter, 0);
    EXPECT_EQ(Refine().running, 1) << "the result ends the refine";
  }
}

TEST_F(EquipRefineTest, TheResultShowsInItsSlotAndClearsEveryFlag) {
  Refine().running = 1;
  Refine().result = 1;
  Refine().resultItem = 8010009;
  Refine().resultPocket = 1;
  Refine().resultIndex = 4;
  // The result waits through 41 draws; the slot is filled on the 42nd, the single draw below.
  for (int32_t i = 0; i < 41; ++i) state_->DrawEquipRefine();
  EXPECT_EQ(slots_[4]->ContentId, -1);
  EXPECT_EQ(result_.GetX(), 126.0) << "placed over the dialog at (0, 0)";
  state_->DrawEquipRefine();
  EXPECT_EQ(slots_[4]->ContentId, 8010009);
  EXPECT_EQ(slots_[4]->SourceList, 1);
  EXPECT_EQ(slots_[4]->SourceIndex, 4);
  EXPECT_EQ(Refine().result, 0);
  EXPECT_EQ(Refine().running, 0);
  // With neither basic nor catalyst set, showing a result sends no request of its own.
  EXPECT_TRUE(sent_.empty());
}

// The slot hints by the four item slots filled, dialog at (200, 100): frame and centre of each
// hint drawn, in the table's order.
TEST_F(EquipRefineTest, TheSlotHintsFollowTheFilledSlots) {
  std::vector<test::ImageDrawCall> calls;
  const auto hints = test::FramesOfSize({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, &calls);
  g_StateState.pictures.refineSlot = hints.get();
  dialog_.x = 200;
  dialog_.y = 100;
  struct Hint {
    int frame, x, y;
  };
  struct Case {
    std::array<bool, 4> filled;
    std::vector<Hint> hints;
  };
  // With the dialog's (200, 100) taken off, the single hints sit at (84, 174), (168, 174), (126,
  // 232) and (205, 232), the catalyst's with frame 1. Once all three equipment slots are filled,
  // one image replaces the single hints: frame 3 without the catalyst, frame 4 with it.
  const Case cases[] = {
      {{false, false, false, false}, {}},
      {{true, false, false, false}, {{0, 284, 274}}},
      {{false, true, false, false}, {{0, 368, 274}}},
      {{false, false, true, false}, {{0, 326, 332}}},
      {{false, false, false, true}, {{1, 405, 332}}},
      {{true, true, false, true}, {{0, 284, 274}, {0, 368, 274}, {1, 405, 332}}},
      {{true, false, true, false}, {{0, 284, 274}, {0, 326, 332}}},
      {{true, true, true, false}, {{3, 326, 340}}},
      {{true, true, true, true}, {{4, 345, 340}}},
  };
  const int32_t items[4] = {8010001, 8010002, 8010003, 8849001};
  for (const Case& c : cases) {
    // The source pocket is 1 for all four slots, the catalyst's too, so the cases differ only in
    // which slots hold an item id.
    for (uint32_t i = 0; i < 4; ++i)
      SetSlotContent(slots_[i], c.filled[i] ? items[i] : -1, 1, static_cast<int32_t>(i));
    // The sprite appends to the same vector on each draw, so the previous case's calls have to go
    // first.
    calls.clear();
    state_->DrawEquipRefine();
    std::vector<std::array<int, 3>> drawn;
    for (const test::ImageDrawCall& call : calls)
      drawn.push_back({test::FrameOfCall(*hints, call), call.x, call.y});
    std::vector<std::array<int, 3>> expected;
    for (const Hint& h : c.hints) expected.push_back({h.frame, h.x, h.y});
    EXPECT_EQ(drawn, expected) << c.filled[0] << c.filled[1] << c.filled[2] << c.filled[3];
  }
  // The hint sprite is a local that dies before the fixture's destructor runs, so the shared
  // pointer is cleared here.
  g_StateState.pictures.refineSlot = nullptr;
}

// 100 draws are more than the 82 after which a visible dialog has sent its request.
TEST_F(EquipRefineTest, NothingRunsWhileTheDialogIsHidden) {
  dialog_.visible = 0;
  Refine().basic = 1;
  for (int32_t i = 0; i < 100; ++i) state_->DrawEquipRefine();
  EXPECT_EQ(Refine().counter, 0);
  EXPECT_TRUE(sent_.empty());
}

// The help bubble over the local player: messages 5 to 9 play the help effect beside the
// player until its last frame, which frees it; other messages leave it alone.
class HelpBubbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStateState();
    state_->OnStageEnter();
    g_pProject = scene_.get();
    player_ = scene_->CreateMyPlayer(&sprite_, motions_.get(), 1, 0, 140.0, 400.0, 1, 1, 1.0f);
    ASSERT_NE(player_, nullptr);
    effect_.sprite = &sprite_;
    effect_.motionSet = motions_.get();
    // Both flags mark the effect as alive; its last frame clears them together, so they are set
    // again before the effect is reused.
    effect_.inUse = effect_.active = 1;
    g_StateState.pictures.helpEffect = &effect_;
  }
  void TearDown() override {
    // The global is cleared before the scene it points to is destroyed. player_ is a plain pointer
    // to an object the scene created, so it must not be used after this either.
    g_pProject = nullptr;
    scene_.reset();
    ResetWorldState();
    ResetObjectsState();
    ResetStateState();
  }
  HelpBubbleState& Help() { return state_->Display().helpBubble; }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::unique_ptr<jProject> scene_ = std::make_unique<jProject>();
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(2);
  jSprite sprite_;
  jObject_MyPlayer* player_ = nullptr;
  jObject effect_;
};

TEST_F(HelpBubbleTest, MessagesFiveToNinePlayTheHelpEffectUntilItsLastFrame) {
  // The expected place is measured from the player's own screen point, so the test doesn't depend
  // on how the scene projects (140, 400).
  const int32_t px = player_->GetFramePointScreenX(Rect{});
  const int32_t py = player_->GetFramePointScreenY(Rect{});
  Help().message = 7;
  state_->DrawHelpBubble();
  EXPECT_DOUBLE_EQ(effect_.GetX(), 0.0) << "not shown: nothing";
  Help().shown = 1;
  state_->DrawHelpBubble();
  EXPECT_DOUBLE_EQ(effect_.GetX(), px + 20.0);
  EXPECT_DOUBLE_EQ(effect_.GetY(), py - 200.0);
  // The motion set was made with 2, so frame 1 is the last one.
  effect_.SetFrame(1);
  state_->DrawHelpBubble();
  EXPECT_EQ(effect_.inUse, 0) << "its last frame frees it";
  EXPECT_EQ(effect_.active, 0);

  effect_.inUse = effect_.active = 1;
  // Back at the origin, any placement by the messages below would show in the position.
  effect_.SetPos(0.0, 0.0);
  // 4 and 10 are the nearest values outside the range 5 to 9.
  for (const int32_t n : {4, 10}) {
    Help().message = n;
    state_->DrawHelpBubble();
    EXPECT_DOUBLE_EQ(effect_.GetX(), 0.0) << n;
    EXPECT_EQ(effect_.inUse, 1) << n;
  }
}

}  // namespace
}  // namespace vaelmoor
