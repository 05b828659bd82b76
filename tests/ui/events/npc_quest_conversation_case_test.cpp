// The NPC dialog's quest conversation: gates, offer and talk pages, answers and messages.
#include "ui/events/npc_quest_conversation_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/npc_dialog_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/scripting_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/quest_talk_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Supplies each test with a small Lua quest database, then drives the NPC dialog by clicks and
// reads back its words, buttons, notices and sent messages. The getters read the table Q by quest
// id and fall back to 0 or an empty list, so a test sets just the fields it needs. A test runs a
// line that fills Q, gives the quest a progress record, and clicks the quest button through Start.
// The page that comes up depends on that record's state and on the page numbers kept in the shared
// quest talk state, which outlive a single click.
constexpr const char* kQuestScript = R"lua(
Q = {}
NPC = 4200001
local function q(id) return Q[id] or {} end
function getNeedLevel(id) return q(id).level or 0 end
function getContents(id) return q(id).contents or {} end
function getNpcSay(id) return q(id).say or {} end
function getAnswer(id) return q(id).answer or {} end
function getNPCid() return NPC end
function getRewardSkill(id) return q(id).skill or 0 end
function getRewardItemKind(id) return #(q(id).items or {}) end
function getRewardItem(id, n) return (q(id).items or {})[n] or 0 end
function getRewardItemCount(id, n) return (q(id).counts or {})[n] or 0 end
)lua";

// One button reduced to what the tests compare. The defaulted equality lets a whole page be
// checked in one expectation, with order and number of buttons included.
struct Shown {
  uint32_t id;
  uint32_t tag;
  std::u16string text;
  bool operator==(const Shown&) const = default;
};

// Sets up the dialog, an NPC under the id the script returns, and a level 30 character named Mira.
// Tests lower the level or clear the index when they need a gate to refuse.
class NpcQuestConversationTest : public test::UiCaseTest {
 protected:
  NpcQuestConversationTest() {
    // An EXPECT because GoogleTest's fatal assertions return from the function and so do not
    // compile in a constructor.
    EXPECT_EQ(Run(kQuestScript), "");
    BuildNpcSayDialog();
    CGUIDialog& d = Npc();
    // The width sets the wrap limit of the answers: 600 less 170 leaves the 430 pixels that the
    // long answer test expects.
    d.width = 600;
    d.visible = 1;
    d.GetStatic(kNpcTextStaticId)->width = 430;
    // The key has to equal NPC in kQuestScript, since the conversation looks up the NPC that
    // getNPCid names.
    NpcIndex[4200001] = &npc_;
    state_->Character().level = 30;
    std::u16string name = u"Mira";
    // Copies four letters and no terminator, so the name ends where the character's name field
    // already holds zeros.
    std::copy(name.begin(), name.end(), state_->Character().characterName);
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  // Writes over an earlier record of the same quest, which is how a test moves quest 3 from its
  // offer (state 0) to its talk (state 1).
  void Record(int32_t quest, uint8_t state) {
    state_->Quests().m_QuestData[quest].idx = quest;
    state_->Quests().m_QuestData[quest].state = state;
  }
  // The quest button a script would add, then a click on it.
  void Start(int32_t quest) {
    // The quest number travels in the button id: 40007 is quest 7. The new button is given no
    // answer tag, so the click opens the conversation instead of answering it.
    CGUIButton* b = nullptr;
    Npc().AddButton(kNpcQuestButtonBase + static_cast<uint32_t>(quest), 140, 100, nullptr, 0, 0,
                    &b);
    Click(b);
  }
  // The conversation's buttons in creation order.
  static std::vector<Shown> Buttons() {
    std::vector<Shown> out;
    const CGUIDialog& d = Npc();
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) {
      const auto* b = dynamic_cast<const CGUIButton*>(d.controls.GetAt(i));
      // Fixed controls belong to the dialog and not to the page, so they are left out. The button
      // added by Start is not fixed and counts until the page is cleared, which is why a refused
      // click leaves a size of 1.
      if (b != nullptr && !b->fixed)
        out.push_back({b->id, static_cast<uint32_t>(b->userValue1), b->text});
    }
    return out;
  }
  // Looks up by tag because the answers of one quest share its id: "Go" and "Stop" are both 40007
  // and differ in 49001 and 49003. Returns the first match, or null when the page has no such
  // answer.
  static CGUIButton* ButtonTagged(uint32_t tag) {
    const CGUIDialog& d = Npc();
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) {
      auto* b = dynamic_cast<CGUIButton*>(d.controls.GetAt(i));
      if (b != nullptr && !b->fixed && static_cast<uint32_t>(b->userValue1) == tag) return b;
    }
    return nullptr;
  }
  static std::u16string Words() { return Npc().GetStatic(kNpcTextStaticId)->text; }

  jObject_NPC npc_;
  // Each listed id reads as T followed by its number, so an expected u"T1022011" shows which
  // string was chosen without depending on real wording.
  test::StringTableFixture strings_{{1022011, 1032017, 1012076, 1012028, 1112036}};
};

// Page 0 is the speech "a", and the answers after it become buttons up to the next speech "b". The
// marker picks the tag and is cut from the text.
TEST_F(NpcQuestConversationTest, AnOfferPageTurnsItsAnswersIntoWrappedButtons) {
  ASSERT_EQ(Run(R"(Q[7] = {contents = {"a", "ANSWER_YES:Go", "ANSWER_NO:Stop", "b"}})"), "");
  Record(7, 0);
  Start(7);
  EXPECT_EQ(Words(), u"a");
  EXPECT_EQ(Buttons(), (std::vector<Shown>{{40007, 49001, u"Go"}, {40007, 49003, u"Stop"}}));
  // One line each, one row apart.
  const CGUIButton* go = ButtonTagged(49001);
  const CGUIButton* stop = ButtonTagged(49003);
  // Two letters of 8 pixels each give 16, and a single line of text is 15 high.
  EXPECT_EQ(go->width, 16);
  EXPECT_EQ(go->height, 15);
  EXPECT_EQ(stop->y, go->y + 20);
  // The page is a zero-based index into the contents, so 0 is the entry "a".
  EXPECT_EQ(GetQuestTalkState().QuestOfferPage, 0);
  EXPECT_EQ(GetQuestTalkState().TalkNpcId, 4200001);
  EXPECT_EQ(GetScriptingState().RewardQuestId, 7);
}

TEST_F(NpcQuestConversationTest, TheLevelGateClearsTheButtonsAndShowsTheText) {
  ASSERT_EQ(Run(R"(Q[5] = {level = 30, contents = {"hello"}})"), "");
  Record(5, 0);
  // A button of another quest, added so the test can tell that the refusal clears the whole page
  // and not just the clicked button.
  Npc().AddTextButton(40011, 140, 60, u"other", 0, nullptr);
  state_->Character().level = 29;
  Start(5);
  EXPECT_EQ(Words(), u"T1022011");
  EXPECT_TRUE(Buttons().empty());
  // The needed level itself is enough: 29 is refused and 30 passes.
  state_->Character().level = 30;
  Start(5);
  EXPECT_EQ(Words(), u"hello");
}

TEST_F(NpcQuestConversationTest, FourteenQuestsUnderWayRefuseANewOneButNotOneOfThem) {
  ASSERT_EQ(Run(R"(Q[500] = {contents = {"offer"}, say = {"talk"}})"), "");
  // Fills the limit with ids that all lie below 500, so all 14 count against the clicked quest.
  for (int32_t q = 1; q <= 14; ++q) Record(q, 1);
  Record(500, 0);
  Start(500);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1032017"), 255, 0, 0, 1000));
  EXPECT_EQ(Buttons().size(), 1u) << "nothing else changes";
  // The clicked quest itself under way, with fewer than 14 up to it: the talk starts.
  MainNoticeLines = CNoticeLines{};
  // The records of the first half must go, or quest 14 would still count and the total would
  // differ from the one built below.
  state_->Quests().m_QuestData.clear();
  // With 13 and 20 this makes 14 quests under way again, but up to id 13 there are 13 of them, one
  // short of the limit, so the talk opens.
  for (int32_t q = 1; q <= 12; ++q) Record(q, 1);
  Record(13, 1);
  Record(20, 1);
  ASSERT_EQ(Run(R"(Q[13] = {say = {"talk", "more"}})"), "");
  Start(13);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(Words(), u"talk");
}

TEST_F(NpcQuestConversationTest, WithoutAProgressRecordOrAnNpcNothingHappens) {
  ASSERT_EQ(Run(R"(Q[8] = {contents = {"a"}})"), "");
  // Without a record the click stops before the page is touched: the one button left is the
  // clicked one.
  Start(8);
  EXPECT_EQ(Words(), u"");
  EXPECT_EQ(Buttons().size(), 1u);
  Record(8, 0);
  // Now the record exists but the NPC does not. Both quest buttons vanish and no words appear,
  // which fixes the order: record check, clearing, NPC lookup.
  NpcIndex.clear();
  Start(8);
  EXPECT_EQ(Words(), u"");
  EXPECT_TRUE(Buttons().empty()) << "the page was cleared before the NPC was looked for";
}

TEST_F(NpcQuestConversationTest, QuestsNineHundredToNineNinetyNineCarryTheBackButton) {
  // 950 lies inside the range and 1000 is the first id past it, so the second round expects the
  // same pages without button 49399. It also shows that a new start goes back to the first page
  // after the round before ended on the last.
  for (int32_t quest : {950, 1000}) {
    SCOPED_TRACE(quest);
    ASSERT_EQ(Run("Q[" + std::to_string(quest) +
                  R"(] = {contents = {"p1", "p2"}, answer = {"Yes", "No"}})"),
              "");
    Record(quest, 0);
    const uint32_t own = kNpcQuestButtonBase + static_cast<uint32_t>(quest);
    Start(quest);
    // The page's answers carry the quest in the id and the answer in the tag. Accept, further
    // down, is the other way round: id 49012 with the quest as its tag.
    std::vector<Shown> first{{own, 49001, u"T1012028"}};
    if (quest == 950) first.push_back({49399, 0, u"T1112036"});
    ASSERT_EQ(Buttons(), first);
    if (quest == 950) {
      EXPECT_EQ(Npc().GetButton(49399)->x, 340);
      EXPECT_EQ(Npc().GetButton(49399)->y, ButtonTagged(49001)->y);
    }
    // The last page: accept (49012, tag q), decline, and the back button above the decline row.
    Click(ButtonTagged(49001));
    EXPECT_EQ(Words(), u"p2");
    std::vector<Shown> last{{own, 49002, u"T1012076"},
                            {49012, static_cast<uint32_t>(quest), u"Yes"},
                            {own, 49003, u"No"}};
    if (quest == 950) last.push_back({49399, 0, u"T1112036"});
    ASSERT_EQ(Buttons(), last);
    if (quest == 950) {
      EXPECT_EQ(Npc().GetButton(49399)->y, ButtonTagged(49003)->y - 40);
    }
  }
}

TEST_F(NpcQuestConversationTest, ShortAnswerListsAndAPageSkipPastTheEndReadEmptyEntries) {
  // No speech comes after "ANSWER_NO:x", so page 0 is already the last and takes its button texts
  // from the answer list. That list has one entry, so decline is still made but with an empty
  // text.
  ASSERT_EQ(Run(R"(Q[9] = {contents = {"a", "ANSWER_NO:x"}, answer = {"Only"}})"), "");
  Record(9, 0);
  Start(9);
  // Speech follows no answer: the page is the last one, with one answer text given.
  EXPECT_EQ(Buttons(), (std::vector<Shown>{{49012, 9, u"Only"}, {40009, 49003, u""}}));
  // A next page past the answers skips to the end of the list.
  GetQuestTalkState().QuestOfferPage = 0;
  // The last page offers no next button, so the test builds one by hand with the tag of a next
  // answer.
  CGUIButton* next = nullptr;
  Npc().AddButton(40009, 140, 100, nullptr, 0, 0, &next);
  next->userValue1 = 49001;
  Click(next);
  // The contents have two entries, so 2 is the index just past the end, and reading it gives empty
  // words.
  EXPECT_EQ(GetQuestTalkState().QuestOfferPage, 2);
  EXPECT_EQ(Words(), u"");
  EXPECT_EQ(Buttons(), (std::vector<Shown>{{49012, 9, u"Only"}, {40009, 49003, u""}}));
}

TEST_F(NpcQuestConversationTest, TheRewardPreviewTakesAtMostFourKindsAndStartsEmpty) {
  // Six kinds are offered for four rows, and the second has item id 0. Such a row reads -1 for id
  // and count even though the script gives it a count of 2, and the later kinds keep their places.
  ASSERT_EQ(Run(R"(Q[11] = {contents = {"a"}, items = {101, 0, 103, 104, 105, 106},
                            counts = {1, 2, 3, 4, 5, 6}})"),
            "");
  Record(11, 0);
  auto& preview = GetScriptingState().QuestRewardSlots;
  // A leftover row in the very place where the new quest has item 0, so a preview that was not
  // reset first would still show 777.
  preview[1] = {777, 0, 9};
  Start(11);
  ASSERT_EQ(preview.size(), 4u);
  EXPECT_EQ(preview[0].rewardId, 101);
  EXPECT_EQ(preview[0].count, 1);
  EXPECT_EQ(preview[1].rewardId, -1) << "an earlier quest's row is gone";
  EXPECT_EQ(preview[1].count, -1);
  EXPECT_EQ(preview[3].rewardId, 104);
  EXPECT_EQ(GetScriptingState().RewardQuestId, 11);
  // A reward skill takes the first row alone.
  ASSERT_EQ(Run(R"(Q[11].skill = 3301)"), "");
  // The items are still in the table beside the new skill, yet row 2, which held 103, is now
  // empty: the skill replaces the items and does not join them.
  Start(11);
  EXPECT_EQ(preview[0].rewardId, 3301);
  EXPECT_EQ(preview[2].rewardId, -1);
}

TEST_F(NpcQuestConversationTest, ADeclineSendsMessage123AndStartsTheOfferAgain) {
  // A fatal failure inside ConnectField would return from that helper alone; the wrapper ends the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run(R"(Q[7] = {contents = {"a", "ANSWER_YES:Go", "ANSWER_NO:Stop", "b"}})"), "");
  Record(7, 0);
  Start(7);
  CGUIButton* stop = ButtonTagged(49003);
  Click(stop);
  // The decline removes the clicked button, so the pointer is just compared here and not read
  // through.
  EXPECT_FALSE(Npc().HasControl(stop));
  EXPECT_FALSE(Npc().visible);
  // No ANSWER_IF_NO entry exists to show, so the dialog hides with the offer already set back to
  // its first page.
  EXPECT_EQ(GetQuestTalkState().QuestOfferPage, 0);
  EXPECT_EQ(Words(), u"a");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 123);
  // A 12-byte header followed by two 16-bit values, the quest at offset 12 and a zero at 14.
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 7);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 0);
}

TEST_F(NpcQuestConversationTest, AnIfNoAnswerWithinFourEntriesIsShownAndFiveFurtherIsNot) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The if-no entry has index 4, four past page 0, and is still found. In the second script below
  // the extra "d" moves it to index 5, and the dialog closes instead. The decline message goes out
  // both times.
  ASSERT_EQ(Run(R"(Q[7] = {contents = {"a", "ANSWER_YES:Go", "ANSWER_NO:Stop", "c",
                                       "ANSWER_IF_NO:Sad PLAYERNAME"}})"),
            "");
  Record(7, 0);
  Start(7);
  Click(ButtonTagged(49003));
  EXPECT_TRUE(Npc().visible);
  EXPECT_EQ(Words(), u"Sad Mira");
  EXPECT_EQ(GetQuestTalkState().QuestOfferPage, 4);
  ASSERT_EQ(Run(R"(Q[8] = {contents = {"a", "ANSWER_YES:Go", "ANSWER_NO:Stop", "c", "d",
                                       "ANSWER_IF_NO:Sad"}})"),
            "");
  Record(8, 0);
  Start(8);
  Click(ButtonTagged(49003));
  EXPECT_FALSE(Npc().visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 7);
  EXPECT_EQ(GetLe16(sent[1].data() + 12), 8);
}

TEST_F(NpcQuestConversationTest, QuestYesReportsWithMessage124) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run(R"(Q[12] = {contents = {"a", "ANSWER_QUEST_YES:Thanks"}})"), "");
  Record(12, 1);
  CGUIButton* yes = nullptr;
  // The report is answered from a hand-made button with tag 49015, without a Start before it, so
  // the handler has to find the ANSWER_QUEST_YES entry on its own.
  Npc().AddButton(40012, 140, 100, nullptr, 0, 0, &yes);
  yes->userValue1 = 49015;
  Click(yes);
  EXPECT_EQ(Words(), u"Thanks");
  EXPECT_TRUE(Buttons().empty());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 124);
  EXPECT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 12);
}

TEST_F(NpcQuestConversationTest, ThePlayerNameIsReplacedEverywhereOnOffersAndOnceInTalks) {
  ASSERT_EQ(Run(R"(Q[3] = {contents = {"PLAYERNAME and PLAYERNAME"},
                           say = {"PLAYERNAME and PLAYERNAME", "more"}})"),
            "");
  Record(3, 0);
  Start(3);
  EXPECT_EQ(Words(), u"Mira and Mira");
  // The same quest in state 1 reads getNpcSay instead of getContents. The text is the same on
  // purpose, so the different replacement comes from the kind of page. The next button of a talk
  // has tag 49004, where an offer uses 49001.
  Record(3, 1);
  Start(3);
  EXPECT_EQ(Words(), u"Mira and PLAYERNAME");
  EXPECT_EQ(Buttons(), (std::vector<Shown>{{40003, 49004, u"T1012028"}}));
}

TEST_F(NpcQuestConversationTest, AnEndAnswerOfATalkClosesTheNpcDialog) {
  ASSERT_EQ(Run(R"(Q[4] = {say = {"hi", "ANSWER_END:Bye", "more"}})"), "");
  Record(4, 1);
  Start(4);
  EXPECT_EQ(Buttons(), (std::vector<Shown>{{40004, 49006, u"Bye"}}));
  // A talk keeps its page per NPC, keyed by the NPC's id, and not in QuestOfferPage.
  EXPECT_EQ(GetQuestTalkState().talkPages[4200001], 0);
  Click(ButtonTagged(49006));
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(Buttons().empty());
}

TEST_F(NpcQuestConversationTest, ALongAnswerWrapsAtTheDialogWidthLess170) {
  const std::string text(60, 'w');  // 480 pixels against a limit of 430
  // The closing "b" matters: without a speech after the answer this would be the last page, with
  // accept and decline in place of tag 49001.
  ASSERT_EQ(Run(R"(Q[6] = {contents = {"a", "ANSWER_YES:)" + text + R"(", "b"}})"), "");
  Record(6, 0);
  Start(6);
  const CGUIButton* b = ButtonTagged(49001);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->width, 430);
  // The text needs two lines of 15 pixels.
  EXPECT_EQ(b->height, 30);
}

TEST(QuestConversationTexts, MarkersAndNames) {
  // The marker counts anywhere in the entry, but its underscore is required. CutMarker returns a
  // text without the given marker unchanged.
  EXPECT_TRUE(IsAnswerEntry(u"xANSWER_y"));
  EXPECT_FALSE(IsAnswerEntry(u"ANSWER"));
  EXPECT_EQ(CutMarker(u"ANSWER_IF_NO:later", u"ANSWER_IF_NO:"), u"later");
  EXPECT_EQ(CutMarker(u"plain", u"ANSWER_YES:"), u"plain");
}

}  // namespace
}  // namespace vaelmoor
