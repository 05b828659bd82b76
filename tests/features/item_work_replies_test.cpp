// The item-work replies that only tell how it went (308, 313), reached through the stage's
// hand-off port as the field dispatcher reaches them.
#include "features/field_handlers/item_work_replies.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/stage_messages_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/mixture_handlers.h"
#include "ui/inventory/captions_state.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// Feeds hand-built reply messages to the feature handlers and checks what they leave behind: the
// newest notice line, dialog slots, captions, buttons and the busy flag. A test builds a byte
// buffer with Reply, delivers it through Send or straight through the stage messages port, then
// reads the outcome back. The notice lines, the dialog list, the item database and the own-state
// pointer are globals shared between tests, so SetUp fills them and TearDown must empty them
// again. Two derived fixtures add the windows whose slots the replies fill.
class ItemWorkRepliesTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ItemFileWriter file;
    file.Add(ItemRecordWriter(13, 8910001, u"Moor Charm"), 13);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    MainNoticeLines = CNoticeLines{};
    ResetGameDataState();
    FeaturesTest::TearDown();
  }
  // Lays the result at byte 12, behind the header, and the item at byte 16, both as little-endian
  // words. The size must be at least 16; below 20 the item argument is dropped, so Reply(16, 1)
  // carries a result alone.
  static std::vector<uint8_t> Reply(size_t size, int32_t result, int32_t item = 0) {
    std::vector<uint8_t> m(size);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(item));
    return m;
  }
  // The reply as the field link brings it: with its header, through its registered handler.
  static void Send(uint16_t id, std::vector<uint8_t> m, size_t available = 0) {
    // The header states the full size even when fewer bytes are handed on, so a test can deliver a
    // reply that breaks off early while its buffer still holds the rest. Zero for available means
    // the whole message.
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(m.size()), 0);
    FeatureMessage(id, m.data(), available != 0 ? available : m.size());
  }
  // The line at count - 1 is the latest one. With no lines it gives an empty text and zeros, so
  // that a comparison fails instead of reading index -1.
  static std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t> Newest() {
    const int32_t n = MainNoticeLines.count;
    if (n == 0) return {u"", 0, 0, 0, 0};
    return {MainNoticeLines.texts[n - 1], MainNoticeLines.red[n - 1], MainNoticeLines.green[n - 1],
            MainNoticeLines.blue[n - 1], MainNoticeLines.life[n - 1]};
  }
  StringTableFixture strings_{{1120003, 1120002, 1073011}, {{100040, "%s is done"}}};
};

// Result 0 is the red case; 1 and -3 both give the green line, so the sign makes no difference.
// The life of 1000 is the same in both colours.
TEST_F(ItemWorkRepliesTest, ThePlainResultIsRedForNothingAndGreenOtherwise) {
  struct Case {
    int32_t result;
    std::u16string text;
    int32_t r, g, b;
  };
  for (const Case& c :
       {Case{0, StringText(1120003), 255, 0, 0}, Case{1, StringText(1120002), 50, 255, 50},
        Case{-3, StringText(1120002), 50, 255, 50}}) {
    SCOPED_TRACE(c.result);
    Send(308, Reply(16, c.result));
    EXPECT_EQ(Newest(), std::tuple(c.text, c.r, c.g, c.b, 1000));
  }
}

// A reply cut before its result reads the layout's zero there, never past the message: the red
// notice of nothing done.
TEST_F(ItemWorkRepliesTest, AReplyCutBeforeItsResultReadsAsNothingDone) {
  // The buffer does hold result 1 at bytes 12 to 15, but the handler is told of 12 bytes. Reading
  // on regardless would give the green line, so the red one shows that the length is respected.
  Send(308, Reply(16, 1), 12);
  EXPECT_EQ(Newest(), std::tuple(std::u16string(StringText(1120003)), 255, 0, 0, 1000));
}

TEST_F(ItemWorkRepliesTest, TheNamedResultNamesItsItemOrGoesWithoutTheName) {
  // A zero result leaves the item out of the text, even though 8910001 has a name in the database.
  Send(313, Reply(20, 0, 8910001));
  EXPECT_EQ(Newest(), std::tuple(std::u16string(StringText(1073011)), 255, 0, 0, 1000));
  Send(313, Reply(20, 1, 8910001));
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"Moor Charm is done"), 50, 255, 50, 1000));
  // 8910999 is not in the item file, so the name put into the format is empty and the space before
  // "is done" remains.
  Send(313, Reply(20, 1, 8910999));
  EXPECT_EQ(std::get<0>(Newest()), u" is done");
}

TEST_F(ItemWorkRepliesTest, NothingIsToldBeforeTheMapViewExists) {
  // Moving the pointer out leaves the project without a map view for the two sends. It is put back
  // before the check, so the teardown finds the stage whole.
  auto view = std::move(g_pProject->mapView);
  Send(308, Reply(16, 1));
  Send(313, Reply(20, 1, 8910001));
  g_pProject->mapView = std::move(view);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

// The item service window with its slots and captions, its modes 500008, 500010 and 500011
// listed, and an own state.
class ItemWorkWindowRepliesTest : public ItemWorkRepliesTest {
 protected:
  void SetUp() override {
    ItemWorkRepliesTest::SetUp();
    ResetCaptionsState();
    info_.loaded = 1;
    g_pMyInfoState = &info_;
    window_.id = kCaptionsDialogId;
    window_.visible = 1;
    // AddSlot hands each new slot back through its last argument, so the first cell lands in
    // slots_[0] and the fourth in slots_[3]. The cell ids must be consecutive for this.
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell4; ++id)
      window_.AddSlot(id, 0, 0, 0, 34, 34, 1, &slots_[id - kCaptionsCell1]);
    for (uint32_t id = kCaptionsText1; id <= kCaptionsHelpLine; ++id)
      window_.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&window_);
    CaptionEntryList.clear();
    // The modes start listed but inactive; a test activates one through Working.
    for (uint32_t mode : {500008u, 500010u, 500011u, 500012u})
      CaptionEntryList.push_back({mode, 0});
  }
  // Unhooks the globals that point to fixture members, the dialog list and g_pMyInfoState, while
  // those members still exist. The base teardown comes last, the reverse of SetUp.
  void TearDown() override {
    CaptionEntryList.clear();
    GUIManager.dialogList.RemoveAll();
    ResetCaptionsState();
    g_pMyInfoState = nullptr;
    ItemWorkRepliesTest::TearDown();
  }
  // The mode's record active and its work sent, the window busy.
  void Working(uint32_t mode) {
    // The record with this id becomes active and the others are switched off. A mode missing from
    // the list leaves no entry active, which is why the tests of 500014 and 500015 add theirs
    // first.
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
    ModeWork(mode).running = 1;
    // A nonzero value lets a test see that the reply set the ticks back to 0.
    ModeWork(mode).ticks = 7;
    info_.Display().service.serviceBusy = 1;
  }
  std::u16string Caption(uint32_t id) const { return window_.GetStatic(id)->text; }
  // Counts from 1 like the cell names, so Slot(3) reads slots_[2]. The tuple is item, source list
  // and source index; an emptied slot reads -1 in all three.
  std::tuple<int32_t, int32_t, int32_t> Slot(size_t n) const {
    const CGUISlot* s = slots_[n - 1];
    return {s->ContentId, s->SourceList, s->SourceIndex};
  }

  // The expectations rely on these texts being T and the id, as in T300001 for 300001, so a wrong
  // id can be read from the failure.
  StringTableFixture texts_{{300000, 300001, 300042, 1080137, 1080107, 1080106, 1080018, 1080118,
                             1080031, 1080117, 1070007, 1070008, 1070009}};
  MyInfoState info_;
  CGUIDialog window_;
  std::array<CGUISlot*, 4> slots_{};
};

TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500010PutsTheResultInPlaceOfItsInputAndEnds) {
  Working(500010);
  // Another mode is the active list entry, so the captions are reset.
  CaptionEntryList.back().active = 1;
  slots_[0]->SetContent(8950101, 4, 2);
  // Slot 2 holds the input, from list 1, index 5. The reply brings the new item id but no place,
  // so slot 3 is expected to pair 8010002 from the message with the place (1, 5) from slot 2.
  slots_[1]->SetContent(8010001, 1, 5);
  Send(310, Reply(20, 1, 8010002));
  EXPECT_EQ(Slot(3), std::tuple(8010002, 1, 5));
  EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
  EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
  EXPECT_EQ(Caption(kCaptionsText1), u"T300001");
  EXPECT_EQ(Caption(kCaptionsText2), u"T300000");
  EXPECT_EQ(Caption(kCaptionsHelpLine), u"T1080137");
  // The end of the work shows in two records: the mode's own running flag and ticks, and the busy
  // flag in the own display. All of them have to be released by the one reply.
  EXPECT_EQ(ModeWork(500010).running, 0);
  EXPECT_EQ(ModeWork(500010).ticks, 0);
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  EXPECT_EQ(std::get<0>(Newest()), u"T1080106");
}

TEST_F(ItemWorkWindowRepliesTest, Mode500010AsTheActiveEntryKeepsItsCaptions) {
  Working(500010);
  slots_[1]->SetContent(8010001, 1, 5);
  // Result 0 turns the notice red but still puts the item into slot 3. The captions were empty
  // from the start and must not be written.
  Send(310, Reply(20, 0, 8010002));
  EXPECT_EQ(Caption(kCaptionsText1), u"");
  EXPECT_EQ(Slot(3), std::tuple(8010002, 1, 5));
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1080107"), 255, 0, 0, 1000));
}

// A reply whose work is not pending, or whose window is hidden, only tells how it went.
TEST_F(ItemWorkWindowRepliesTest, AReplyWithoutItsPendingWorkOnlyShowsItsNotice) {
  slots_[1]->SetContent(8010001, 1, 5);
  for (uint32_t mode : {500010u, 500011u}) {
    SCOPED_TRACE(mode);
    Working(mode);
    // Working sets everything up as pending, and this takes back just the running flag. The busy
    // flag staying 1 below shows that such a reply releases nothing.
    ModeWork(mode).running = 0;
    if (mode == 500010)
      Send(310, Reply(20, 1, 8010002));
    else
      Send(318, Reply(16, 1));
    // Nothing has set this slot's content, so the check accepts 0 as well as -1 for its item.
    EXPECT_LE(std::get<0>(Slot(3)), 0) << "the result slot stays empty";
    EXPECT_EQ(info_.Display().service.serviceBusy, 1);
  }
  EXPECT_EQ(std::get<0>(Newest()), u"T1080117");
}

TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500011MovesItsInputAndNamesItsResult) {
  struct Case {
    int32_t result;
    std::u16string text;
    int32_t red;
  };
  for (const Case& c :
       {Case{0, u"T1080118", 255}, Case{2, u"T1080031", 255}, Case{1, u"T1080117", 50}}) {
    SCOPED_TRACE(c.result);
    Working(500011);
    // The fixture lives through the whole loop. Without this, the item moved by the previous case
    // would still be in slot 3, and a reply that moved nothing would pass.
    slots_[2]->SetContent(-1, -1, -1);
    slots_[1]->SetContent(8010001, 1, 5);
    // This message is 16 bytes long and carries no item, so slot 3 must take its content from slot
    // 2: (8010001, 1, 5) moves over unchanged for all three results, the red ones included.
    Send(318, Reply(16, c.result));
    EXPECT_EQ(Slot(3), std::tuple(8010001, 1, 5));
    EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
    EXPECT_EQ(Caption(kCaptionsText1), u"T300001");
    EXPECT_EQ(Caption(kCaptionsHelpLine), u"T1080018") << "no opener ticket";
    EXPECT_EQ(info_.Display().service.serviceBusy, 0);
    EXPECT_EQ(std::get<0>(Newest()), c.text);
    EXPECT_EQ(std::get<1>(Newest()), c.red);
  }
}

TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500008StaysPendingAndBusy) {
  Working(500008);
  // The bag place that slot 2 refers to now holds another item than the slot remembers. The reply
  // has no item id, so finding 8010003 in slot 3 shows that it was looked up through list 1, index
  // 5, and not copied from slot 2.
  info_.ItemAt(1, 5)->itemId = 8010003;
  slots_[0]->SetContent(8950101, 4, 2);
  slots_[1]->SetContent(8010001, 1, 5);
  Send(410, Reply(16, 1));
  EXPECT_EQ(Slot(3), std::tuple(8010003, 1, 5)) << "the item now in the bag place";
  EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
  EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
  EXPECT_EQ(Caption(kCaptionsHelpLine), u"T300042");
  // Unlike 310 and 318, this reply leaves the work running and the window busy, although it has
  // moved the slots on.
  EXPECT_EQ(ModeWork(500008).running, 1);
  EXPECT_EQ(info_.Display().service.serviceBusy, 1);
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1070008"), 50, 255, 50, 1000));
  // The mode no longer active: the green notice, the slots keep their items.
  for (CaptionEntry& e : CaptionEntryList) e.active = 0;
  slots_[1]->SetContent(8010001, 1, 5);
  // The work still counts as running here, so it is the missing active entry that keeps slot 2
  // filled.
  Send(410, Reply(16, 0));
  EXPECT_EQ(Slot(2), std::tuple(8010001, 1, 5));
  EXPECT_EQ(std::get<0>(Newest()), u"T1070009");
}

// 571: the made item goes to 800004 while the work is pending; every result has its line.
TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500015PlacesTheMadeItemAndSaysHowItWent) {
  test::StringTableFixture texts({1080123, 1080122, 1080108, 1120005, 1080058, 1080139, 1080057});
  CaptionEntryList.push_back({500015, 0});
  Working(500015);
  for (size_t n = 1; n <= 3; ++n) slots_[n - 1]->SetContent(8010001, 1, static_cast<int32_t>(n));
  std::vector<uint8_t> m = Reply(24, 1, 8010009);
  // Byte 20 is the index of the made item's place; the 7 comes back as the third value of slot 4.
  m[20] = 7;
  // Goes straight to the port, past the registered handler that Send uses. The id travels beside
  // the message, so the header bytes can stay zero.
  GetStageMessagesPort().OnStageMessage(571, m.data(), m.size());
  EXPECT_EQ(Slot(4), std::tuple(8010009, 1, 7));
  for (size_t n = 1; n <= 3; ++n) EXPECT_EQ(Slot(n), std::tuple(-1, -1, -1));
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1080122"), 255, 50, 50, 1600));
  // Working is not called again, so these replies arrive after the window was released: the notice
  // does not depend on pending work.
  for (const auto& [result, text] : std::vector<std::pair<int32_t, std::u16string>>{
           {0, u"T1080123"}, {-1, u"T1080108"}, {-2, u"T1120005"}, {-5, u"T1080057"}}) {
    SCOPED_TRACE(result);
    GetStageMessagesPort().OnStageMessage(571, Reply(24, result, 1).data(), 24);
    EXPECT_EQ(std::get<0>(Newest()), text);
  }
  // Newest would still show the text of the last listed result, so the lines are emptied and the
  // count is checked instead.
  MainNoticeLines = CNoticeLines{};
  GetStageMessagesPort().OnStageMessage(571, Reply(24, 5, 1).data(), 24);
  EXPECT_EQ(MainNoticeLines.count, 0) << "other results say nothing";
}

// 569 with an unlisted result: both captions empty, slot 800001 still takes the item.
TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500014FillsItsSlotWhateverTheResult) {
  test::StringTableFixture texts({1010109, 1074099, 1010127}, {{1010014, "made %s"}});
  CaptionEntryList.push_back({500014, 0});
  Working(500014);
  std::vector<uint8_t> m = Reply(24, 5, 8010009);
  m[20] = 4;
  GetStageMessagesPort().OnStageMessage(569, m.data(), m.size());
  EXPECT_EQ(Slot(1), std::tuple(8010009, 1, 4));
  EXPECT_EQ(Caption(kCaptionsText1), u"");
  EXPECT_EQ(Caption(kCaptionsHelpLine), u"");
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  // The captions follow result 0 here and result 1 below, although the first reply has already
  // cleared the busy flag.
  GetStageMessagesPort().OnStageMessage(569, Reply(24, 0, 8010009).data(), 24);
  EXPECT_EQ(Caption(kCaptionsText1), u"T1010127");
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1074099"), 255, 50, 50, 1600));
  GetStageMessagesPort().OnStageMessage(569, Reply(24, 1, 8010009).data(), 24);
  EXPECT_EQ(Caption(kCaptionsText1), u"T1010109");
  EXPECT_EQ(Caption(kCaptionsHelpLine), u"made ") << "an item without a name";
}

// The replies that release the window clear its two selection words; 569's keeps them.
TEST_F(ItemWorkWindowRepliesTest, ReleasingRepliesClearTheSelectionWords) {
  CaptionEntryList.push_back({500014, 0});
  CaptionEntryList.push_back({500015, 0});
  const auto staged = [](uint32_t id, size_t size) {
    // The inner function runs after staged has returned, so it must hold its own copies of id and
    // size.
    return [id, size] {
      std::vector<uint8_t> m = Reply(size, 1, 8010002);
      GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
    };
  };
  struct Case {
    const char* name;
    uint32_t mode;
    std::function<void()> reply;
    bool cleared;
  };
  // 961 and 988 carry their item at byte 12, so staged sends them item 1 there; the words are
  // expected to be cleared all the same.
  const std::vector<Case> cases{{"310", 500010, [] { Send(310, Reply(20, 1, 8010002)); }, true},
                                {"318", 500011, [] { Send(318, Reply(16, 1)); }, true},
                                {"410", 500008, [] { Send(410, Reply(16, 1)); }, true},
                                {"571", 500015, staged(571, 24), true},
                                {"961", 500010, staged(961, 20), true},
                                {"988", 500010, staged(988, 20), true},
                                {"569", 500014, staged(569, 24), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reply may have ended the work of the case before, so each case makes its own mode pending
    // again.
    Working(c.mode);
    slots_[1]->SetContent(8010001, 1, 5);
    // Two different nonzero values, so that clearing both, clearing one and leaving them alone can
    // be told apart.
    info_.Display().service.selectionWords = {5, 6};
    c.reply();
    const std::array<uint16_t, 2> expected =
        c.cleared ? std::array<uint16_t, 2>{0, 0} : std::array<uint16_t, 2>{5, 6};
    EXPECT_EQ(info_.Display().service.selectionWords, expected);
  }
}

// 961 and 988 place only a pocket-2 item; the inputs go and the busy flag with the reset.
TEST_F(ItemWorkWindowRepliesTest, TheTwinSlotRepliesPlaceOnlyPocketTwoItems) {
  for (uint32_t id : {961u, 988u}) {
    for (const auto& [item, placed] :
         std::vector<std::pair<int32_t, bool>>{{8510011, true}, {8800011, false}}) {
      SCOPED_TRACE(testing::Message() << id << " " << item);
      slots_[2]->SetContent(-1, -1, -1);
      slots_[0]->SetContent(8950101, 4, 2);
      slots_[1]->SetContent(8010001, 1, 5);
      // The flag is set by hand while no mode is active or running, so these replies must do their
      // work without a pending mode.
      info_.Display().service.serviceBusy = 1;
      // In these two messages byte 12 holds the item and byte 16 its index, so the helper's result
      // argument carries the item. 8510011 with 9 ends up in slot 3 as (8510011, 2, 9).
      std::vector<uint8_t> m = Reply(20, item, 9);
      GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
      EXPECT_EQ(Slot(3), placed ? std::tuple(item, 2, 9) : std::tuple(-1, -1, -1));
      EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
      EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
      EXPECT_EQ(info_.Display().service.serviceBusy, 0);
    }
  }
}

// 715 starts the roll of modes 500040 and 500060 and keeps its result bytes; without a count
// mode 500040 alone gets its start and close buttons back.
TEST_F(ItemWorkWindowRepliesTest, TheRollStartsInItsTwoModesAndNoCountGivesTheButtonsBack) {
  CGUIButton* start = nullptr;
  CGUIButton* close = nullptr;
  window_.AddButton(kCaptionsStartButton, 0, 0, nullptr, 0, 0, &start);
  window_.AddButton(kCaptionsCloseButton, 0, 0, nullptr, 0, 0, &close);
  CaptionEntryList.push_back({500040, 0});
  CaptionEntryList.push_back({500060, 0});
  // Puts the two result bytes at 12 and 13 and the count at 14. The roll state keeps the count
  // signed, hence the cast on its way into the byte.
  const auto roll = [](uint8_t a, uint8_t b, int8_t count) {
    std::vector<uint8_t> m(16);
    m[12] = a;
    m[13] = b;
    m[14] = static_cast<uint8_t>(count);
    return m;
  };
  for (uint32_t mode : {500040u, 500060u}) {
    SCOPED_TRACE(mode);
    ResetCaptionsState();
    // A leftover from an earlier roll, which the start has to bring back to 0.
    GetCaptionsState().roll.counterA = 5;
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
    info_.Display().service.serviceBusy = 0;
    GetStageMessagesPort().OnStageMessage(715, roll(4, 9, 3).data(), 16);
    const CaptionsRollState& r = GetCaptionsState().roll;
    EXPECT_EQ(std::tuple(r.running, r.shown, r.counterA, r.count, r.resultA, r.resultB),
              std::tuple(uint8_t{1}, uint8_t{1}, 0, int8_t{3}, uint8_t{4}, uint8_t{9}));
    EXPECT_EQ(info_.Display().service.serviceBusy, 1);
  }
  // Another mode: no roll.
  ResetCaptionsState();
  // The message has a count of 2, so the mode alone decides that no roll starts.
  for (CaptionEntry& e : CaptionEntryList) e.active = e.id == 500010 ? 1 : 0;
  GetStageMessagesPort().OnStageMessage(715, roll(1, 1, 2).data(), 16);
  EXPECT_EQ(GetCaptionsState().roll.running, 0);
  // No count: the buttons come back in mode 500040 only.
  for (const auto& [mode, shown] :
       std::vector<std::pair<uint32_t, uint8_t>>{{500060, 0}, {500040, 1}}) {
    SCOPED_TRACE(mode);
    // Both buttons are hidden in each pass, so a 1 afterwards must come from this reply and not
    // from the pass before.
    start->visible = close->visible = 0;
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
    GetStageMessagesPort().OnStageMessage(715, roll(0, 0, 0).data(), 16);
    EXPECT_EQ(start->visible, shown);
    EXPECT_EQ(close->visible, shown);
    EXPECT_EQ(GetCaptionsState().roll.running, 0);
  }
}

// The mixture dialog 70385 and the refine dialog 71687 with their slots and buttons.
class SlotDialogRepliesTest : public ItemWorkRepliesTest {
 protected:
  void SetUp() override {
    ItemWorkRepliesTest::SetUp();
    ResetMixtureState();
    info_.loaded = 1;
    g_pMyInfoState = &info_;
    mixture_.id = kTorvaMixtureDialogId;
    mixture_.visible = 1;
    for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureResultCell; ++id)
      mixture_.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    refine_.id = kEquipRefineDialogId;
    refine_.visible = 1;
    for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
      refine_.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    for (uint32_t id : {kEquipRefineStartButton, kEquipRefineClearButton, kEquipRefineCloseButton})
      refine_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    // Both dialogs are listed and visible together, so each reply has to pick its own.
    GUIManager.dialogList.Add(&mixture_);
    GUIManager.dialogList.Add(&refine_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetMixtureState();
    g_pMyInfoState = nullptr;
    ItemWorkRepliesTest::TearDown();
  }
  // Adds two single bytes behind the value. Byte 21 is the item's index in both 466 and 964; in
  // the 964 test byte 20 comes back as the pocket.
  static std::vector<uint8_t> Reply24(int32_t result, int32_t value, uint8_t a, uint8_t b) {
    std::vector<uint8_t> m = Reply(24, result, value);
    m[20] = a;
    m[21] = b;
    return m;
  }
  // The id must be that of a slot the fixture added, since what GetSlot returns is used directly.
  static std::tuple<int32_t, int32_t, int32_t> Content(const CGUIDialog& d, uint32_t id) {
    const CGUISlot* s = d.GetSlot(id);
    return {s->ContentId, s->SourceList, s->SourceIndex};
  }
  void FillSources(CGUIDialog& d, uint32_t first, uint32_t last) {
    for (uint32_t id = first; id <= last; ++id) d.GetSlot(id)->SetContent(8010001, 1, 3);
  }

  StringTableFixture texts_{{1080135, 1080136}};
  MyInfoState info_;
  CGUIDialog mixture_;
  CGUIDialog refine_;
};

TEST_F(SlotDialogRepliesTest, TheMixingsReplyPlacesTheMadeItemOnlyWhileItsMixingWasSent) {
  FillSources(mixture_, kTorvaMixtureFirstCell, kTorvaMixtureSecondCell);
  // The running flag is what lets the reply touch the slots; the progress of 12 is there to be
  // seen going back to 0.
  GetMixtureState().MixtureRunning = 1;
  GetMixtureState().MixtureProgress = 12;
  GetStageMessagesPort().OnStageMessage(466, Reply24(1, 8010020, 1, 6).data(), 24);
  EXPECT_EQ(Content(mixture_, kTorvaMixtureResultCell), std::tuple(8010020, 1, 6));
  for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureSecondCell; ++id)
    EXPECT_EQ(Content(mixture_, id), std::tuple(-1, -1, -1)) << id;
  EXPECT_EQ(GetMixtureState().MixtureRunning, 0);
  EXPECT_EQ(GetMixtureState().MixtureProgress, 0u);
  EXPECT_EQ(GetMixtureState().MixtureResultSet, 0) << "a success is not kept";
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1080136"), 255, 50, 50, 1600));

  // Without a mixing sent the slots stay; the failure is kept as the last result and told.
  FillSources(mixture_, kTorvaMixtureFirstCell, kTorvaMixtureSecondCell);
  // The previous reply ended the mixing, so the running flag is 0 now. The refilled sources stay,
  // and so does 8010020 in the result cell.
  GetStageMessagesPort().OnStageMessage(466, Reply24(0, 8010021, 2, 4).data(), 24);
  EXPECT_EQ(Content(mixture_, kTorvaMixtureFirstCell), std::tuple(8010001, 1, 3));
  EXPECT_EQ(Content(mixture_, kTorvaMixtureResultCell), std::tuple(8010020, 1, 6));
  const MixtureState& m = GetMixtureState();
  EXPECT_EQ(std::tuple(m.MixtureResultSet, m.MixtureResultItem, m.MixtureResultIndex),
            std::tuple(uint8_t{1}, 8010021, int8_t{4}));
  // The expected pocket is worked out from the item id, not taken from byte 20, which this reply
  // sets to 2.
  EXPECT_EQ(m.MixtureResultPocket, GetItemPocket(8010021, -1));
  EXPECT_EQ(std::get<0>(Newest()), u"T1080135");
  // Other results say nothing.
  MainNoticeLines = CNoticeLines{};
  GetStageMessagesPort().OnStageMessage(466, Reply24(3, 8010021, 2, 4).data(), 24);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

TEST_F(SlotDialogRepliesTest, TheRefinesSuccessEmptiesItsSourcesAndStartsTheResultEffect) {
  // A reference into the own state, so assigning a fresh EquipRefineState in the loop resets the
  // very object the handler changes.
  EquipRefineState& refine = info_.Display().equipRefine;
  // A failure leaves everything as it was. A success with value 0 empties the sources and gives
  // the buttons back but sets no result, so done is true and placed false. A success with an item
  // does both.
  for (const auto& [result, value, done, placed] :
       std::vector<std::tuple<int32_t, int32_t, bool, bool>>{
           {0, 8010030, false, false}, {1, 0, true, false}, {1, 8010030, true, true}}) {
    SCOPED_TRACE(testing::Message() << result << " " << value);
    refine = EquipRefineState{};
    refine.basic = 1;
    refine.catalyst = 1;
    FillSources(refine_, kEquipRefineEquipmentCell, kEquipRefineCatalystCell);
    for (uint32_t id : {kEquipRefineStartButton, kEquipRefineClearButton, kEquipRefineCloseButton})
      refine_.GetButton(id)->visible = 0;
    GetStageMessagesPort().OnStageMessage(964, Reply24(result, value, 2, 11).data(), 24);
    for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineCatalystCell; ++id)
      EXPECT_EQ(std::get<0>(Content(refine_, id)), done ? -1 : 8010001) << id;
    for (uint32_t id : {kEquipRefineStartButton, kEquipRefineClearButton, kEquipRefineCloseButton})
      EXPECT_EQ(refine_.GetButton(id)->visible, done ? 1 : 0) << id;
    // The two flags start at 1 each, so their sum checks both at once: 2 when untouched, 0 when
    // cleared.
    EXPECT_EQ(refine.basic + refine.catalyst, done ? 0 : 2);
    EXPECT_EQ(refine.result, placed ? 1 : 0);
    if (placed) {
      EXPECT_EQ(std::tuple(refine.resultItem, refine.resultPocket, refine.resultIndex),
                std::tuple(8010030, int8_t{2}, int8_t{11}));
    }
  }
  // A hidden dialog takes nothing.
  refine_.visible = 0;
  // The last pass of the loop emptied the sources, so they are filled again. The reply that
  // succeeded there must now leave 8010001 in place.
  FillSources(refine_, kEquipRefineEquipmentCell, kEquipRefineCatalystCell);
  GetStageMessagesPort().OnStageMessage(964, Reply24(1, 8010030, 2, 11).data(), 24);
  EXPECT_EQ(std::get<0>(Content(refine_, kEquipRefineEquipmentCell)), 8010001);
}

}  // namespace
}  // namespace vaelmoor::test
