#include "features/minigame/divination/divination_event.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/minigame/divination/divination_gui_block.h"
#include "gui/gui_block_port.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "platform/window_messages.h"
#include "stage/my_stage_windows_data.h"
#include "support/recording_sound_player.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"

namespace vaelmoor {
namespace {

// Fortune texts for reward type 5 and rate 7 (keys 50..53 and 70..73), the base records of
// reward type 5 and of item record 300, and a divination whose sprites are made in memory: card
// backs of 102 x 140 with their hit box, the panel 300 wide, the OK button's boxes.
class DivinationEventTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ClearRecentSystemMessages();
    TblFileWriter text;
    text.Column(3, "nID").Column(7, "szText");
    for (int key : {50, 51, 52, 53, 70, 71, 72, 73})
      text.Record().U16(static_cast<uint16_t>(key)).Text("fortune " + std::to_string(key));
    text.WriteChart("tb_FortuneText.tbl");
    TblFileWriter base;
    base.Column(5, "nID").Column(5, "c").Column(5, "item").Column(1, "count").Column(7, "szText");
    base.Record().U32(5).U32(0).U32(0).U8(0).Text("a gold coin");
    base.Record().U32(300).U32(0).U32(8849016).U8(3).Text("");
    base.WriteChart("tb_FortuneBase.tbl");
    g_pFortuneTextTbl = std::make_unique<FortuneTextTbl>();
    g_pFortuneBaseTbl = std::make_unique<FortuneBaseTbl>();
    ASSERT_TRUE(g_pFortuneTextTbl->Load());
    ASSERT_TRUE(g_pFortuneBaseTbl->Load());
  }
  void TearDown() override {
    GetDivinationEvent().Release();
    GetDivinationEvent() = DivinationEvent{};
    g_pFortuneTextTbl.reset();
    g_pFortuneBaseTbl.reset();
    ClearRecentSystemMessages();
    FeaturesTest::TearDown();
  }

  static std::array<uint8_t, DivinationEvent::kMessageBytes> Message(int32_t result, int32_t type,
                                                                     int32_t value) {
    std::array<uint8_t, DivinationEvent::kMessageBytes> m{};
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    PutLe32(m.data() + 16, static_cast<uint32_t>(type));
    PutLe32(m.data() + 20, static_cast<uint32_t>(value));
    return m;
  }

  // The event as Open leaves it, with in-memory sprites and objects, entering `mode`.
  DivinationEvent& Opened(int32_t mode) {
    DivinationEvent& d = GetDivinationEvent();
    std::vector<std::pair<int, int>> etc(13, {102, 140});
    etc[1] = {300, 200};
    etc[7] = {600, 100};
    for (auto& s : d.sprites) s = test::FramesOfSize(etc, &calls_);
    jSprite& e = *d.sprites[DivinationEvent::kEtc];
    for (int frame : {2, 10}) {
      e.frames[frame].boxes = std::make_unique<CollisionBox[]>(1);
      e.frames[frame].boxes[0] = {0, frame == 2 ? 101 : 60, 0, frame == 2 ? 139 : 20};
      e.frames[frame].boxCount = 1;
    }
    d.pen = DivinationEvent::CreateObject(&e, nullptr, 100);
    for (int i = 0; i < DivinationEvent::kCards; ++i)
      d.cards[i] = DivinationEvent::CreateObject(&e, nullptr, 101 + i);
    d.luckyCard = DivinationEvent::CreateObject(&e, nullptr, 202);
    d.monsterCard = DivinationEvent::CreateObject(&e, nullptr, 203);
    d.loaded = 1;
    d.active = 1;
    d.Layout();
    d.EnterMode(mode);
    return d;
  }
  static void Run(DivinationEvent& d, int frames) {
    for (int i = 0; i < frames && d.IsActive(); ++i) d.Update();
  }
  // Updates until the mode is `mode` (at most `limit` frames); the frames it took.
  static int RunUntilMode(DivinationEvent& d, int32_t mode, int limit = 2000) {
    int n = 0;
    while (d.mode != mode && n < limit && d.IsActive()) {
      d.Update();
      ++n;
    }
    return n;
  }
  // The middle of a card on screen.
  static std::pair<int32_t, int32_t> Middle(const jObject& card) {
    return {static_cast<int32_t>(card.x) + 50, static_cast<int32_t>(card.y) + 70};
  }

  // (sprite, frame, x, y) of each recorded draw.
  std::vector<std::array<int32_t, 4>> Drawn() {
    std::vector<std::array<int32_t, 4>> out;
    DivinationEvent& d = GetDivinationEvent();
    for (const test::ImageDrawCall& c : calls_)
      for (int32_t k = 0; k < DivinationEvent::kSprites; ++k)
        if (const int f = test::FrameOfCall(*d.sprites[k], c); f >= 0)
          out.push_back({k, f, c.x, c.y});
    return out;
  }
  int32_t CountOf(int32_t sprite, int32_t frame) {
    int32_t n = 0;
    for (const auto& d : Drawn()) n += d[0] == sprite && d[1] == frame ? 1 : 0;
    return n;
  }

  std::vector<test::ImageDrawCall> calls_;
  test::StringTableFixture strings_{{1033003, 1016085}, {{1033001, "%s x %d"}}};
};

// Refusals: -2 and -1 show their notices, every other failure closes silently; each leaves the
// event inactive and released.
TEST_F(DivinationEventTest, FailedResultsCloseTheEvent) {
  struct Case {
    int32_t result;
    std::vector<std::u16string> boxes;
  };
  const Case cases[] = {{-2, {u"T1033003"}}, {-1, {u"T1016085"}}, {3, {}}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    DivinationEvent& d = Opened(2);
    EXPECT_FALSE(d.OnResultMessage(Message(c.result, 5, 7).data()));
    EXPECT_FALSE(d.IsActive()) << c.result;
    EXPECT_EQ(d.loaded, 0) << c.result;
    std::vector<std::u16string> shown;
    for (const SystemMessageRecord& r : RecentSystemMessages())
      if (r.kind == kPlainNoticeKind) shown.push_back(r.text);
    EXPECT_EQ(shown, c.boxes) << c.result;
  }
}

// Success: the fortunes are keyed by reward type and rate x 10 plus rand() % 4, the reward is the
// type's base text, and the stored values become frame indices.
TEST_F(DivinationEventTest, ASuccessPicksTheFortunesAndTheReward) {
  CrtSrand(77);
  const int32_t first = CrtRand() % 4;
  const int32_t second = CrtRand() % 4;
  CrtSrand(77);
  DivinationEvent& d = GetDivinationEvent();
  ASSERT_TRUE(d.OnResultMessage(Message(0, 5, 7).data()));
  EXPECT_EQ(std::u16string(d.luckyText),
            std::u16string(u"fortune 5") + static_cast<char16_t>(u'0' + first));
  EXPECT_EQ(std::u16string(d.monsterText),
            std::u16string(u"fortune 7") + static_cast<char16_t>(u'0' + second));
  EXPECT_EQ(d.rewardText, u"a gold coin");
  EXPECT_EQ(d.rewardType, 5 - 100);
  EXPECT_EQ(d.rateOrItem, 7 - 200);
}

// An item reward names the item of its base record with its count; a missing fortune or base
// record fails without a notice, and a reward type whose key overflows has no fortune.
TEST_F(DivinationEventTest, ItemRewardsAndMissingRecords) {
  DivinationEvent& d = GetDivinationEvent();
  // Reward type 100 is an item: its fortune texts are keys 1000..1003, absent here.
  EXPECT_FALSE(d.OnResultMessage(Message(0, 100, 7).data()));
  TblFileWriter text;
  text.Column(3, "nID").Column(7, "szText");
  for (int key : {1000, 1001, 1002, 1003, 3000, 3001, 3002, 3003})
    text.Record().U16(static_cast<uint16_t>(key)).Text("f");
  text.WriteChart("tb_FortuneText.tbl");
  g_pFortuneTextTbl = std::make_unique<FortuneTextTbl>();
  ASSERT_TRUE(g_pFortuneTextTbl->Load());
  ASSERT_TRUE(d.OnResultMessage(Message(0, 100, 300).data()));
  EXPECT_EQ(d.rewardText, u"NonData x 3");  // no item record for 8849016 in this test
  EXPECT_EQ(d.rewardType, 0);
  EXPECT_EQ(d.rateOrItem, 100);
  EXPECT_FALSE(d.OnResultMessage(Message(0, 0x7FFFFFFF, 300).data()));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

// The first deal: the four cards land one after the other with a sound each, clicks during the
// deal do nothing, and only then the first pick turns the lucky card.
TEST_F(DivinationEventTest, TheFirstPickWaitsForTheDeal) {
  test::RecordingSoundPlayer sounds(
      {"sound/ETC/divination2.wav", "sound/ETC/divination3.wav", "sound/ETC/divination4.wav"});
  DivinationEvent& d = Opened(1);
  Run(d, 45);
  ASSERT_EQ(d.subState, 0);
  const auto [cx, cy] = Middle(*d.cards[0]);
  d.OnMouseMove(cx, cy);
  d.OnLButtonDown(cx, cy);
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.hoveredCard, 0);
  RunUntilMode(d, 2);
  ASSERT_EQ(d.mode, 2);
  int dealt = 0;
  for (const auto& s : sounds.Started()) dealt += s.id == 484 ? 1 : 0;
  EXPECT_EQ(dealt, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(d.cards[i]->targetActive) << i;
    EXPECT_DOUBLE_EQ(d.cards[i]->x, d.rowX + 9 + i * 132) << i;
  }

  // Hover: card to card plays no sound, off and on again plays it again.
  const auto hover = [&](int index) {
    const auto [x, y] = Middle(*d.cards[index]);
    d.OnMouseMove(x, y);
  };
  const auto hovers = [&] {
    int n = 0;
    for (const auto& s : sounds.Started()) n += s.id == 485 ? 1 : 0;
    return n;
  };
  hover(0);
  EXPECT_EQ(d.hoveredCard, 101);
  hover(2);
  EXPECT_EQ(d.hoveredCard, 103);
  EXPECT_EQ(hovers(), 1);
  d.OnMouseMove(0, 0);
  EXPECT_EQ(d.hoveredCard, 0);
  hover(1);
  EXPECT_EQ(hovers(), 2);
  d.OnLButtonDown(0, 0);
  EXPECT_EQ(d.mode, 3);
  d.Update();
  EXPECT_DOUBLE_EQ(d.luckyCard->x, d.cards[1]->x);
  RunUntilMode(d, 4);
  EXPECT_EQ(d.mode, 4);
  EXPECT_FALSE(d.luckyCard->targetActive);
  EXPECT_DOUBLE_EQ(d.luckyCard->x, d.cards[0]->x - 102 - 30);
}

// The reveal builds up in five 20-frame steps, waits 800 frames and closes in 40; the OK button
// closes it earlier.
TEST_F(DivinationEventTest, TheResultWaitsThenClosesOrTheButtonClosesIt) {
  DivinationEvent& d = Opened(7);
  int n = 0;
  while (d.subState != 5 && n < 1000) {
    d.Update();
    ++n;
  }
  ASSERT_EQ(d.subState, 5);
  Run(d, 799);
  EXPECT_EQ(d.subState, 5);
  Run(d, 1);
  EXPECT_EQ(d.subState, 8);
  Run(d, 39);
  EXPECT_TRUE(d.IsActive());
  Run(d, 1);
  EXPECT_FALSE(d.IsActive());
  EXPECT_EQ(d.loaded, 0);

  DivinationEvent& again = Opened(7);
  n = 0;
  while (again.subState != 5 && n < 1000) {
    again.Update();
    ++n;
  }
  const int32_t bx = again.buttonX + 10;
  const int32_t by = again.buttonY + 10;
  again.OnLButtonUp(bx, by);  // not pressed yet
  EXPECT_EQ(again.subState, 5);
  again.OnMouseMove(bx, by);
  EXPECT_EQ(again.buttonState, 1);
  again.OnLButtonDown(bx, by);
  EXPECT_EQ(again.buttonState, 2);
  again.OnLButtonUp(bx, by);
  EXPECT_EQ(again.subState, 8);
}

// Play again returns to the first deal 40 frames later with the new reward shown; a play again
// or close that comes while the cards are still dealt ends the deal the same way instead of
// leaving the event running for ever.
TEST_F(DivinationEventTest, PlayAgainAndCloseWorkInEveryMode) {
  DivinationEvent& d = Opened(7);
  d.rewardType = 4;
  d.SetMode(true);
  Run(d, 39);
  EXPECT_EQ(d.mode, 7);
  Run(d, 1);
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.subState, -1);
  EXPECT_EQ(d.shownRewardType, 4);

  d.SetMode(false);
  Run(d, 40);
  EXPECT_FALSE(d.IsActive());
}

// During the first deal only the cards already on their way are drawn, at their places.
TEST_F(DivinationEventTest, TheDealDrawsOnlyTheCardsOnTheirWay) {
  DivinationEvent& d = Opened(1);
  Run(d, 45);
  ASSERT_EQ(d.subState, 0);
  while (d.subState == 0) d.Update();
  ASSERT_EQ(d.subState, 1);
  calls_.clear();
  d.Draw();
  EXPECT_EQ(CountOf(DivinationEvent::kEtc, 2), 2);  // cards 101 and 102
  EXPECT_EQ(CountOf(DivinationEvent::kEtc, 0), 4);  // the four slots
  EXPECT_EQ(CountOf(DivinationEvent::kEtc, 8), 1);  // the first pick's caption
  EXPECT_EQ(CountOf(DivinationEvent::kEtc, 7), 1);  // the board
}

// The picked card turns at 4.5 degrees a frame: the back up to 90 degrees, the face from there.
TEST_F(DivinationEventTest, ThePickedCardShowsItsFaceFromNinetyDegrees) {
  DivinationEvent& d = Opened(3);
  d.hoveredCard = 102;
  d.cards[1]->SetPos(300, 400);
  d.shownRewardType = 4;
  d.Update();  // placed at the picked card
  ASSERT_EQ(d.subState, 0);
  const auto turnAt = [&](int32_t counter) {
    d.frameCounter = counter;
    calls_.clear();
    d.Draw();
  };
  turnAt(19);
  EXPECT_EQ(CountOf(DivinationEvent::kLuckyCard, 4), 0);
  const auto backs = [&] {
    int32_t n = 0;
    for (const test::ImageDrawCall& c : calls_)
      n += test::FrameOfCall(*d.sprites[DivinationEvent::kEtc], c) == 2 && c.angle == 85.5f;
    return n;
  };
  EXPECT_EQ(backs(), 1);
  turnAt(20);
  ASSERT_EQ(CountOf(DivinationEvent::kLuckyCard, 4), 1);
  for (const test::ImageDrawCall& c : calls_)
    if (test::FrameOfCall(*d.sprites[DivinationEvent::kLuckyCard], c) == 4) {
      EXPECT_EQ(c.angle, 90.0f);
      EXPECT_EQ(c.mirror, -1);
    }
}

// A picked card is drawn only once both of its coordinates are placed: one of them still 0
// hides it.
TEST_F(DivinationEventTest, APickedCardOnAnEdgeIsNotDrawn) {
  DivinationEvent& d = Opened(3);
  d.hoveredCard = 102;
  d.shownRewardType = 4;
  d.Update();
  d.mode = 4;
  d.subState = 0;
  struct Case {
    double x, y;
    int32_t drawn;
  };
  for (const Case& c : {Case{300, 400, 1}, Case{0, 400, 0}, Case{300, 0, 0}, Case{0, 0, 0}}) {
    d.luckyCard->SetPos(c.x, c.y);
    calls_.clear();
    d.Draw();
    EXPECT_EQ(CountOf(DivinationEvent::kLuckyCard, 4), c.drawn) << c.x << "," << c.y;
  }
}

// The OK button shows its plain, hovered and pressed frames at the button's place.
TEST_F(DivinationEventTest, TheOkButtonShowsItsState) {
  DivinationEvent& d = Opened(7);
  d.subState = 5;
  for (int32_t state : {0, 1, 2}) {
    d.buttonState = state;
    calls_.clear();
    d.Draw();
    int32_t found = 0;
    for (const auto& draw : Drawn())
      if (draw[0] == DivinationEvent::kEtc && draw[1] == 10 + state) {
        EXPECT_EQ(draw[2], d.buttonX);
        EXPECT_EQ(draw[3], d.buttonY);
        ++found;
      }
    EXPECT_EQ(found, 1) << state;
  }
}

// While the divination runs the GUI routes no mouse message, and the HUD and the menus read its
// state as 2.
TEST_F(DivinationEventTest, TheRunningDivinationBlocksTheGui) {
  DivinationGuiBlock block;
  EXPECT_FALSE(block.GuiBlocked());
  EXPECT_EQ(block.DivinationState(), 0);
  Opened(2);
  EXPECT_TRUE(block.GuiBlocked());
  EXPECT_EQ(block.DivinationState(), 2);
  GetDivinationEvent().SetMode(false);
  Run(GetDivinationEvent(), 40);
  EXPECT_FALSE(block.GuiBlocked());
  EXPECT_EQ(block.DivinationState(), 0);
}

// The stage's help web window takes the GUI's mouse messages too: no dialog is offered one.
TEST_F(DivinationEventTest, TheOpenHelpWebWindowBlocksTheGuisMouse) {
  InstallFeatures();
  CGUIDialog dialog;
  dialog.id = 777;
  dialog.width = dialog.height = 200;
  dialog.visible = 1;
  dialog.UpdateRect();
  GUIManager.dialogList.Add(&dialog);
  const int64_t at = (50 << 16) | 50;
  stage_->WindowsData().EncyclopediaOpen = 1;
  EXPECT_TRUE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, 0, at));
  EXPECT_EQ(dialog.focus, 0);
  stage_->WindowsData().EncyclopediaOpen = 0;
  EXPECT_FALSE(GetGuiBlockPort().GuiBlocked());
  EXPECT_FALSE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, 0, at));
  EXPECT_EQ(dialog.focus, 1) << "closed again, the press reaches the dialog";
  GUIManager.dialogList.RemoveAll();
  SetGuiBlockPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
