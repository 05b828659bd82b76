// The item-work replies that only tell how it went (308, 313), reached through the stage's
// hand-off port as the field dispatcher reaches them.
#include "features/field_handlers/item_work_replies.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/stage_hand_off_port.h"
#include "field/stage_messages_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "support/string_table_fixture.h"
#include "ui/events/captions_state.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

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
  static std::vector<uint8_t> Reply(size_t size, int32_t result, int32_t item = 0) {
    std::vector<uint8_t> m(size);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(item));
    return m;
  }
  static std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t> Newest() {
    const int32_t n = MainNoticeLines.count;
    if (n == 0) return {u"", 0, 0, 0, 0};
    return {MainNoticeLines.texts[n - 1], MainNoticeLines.red[n - 1], MainNoticeLines.green[n - 1],
            MainNoticeLines.blue[n - 1], MainNoticeLines.life[n - 1]};
  }
  StringTableFixture strings_{{1120003, 1120002, 1073011}, {{100040, "%s is done"}}};
};

TEST_F(ItemWorkRepliesTest, ThePlainResultIsRedForNothingAndGreenOtherwise) {
  StageHandOffPort& port = GetStageHandOffPort();
  struct Case {
    int32_t result;
    std::u16string text;
    int32_t r, g, b;
  };
  for (const Case& c :
       {Case{0, StringText(1120003), 255, 0, 0}, Case{1, StringText(1120002), 50, 255, 50},
        Case{-3, StringText(1120002), 50, 255, 50}}) {
    SCOPED_TRACE(c.result);
    port.OnResultNotice308(Reply(16, c.result).data());
    EXPECT_EQ(Newest(), std::tuple(c.text, c.r, c.g, c.b, 1000));
  }
}

TEST_F(ItemWorkRepliesTest, TheNamedResultNamesItsItemOrGoesWithoutTheName) {
  StageHandOffPort& port = GetStageHandOffPort();
  port.OnItemNotice313(Reply(20, 0, 8910001).data());
  EXPECT_EQ(Newest(), std::tuple(std::u16string(StringText(1073011)), 255, 0, 0, 1000));
  port.OnItemNotice313(Reply(20, 1, 8910001).data());
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"Moor Charm is done"), 50, 255, 50, 1000));
  port.OnItemNotice313(Reply(20, 1, 8910999).data());
  EXPECT_EQ(std::get<0>(Newest()), u" is done");
}

TEST_F(ItemWorkRepliesTest, NothingIsToldBeforeTheMapViewExists) {
  auto view = std::move(g_pProject->mapView);
  GetStageHandOffPort().OnResultNotice308(Reply(16, 1).data());
  GetStageHandOffPort().OnItemNotice313(Reply(20, 1, 8910001).data());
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
    window_.id = 800000;
    window_.visible = 1;
    for (uint32_t id = 800001; id <= 800004; ++id)
      window_.AddSlot(id, 0, 0, 0, 34, 34, 1, &slots_[id - 800001]);
    for (uint32_t id = 800009; id <= 800013; ++id)
      window_.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&window_);
    CaptionEntryList.clear();
    for (uint32_t mode : {500008u, 500010u, 500011u, 500012u})
      CaptionEntryList.push_back({mode, 0});
  }
  void TearDown() override {
    CaptionEntryList.clear();
    GUIManager.dialogList.RemoveAll();
    ResetCaptionsState();
    g_pMyInfoState = nullptr;
    ItemWorkRepliesTest::TearDown();
  }
  // The mode's record active and its work sent, the window busy.
  void Working(uint32_t mode) {
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
    ModeWork(mode).running = 1;
    ModeWork(mode).ticks = 7;
    info_.Display().service.serviceBusy = 1;
  }
  std::u16string Caption(uint32_t id) const { return window_.GetStatic(id)->text; }
  std::tuple<int32_t, int32_t, int32_t> Slot(size_t n) const {
    const CGUISlot* s = slots_[n - 1];
    return {s->ContentId, s->SourceList, s->SourceIndex};
  }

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
  slots_[1]->SetContent(8010001, 1, 5);
  GetStageHandOffPort().OnItemProcessResult310(Reply(20, 1, 8010002).data());
  EXPECT_EQ(Slot(3), std::tuple(8010002, 1, 5));
  EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
  EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
  EXPECT_EQ(Caption(800009), u"T300001");
  EXPECT_EQ(Caption(800010), u"T300000");
  EXPECT_EQ(Caption(800013), u"T1080137");
  EXPECT_EQ(ModeWork(500010).running, 0);
  EXPECT_EQ(ModeWork(500010).ticks, 0);
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  EXPECT_EQ(std::get<0>(Newest()), u"T1080106");
}

TEST_F(ItemWorkWindowRepliesTest, Mode500010AsTheActiveEntryKeepsItsCaptions) {
  Working(500010);
  slots_[1]->SetContent(8010001, 1, 5);
  GetStageHandOffPort().OnItemProcessResult310(Reply(20, 0, 8010002).data());
  EXPECT_EQ(Caption(800009), u"");
  EXPECT_EQ(Slot(3), std::tuple(8010002, 1, 5));
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1080107"), 255, 0, 0, 1000));
}

// A reply whose work is not pending, or whose window is hidden, only tells how it went.
TEST_F(ItemWorkWindowRepliesTest, AReplyWithoutItsPendingWorkOnlyShowsItsNotice) {
  slots_[1]->SetContent(8010001, 1, 5);
  for (uint32_t mode : {500010u, 500011u}) {
    SCOPED_TRACE(mode);
    Working(mode);
    ModeWork(mode).running = 0;
    if (mode == 500010)
      GetStageHandOffPort().OnItemProcessResult310(Reply(20, 1, 8010002).data());
    else
      GetStageHandOffPort().OnItemProcessResult318(Reply(16, 1).data());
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
    slots_[2]->SetContent(-1, -1, -1);
    slots_[1]->SetContent(8010001, 1, 5);
    GetStageHandOffPort().OnItemProcessResult318(Reply(16, c.result).data());
    EXPECT_EQ(Slot(3), std::tuple(8010001, 1, 5));
    EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
    EXPECT_EQ(Caption(800009), u"T300001");
    EXPECT_EQ(Caption(800013), u"T1080018") << "no opener ticket";
    EXPECT_EQ(info_.Display().service.serviceBusy, 0);
    EXPECT_EQ(std::get<0>(Newest()), c.text);
    EXPECT_EQ(std::get<1>(Newest()), c.red);
  }
}

TEST_F(ItemWorkWindowRepliesTest, TheWorkOfMode500008StaysPendingAndBusy) {
  Working(500008);
  info_.ItemAt(1, 5)->itemId = 8010003;
  slots_[0]->SetContent(8950101, 4, 2);
  slots_[1]->SetContent(8010001, 1, 5);
  GetStageHandOffPort().OnItemProcessResult410(Reply(16, 1).data());
  EXPECT_EQ(Slot(3), std::tuple(8010003, 1, 5)) << "the item now in the bag place";
  EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
  EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
  EXPECT_EQ(Caption(800013), u"T300042");
  EXPECT_EQ(ModeWork(500008).running, 1);
  EXPECT_EQ(info_.Display().service.serviceBusy, 1);
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1070008"), 50, 255, 50, 1000));
  // The mode no longer active: the green notice, the slots keep their items.
  for (CaptionEntry& e : CaptionEntryList) e.active = 0;
  slots_[1]->SetContent(8010001, 1, 5);
  GetStageHandOffPort().OnItemProcessResult410(Reply(16, 0).data());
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
  m[20] = 7;
  GetStageMessagesPort().OnStageMessage(571, m.data(), m.size());
  EXPECT_EQ(Slot(4), std::tuple(8010009, 1, 7));
  for (size_t n = 1; n <= 3; ++n) EXPECT_EQ(Slot(n), std::tuple(-1, -1, -1));
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1080122"), 255, 50, 50, 1600));
  for (const auto& [result, text] : std::vector<std::pair<int32_t, std::u16string>>{
           {0, u"T1080123"}, {-1, u"T1080108"}, {-2, u"T1120005"}, {-5, u"T1080057"}}) {
    SCOPED_TRACE(result);
    GetStageMessagesPort().OnStageMessage(571, Reply(24, result, 1).data(), 24);
    EXPECT_EQ(std::get<0>(Newest()), text);
  }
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
  EXPECT_EQ(Caption(800009), u"");
  EXPECT_EQ(Caption(800013), u"");
  EXPECT_EQ(info_.Display().service.serviceBusy, 0);
  GetStageMessagesPort().OnStageMessage(569, Reply(24, 0, 8010009).data(), 24);
  EXPECT_EQ(Caption(800009), u"T1010127");
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"T1074099"), 255, 50, 50, 1600));
  GetStageMessagesPort().OnStageMessage(569, Reply(24, 1, 8010009).data(), 24);
  EXPECT_EQ(Caption(800009), u"T1010109");
  EXPECT_EQ(Caption(800013), u"made ") << "an item without a name";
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
      info_.Display().service.serviceBusy = 1;
      std::vector<uint8_t> m = Reply(20, item, 9);
      GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
      EXPECT_EQ(Slot(3), placed ? std::tuple(item, 2, 9) : std::tuple(-1, -1, -1));
      EXPECT_EQ(Slot(1), std::tuple(-1, -1, -1));
      EXPECT_EQ(Slot(2), std::tuple(-1, -1, -1));
      EXPECT_EQ(info_.Display().service.serviceBusy, 0);
    }
  }
}

}  // namespace
}  // namespace vaelmoor::test
