// Starting a conversation with an NPC (the click and the talk key) and the NPC dialogue keys'
// highlight over the answer buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "charselect/my_char_select.h"
#include "device/input_layer.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/quest_data_binding.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "support/feature_window_port_fake.h"
#include "support/headless_key_press.h"
#include "support/notice_lines_record.h"
#include "support/scoped_resource_config.h"
#include "tables/map_location_port.h"

namespace vaelmoor::test {
namespace {

// Holds conversations with one NPC through TalkToNpc and, for the keyboard,
// ProcessNpcDialogueKeys, using small Lua scripts that the tests write to disk. The script's
// npcsay function sets the words and adds answer buttons; the tests then read the result from the
// dialog, the stage's data and the recorded notices. Script state, dialog list, NPC index and
// player info are globals, so the fixture hooks its own objects into them in SetUp and unhooks
// them in TearDown. The key tests build on the same fixture and add an input layer and a channel.
constexpr int32_t kNpcId = 4000001;

class NpcConversationTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    HeadlessInput::Reset();
    // The folder has to exist before Script writes there, since an ofstream creates the file but
    // not its directory.
    std::filesystem::create_directories("zKorea/Script");
    ScriptState = OpenSandboxedState();
    RegisterQuestDataBinding(ScriptState);
    RegisterScriptFunctions(ScriptState);
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    CGUIStatic* text = nullptr;
    dialog_.id = kNpcDialogId;
    dialog_.width = 400;
    // The name and text statics become controls 0 and 1. The arrow key tests count on this when
    // they add ten more statics to bring the first answer to index 12.
    dialog_.AddStatic(kNpcNameStaticId, 20, 10, nullptr, 0, 1, nullptr);
    dialog_.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &text);
    text->SetSize(300, 60);
    GUIManager.dialogList.Add(&dialog_);
    npc_.typeId = kNpcId;
    npc_.scriptPath = "./zKorea/Script/npc_1.luc";
    // TalkToNpc gets only an id from the stage, and this entry leads from that id to the NPC and
    // its script path.
    NpcIndex[kNpcId] = &npc_;
    MainNoticeLines.count = 0;
  }
  // The index and the dialog list hold addresses of fixture members, so they are emptied here,
  // before those members are destroyed.
  void TearDown() override {
    NpcIndex.clear();
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    ResetScriptingState();
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    MainNoticeLines.count = 0;
    StageTest::TearDown();
  }
  // Opening the stream truncates the file, so a later call replaces the script between two talks.
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the NPC is addressed.
  static void Script(const std::string& npcsay_body) {
    std::ofstream("zKorea/Script/npc_1.luc", std::ios::binary)
        << "function npcsay(id) " << npcsay_body << " end\n";
  }
  CGUIStatic& Text() { return *dialog_.GetStatic(kNpcTextStaticId); }
  // Prepares a talk with the nearest NPC, the one TalkToNpc looks up when its second argument is
  // 1; with 0 it takes the NPC under the mouse.
  void Near() { stage_->WorldData().NearNpcId = kNpcId; }

  ScopedResourceConfig config_{u"./zKorea"};
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  std::unique_ptr<cInputLayer> input_;
  // Each listed id reads as the letter T and its number, which lets a test tell from the text
  // which message was shown.
  StringTableFixture texts_{{1061059, 1022017, 1016087}};
  CGUIDialog dialog_;
  jObject_NPC npc_;
};

TEST_F(NpcConversationTest, NoNpcWithinReachTalksToNobodyWithoutAMessage) {
  Script("NPC_SAY(id, 0, 'hi')");
  stage_->WorldData().NearNpcId = -1;
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  EXPECT_FALSE(TalkToNpc(*stage_, 0));  // nothing under the mouse: NPC id 0
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(dialog_.visible, 0);
}

TEST_F(NpcConversationTest, TheNpcsWordsOpenTheDialogWithItsButtons) {
  Script("NPC_SAY(id, 0, 'Welcome') ADD_REPAIR_BTN(id)");
  // Stands for a button left by an earlier talk. It has to be gone afterwards while the script's
  // repair button remains, so old answers are cleared before the script adds its own.
  dialog_.AddTextButton(49999, 140, 200, u"old answer", 0, nullptr);
  Near();
  EXPECT_TRUE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(dialog_.visible, 1);
  EXPECT_EQ(dialog_.focus, 1);
  EXPECT_EQ(std::u16string(Text().text), u"Welcome");
  EXPECT_EQ(dialog_.GetControlById(49999), nullptr) << "the old answers go first";
  CGUIButton* repair = dialog_.GetButton(49105);
  ASSERT_NE(repair, nullptr);
  // The button carries the NPC id that npcsay received and passed on to ADD_REPAIR_BTN.
  EXPECT_EQ(repair->userValue1, kNpcId);
}

TEST_F(NpcConversationTest, AnswerButtonsAloneOpenTheDialogAndMarkTheTalkOpen) {
  Script("ADD_QUEST_ANSWER(7, 'yes', true)");
  Near();
  EXPECT_TRUE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(dialog_.visible, 1);
  EXPECT_EQ(stage_->WorldData().NpcTalkOpen, 1);
  // This reads 1 after a successful talk even though NearNpcId names an NPC, so do not take it to
  // mean that nobody is near.
  EXPECT_EQ(stage_->WorldData().NoNpcNearby, 1);
}

TEST_F(NpcConversationTest, AScriptWithNeitherTextNorButtonsHidesTheOpenDialog) {
  Script("");
  dialog_.visible = 1;
  stage_->WorldData().NpcTalkOpen = 1;
  Near();
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(dialog_.visible, 0);
  EXPECT_EQ(stage_->WorldData().NpcTalkOpen, 0);
  // A script that does not run shows nothing either.
  npc_.scriptPath = "./zKorea/Script/npc_../../x.luc";
  // The first talk hid the dialog, so it is shown again by hand; otherwise the second check would
  // pass without proving anything.
  dialog_.visible = 1;
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(dialog_.visible, 0);
}

TEST_F(NpcConversationTest, TheTalkLockRefusesBeforeTheLookupAndNoScriptNoTalk) {
  // Near has not been called yet, and a talk with nobody in reach is silent. The notice therefore
  // shows that the lock is tested before the NPC lookup.
  stage_->MouseData().PlayerTalkLock = 1;
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1022017");
  stage_->MouseData().PlayerTalkLock = 0;
  Script("NPC_SAY(id, 0, 'hi')");
  // The NPC is in reach and a valid script lies on disk, so the empty path alone stops this talk.
  npc_.scriptPath.clear();
  Near();
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(dialog_.visible, 0);
}

// Special mode 2 refuses with its notice before any NPC is chosen; mode 1 talks.
TEST_F(NpcConversationTest, SpecialModeTwoRefusesBeforeTheLookup) {
  Script("NPC_SAY(id, 0, 'hi')");
  GetStageState().PlayerMode = 2;
  stage_->WorldData().NearNpcId = -1;
  EXPECT_FALSE(TalkToNpc(*stage_, 1));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1061059");
  EXPECT_EQ(NoticeRecords()[0].r, 255);
  // Drops the refusal's notice so that the empty record at the end speaks for mode 1 alone.
  MainNoticeLines.count = 0;
  GetStageState().PlayerMode = 1;
  Near();
  EXPECT_TRUE(TalkToNpc(*stage_, 1));
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(NpcConversationTest, TalkingToTheRouteTargetEndsTheRoute) {
  Script("NPC_SAY(id, 0, 'here')");
  // The target is made to agree with the current theme, stage and NPC name, so the talk counts as
  // arriving there.
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetTheme = CurrentTheme();
  stage_->RoutesData().NpcTargetStage = CurrentStage();
  stage_->RoutesData().NpcTargetName.clear();  // no name table: the NPC's name reads empty
  Near();
  EXPECT_TRUE(TalkToNpc(*stage_, 1));
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
}

// input_ is declared in the base fixture, and the base TearDown releases it. The channel index is
// set through a global accessor, so this class puts it back to -1 itself.
class NpcKeysTest : public NpcConversationTest {
 protected:
  void SetUp() override {
    NpcConversationTest::SetUp();
    std::filesystem::create_directories("Data");
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    GetMyCharSelect().SetChannelIndex(0);
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(-1);
    NpcConversationTest::TearDown();
  }
  // Plays one step of the key handling with this key as the only one down, so a different key also
  // lets go of the one before. The result is the handler's own: true when the dialogue took the
  // key.
  bool Press(uint8_t key) {
    PressOnly(*input_, {key});
    return ProcessNpcDialogueKeys(*stage_, player_);
  }
  jObject_MyPlayer player_;
};

TEST_F(NpcKeysTest, SpaceNextToAnEventNpcWithAFullPocketShowsTheBoxAndStillTalks) {
  Script("NPC_SAY(id, 0, 'round four')");
  // The hovered NPC and the near one differ here: the event check concerns 4300010, while the talk
  // itself goes to kNpcId.
  stage_->WorldData().HoverNpcId = 4300010;
  stage_->NpcTalk().EventNpcRound = 4;
  // Fills every slot that pocket 3 offers, so no free one is left. ItemAt can return null, and
  // such slots are skipped.
  for (int32_t i = 0; i < GetPocketSlotCount(3); ++i)
    if (ItemData* item = info_->ItemAt(3, i)) item->itemId = 8810001;
  Near();
  Press(DIK_SPACE);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1016087");
  // The warning does not end the key handling; the conversation starts all the same.
  EXPECT_EQ(stage_->NpcTalk().NpcKeysActive, 1);
  EXPECT_EQ(dialog_.visible, 1);
}

// A finished quest's rewards (its money row and reward cells) are not shown on the next talk:
// the talk starts with an empty reward table, and only a quest this talk's script offers
// fills it again.
TEST_F(NpcKeysTest, TheTalkKeyStartsWithNoQuestRewardsUntilTheScriptOffersOne) {
  struct Case {
    const char* script;
    int32_t reward_quest;
  };
  const Case cases[] = {
      {"NPC_SAY(id, 0, 'Welcome back')", -1},
      {"NPC_SAY(id, 0, 'Take this on') SET_QUEST_STATE(7, 1)", 7},
  };
  for (const Case& c : cases) {
    Script(c.script);
    ScriptingState& scripts = GetScriptingState();
    // Plants leftovers of quest 3 in the id, the words and the first cell, so that values of -1
    // below can only come from a reset.
    scripts.RewardQuestId = 3;  // the quest the last talk rewarded
    scripts.RewardQuestWords = {0, 0};
    scripts.QuestRewardSlots[0] = {8000001, 0, 1};
    Near();
    Press(DIK_SPACE);
    ASSERT_EQ(dialog_.visible, 1) << c.script;
    // Reading 7 in the second case proves that the reset runs before the script. If it ran
    // afterwards, the offered quest would be wiped and this would be -1.
    EXPECT_EQ(scripts.RewardQuestId, c.reward_quest) << c.script;
    EXPECT_EQ(scripts.QuestRewardSlots[0].rewardId, -1) << c.script;
    EXPECT_EQ(scripts.QuestRewardSlots[0].count, -1) << c.script;
    EXPECT_EQ(scripts.RewardQuestWords[0], -1) << c.script;
    dialog_.SetVisible(0);
    Press(DIK_ESCAPE);  // the key up between the talks
  }
}

TEST_F(NpcKeysTest, TheTalkKeyTalksToNobodyWhileTheScreenEffectPlays) {
  Script("NPC_SAY(id, 0, 'later')");
  FeatureWindowPortFake features;
  features.screenEffectPlaying = true;
  Near();
  Press(DIK_SPACE);
  // A refused press must not switch on the dialogue keys, since no dialog is open for them to act
  // on.
  EXPECT_EQ(stage_->NpcTalk().NpcKeysActive, 0);
  EXPECT_EQ(dialog_.visible, 0);
  features.screenEffectPlaying = false;  // once it ends, the same key talks
  Press(DIK_SPACE);
  EXPECT_EQ(stage_->NpcTalk().NpcKeysActive, 1);
  EXPECT_EQ(dialog_.visible, 1);
}

TEST_F(NpcKeysTest, ArrowsMoveTheHighlightOverTheAnswersAndClosingResetsIt) {
  // Twelve controls before the answers, as the dialog builder leaves them.
  for (uint32_t id = 1; id <= 10; ++id) dialog_.AddStatic(100 + id, 0, 0, nullptr, 0, 1, nullptr);
  // Two statics from the fixture and ten from the loop fill indexes 0 to 11, so these answers sit
  // at 12, 13 and 14.
  for (uint32_t id : {40007u, 40008u, 40009u}) dialog_.AddTextButton(id, 140, 0, u"a", 0, nullptr);
  dialog_.visible = 1;
  stage_->NpcTalk().NpcKeysActive = 1;
  // With no highlight yet, the first arrow down goes straight to the first answer and skips the
  // statics.
  stage_->NpcTalk().NpcHighlight = -1;
  EXPECT_TRUE(Press(DIK_DOWN));
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 12);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightState, 2);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightId, 40007);
  Press(DIK_DOWN);
  Press(DIK_DOWN);
  Press(DIK_DOWN);  // stops at the last answer
  // From 12 the three presses give 13, 14 and 14 again: the highlight neither wraps around nor
  // leaves the list.
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 14);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightId, 40009);
  EXPECT_EQ(dialog_.controls.GetAt(14)->mouseOver, 1);
  // The highlight is drawn through mouseOver, so the answer it leaves has to be cleared or two
  // would look chosen.
  EXPECT_EQ(dialog_.controls.GetAt(13)->mouseOver, 0);
  Press(DIK_UP);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 13);
  // The arrows belong to the dialogue while it is open, and the player stays put.
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  // The dialogue closes: ready for the next conversation.
  dialog_.visible = 0;
  stage_->NpcTalk().NpcHighlightScroll = 1;
  stage_->NpcTalk().NpcListMoved = 1;
  // With the dialog hidden the key is not taken, and the same call resets the highlight to 12 and
  // its state to 1 and clears the scroll, list and active flags.
  EXPECT_FALSE(Press(DIK_LEFT));
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 12);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightState, 1);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightScroll, 0);
  EXPECT_EQ(stage_->NpcTalk().NpcListMoved, 0);
  EXPECT_EQ(stage_->NpcTalk().NpcKeysActive, 0);
}

// A conversation opens with the highlight where the last closing left it, on the first answer:
// the first arrow marks that answer, the next ones walk from it.
TEST_F(NpcKeysTest, TheFirstArrowOfAConversationMarksTheFirstAnswer) {
  for (uint32_t id = 1; id <= 10; ++id) dialog_.AddStatic(100 + id, 0, 0, nullptr, 0, 1, nullptr);
  for (uint32_t id : {40007u, 40008u, 40009u}) dialog_.AddTextButton(id, 140, 0, u"a", 0, nullptr);
  dialog_.visible = 1;
  stage_->NpcTalk().NpcKeysActive = 1;
  stage_->NpcTalk().NpcHighlight = 12;
  // State 1 means that no arrow has been used yet, so the first one marks index 12 instead of
  // moving to 13. It also sets the state to 2, and from then on each arrow moves.
  stage_->NpcTalk().NpcHighlightState = 1;
  EXPECT_TRUE(Press(DIK_DOWN));
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 12);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightId, 40007);
  EXPECT_EQ(dialog_.controls.GetAt(12)->mouseOver, 1);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlightState, 2);
  Press(DIK_DOWN);
  EXPECT_EQ(stage_->NpcTalk().NpcHighlight, 13);
  EXPECT_EQ(dialog_.controls.GetAt(12)->mouseOver, 0);
  dialog_.visible = 0;
  Press(DIK_LEFT);
}

}  // namespace
}  // namespace vaelmoor::test
