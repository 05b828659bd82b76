/*
 * Drives the item-service part of MyInfoState frame by frame and checks the raw messages it sends.
 * A test fills the two window slots and the item records, raises the start or active flags
 * together with serviceBusy, then calls UpdateFrame until a message is due. The fixture's send log
 * captures the messages as byte vectors, so ids, sizes and body fields are read back at fixed
 * little-endian offsets after a 12-byte header. The GUI manager, the send log and g_StateState are
 * shared globals, which is why the fixture resets them on both sides of a test.
 */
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
  // The member initializers have already built state_ when this body runs, so the resets come
  // after its construction but before OnStageEnter.
  ItemServiceTest() {
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    window_.id = kCaptionsDialogId;
    // AddSlot hands back the created slot through its last argument; the tests fill and inspect
    // the slots through target_ and material_.
    window_.AddSlot(kCaptionsCell1, 0, 0, 0, 32, 32, 1, &target_);
    window_.AddSlot(kCaptionsCell2, 0, 0, 0, 32, 32, 1, &material_);
    GUIManager.dialogList.Add(&window_);
  }
  // The manager and the send log hold addresses of window_ and sent_. Both are detached here
  // because the members are destroyed right after this body, and the globals would otherwise keep
  // dangling pointers into the next test.
  ~ItemServiceTest() override {
    GUIManager.dialogList.RemoveAll();
    SetStateSendLog(nullptr);
    ResetStateState();
    ResetGuiState();
  }
  // The message id is the 16-bit little-endian word at offset 2, after the 0x0105 word. Comparing
  // the whole list checks the number and order of the sends as well as their ids.
  std::vector<uint16_t> SentIds() const {
    std::vector<uint16_t> ids;
    for (const auto& m : sent_) ids.push_back(GetLe16(m.data() + 2));
    return ids;
  }
  // Returns a reference into the live state, so tests both set up requests and read results
  // through it.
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
  // The bound is 161 + 318 = 479, exactly the frame of the third send; a shorter loop would miss
  // it.
  for (int32_t frame = 1; frame <= 161 + 159 * 2; ++frame) {
    const size_t before = sent_.size();
    state_->UpdateFrame();
    if (sent_.size() != before) sendFrames.push_back(frame);
  }
  EXPECT_EQ(sendFrames, (std::vector<int32_t>{161, 320, 479}));
  // Fatal on purpose: the lines below index sent_[0], which must exist. The size assertion guards
  // the byte reads in the same way.
  ASSERT_FALSE(sent_.empty());
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 16u);
  EXPECT_EQ(GetLe16(m.data() + 2), 630);
  // The four body bytes are the material's pocket and index (1, 5), then the target's (4, 2), one
  // byte each. These are the last two arguments given to SetSlotContent.
  EXPECT_EQ(m[12], 1);
  EXPECT_EQ(m[13], 5);
  EXPECT_EQ(m[14], 4);
  EXPECT_EQ(m[15], 2);
  EXPECT_EQ(g_StateState.serviceBudgets.request630, 0.0f) << "ten sparkles were spent";
}

TEST_F(ItemServiceTest, Request628GoesOnceAndAFailingSlotWaits) {
  SetSlotContent(target_, 8950101, 4, 2);
  // An id of -1 marks an empty slot, the same value a cleared slot shows in the mode 100 test.
  SetSlotContent(material_, -1, -1, -1);
  Service().request628.start = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 200; ++frame) state_->UpdateFrame();
  EXPECT_TRUE(sent_.empty()) << "the material slot fails its test: the member waits";
  // 200 frames have passed, yet the counter is held at 160, one short of the frame on which a
  // request with valid slots goes out.
  EXPECT_EQ(Service().request628.frame, 160);
  SetSlotContent(material_, 8010001, 1, 5);
  // 400 more frames would leave room for repeats at the 159-frame pace of request 630, so a single
  // 628 shows that this one does not repeat.
  for (int32_t frame = 0; frame < 400; ++frame) state_->UpdateFrame();
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{628});
}

// 628 and 629 name the material (slot two) first and the target second, as words.
TEST_F(ItemServiceTest, Requests628And629NameTheMaterialThenTheTarget) {
  struct Case {
    uint16_t id;
    // Expected body as 32-bit words. In {2, 5, 4, 3} the material lies at pocket 2, index 5 and
    // the target at pocket 4, index 3. Request 629 puts 0xFFFFFFFF, which is -1, between the pairs
    // and ends with a 0.
    std::vector<uint32_t> words;
  } cases[] = {
      {628, {2, 5, 4, 3}},
      {629, {2, 5, 0xFFFFFFFF, 4, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    sent_.clear();
    SetSlotContent(target_, 8950101, 4, 3);
    SetSlotContent(material_, 8010001, 2, 5);
    ServiceAnimation& member = c.id == 628 ? Service().request628 : Service().request629;
    // Starts the member from a fresh state, so the frame count begins anew for this case.
    member = ServiceAnimation{};
    member.start = 1;
    Service().serviceBusy = 1;
    for (int32_t frame = 0; frame < 200 && sent_.empty(); ++frame) state_->UpdateFrame();
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{c.id});
    // The 12-byte header plus four bytes a word: 28 bytes for 628 and 36 for 629.
    ASSERT_EQ(sent_[0].size(), 12 + 4 * c.words.size());
    for (size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(GetLe32(sent_[0].data() + 12 + 4 * i), c.words[i]) << i;
    // Stops this member so that it cannot send during the next case, which expects one message of
    // its own id.
    member.start = 0;
  }
}

TEST_F(ItemServiceTest, Mode100NamesTheLastCopyInPocket4) {
  *state_->ItemAt(4, 3) = StateItem(8980107, 1);
  *state_->ItemAt(4, 9) = StateItem(8980107, 1);
  // The slot points at index 3, but an identical item also lies at index 9, and byte 19 of the
  // message must name 9.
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
  // Sending ends the service: mode and busy flag return to 0, so a further request has to set them
  // again.
  EXPECT_EQ(Service().serviceMode, 0);
  EXPECT_EQ(Service().serviceBusy, 0);
}

TEST_F(ItemServiceTest, Mode100WithAnUnlistedItemSendsKindZero) {
  SetSlotContent(target_, 8010001, 4, 1);
  Service().serviceMode = 100;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  // The loop does not stop at the first send, so the id check also proves that nothing follows
  // within 60 frames.
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{216});
  // Bytes 12 to 43 are the whole body, so an unlisted item still produces a full-size message with
  // no position in it.
  for (size_t i = 12; i < 44; ++i) EXPECT_EQ(sent_[0][i], 0) << i;
}

TEST_F(ItemServiceTest, Mode999SendsOneMessagePerMatchingRecord) {
  // Three records in pocket 3 carry the slot's id and index 5 carries a different one, hence three
  // messages and not four.
  for (int32_t i : {1, 4, 8}) *state_->ItemAt(3, i) = StateItem(8843001, 2);
  *state_->ItemAt(3, 5) = StateItem(8843002, 2);
  SetSlotContent(target_, 8843001, 3, 1);
  Service().serviceMode = 999;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60; ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), (std::vector<uint16_t>{905, 905, 905}));
  // The first and last messages are identical although their records lie at different indexes, so
  // the body tells the pocket and the item id but not the record's index.
  EXPECT_EQ(sent_[0], sent_[2]);
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 8843001u);
}

TEST_F(ItemServiceTest, Mode502NeedsNoSlotAndKeepsIt) {
  *state_->ItemAt(4, 6) = StateItem(8980094, 1);
  // The slot holds an unrelated item at pocket 1, index 7. The message must instead name pocket 4,
  // index 6, where 8980094 lies, and the slot must stay filled.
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
  // Byte 18 is the index of the 8849026 record in pocket 3, not the target's index, which is 0.
  EXPECT_EQ(sent_[0][18], 2);
  EXPECT_EQ(target_->ContentId, 8950101);
}

// Every mode's request, byte for byte: the slot holds item 8980131 at pocket 4, index 7, and
// each parameter has a value of its own so that a field written at the wrong place shows.
struct ServiceBytes {
  // Offset from the start of the message, header included, so the first body byte is 12.
  size_t at;
  int width;
  uint32_t value;
};
// Lists only the nonzero or noteworthy fields; bytes not listed are expected to be zero.
struct ServiceModeCase {
  int32_t mode;
  uint16_t id;
  uint16_t size;
  std::vector<ServiceBytes> body;
};

TEST_F(ItemServiceTest, EachModeSendsItsRequestBytes) {
  // kOption has four different bytes, so a wrong byte order or a shifted field changes the result.
  constexpr uint32_t kPocket = 4, kIndex = 7, kOption = 0x0A0B0C0D;
  const std::vector<ServiceModeCase> cases = {
      {1, 420, 24, {{12, 4, kPocket}, {16, 4, kIndex}, {20, 4, kOption}}},
      {2, 504, 20, {{12, 1, 1}, {14, 2, kIndex}, {16, 2, kPocket}}},
      {3, 589, 16, {{12, 1, 0x33}, {13, 1, kIndex}, {14, 1, kCaptionsCell2 & 0xFF}}},
      {4, 596, 24, {{12, 4, kPocket}, {16, 4, kIndex}, {20, 4, 0x44}}},
      {5, 621, 20, {{12, 4, kPocket}, {16, 4, kIndex}}},
      {6, 622, 32, {{12, 4, kPocket}, {16, 4, 2}, {20, 4, kIndex}, {24, 4, 5}, {28, 1, 0}}},
      {7, 623, 24, {{12, 4, kPocket}, {16, 4, kIndex}, {20, 4, 0x77}}},
      {8, 642, 16, {{12, 1, kIndex}}},
      {9, 680, 20, {{12, 4, 0x99}, {16, 2, kPocket}, {18, 2, kIndex}}},
      {10, 682, 20, {{12, 4, kIndex}, {16, 4, 0x10}}},
      {11, 683, 20, {{12, 4, 0x11}, {16, 4, kIndex}}},
      {12, 642, 16, {{12, 1, kIndex}}},
      {13, 708, 16, {{12, 1, kIndex}}},
      {102, 707, 16, {{12, 4, 0xFFFFFFFF}}},
      {190, 491, 24, {{12, 1, 0x19}, {16, 4, 0x190}, {20, 4, 0x191}}},
      {200, 216, 44, {{12, 2, 200}, {14, 1, kPocket}, {19, 1, kIndex}, {24, 4, 1}}},
      {300, 760, 16, {{12, 1, kPocket}, {13, 1, kIndex}}},
      {401, 767, 16, {{12, 1, 255}, {13, 1, kIndex}}},
      {402, 769, 20, {{12, 1, 1}, {13, 1, kIndex}, {16, 4, kOption}}},
      {403,
       629,
       36,
       {{12, 4, kPocket},
        {16, 4, kIndex},
        {20, 4, 0x403},
        {24, 4, 0xFFFFFFFF},
        {28, 4, 0xFFFFFFFF},
        {32, 1, 1}}},
      {404, 836, 20, {{12, 4, 0xFFFFFFFD}, {16, 1, kIndex}}},
      {405, 216, 44, {{12, 2, 405}, {14, 1, kPocket}, {19, 1, kIndex}, {24, 4, 100}}},
      {406, 962, 16, {{12, 4, kIndex}}},
  };
  for (const ServiceModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    sent_.clear();
    // Mode 6 looks for this item at the second position, pocket 2, index 5. Finding it makes the
    // message carry 2 and 5 with a 0 in byte 28.
    ItemData paired = StateItem(8849014);
    *state_->ItemAt(2, 5) = paired;
    ItemData counted = StateItem(8980131);
    // Mode 404 sends this count as a 32-bit word, so -3 appears as 0xFFFFFFFD.
    counted.Count = -3;
    *state_->ItemAt(4, kIndex) = counted;
    // Refilled for each mode because a send can consume its inputs: mode 10 leaves its value at -1
    // and mode 3 clears the highlighted slot.
    ServiceParams& params = g_StateState.serviceParams;
    params.mode3Byte = 0x33;
    params.mode4Value = 0x44;
    params.mode403Value = 0x403;
    params.mode6Pocket = 2;
    params.mode6Index = 5;
    params.mode7Value = 0x77;
    params.mode9Value = 0x99;
    params.mode10Value = 0x10;
    params.mode11Value = 0x11;
    params.mode190Byte = 0x19;
    params.mode190Second = 0x190;
    params.mode190Third = 0x191;
    Service().highlightedSlot = kCaptionsCell2;
    SetSlotContent(target_, 8980131, 4, static_cast<int32_t>(kIndex));
    Service().serviceOption = static_cast<int32_t>(kOption);
    Service().serviceMode = c.mode;
    Service().serviceRequestActive = 1;
    Service().serviceBusy = 1;
    for (int32_t frame = 0; frame < 60 && sent_.empty(); ++frame) state_->UpdateFrame();
    // A failed assertion here leaves the whole test, so the later modes go unchecked; the trace
    // names the mode that stopped it.
    ASSERT_EQ(sent_.size(), 1u);
    std::vector<uint8_t> expected(c.size, 0);
    PutLe16(expected.data(), 0x0105);
    PutLe16(expected.data() + 2, c.id);
    PutLe16(expected.data() + 4, c.size);
    // The word at offset 6 is the sum of the three words before it, kept to 16 bits. For mode 1
    // that is 261 + 420 + 24 = 705, or 0x02C1.
    PutLe16(expected.data() + 6, static_cast<uint16_t>(0x0105 + c.id + c.size));
    for (const ServiceBytes& b : c.body) {
      if (b.width == 1) expected[b.at] = static_cast<uint8_t>(b.value);
      if (b.width == 2) PutLe16(expected.data() + b.at, static_cast<uint16_t>(b.value));
      if (b.width == 4) PutLe32(expected.data() + b.at, b.value);
    }
    // Comparing whole vectors also catches a wrong length and stray bytes in padding or in header
    // bytes 8 to 11.
    EXPECT_EQ(sent_[0], expected);
    if (c.mode == 10) {
      EXPECT_EQ(params.mode10Value, -1);
    }
    if (c.mode == 3) {
      EXPECT_EQ(Service().highlightedSlot, 0);
    }
  }
}

// Mode 6 without the paired item at the second position sends 0 and -1 and raises the flag.
TEST_F(ItemServiceTest, Mode6WithoutThePairedItemSendsNoSecondPosition) {
  SetSlotContent(target_, 8980131, 4, 7);
  g_StateState.serviceParams.mode6Pocket = 2;
  g_StateState.serviceParams.mode6Index = 5;
  *state_->ItemAt(2, 5) = StateItem(8010001);
  Service().serviceMode = 6;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  for (int32_t frame = 0; frame < 60 && sent_.empty(); ++frame) state_->UpdateFrame();
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{622});
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 0u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 24), 0xFFFFFFFFu);
  EXPECT_EQ(sent_[0][28], 1);
}

}  // namespace
}  // namespace vaelmoor
