/*
 * Runs the item-service animations through UpdateFrame and checks the request each one sends, the
 * slots and buttons it changes and the sparkle budget it uses up. A test fills the window's slots,
 * sets a member's start flag, in most cases with the shared busy flag, and counts frames until the
 * send log holds a message. Budgets and service state live outside the single member, so tests
 * that run several cases reset them between runs. The window, the log and the entry list are
 * reached through globals, which the fixture fills and clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/notice_lines_record.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

using test::StateItem;

// The window's callback is a plain function pointer and can't carry the fixture along, so the
// clicks are collected at file level and cleared by each fixture.
std::vector<uint32_t> g_clicks;
uint32_t RecordClick(uint32_t eventCode, uint32_t controlId, CGUIControl*) {
  if (eventCode == kGuiEventClicked) g_clicks.push_back(controlId);
  return 0;
}

// The item-service window with slots 800001 to 800007, its name static and the two controls
// members click; the state's sends are logged and clicks on the window recorded.
class ServiceMembersTest : public test::ScratchDirTest {
  // Public: the case tables below set the fixture up through plain functions.
 public:
  ServiceMembersTest() {
    ResetGuiState();
    ResetStateState();
    ClearRecentSystemMessages();
    g_clicks.clear();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    window_.id = kServiceWindow;
    window_.visible = 1;
    window_.callback = &RecordClick;
    // The slot ids are consecutive and added in order, so Slot can turn an id into an index by
    // subtracting the first id.
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id) {
      CGUISlot* slot = nullptr;
      window_.AddSlot(id, 0, 0, 0, 32, 32, 1, &slot);
      slots_.push_back(slot);
      SetSlotContent(slot, -1, -1, -1);
    }
    window_.AddStatic(kCaptionsText1, 0, 0, nullptr, 0, 1, &name_);
    // The button with id 1 is the one that request 625B clicks when it ends.
    window_.AddTextButton(1, 0, 0, u"", 1, nullptr);
    for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton})
      window_.AddTextButton(id, 0, 0, u"", 1, nullptr);
    GUIManager.dialogList.Add(&window_);
  }
  ~ServiceMembersTest() override {
    // The dialog list and the send log point at members of this fixture, so both are emptied
    // before those members are destroyed.
    GUIManager.dialogList.RemoveAll();
    CaptionEntryList.clear();
    SetStateSendLog(nullptr);
    ResetStateState();
    ResetGuiState();
    ClearRecentSystemMessages();
  }
  CGUISlot* Slot(uint32_t id) { return slots_[id - kCaptionsCell1]; }
  ItemServiceState& Service() { return state_->Display().service; }
  // Most members run only while the busy flag is set as well as their own start flag. Many clear
  // both when they end, so a second run needs this call again.
  void Start(ServiceAnimation& member) {
    member.start = 1;
    Service().serviceBusy = 1;
  }
  // Puts a service entry on display. Members look for their own entry when they end, to choose a
  // notice text or to decide whether the buttons come back.
  void ShowEntry(uint32_t id) { CaptionEntryList.push_back({id, 1}); }
  // Frames until something is sent (at most `limit`); the number of the frame that sent.
  int32_t FramesUntilSent(int32_t limit) {
    for (int32_t frame = 1; frame <= limit; ++frame) {
      state_->UpdateFrame();
      if (!sent_.empty()) return frame;
    }
    return 0;
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) state_->UpdateFrame();
  }
  // The message id is the 16-bit little-endian word at offset 2 of each logged message.
  std::vector<uint16_t> SentIds() const {
    std::vector<uint16_t> ids;
    for (const auto& m : sent_) ids.push_back(GetLe16(m.data() + 2));
    return ids;
  }
  // A charge item (section 7, maximum 200) in pocket 2 at `index` with `charge`.
  void PutChargeItem(int32_t index, uint16_t charge) {
    test::StateItemFile file;
    file.Add(7, test::ItemRecordWriter(7, 8510005, u"Lamp").Field(4, 200));
    file.Load();
    ItemData item = StateItem(8510005);
    // The charge is kept in Progress and measured against the record's maximum of 200, so 70 is 35
    // % and 200 is a full charge.
    item.Progress = static_cast<int16_t>(charge);
    *state_->ItemAt(2, index) = item;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  CGUIDialog window_;
  std::vector<CGUISlot*> slots_;
  CGUIStatic* name_ = nullptr;
};

// A charge of 35 % gives seven sparkles: the stream stops spawning after the seventh though its
// frame list goes on; the request goes once the counter passed 40, and again 40 frames later
// until the answer resets the state.
TEST_F(ServiceMembersTest, Request130SpendsItsChargeBudgetAndRepeats) {
  // A full charge stands for twenty sparkles, so 0.35 * 20 = 7.
  PutChargeItem(4, 70);  // 70 / 200 = 0.35
  SetSlotContent(Slot(kCaptionsCell1), 8510005, 2, 4);
  SetSlotContent(Slot(kCaptionsCell2), 8510005, 2, 6);
  Start(Service().request130);
  state_->UpdateFrame();
  float& budget = g_StateState.serviceBudgets.request130;
  EXPECT_FLOAT_EQ(budget, 6.0f) << "7 at frame 1, one spent at once";
  // One frame already ran above, so the 41 counted here end at frame 42.
  ASSERT_EQ(FramesUntilSent(100), 41) << "the 42nd frame finds the counter past 40";
  EXPECT_EQ(budget, 1.0f) << "six sparkles by frame 41";
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 16u);
  EXPECT_EQ(GetLe16(m.data() + 2), 130);
  // The payload is the source pocket and index of the first slot, followed by those of the second.
  EXPECT_EQ((std::vector<uint8_t>(m.begin() + 12, m.end())), (std::vector<uint8_t>{2, 4, 2, 6}));
  sent_.clear();
  EXPECT_EQ(FramesUntilSent(100), 40);
  EXPECT_EQ(budget, 0.0f) << "the seventh was the last";
  EXPECT_EQ(Service().request130.start, 1) << "only the answer ends it";
}

// The item in the first slot is no charge item. 60 frames would be enough for a send, since a run
// with a charge needs 42.
TEST_F(ServiceMembersTest, Request130WaitsWithoutAChargeItem) {
  SetSlotContent(Slot(kCaptionsCell1), 8010001, 1, 4);
  Start(Service().request130);
  Frames(60);
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Service().request130.frame, 0) << "the member returns before its first frame";
}

// The three request modes of 625 and the result slot that takes the material.
TEST_F(ServiceMembersTest, Request625PicksItsModeAndMovesTheMaterial) {
  struct Case {
    int32_t material;
    int32_t held;
    uint32_t mode;
    uint8_t extra;
  };
  // Without a held item the mode is 0 and the extra byte 255. With one the extra byte is its index
  // 7, and the material decides between mode 1 and mode 3.
  for (const Case c :
       {Case{8010001, -1, 0, 255}, Case{8010001, 8849001, 1, 7}, Case{7418021, 8849001, 3, 7}}) {
    sent_.clear();
    // Budgets are shared state that outlives a case; a remainder from the case before would spoil
    // the sparkle count at the end.
    g_StateState.serviceBudgets = {};
    Service().request625 = {};
    PutChargeItem(3, 200);
    *state_->ItemAt(1, 5) = StateItem(c.material);
    SetSlotContent(Slot(kCaptionsCell1), 8510005, 2, 3);
    SetSlotContent(Slot(kCaptionsCell2), c.material, 1, 5);
    SetSlotContent(Slot(kCaptionsCell3), -1, -1, -1);
    HeldItemRef.Set(c.held, 3, 7);
    Start(Service().request625);
    ASSERT_EQ(FramesUntilSent(300), 201) << c.mode;
    const std::vector<uint8_t>& m = sent_[0];
    ASSERT_EQ(m.size(), 24u);
    // Charge item pocket and index, the extra byte, then material pocket and index. The mode
    // follows as a 32-bit value at offset 20, after three bytes that aren't checked.
    EXPECT_EQ((std::vector<uint8_t>(m.begin() + 12, m.begin() + 17)),
              (std::vector<uint8_t>{2, 3, c.extra, 1, 5}));
    EXPECT_EQ(GetLe32(m.data() + 20), c.mode);
    // The material moves from the second slot to the third when the request goes, without waiting
    // for an answer.
    EXPECT_EQ(Slot(kCaptionsCell3)->ContentId, c.material);
    EXPECT_EQ(Slot(kCaptionsCell2)->ContentId, -1);
    EXPECT_EQ(Service().serviceBusy, 0);
    EXPECT_EQ(g_StateState.serviceBudgets.request625, 0.0f) << "twenty sparkles were spent";
  }
}

TEST_F(ServiceMembersTest, Request625BSendsModeTwoAndClicksTheWindow) {
  SetSlotContent(Slot(kCaptionsCell1), 8843001, 3, 9);
  SetSlotContent(Slot(kCaptionsCell2), 8010001, 1, 2);
  Start(Service().request625B);
  ASSERT_EQ(FramesUntilSent(300), 201);
  const std::vector<uint8_t>& m = sent_[0];
  // There is no charge item here, so its pocket and index are sent as 255. The first slot's item
  // gives only its index 9, in the place of the extra byte; its pocket 3 is not in these five
  // bytes.
  EXPECT_EQ((std::vector<uint8_t>(m.begin() + 12, m.begin() + 17)),
            (std::vector<uint8_t>{255, 255, 9, 1, 2}));
  EXPECT_EQ(GetLe32(m.data() + 20), 2u);
  EXPECT_EQ(g_clicks, std::vector<uint32_t>{1});
}

// 987 and 960 send the same pair; 987's frame list leaves out frame 94, so one of its twenty
// sparkles is never spent.
TEST_F(ServiceMembersTest, TheIndexPairRequestsDifferOnlyInTheirFrameList) {
  struct Case {
    uint16_t id;
    float left;
  };
  for (const Case c : {Case{987, 1.0f}, Case{960, 0.0f}}) {
    sent_.clear();
    g_StateState.serviceBudgets = {};
    SetSlotContent(Slot(kCaptionsCell1), 8843001, 3, 11);
    SetSlotContent(Slot(kCaptionsCell2), 8010001, 1, 4);
    ServiceAnimation& member = c.id == 987 ? Service().request987 : Service().request960;
    // The member and the budgets start from zero in each case, so both requests count their 201
    // frames from the same point.
    member = {};
    Start(member);
    ASSERT_EQ(FramesUntilSent(300), 201) << c.id;
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{c.id});
    // Only the two source indices travel, each as a 32-bit value; the pockets 3 and 1 are not in
    // these fields.
    EXPECT_EQ(GetLe32(sent_[0].data() + 12), 11u);
    EXPECT_EQ(GetLe32(sent_[0].data() + 16), 4u);
    EXPECT_EQ(member.start, 0);
    const float left = c.id == 987 ? g_StateState.serviceBudgets.request987
                                   : g_StateState.serviceBudgets.request960;
    EXPECT_EQ(left, c.left) << c.id;
  }
}

// Pet growth: the budget follows the pet's progress, both slots are emptied and the notice
// names the service shown.
TEST_F(ServiceMembersTest, Request301SendsThePetPairAndSaysWhichServiceRan) {
  // Both service notices are loaded, so choosing the wrong one would show up as a different text.
  test::StringTableFixture strings({1113001, 1113018});
  test::StateItemFile file;
  file.Add(14, test::ItemRecordWriter(14, 7830031).Field(5, 4)).Load();
  ShowEntry(500005);
  // Field 5 of the record is the pet's goal of 4 and ValuesA[2] its progress: 1 / 4 * 20 = 5
  // sparkles, of which the first frame spends one.
  ItemData pet = StateItem(7830031);
  pet.ValuesA[2] = 1;
  *state_->ItemAt(5, 2) = pet;
  SetSlotContent(Slot(kCaptionsCell1), 7830031, 5, 2);
  SetSlotContent(Slot(kCaptionsCell2), 7810601, 5, 8);
  Start(Service().request301);
  state_->UpdateFrame();
  EXPECT_EQ(g_StateState.serviceBudgets.request301, 4.0f) << "1 of 4: five sparkles";
  // 41 more frames after the one above, so this request also goes on frame 42.
  ASSERT_EQ(FramesUntilSent(100), 41);
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{301});
  // Both items come from pocket 5, and only their indices 2 and 8 are sent, one byte each.
  EXPECT_EQ(sent_[0][12], 2);
  EXPECT_EQ(sent_[0][13], 8);
  EXPECT_EQ(Slot(kCaptionsCell1)->ContentId, -1);
  EXPECT_EQ(Slot(kCaptionsCell2)->ContentId, -1);
  const auto notices = test::NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"T1113001");
  EXPECT_EQ(g_StateState.serviceBudgets.request301, 0.0f);
}

TEST_F(ServiceMembersTest, Request584SendsAndNamesTheItem) {
  PutChargeItem(6, 10);
  SetSlotContent(Slot(kCaptionsCell1), 8510005, 2, 6);
  // No service entry is shown here, and the request still goes: the entry matters for the buttons,
  // not for the send.
  Start(Service().request584);
  ASSERT_EQ(FramesUntilSent(60), 42);
  ASSERT_EQ(sent_[0].size(), 20u);
  // Pocket and index are 32-bit values in this request, where 130 packs them into single bytes.
  EXPECT_EQ(GetLe32(sent_[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 6u);
  EXPECT_EQ(Service().request584Sent, 1);
  EXPECT_EQ(Service().serviceBusy, 0);
  EXPECT_EQ(std::u16string(name_->text), u"Lamp");
  EXPECT_EQ(g_StateState.serviceBudgets.request584, 199.0f);
}

TEST_F(ServiceMembersTest, Request568ClosesItsEffectInStagesBeforeItSends) {
  SetSlotContent(Slot(kCaptionsCell1), 8950101, 4, 1);
  Start(Service().request568);
  std::vector<int32_t> stages;
  for (int32_t frame = 1; frame <= 100; ++frame) {
    state_->UpdateFrame();
    // A stage is recorded only when it differs from the one before, so the list shows the order of
    // the stages and not how long each lasts.
    if (stages.empty() || stages.back() != Service().request568Stage)
      stages.push_back(Service().request568Stage);
  }
  EXPECT_EQ(stages, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_NEAR(Service().request568Fade, 0.0f, 1e-6f);
  EXPECT_TRUE(sent_.empty()) << "not before the counter passed 100";
  // 100 frames have run without a send, so the request goes on frame 102.
  ASSERT_EQ(FramesUntilSent(5), 2);
  EXPECT_EQ(sent_[0][12], 4);
  EXPECT_EQ(sent_[0][13], 1);
  EXPECT_EQ(Slot(kCaptionsCell1)->ContentId, -1);
}

// The check closes the window when it used the item up; either way it ends with its notice.
TEST_F(ServiceMembersTest, TheResultCheckClosesTheWindowOnAUsedUpItem) {
  test::StringTableFixture strings({1074355});
  // A count of 3 stands for an item that is still there, -1 for one that is used up. Only the
  // second closes the window and empties the slot.
  for (const int16_t count : {int16_t{3}, int16_t{-1}}) {
    // Clears the notice of the pass before, so that each pass finds exactly one. The window is
    // added to the dialog list again after the reset.
    ResetGuiState();
    GUIManager.dialogList.Add(&window_);
    window_.visible = 1;
    Service().resultCheck = {};
    *state_->ItemAt(3, 2) = StateItem(8843001, count);
    SetSlotContent(Slot(kCaptionsCell1), 8843001, 3, 2);
    Start(Service().resultCheck);
    Frames(42);
    EXPECT_EQ(Service().resultCheck.start, 0) << count;
    EXPECT_EQ(Service().serviceBusy, 0);
    EXPECT_EQ(window_.visible, count < 0 ? 0 : 1) << count;
    EXPECT_EQ(Slot(kCaptionsCell1)->ContentId, count < 0 ? -1 : 8843001);
    ASSERT_EQ(test::NoticeRecords().size(), 1u);
    EXPECT_EQ(test::NoticeRecords()[0].text, u"T1074355");
  }
  EXPECT_TRUE(sent_.empty());
}

// The refill shows the answer's item in slot 800001 and empties the other slots.
TEST_F(ServiceMembersTest, TheResultRefillPutsTheAnswersItemInTheFirstSlot) {
  *state_->ItemAt(4, 7) = StateItem(8950101);
  // The position packs the pocket into the low byte and the index into the high byte: 4 | (7 << 8)
  // is 0x0704, pocket 4 and index 7.
  Service().refillPosition = static_cast<uint16_t>(4 | (7 << 8));
  for (uint32_t id = kCaptionsCell2; id <= kCaptionsCell7; ++id)
    SetSlotContent(Slot(id), 8010001, 1, 0);
  Start(Service().resultRefill);
  Frames(42);
  EXPECT_EQ(Slot(kCaptionsCell1)->ContentId, 8950101);
  EXPECT_EQ(Slot(kCaptionsCell1)->SourceList, 4);
  EXPECT_EQ(Slot(kCaptionsCell1)->SourceIndex, 7);
  for (uint32_t id = kCaptionsCell2; id <= kCaptionsCell7; ++id)
    EXPECT_EQ(Slot(id)->ContentId, -1) << id;
  EXPECT_EQ(Service().resultRefill.start, 0);
  EXPECT_TRUE(sent_.empty());
}

// The window's start hides its buttons; a member that ends gives the start and close buttons
// back (and the cancel button where it has one) only while its service entry is shown, and a
// member without an entry test always does.
TEST_F(ServiceMembersTest, AnEndedMemberGivesTheWindowsButtonsBack) {
  struct Case {
    const char* name;
    uint32_t entry;  // 0: no entry test
    bool cancel;
    // Enough frames for the member to reach its end: 60 covers those that need about 42, while 625
    // needs 201.
    int32_t frames;
    // A lambda without captures converts to this plain function pointer, so the fixture is passed
    // in as an argument and its helpers have to be public.
    void (*setUp)(ServiceMembersTest&);
  };
  const Case cases[] = {
      {"686", 500030, false, 60,
       [](ServiceMembersTest& t) {
         SetSlotContent(t.Slot(kCaptionsCell1), 8010001, 1, 2);
         t.Start(t.Service().request686);
       }},
      {"370", 500001, false, 60,
       [](ServiceMembersTest& t) {
         *t.state_->ItemAt(4, 1) = StateItem(8950101);
         SetSlotContent(t.Slot(kCaptionsCell1), 8950101, 4, 1);
         t.Start(t.Service().request370);
       }},
      {"584", 500016, true, 60,
       [](ServiceMembersTest& t) {
         t.PutChargeItem(6, 10);
         SetSlotContent(t.Slot(kCaptionsCell1), 8510005, 2, 6);
         t.Start(t.Service().request584);
       }},
      {"568", 500014, true, 120,
       [](ServiceMembersTest& t) {
         SetSlotContent(t.Slot(kCaptionsCell1), 8950101, 4, 1);
         t.Start(t.Service().request568);
       }},
      {"check", 500003, false, 60,
       [](ServiceMembersTest& t) {
         *t.state_->ItemAt(3, 2) = StateItem(8843001, 3);
         SetSlotContent(t.Slot(kCaptionsCell1), 8843001, 3, 2);
         t.Start(t.Service().resultCheck);
       }},
      {"refill", 500060, false, 60,
       [](ServiceMembersTest& t) {
         *t.state_->ItemAt(4, 7) = StateItem(8950101);
         t.Service().refillPosition = static_cast<uint16_t>(4 | (7 << 8));
         t.Start(t.Service().resultRefill);
       }},
      {"625", 0, true, 210,
       [](ServiceMembersTest& t) {
         t.PutChargeItem(3, 200);
         *t.state_->ItemAt(1, 5) = StateItem(8010001);
         SetSlotContent(t.Slot(kCaptionsCell1), 8510005, 2, 3);
         SetSlotContent(t.Slot(kCaptionsCell2), 8010001, 1, 5);
         t.Start(t.Service().request625);
       }},
      {"629", 0, true, 170,
       [](ServiceMembersTest& t) {
         SetSlotContent(t.Slot(kCaptionsCell1), 8950101, 4, 1);
         SetSlotContent(t.Slot(kCaptionsCell2), 8510005, 2, 3);
         t.Start(t.Service().request629);
       }},
      {"732", 500043, true, 130,
       [](ServiceMembersTest& t) {
         SetSlotContent(t.Slot(kCaptionsCell1), 8010001, 1, 2);
         t.Start(t.Service().request732);
       }},
      {"request 216", 500002, false, 60,
       [](ServiceMembersTest& t) {
         *t.state_->ItemAt(4, 6) = StateItem(8980094, 1);
         SetSlotContent(t.Slot(kCaptionsCell1), 8010001, 1, 7);
         // Request 216 has no start flag of its own. It is chosen by serviceMode and started by
         // serviceRequestActive, so Start isn't used. The next case has the same setup under
         // another entry, and only that entry brings the cancel button back.
         t.Service().serviceMode = 502;
         t.Service().serviceRequestActive = 1;
         t.Service().serviceBusy = 1;
       }},
      {"request 216, with cancel", 500065, true, 60,
       [](ServiceMembersTest& t) {
         *t.state_->ItemAt(4, 6) = StateItem(8980094, 1);
         SetSlotContent(t.Slot(kCaptionsCell1), 8010001, 1, 7);
         t.Service().serviceMode = 502;
         t.Service().serviceRequestActive = 1;
         t.Service().serviceBusy = 1;
       }},
  };
  const uint32_t buttons[] = {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton};
  for (const Case& c : cases) {
    // Without the entry shown nothing comes back; the entry-free members are run once.
    for (const bool shown : {false, true}) {
      // A member without an entry test would give the buttons back in both passes, so its "not
      // shown" pass is left out.
      if (c.entry == 0 && !shown) continue;
      SCOPED_TRACE(std::string(c.name) + (shown ? " shown" : " not shown"));
      sent_.clear();
      g_StateState.serviceBudgets = {};
      // Clears start flags, counters and the busy flag of all members at once, so that nothing
      // from the case before keeps running.
      Service() = {};
      CaptionEntryList.clear();
      if (c.entry != 0 && shown) ShowEntry(c.entry);
      for (CGUISlot* slot : slots_) SetSlotContent(slot, -1, -1, -1);
      // Starts from the hidden buttons of a running service, so a visible one at the end was given
      // back by the member.
      for (uint32_t id : buttons) window_.GetButton(id)->visible = 0;
      c.setUp(*this);
      Frames(c.frames);
      // The check and the refill end without sending anything, so an empty log is accepted for
      // these two alone.
      ASSERT_FALSE(sent_.empty() && std::string(c.name) != "check" &&
                   std::string(c.name) != "refill")
          << "the member ended";
      // 629 leaves the busy flag set after its send; the other members clear it when they end.
      EXPECT_EQ(Service().serviceBusy, std::string(c.name) == "629" ? 1 : 0);
      EXPECT_EQ(window_.GetButton(kCaptionsStartButton)->visible, shown ? 1 : 0);
      EXPECT_EQ(window_.GetButton(kCaptionsCloseButton)->visible, shown ? 1 : 0);
      EXPECT_EQ(window_.GetButton(kCaptionsCancelButton)->visible, shown && c.cancel ? 1 : 0);
    }
  }
}

// 740 needs the stone in pocket 3: without it the box shows and the member ends unsent.
TEST_F(ServiceMembersTest, Request740SendsTheStoneOrShowsItsBox) {
  test::StringTableFixture strings({1074382});
  SetSlotContent(Slot(kCaptionsCell1), 8010001, 1, 3);
  SetSlotContent(Slot(kCaptionsCell2), 8010002, 1, 4);
  Start(Service().request740);
  // 201 frames bring the member to the moment at which it would send, and there it looks for the
  // stone.
  Frames(201);
  EXPECT_TRUE(sent_.empty());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1074382");
  EXPECT_EQ(Service().request740.start, 0);
  EXPECT_EQ(Service().serviceBusy, 0);

  *state_->ItemAt(3, 6) = StateItem(8844108);
  // The failed run cleared both flags but left the slots filled, so starting again is enough once
  // the stone is in its cell.
  Start(Service().request740);
  ASSERT_EQ(FramesUntilSent(300), 201);
  ASSERT_EQ(sent_[0].size(), 16u);
  // The indices 3 and 4 of the two slots, the stone's index 6 in pocket 3, and a zero byte.
  EXPECT_EQ((std::vector<uint8_t>(sent_[0].begin() + 12, sent_[0].end())),
            (std::vector<uint8_t>{3, 4, 6, 0}));
}

// 729 names the food stack only when both pets qualify.
TEST_F(ServiceMembersTest, Request729NamesTheFoodOnlyForTwoQualifyingPets) {
  *state_->ItemAt(5, 10) = StateItem(7810601);
  struct Case {
    int32_t second;
    uint32_t extra;
    uint32_t food;
  };
  // A second pet of 9210500 qualifies as it is, 9211500 only with its extra value at 1, and
  // 9300000 not even then. The food goes as its index 10 in pocket 5, or as 0xFFFFFFFF when it is
  // left out.
  for (const Case c : {Case{9210500, 0, 10}, Case{9211500, 1, 10}, Case{9211500, 0, 0xFFFFFFFFu},
                       Case{9300000, 1, 0xFFFFFFFFu}}) {
    sent_.clear();
    Service().request729 = {};
    // Row 4 belongs to the second pet, which lies at index 4 of pocket 5.
    state_->Pockets().pocket5Extra[4][0] = c.extra;
    SetSlotContent(Slot(kCaptionsCell1), 9210100, 5, 3);
    SetSlotContent(Slot(kCaptionsCell2), c.second, 5, 4);
    Start(Service().request729);
    ASSERT_EQ(FramesUntilSent(300), 201) << c.second;
    ASSERT_EQ(sent_[0].size(), 24u);
    EXPECT_EQ(GetLe32(sent_[0].data() + 12), 3u);
    EXPECT_EQ(GetLe32(sent_[0].data() + 16), 4u);
    EXPECT_EQ(GetLe32(sent_[0].data() + 20), c.food) << c.second << " " << c.extra;
  }
}

// 465 works on its own window, sends once and keeps its option while no box is checked.
TEST_F(ServiceMembersTest, Request465SendsOnceWithTheCheckedOption) {
  CGUIDialog other;
  other.id = kTorvaMixtureDialogId;
  CGUISlot* slots[3] = {};
  for (uint32_t i = 0; i < 3; ++i)
    other.AddSlot(kTorvaMixtureFirstCell + i, 0, 0, 0, 32, 32, 1, &slots[i]);
  CGUICheckBox* keep = nullptr;
  CGUICheckBox* swap = nullptr;
  // The second box starts checked and the first unchecked, so the first request carries option 1.
  other.AddCheckBox(kTorvaMixtureMode0Check, 0, 0, nullptr, 0, 1, 0, &keep);
  other.AddCheckBox(kTorvaMixtureMode1Check, 0, 0, nullptr, 0, 1, 1, &swap);
  GUIManager.dialogList.Add(&other);
  SetSlotContent(slots[0], 8010001, 1, 5);
  SetSlotContent(slots[1], 8843001, 3, 2);
  SetSlotContent(slots[2], 8010002, 1, 9);
  Start(Service().request465);
  ASSERT_EQ(FramesUntilSent(300), 201);
  // Another 300 frames are more than a full run of 201, so a repeat would show up in the log.
  Frames(300);
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{465}) << "sent once";
  // Pocket and index of the first and of the third slot come first; the second slot follows with
  // its index 2 alone.
  EXPECT_EQ((std::vector<uint8_t>(sent_[0].begin() + 12, sent_[0].begin() + 17)),
            (std::vector<uint8_t>{1, 5, 1, 9, 2}));
  EXPECT_EQ(GetLe16(sent_[0].data() + 18), 1);
  EXPECT_EQ(g_StateState.serviceBudgets.request465, 0.0f) << "ten sparkles for a pocket-1 item";

  sent_.clear();
  // With this box cleared neither option is checked, and the request falls back on the option it
  // used last.
  swap->checked = 0;
  Service().request465 = {};
  Start(Service().request465);
  ASSERT_EQ(FramesUntilSent(300), 201);
  EXPECT_EQ(GetLe16(sent_[0].data() + 18), 1) << "the last option stays";
}

// 732 sends when its counter reaches 120 with no suction left; a suction still running then
// lets the moment pass.
TEST_F(ServiceMembersTest, Request732WaitsForTheSuctionAtItsMoment) {
  SetSlotContent(Slot(kCaptionsCell1), 8010001, 1, 2);
  SetSlotContent(Slot(kCaptionsCell4), 8950101, 4, 6);
  Start(Service().request732);
  ASSERT_EQ(FramesUntilSent(200), 121);
  ASSERT_EQ(sent_[0].size(), 28u);
  // The index of the item in the fourth slot, then pocket and index of the first slot's item; its
  // id follows as a 32-bit value at offset 20.
  EXPECT_EQ(GetLe16(sent_[0].data() + 12), 6);
  EXPECT_EQ(GetLe16(sent_[0].data() + 14), 1);
  EXPECT_EQ(GetLe16(sent_[0].data() + 16), 2);
  EXPECT_EQ(GetLe32(sent_[0].data() + 20), 8010001u);
  EXPECT_EQ(g_clicks, std::vector<uint32_t>{kCaptionsCancelButton});

  sent_.clear();
  jObject& suction = state_->Effects().effectObjects[0];
  suction.typeId = 8;
  suction.active = 1;
  suction.inUse = 1;
  // A value this large keeps the suction running through all 400 frames, well past the moment of
  // sending.
  suction.workA = 10000;
  Service().request732 = {};
  Start(Service().request732);
  Frames(400);
  EXPECT_TRUE(sent_.empty());
  // The send is tied to the counter being at 120 and not to having passed it, so a missed moment
  // isn't made up later in the run.
  EXPECT_GT(Service().request732.frame, 120) << "the counter went past its moment";
  EXPECT_FLOAT_EQ(suction.targetX, 123.0f);
}

// 732's suction part runs without the busy flag and sends 983 for the box's slot.
TEST_F(ServiceMembersTest, Request732sSuctionSends983WithoutTheBusyFlag) {
  CGUIDialog box;
  box.id = kUpgradeItemDialogId;
  CGUISlot* slot = nullptr;
  box.AddSlot(kUpgradeItemCell, 0, 0, 0, 32, 32, 1, &slot);
  GUIManager.dialogList.Add(&box);
  SetSlotContent(slot, 8010001, 1, 13);
  // Only the member's own flag is set here. Start would raise the busy flag too, and this part has
  // to work without it.
  Service().request732B.start = 1;
  ASSERT_EQ(FramesUntilSent(60), 42);
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{983});
  // Only the slot's source index 13 is checked here; the box needs no entry in the service window.
  EXPECT_EQ(sent_[0][12], 13);
  EXPECT_EQ(Service().request732B.start, 0);
}

// The combination highlights its three slots in turn, hides each as it closes and sends 570
// with the current send serial at frame 280.
TEST_F(ServiceMembersTest, Request570HighlightsItsSlotsAndSendsAtFrame280) {
  SetSlotContent(Slot(kCaptionsCell1), 8010001, 1, 1);
  SetSlotContent(Slot(kCaptionsCell2), 8950101, 4, 2);
  SetSlotContent(Slot(kCaptionsCell3), 8010002, 1, 3);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell3; ++id) Slot(id)->visible = 1;
  // The window makes the highlight's particle manager when it starts the combination.
  state_->Effects().particleManagers[4] = std::make_unique<ParticleManager>();
  Start(Service().request570);
  std::vector<int32_t> highlighted;
  for (int32_t frame = 1; frame <= 189; ++frame) {
    state_->UpdateFrame();
    // Records changes only. The middle slot is highlighted first, then the first and the third,
    // although the request below lists them in slot order.
    if (highlighted.empty() || highlighted.back() != Service().highlightedSlot)
      highlighted.push_back(Service().highlightedSlot);
  }
  EXPECT_EQ(highlighted, (std::vector<int32_t>{kCaptionsCell2, kCaptionsCell1, kCaptionsCell3}));
  EXPECT_EQ(Service().threeSlotHighlight, 1);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell3; ++id)
    EXPECT_EQ(Slot(id)->visible, 0) << id;
  EXPECT_EQ(Service().slots570[0].x, 108);
  EXPECT_EQ(Service().slots570[0].y, 272);
  EXPECT_EQ(Service().slots570[2].x, 108);
  EXPECT_EQ(state_->Effects().particleManagers[4], nullptr) << "the last slot's sparkles end";
  Frames(20);
  EXPECT_EQ(Service().stage570, 4);
  EXPECT_TRUE(sent_.empty());
  // Set just before the send, so the 77 in the header shows that the serial is read when the
  // message is built and not when the member starts.
  SendSerial.store(77);
  // 189 + 20 + 72 = 281 frames in all. The first runs with the counter at 0, so the request goes
  // at 280.
  ASSERT_EQ(FramesUntilSent(100), 72);
  ASSERT_EQ(sent_[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 8), 77u);
  // Pocket and index of the three slots in order, then two zero bytes.
  EXPECT_EQ((std::vector<uint8_t>(sent_[0].begin() + 12, sent_[0].end())),
            (std::vector<uint8_t>{1, 1, 4, 2, 1, 3, 0, 0}));
  EXPECT_EQ(Service().request570.start, 1) << "the answer resets it";
  // The serial is a global, so it goes back to 0 for the tests that follow.
  SendSerial.store(0);
}

// The usual slot test reads the pocket from the item id (an index of -1 still passes for the
// right pocket), and asking leaves the item held on the cursor alone.
TEST_F(ServiceMembersTest, TheSlotTestReadsThePocketByIdAndKeepsTheHeldItem) {
  HeldItemRef.Set(8849001, 3, 7);
  // This id belongs to pocket 4. With an index of -1 the test has nothing but the id to go by, so
  // it passes for pocket 4 and fails for pocket 1.
  SetSlotContent(Slot(kCaptionsCell1), 8950101, -1, -1);
  EXPECT_TRUE(ServiceSlotHolds(Slot(kCaptionsCell1), 4));
  EXPECT_FALSE(ServiceSlotHolds(Slot(kCaptionsCell1), 1));
  SetSlotContent(Slot(kCaptionsCell1), 8950101, 4, 0);
  EXPECT_TRUE(ServiceSlotHolds(Slot(kCaptionsCell1), 1)) << "any index of 0 or more passes";
  EXPECT_FALSE(ServiceSlotHolds(nullptr, 4));
  // The unary plus compares a plain value instead of binding a reference to the member.
  EXPECT_EQ(+HeldItemRef.itemId, 8849001);
}

// A result animation follows its slot over the window, or the box's slot while the box shows.
TEST_F(ServiceMembersTest, AResultAnimationFollowsItsSlot) {
  window_.x = 100;
  window_.y = 200;
  Slot(kCaptionsCell1)->SetLocation(10, 20);
  CGUIDialog box;
  box.id = kUpgradeItemDialogId;
  box.x = 300;
  box.y = 400;
  CGUISlot* boxSlot = nullptr;
  box.AddSlot(kUpgradeItemCell, 5, 6, 0, 32, 32, 1, &boxSlot);
  GUIManager.dialogList.Add(&box);
  ServiceResultEffect& effect = g_StateState.serviceResultEffects[0];
  effect.sprite = std::make_unique<jSprite>();
  effect.motionSet = std::make_unique<jMotionSet>();
  effect.object = std::make_unique<jObject>();
  // The effect has to be in use to be followed. Its object is compared by address in the loop, so
  // moving the effect may not replace it.
  effect.object->inUse = 1;
  jObject* object = effect.object.get();
  for (const uint8_t shown : {uint8_t{0}, uint8_t{1}}) {
    box.visible = shown;
    state_->UpdateFrame();
    ASSERT_EQ(effect.object.get(), object);
    // Over the window the place is dialog + slot + 15 on both axes: 100 + 10 + 15 = 125 and 200 +
    // 20 + 15 = 235. Over the box x gets 18 instead: 300 + 5 + 18 = 323 and 400 + 6 + 15 = 421.
    EXPECT_EQ(object->GetX(), shown != 0 ? 323.0 : 125.0);
    EXPECT_EQ(object->GetY(), shown != 0 ? 421.0 : 235.0);
  }
}

// Mode 3 of the multi-mode request sends the low byte of the highlighted slot and clears it.
TEST_F(ServiceMembersTest, Mode3SendsTheHighlightedSlot) {
  SetSlotContent(Slot(kCaptionsCell1), 8843001, 3, 4);
  // Normally the highlight runs through the slots by itself; here it is set by hand to the slot
  // that the request should name.
  Service().highlightedSlot = kCaptionsCell2;
  Service().serviceMode = 3;
  Service().serviceRequestActive = 1;
  Service().serviceBusy = 1;
  ASSERT_EQ(FramesUntilSent(60), 42);
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{589});
  EXPECT_EQ(sent_[0][13], 4);
  // The low byte of 800001 to 800007 is 1 to 7, so the single byte still tells which slot was
  // highlighted.
  EXPECT_EQ(sent_[0][14], kCaptionsCell2 & 0xFF);
  EXPECT_EQ(Service().highlightedSlot, 0);
}

}  // namespace
}  // namespace vaelmoor
