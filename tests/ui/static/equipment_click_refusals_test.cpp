// The equipment clicks' refusals by the stage, the events, the caption window and other windows.
#include "ui/static/equipment_click_refusals.h"
#include "gui/item_processing_ids.h"

#include <fstream>
#include <string>

#include "field/field_state.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "stage/stage_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "state/state_sends.h"
#include "static_test_fixture.h"
#include "support/feature_window_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/kb_quiz_port_fake.h"
#include "support/ox_quiz_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "support/scene_event_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// A test holds an item on the mouse, presses an equipment cell and then looks at four results:
// whether the click was consumed, whether the item is still held, the newest notice, and the
// messages in sent_. The refusals differ in the first two, so a test should check them separately.
class EquipRefusalTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // An ofstream creates no folders, so sound/Ui_Effect must already exist under the working
    // folder when this runs.
    for (const char* file :
         {"sound/Ui_Effect/UI_itemselect.wav", "sound/Ui_Effect/UI_itemmove.wav"})
      std::ofstream(file, std::ios::binary) << std::string(64, 'x');
    // Each message sent is added to sent_; an empty list is the proof that a refused move did not
    // go out.
    SetStateSendLog(&sent_);
    BuildSystemMessageDialog(&RecordEvent);
    inventory_ = &Dialog(kInventoryDialogId, 100, 50, 300, 400);
    // After the toolkit's reset, which puts the null ports back.
    features_ = std::make_unique<FeatureWindowPortFake>();
    events_ = std::make_unique<SceneEventStatePortFake>();
    ox_quiz_ = std::make_unique<OxQuizPortFake>();
    kb_quiz_ = std::make_unique<KbQuizPortFake>();
    map_ = std::make_unique<RideMapPortFake>();
    own_ = std::make_unique<FieldOwnStatePortFake>();
    SetFieldOwnStatePort(own_.get());
  }
  // Undoes SetUp from the top down: the fakes and the pointers to members go first, the base
  // fixture last.
  void TearDown() override {
    features_.reset();
    events_.reset();
    ox_quiz_.reset();
    kb_quiz_.reset();
    map_.reset();
    // The port is cleared before its object is freed, so it does not point at a deleted fake in
    // between.
    SetFieldOwnStatePort(nullptr);
    own_.reset();
    SetStateSendLog(nullptr);
    CaptionEntryList.clear();
    GetStageState() = {};
    // A test may leave this on a project that was local to its body and is gone by now, so it is
    // cleared before the base teardown runs.
    g_pProject = nullptr;
    StaticTest::TearDown();
  }
  // The cell is made at the first press and found again later, so one test can press the same id
  // many times without adding a second control. The result is the click's own: true means
  // consumed.
  bool Press(uint32_t id) {
    CGUIStatic* s = inventory_->GetStatic(id);
    if (s == nullptr) s = &Static(*inventory_, id, 10, 20, nullptr);
    return s->HandleMouse(0x201, 0, 0, 0, 0);
  }
  // An item of pocket 1, slot 5, held on the mouse.
  void Hold(int32_t id) {
    HeldItemRef = ItemDragRef{id, 1, 5};
    Own().Pockets().pockets[0][5].itemId = id;
  }
  static std::u16string LastNotice() {
    const int32_t n = MainNoticeLines.count;
    return n > 0 ? std::u16string(MainNoticeLines.GetLine(n - 1)) : std::u16string();
  }
  // Builds records 500001 to 500087, which puts a record at index id - 500001; 500040 is entry 39.
  // The records are appended, so the list has to be empty before the call, or the flags would be
  // set on the older ones.
  CGUIDialog& CaptionWindow(std::initializer_list<uint32_t> active) {
    CGUIDialog& caption = Dialog(kCaptionsDialogId, 0, 0, 300, 300);
    for (uint32_t id = 500001; id <= 500087; ++id) CaptionEntryList.push_back({id, 0});
    for (uint32_t id : active) CaptionEntryList[id - 500001].active = 1;
    return caption;
  }
  CGUISlot& ItemSlot(CGUIDialog& dialog, uint32_t id) {
    CGUISlot* slot = nullptr;
    EXPECT_TRUE(dialog.AddSlot(id, 0, 0, 0, 34, 34, 0, &slot));
    return *slot;
  }
  // An id of -1 means that nothing is held.
  bool Held(int32_t id) const { return HeldItemRef.itemId == id; }

  std::vector<std::vector<uint8_t>> sent_;
  CGUIDialog* inventory_ = nullptr;
  std::unique_ptr<FeatureWindowPortFake> features_;
  std::unique_ptr<SceneEventStatePortFake> events_;
  std::unique_ptr<OxQuizPortFake> ox_quiz_;
  std::unique_ptr<KbQuizPortFake> kb_quiz_;
  std::unique_ptr<RideMapPortFake> map_;
  std::unique_ptr<FieldOwnStatePortFake> own_;
  StringTableFixture texts_{{1010195, 1022017, 1074244, 1074403, 1080077, 1073083, 1065264, 1065196,
                             1065206, 1074335, 1140207, 1032255, 1113078, 1074405, 1032254, 1010062,
                             1030032, 1074406, 1090040, 1120049, 1120050, 1020054}};
};

// Each case switches one refusal on, presses and switches it off again, so a notice can only come
// from its own case. The last press, with all of them off, shows that the setup itself allows the
// move.
TEST_F(EquipRefusalTest, RefusalsBeforeAnythingElseStopTheClickAndDropTheItem) {
  jProject project;
  jSprite body;
  jMotionSet motions;
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> unset;
    const char16_t* notice;
  };
  const Case cases[] = {
      {"runtime quest", [&] { features_->runtimeQuest = true; },
       [&] { features_->runtimeQuest = false; }, u"T1010195"},
      {"own status",
       [&] {
         g_pProject = &project;
         project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
         // Undoing this case only revives the character; the project and its player stay in place
         // for the cases after it.
         project.GetMyPlayer()->m_dead = 1;
       },
       [&] { project.GetMyPlayer()->m_dead = 0; }, u"T1022017"},
      {"caption 500040", [&] { CaptionWindow({500040}); }, [&] { CaptionEntryList.clear(); },
       u"T1074244"},
      {"caption 500054", [&] { CaptionWindow({500054}); }, [&] { CaptionEntryList.clear(); },
       u"T1074403"},
      {"caption 500043", [&] { CaptionWindow({500043}); }, [&] { CaptionEntryList.clear(); },
       u"T1080077"},
  };
  for (const Case& c : cases) {
    // The item is dropped by each refusal, so it has to be held anew every round.
    Hold(8610000);
    c.set();
    EXPECT_TRUE(Press(kInventorySlot6Cell)) << c.what;
    EXPECT_TRUE(Held(-1)) << c.what;
    EXPECT_EQ(LastNotice(), c.notice) << c.what;
    EXPECT_TRUE(sent_.empty()) << c.what;
    c.unset();
  }
  Hold(8610000);
  // An accepted move returns false as well. The return value alone therefore does not tell a sent
  // move from a refused one.
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_EQ(sent_.size(), 1u) << "with every refusal lifted the move goes out";
}

TEST_F(EquipRefusalTest, TheMoveBlockKeepsTheItemAndThePetThemeDropsIt) {
  Own().Pockets().moveBlock = 1;
  Hold(8610000);
  // The move block differs from the refusals above in both results: the click is not consumed and
  // the item stays on the mouse.
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(8610000)) << "refused and kept";
  EXPECT_EQ(LastNotice(), u"T1073083");
  Own().Pockets().moveBlock = 0;
  // Under theme 102 the two ids part ways: 9239999 is sent, while 9220001 is dropped without a
  // message.
  GetStageState().CurrentTheme = 102;
  Hold(9239999);
  Press(kInventorySlot10Cell);
  EXPECT_EQ(sent_.size(), 1u) << "9230000-9239999 are not pets";
  sent_.clear();
  Hold(9220001);
  EXPECT_FALSE(Press(kInventorySlot10Cell));
  EXPECT_TRUE(Held(-1));
  EXPECT_TRUE(sent_.empty());
}

// The pet mode of message 645 keeps pets off the slots and drops them; other items and the
// 9230000 band go on.
TEST_F(EquipRefusalTest, APetModeOfOneDropsAHeldPet) {
  PetMode = 1;
  Hold(9220001);
  EXPECT_FALSE(Press(kInventorySlot10Cell));
  EXPECT_TRUE(Held(-1)) << "the pet is dropped from the mouse";
  EXPECT_EQ(LastNotice(), u"T1020054");
  EXPECT_TRUE(sent_.empty());
  Hold(9239999);
  Press(kInventorySlot10Cell);
  EXPECT_EQ(sent_.size(), 1u) << "9230000-9239999 are not pets";
  sent_.clear();
  // This fixture's TearDown does not touch PetMode, so the test sets it back itself, and then
  // shows that the same pet is accepted.
  PetMode = 0;
  Hold(9220001);
  Press(kInventorySlot10Cell);
  EXPECT_EQ(sent_.size(), 1u);
}

// The own character's busy value refuses an accepted item before the move block, and drops it.
TEST_F(EquipRefusalTest, ABusyCharacterDropsTheItemBeforeTheMoveBlockIsAsked) {
  jProject project;
  jSprite body;
  jMotionSet motions;
  g_pProject = &project;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  project.GetMyPlayer()->m_busy = 1;
  // Both refusals are on at once. The notice T1090040 and the dropped item belong to the busy
  // check; the move block would have said T1073083 and kept the item.
  Own().Pockets().moveBlock = 1;
  Hold(8610000);
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(-1)) << "refused and dropped";
  EXPECT_EQ(LastNotice(), u"T1090040");
  EXPECT_TRUE(sent_.empty());
  project.GetMyPlayer()->m_busy = 0;
  Own().Pockets().moveBlock = 0;
  Hold(8610000);
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_EQ(sent_.size(), 1u);
  // The project is a local and ends with this body, so the pointer is cleared first.
  g_pProject = nullptr;
}

// The result and kept columns go together here: the first two maps leave the click unconsumed and
// the item held, the other three consume it and drop the item.
TEST_F(EquipRefusalTest, SlotTenRefusesOnTheEventAndWarMapsAndWithoutThePetsEntry) {
  struct Case {
    const char* what;
    std::function<void(bool)> set;
    const char16_t* notice;
    bool result;
    bool kept;
  };
  const Case cases[] = {
      {"TraGr", [&](bool on) { features_->traGrMap = on; }, u"T1065264", false, true},
      {"chaos war",
       [&](bool on) {
         map_->chaos_war = on ? 1 : 0;
         map_->chaos_war_map = on;
       },
       u"T1065196", false, true},
      {"OX quiz",
       [&](bool on) {
         // The quiz refusal is set up with state, theme and stage together: 3, 100 and 40. The
         // check after the loop keeps the theme and stage and changes the state to 10, so the
         // state alone lifts it.
         ox_quiz_->state = on ? 3 : 0;
         GetStageState().CurrentTheme = on ? 100 : 0;
         GetStageState().CurrentStage = on ? 40 : 0;
       },
       u"T1140207", true, false},
      {"a match", [&](bool on) { own_->match_state = on ? 1 : 0; }, u"T1030032", true, false},
      {"KB quiz map", [&](bool on) { events_->kb_quiz_map = on; }, u"T1032255", true, false},
  };
  for (const Case& c : cases) {
    Hold(9239999);
    c.set(true);
    EXPECT_EQ(Press(kInventorySlot10Cell), c.result) << c.what;
    EXPECT_EQ(Held(9239999), c.kept) << c.what;
    EXPECT_EQ(LastNotice(), c.notice) << c.what;
    c.set(false);
  }
  EXPECT_TRUE(sent_.empty());
  // The OX quiz at rest (state 10) refuses nothing.
  ox_quiz_->state = 10;
  GetStageState().CurrentTheme = 100;
  GetStageState().CurrentStage = 40;
  Hold(9239999);
  Press(kInventorySlot10Cell);
  EXPECT_EQ(sent_.size(), 1u);
  sent_.clear();
  // A summoned pet item needs its pocket entry.
  Hold(9211005);
  EXPECT_FALSE(Press(kInventorySlot10Cell));
  EXPECT_TRUE(Held(-1));
  EXPECT_TRUE(sent_.empty());
  // Row 5 is the slot that Hold gives the item. With the entry still zero the item was dropped; a
  // non-zero first value lets the same item through.
  Own().Pockets().pocket5Extra[5][0] = 77;
  Hold(9211005);
  Press(kInventorySlot10Cell);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(EquipRefusalTest, SlotFifteenRefusesDuringAMatch) {
  // State 2 is tried first to show that the check is for the value 1 and not for any non-zero
  // state.
  own_->match_state = 2;
  Hold(9230000);
  Press(kInventorySlot15Cell);
  EXPECT_EQ(sent_.size(), 1u) << "only the first match state refuses";
  sent_.clear();
  own_->match_state = 1;
  Hold(9230000);
  EXPECT_TRUE(Press(kInventorySlot15Cell));
  EXPECT_EQ(LastNotice(), u"T1030032");
  EXPECT_TRUE(Held(-1));
  EXPECT_TRUE(sent_.empty());
}

TEST_F(EquipRefusalTest, SlotFifteenRefusesTheKeyboardQuizOnlyOnItsMap) {
  // The running quiz alone is not enough: the same state 2 lets the item through until the map
  // flag is set too.
  kb_quiz_->state = 2;
  Hold(9230000);
  Press(kInventorySlot15Cell);
  EXPECT_EQ(sent_.size(), 1u) << "the quiz runs elsewhere";
  sent_.clear();
  events_->kb_quiz_map = true;
  Hold(9230000);
  EXPECT_TRUE(Press(kInventorySlot15Cell));
  EXPECT_EQ(LastNotice(), u"T1032254");
  EXPECT_TRUE(sent_.empty());
  events_->kb_quiz_map = false;
  // A war state of 1 with theme 0 must not refuse.
  features_->warState = 1;
  GetStageState().CurrentTheme = 0;
  Hold(9230000);
  Press(kInventorySlot15Cell);
  EXPECT_EQ(sent_.size(), 1u) << "the cross-server war only on its stage";
}

// The fishing or mining work drops any move before it is sent with its move sound; on slot 10
// over a pet it only says so first.
TEST_F(EquipRefusalTest, TheFishingWorkDropsTheMoveAndOnlyWarnsOverASlotTenPet) {
  // The item gets as far as the sending step and is dropped there, so the click returns false and
  // sent_ stays empty.
  GetStageState().FishingStateB = 1;
  Hold(8610000);
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(-1));
  EXPECT_EQ(LastNotice(), u"T1120050");
  EXPECT_TRUE(sent_.empty());
  // The warning depends on what slot 10 already wears. It does not end the click, so two notices
  // follow: T1120049 first, then T1120050 from the move.
  Own().Pockets().equipment[10].itemId = 9239001;
  Hold(9239999);
  Press(kInventorySlot10Cell);
  // The line before the newest is read only if there are two; with fewer, the comparison fails on
  // an empty text instead of reading before the array.
  EXPECT_EQ(MainNoticeLines.count >= 2
                ? std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 2])
                : std::u16string(),
            u"T1120049")
      << "said before the move's own refusal";
  EXPECT_EQ(LastNotice(), u"T1120050");
  GetStageState().FishingStateB = 0;
  Own().Pockets().equipment[10].itemId = 0;
}

TEST_F(EquipRefusalTest, ATradeAndTheItemInAnotherWindowsSlotStopTheMoveBeforeItIsSent) {
  Own().Trade().tradeByte = 2;
  Hold(8610000);
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(-1));
  EXPECT_EQ(LastNotice(), u"T1010062");
  Own().Trade().tradeByte = 0;
  // The caption use of slot 800003 for record 500011 holds the item.
  CGUIDialog& caption = CaptionWindow({500011});
  // The slot names the same id, pocket 1 and slot 5 as Hold does, which is what makes it the very
  // item on the mouse.
  ItemSlot(caption, kCaptionsCell3).SetContent(8610000, 1, 5);
  Hold(8610000);
  EXPECT_TRUE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(-1));
  EXPECT_EQ(LastNotice(), u"T1074335");
  // Record 500013's slot 800004 has its own text.
  CaptionEntryList[500011 - 500001].active = 0;
  CaptionEntryList[500013 - 500001].active = 1;
  ItemSlot(caption, kCaptionsCell4).SetContent(8610000, 1, 5);
  Hold(8610000);
  EXPECT_TRUE(Press(kInventorySlot6Cell));
  EXPECT_EQ(LastNotice(), u"T1074406");
  // Record 500007 without its slots ends the click, consumed, with the item still held.
  CaptionEntryList[500013 - 500001].active = 0;
  CaptionEntryList[500007 - 500001].active = 1;
  Hold(8610000);
  EXPECT_TRUE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(8610000));
  EXPECT_TRUE(sent_.empty());
  // The caption window is put out of play, records and visibility both, so the next refusal can
  // only come from the repair dialog.
  CaptionEntryList.clear();
  caption.visible = 0;
  CGUIDialog& mix = Dialog(kEnchantRepairDialogId, 0, 0, 200, 200);
  CGUISlot& mixed = ItemSlot(mix, kEnchantRepairCell);
  // The same id in slot 4 is a different item: the comparison goes by place as well as by id, and
  // the move is sent. Slot 5 below is the held one and refuses.
  mixed.SetContent(8610000, 1, 4);
  Hold(8610000);
  Press(kInventorySlot6Cell);
  EXPECT_EQ(sent_.size(), 1u) << "another slot of the pocket";
  sent_.clear();
  mixed.SetContent(8610000, 1, 5);
  Hold(8610000);
  EXPECT_TRUE(Press(kInventorySlot6Cell));
  EXPECT_EQ(LastNotice(), u"T1074335");
  EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace vaelmoor::test
