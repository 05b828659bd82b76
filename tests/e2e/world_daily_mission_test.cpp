// The sample world's daily missions inside one process: the field role's mission message at the
// arrival read by the client's own handler against the world's mission table, the NPC search's
// report that the role answers with the mission done, and the reward window's request that the
// role pays from the tokens of pocket 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/missions/daily_mission.h"
#include "field/stage_messages.h"
#include "field_role_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/startup_data.h"
#include "gui/event_page_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/shared_control_ids.h"
#include "net/wire_bytes.h"
#include "platform/paths.h"
#include "state/own_pockets.h"

namespace vaelmoor::world {
namespace {

class WorldDailyMissionTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage(true));
    // The item file names the gathering mission's item.
    ClearPathCache();
    ASSERT_NE(GetItemDatabase().LoadItemFile(TableFilePath(u"item.itm").c_str()), 0);
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  // A click on a control of a built dialog, through the dialog's own event.
  static void Click(uint32_t dialog, uint32_t control) {
    CGUIDialog* d = FindDialog(dialog);
    ASSERT_NE(d, nullptr) << dialog;
    CGUIControl* c = d->GetControlById(control);
    ASSERT_NE(c, nullptr) << control;
    d->SendEvent(kGuiEventClicked, 1, c);
  }
  // How many messages of `type` the role received from the client.
  size_t Received(uint16_t type) const {
    size_t n = 0;
    for (const ReceivedMessage& m : role_->Messages())
      if (!m.sent && m.payload.size() >= 4 && GetLe16(m.payload.data() + 2) == type) ++n;
    return n;
  }
  static std::u16string StaticText(uint32_t dialog, uint32_t id) {
    const CGUIDialog* d = FindDialog(dialog);
    const CGUIStatic* s = d != nullptr ? d->GetStatic(id) : nullptr;
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }
};

TEST_F(WorldDailyMissionTest, TheDaysMissionsFillTheirLinesAndTheSearchAndRewardAreAnswered) {
  DailyMission& mission = GetDailyMission();
  ASSERT_TRUE(Frames([&] { return mission.MissionId(0) != 0; }, 400)) << "no mission message";
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(mission.MissionId(i), settings_.field_daily_missions[static_cast<size_t>(i)].key);
  EXPECT_EQ(mission.FormatMissionText(0, false), u"Gather Heath Bloom (5)");
  EXPECT_EQ(mission.FormatMissionText(1, false), u"Use the NPC search (1)");
  EXPECT_EQ(mission.FormatMissionText(2, false), u"Hunt moor beetles (3)");
  EXPECT_EQ(mission.FormatMissionText(0, true), u"Heath Bloom");
  EXPECT_EQ(mission.MissionDone(1), 0);
  // None done on a running day: the banner waits its seven seconds.
  EXPECT_EQ(Window758.NoticeState, 1);
  EXPECT_EQ(Window758.NoticeDelay, 7000u);
  // The stage's frame brings the new missions' banner up once the wait is over.
  EXPECT_TRUE(Frames([] { return Window758.NoticeState == 2; }, 6000))
      << "banner state " << Window758.NoticeState;

  // The search reports the search mission (757); the role's new message marks it done.
  CGUIDialog* search = FindDialog(kNpcSearchDialogId);
  ASSERT_NE(search, nullptr);
  search->SetVisible(1);
  CGUIIMEEditBox* edit = search->GetIMEEditBox(kNpcSearchNameEdit);
  ASSERT_NE(edit, nullptr);
  edit->buffer.SetText(u"Guide", 5);
  ASSERT_NO_FATAL_FAILURE(Click(kNpcSearchDialogId, kNpcSearchOkButton));
  ASSERT_TRUE(Frames([&] { return mission.MissionDone(1) == 1; }, 400)) << "not marked done";
  EXPECT_EQ(Received(757), 1u);
  EXPECT_EQ(mission.MissionDone(0), 0);
  EXPECT_FALSE(mission.AllDone());

  // The journal's reward button opens the window in the shared dialog; the second tier asks
  // for seven of the eight tokens, which the role takes, paying its money.
  const int64_t money = g_pMyInfoState->Pockets().money;
  ASSERT_NO_FATAL_FAILURE(Click(kQuestJournalDialogId, kQuestJournalMissionRewardButton));
  const CGUIDialog* window = FindDialog(kSharedEventDialogId);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->visible, 1);
  EXPECT_EQ(StaticText(kSharedEventDialogId, kMissionRewardTitle), u"Trade mission tokens");
  Frame({});
  EXPECT_EQ(StaticText(kSharedEventDialogId, kMissionRewardTokenCount), u"8 ");
  ASSERT_NO_FATAL_FAILURE(Click(kSharedEventDialogId, kMissionRewardRadio2));
  ASSERT_NO_FATAL_FAILURE(Click(kSharedEventDialogId, kMissionRewardRequestButton));
  ASSERT_TRUE(Frames([&] { return mission.TokenCount == 1; }, 400))
      << "tokens: " << mission.TokenCount;
  EXPECT_EQ(Received(216), 1u);
  EXPECT_EQ(StaticText(kSharedEventDialogId, kMissionRewardTokenCount), u"1 ");
  ASSERT_TRUE(Frames([&] { return g_pMyInfoState->Pockets().money != money; }, 400));
  EXPECT_EQ(g_pMyInfoState->Pockets().money, money + 2 * settings_.field_mission_reward_step);

  // Too few tokens for the next tier: a notice box and nothing sent.
  ASSERT_NO_FATAL_FAILURE(Click(kSharedEventDialogId, kMissionRewardRadio1));
  ASSERT_NO_FATAL_FAILURE(Click(kSharedEventDialogId, kMissionRewardRequestButton));
  Frame({});
  EXPECT_EQ(Received(216), 1u);
}

}  // namespace
}  // namespace vaelmoor::world
