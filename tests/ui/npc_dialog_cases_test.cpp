// The NPC dialog's name, portrait, time limit and words, the texts of the dialogs that share the
// words' drawing, and the jewel exchange dialog's fixed text.
#include "ui/static/npc_dialog_cases.h"

#include "gui/gui_button.h"
#include "objects/game_object.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/own_quests.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

class NpcDialogTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ScriptState = OpenSandboxedState();
    npc_dialog_ = &Dialog(40000, 200, 300, 400, 300);
  }
  void TearDown() override {
    // The index holds plain pointers to objects local to a test body, which are already gone when
    // this runs, so the entries are dropped without being followed.
    NpcIndex.clear();
    ResetScriptingState();
    StaticTest::TearDown();
  }
  // Loading only compiles the chunk; the call after it runs the definition and so puts getNPCid in
  // place. A later SayNpc replaces the earlier answer.
  void SayNpc(int32_t id) {
    const std::string code = "function getNPCid() return " + std::to_string(id) + " end";
    ASSERT_EQ(LoadSourceChunk(ScriptState, code, "=test"), 0);
    ASSERT_EQ(ProtectedScriptCall(ScriptState, 0, 0, 0), 0);
  }
  CGUIDialog* npc_dialog_ = nullptr;
  StringTableFixture texts_{{1140335, 1030077, 1140067}};
};

TEST_F(NpcDialogTest, ATooTallNpcShowsThePlainBackgroundAndAnotherIsPutBackAfterItsPortrait) {
  jSprite& background = GlobalSpriteTable()[455];
  MakeSprite(background, {{100, 100}, {100, 100}}, &calls_, &releases_);
  jSprite tall, fits;
  // The limit lies between these two heights: 201 is too tall and gets background frame 0, while
  // 200 still fits and gets frame 1, even at a width of 500.
  MakeSprite(tall, {{40, 201}}, &calls_, &releases_);
  MakeSprite(fits, {{500, 200}}, &calls_, &releases_);
  jObject npc;
  npc.sprite = &tall;
  // Drawing the portrait moves the NPC for a moment. The fractions would reveal a position that
  // was rounded on its way back.
  npc.SetPos(1234.5, 678.9);
  NpcIndex[4300001] = &npc;
  SayNpc(4300001);
  CGUIStatic& portrait = Static(*npc_dialog_, 49186, 100, 150, nullptr);
  Draw(portrait);
  auto drawn = DrawsOf(background);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 0);
  npc.sprite = &fits;
  calls_.clear();
  Draw(portrait);
  drawn = DrawsOf(background);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  double x = 0, y = 0;
  npc.GetPos(&x, &y);
  EXPECT_DOUBLE_EQ(x, 1234.5);
  EXPECT_DOUBLE_EQ(y, 678.9);
  // An NPC that is never drawn, and one the scene does not hold.
  NpcIndex[4901018] = &npc;
  SayNpc(4901018);
  calls_.clear();
  Draw(portrait);
  ASSERT_EQ(DrawsOf(background).size(), 1u);
  EXPECT_EQ(DrawsOf(background)[0].first, 0);
  // With no such NPC in the scene not even the background is drawn. Reading the map with its index
  // operator would leave an empty entry behind, which the count rules out.
  SayNpc(4300777);
  calls_.clear();
  Draw(portrait);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(NpcIndex.count(4300777), 0u) << "the lookup adds no entry";
}

TEST_F(NpcDialogTest, TheTimeLimitReadsHoursMinutesAndSecondsOfTheRewardQuest) {
  CGUIStatic& limit = Static(*npc_dialog_, 49187, 10, 20, nullptr);
  Draw(limit);
  EXPECT_TRUE(Texts().empty()) << "no reward quest";
  GetScriptingState().RewardQuestId = 77;
  Draw(limit);
  EXPECT_TRUE(Texts().empty()) << "no record";
  EXPECT_EQ(Own().Quests().m_QuestData.count(77), 0u) << "the lookup adds no record";
  // 3725 seconds are 1 x 3600 + 2 x 60 + 5, hence 01 : 02 : 05.
  Own().Quests().m_QuestData[77].limitTime = 3725;
  Draw(limit);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"[ T1140335 ]  01 : 02 : 05"}));
  ClearDrawn();
  // A limit of 0 means no time limit, so nothing is drawn rather than a row of zeros.
  Own().Quests().m_QuestData[77].limitTime = 0;
  Draw(limit);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(NpcDialogTest, TheWordsWrapAtPAndMoveForTheirSpecialCases) {
  CGUIStatic& words = Static(*npc_dialog_, 49500, 10, 20, nullptr);
  words.SetSize(400, 60);
  Draw(words);
  EXPECT_TRUE(Texts().empty());
  words.SetTextNoResize(u"Hello");
  Draw(words);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "Hello");
  // Text positions are on the screen: the dialog's 200, 300 plus the static's 10, 20.
  EXPECT_EQ(Texts()[0].x, 210);
  EXPECT_EQ(Texts()[0].y, 320);
  ClearDrawn();
  words.SetTextNoResize(u"T1030077");
  Draw(words);
  // This one text is drawn 8 pixels further left and up: 210 - 8 = 202 and 320 - 8 = 312.
  EXPECT_EQ(Texts()[0].x, 202);
  EXPECT_EQ(Texts()[0].y, 312);
  ClearDrawn();
  CGUIDialog& entry = Dialog(33000, 0, 0, 200, 100);
  CGUIButton* ok = nullptr;
  entry.AddButton(33003, 0, 0, nullptr, 0, 1, &ok);
  CGUIStatic& prompt = Static(entry, 33001, 10, 10, nullptr);
  prompt.SetTextNoResize(u"How much");
  // The prompt's shift depends on the mode kept in the OK button's userValue1, not on the prompt
  // itself. From x 10, mode 15 draws at 30, mode 13 at 10 and mode 12 at 4.
  for (auto [mode, dx] : {std::pair{15, 20}, std::pair{13, 0}, std::pair{12, -6}}) {
    ok->userValue1 = mode;
    Draw(prompt);
    EXPECT_EQ(Texts().at(0).x, 10 + dx) << mode;
    ClearDrawn();
  }
}

TEST_F(NpcDialogTest, TheJewelExchangeStaticsShowTheirFixedTextTwoPixelsLower) {
  CGUIDialog& jewels = Dialog(35200, 50, 60, 300, 200);
  for (uint32_t id = 35201; id <= 35203; ++id) {
    CGUIStatic& s = Static(jewels, id, 5, static_cast<int32_t>(id - 35200) * 20, nullptr);
    Draw(s);
    ASSERT_EQ(Texts().size(), 1u) << id;
    EXPECT_EQ(Texts()[0].text, "T1140067");
    // The statics sit at 20, 40 and 60 inside a dialog at y 60, so the text lands at 82, 102 and
    // 122. They are given no text of their own.
    EXPECT_EQ(Texts()[0].y, 60 + static_cast<int32_t>(id - 35200) * 20 + 2);
    ClearDrawn();
  }
}

}  // namespace
}  // namespace vaelmoor::test
