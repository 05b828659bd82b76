#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "state/state_test_items.h"

namespace vaelmoor {
namespace {

using test::StateItem;

// The item-service window with its first two slots; the state's sends are logged.
class ItemServiceTest : public ::testing::Test {
 protected:
  ItemServiceTest() {
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    window_.id = kCaptionsDialogId;
    window_.AddSlot(kCaptionsCell1, 0, 0, 0, 32, 32, 1, &target_);
    window_.AddSlot(kCaptionsCell2, 0, 0, 0, 32, 32, 1, &material_);
    GUIManager.dialogList.Add(&window_);
  }
  ~ItemServiceTest() override {
    GUIManager.dialogList.RemoveAll();
    SetStateSendLog(nullptr);
    ResetStateState();
    ResetGuiState();
  }
  std::vector<uint16_t> SentIds() const {
    std::vector<uint16_t> ids;
    for (const auto& m : sent_) ids.push_back(GetLe16(m.data() + 2));
    return ids;
  }
  ItemServiceState& Service() { return state_->Display().service; }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  CGUIDialog window_;
  CGUISlot* target_ = nullptr;
  CGUISlot* material_ = nullptr;
};

TEST_F(ItemServiceTest, Request630GoesOnThe161stFrameThenEvery159) {
  SetSlotContent(target_, 8950101, 4, 2);
  SetSlotContent(material_, 8010001, 1, 5);
  Service().request630.start = 1;
  Service().serviceBusy = 1;
  std::vector<int32_t> sendFrames;
  for (int32_t frame = 1; frame <= 161 + 159 * 2; ++frame) {
    const size_t before = sent_.size();
    state_->UpdateFrame();
    if (sent_.size() != before) sendFrames.push_back(frame);
  }
  EXPECT_EQ(sendFrames, (std::vector<int32_t>{161, 320, 479}));
  ASSERT_FALSE(sent_.empty());
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 16u);
  EXPECT_EQ(GetLe16(m.data() + 2), 630);
  EXPECT_EQ(m[12], 1);
  EXPECT_EQ(m[13], 5);
  EXPECT_EQ(m[14], 4);
  EXPECT_EQ(m[15], 2);
  EXPECT_EQ(g_StateState.serviceBudgets.request630, 0.0f) << "ten sparkles were spent";
}

TEST_F(ItemServiceTest, Request628GoesOnceAndAFailingSlotWaits) {
  SetSlotContent(target_, 8950101, 4, 2);
  SetSlotContent(material_, -1, -1, -1);
  Service().request628.start = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 200; ++frame) state_->UpdateFrame();
  EXPECT_TRUE(sent_.empty()) << "the material slot fails its test: the member waits";
  EXPECT_EQ(Service().request628.frame, 160);
  SetSlotContent(material_, 8010001, 1, 5);
  for (int32_t frame = 0; frame < 400; ++frame) state_->UpdateFrame();
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{628});
}

TEST_F(ItemServiceTest, Mode100NamesTheLastCopyInPocket4) {
  *state_->ItemAt(4, 3) = StateItem(8980107, 1);
  *state_->ItemAt(4, 9) = StateItem(8980107, 1);
  SetSlotContent(target_, 8980107, 4, 3);
  Service().serviceMode = 100;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60 && sent_.empty(); ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{216});
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 44u);
  EXPECT_EQ(GetLe16(m.data() + 12), 24);
  EXPECT_EQ(m[14], 4);
  EXPECT_EQ(m[19], 9);
  EXPECT_EQ(GetLe32(m.data() + 24), 3u);
  EXPECT_EQ(target_->ContentId, -1) << "the slot is cleared";
  EXPECT_EQ(Service().serviceMode, 0);
  EXPECT_EQ(Service().serviceBusy, 0);
}

TEST_F(ItemServiceTest, Mode100WithAnUnlistedItemSendsKindZero) {
  SetSlotContent(target_, 8010001, 4, 1);
  Service().serviceMode = 100;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{216});
  for (size_t i = 12; i < 44; ++i) EXPECT_EQ(sent_[0][i], 0) << i;
}

TEST_F(ItemServiceTest, Mode999SendsOneMessagePerMatchingRecord) {
  for (int32_t i : {1, 4, 8}) *state_->ItemAt(3, i) = StateItem(8843001, 2);
  *state_->ItemAt(3, 5) = StateItem(8843002, 2);
  SetSlotContent(target_, 8843001, 3, 1);
  Service().serviceMode = 999;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), (std::vector<uint16_t>{905, 905, 905}));
  EXPECT_EQ(sent_[0], sent_[2]);
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 8843001u);
}

TEST_F(ItemServiceTest, Mode502NeedsNoSlotAndKeepsIt) {
  *state_->ItemAt(4, 6) = StateItem(8980094, 1);
  SetSlotContent(target_, 8010001, 1, 7);
  Service().serviceMode = 502;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{216});
  EXPECT_EQ(GetLe16(sent_[0].data() + 12), 502);
  EXPECT_EQ(sent_[0][14], 4);
  EXPECT_EQ(sent_[0][19], 6);
  EXPECT_EQ(target_->ContentId, 8010001);
  // Without effect sprites no effect lives on, so the request goes at frame 41, before the
  // spawn of frame 50: frames 1 and 20 spent their unit each.
  EXPECT_EQ(g_StateState.serviceBudgets.serviceRequest, 198.0f);
}

TEST_F(ItemServiceTest, Mode400GoesRawAndLeavesTheSlot) {
  *state_->ItemAt(3, 2) = StateItem(8849026, 1);
  SetSlotContent(target_, 8950101, 4, 0);
  Service().serviceMode = 400;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{809});
  EXPECT_EQ(GetLe32(sent_[0].data() + 12), 8950101u);
  EXPECT_EQ(sent_[0][18], 2);
  EXPECT_EQ(target_->ContentId, 8950101);
}

}  // namespace
}  // namespace vaelmoor
