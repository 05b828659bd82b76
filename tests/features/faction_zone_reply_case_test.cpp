// The faction zone's leave answer: the player's part ends, the event is reset, the box closes.
#include "features/faction_zone/faction_zone_reply_case.h"

#include <gtest/gtest.h>

#include "../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/party_port.h"
#include "field/trade_port.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor::test {
namespace {

// Clicks the reply button through the real event table, so both the installed routing and the
// handler are exercised.
class FactionZoneReplyCaseTest : public StageLinkTest {
 protected:
  // The table is emptied before InstallFeatures, so no entry left by another test can answer the
  // click.
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    GetGuiEventTable().Clear();
    InstallFeatures();
  }
  // The event table and the ports are process-wide, so they are cleared before the base fixture
  // takes the stage down.
  void TearDown() override {
    GetGuiEventTable().Clear();
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
};

TEST_F(FactionZoneReplyCaseTest, TheAnswerEndsThePartResetsTheEventAndClosesTheBox) {
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 25;
  FactionZoneEvent& zone = GetFeaturesState().FactionZone;
  zone.State = 4;
  zone.Progress = 2;
  zone.OwnerSide = 0;
  CrtSrand(1);
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  box.AddButton(FactionZoneReplyCase::kId, 0, 0, nullptr, 0, 0, nullptr);
  OnGUIEvent(kGuiEventClicked, FactionZoneReplyCase::kId, box.GetButton(FactionZoneReplyCase::kId));
  // ResultCount is read after the event was reset: the reset puts State and OwnerSide back to -1
  // but must leave this count alone.
  EXPECT_EQ(zone.ResultCount, 1) << "the part ended on the own side's map";
  EXPECT_EQ(zone.State, -1) << "then the whole event was reset";
  EXPECT_EQ(zone.OwnerSide, -1);
  EXPECT_FALSE(box.visible);
  // Only 28-byte messages whose 16-bit id at offset 2 is 133 are counted, so other traffic does
  // not matter, but a second such message fails the test.
  int moves = 0;
  for (const auto& m : Sent())
    if (m.size() == 28 && GetLe16(m.data() + 2) == 133) ++moves;
  EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace vaelmoor::test
