/*
 * Puts a player on a ridden pet, presses key sets and checks what the ride does to the movement
 * fields of pet and player, to the messages a loopback server receives and to the notice lines.
 * Most tests go through Step, which runs RidingStep once per key set, while the test of how the
 * ride displaces walking runs the whole key pass in ProcessStageKeys. The map has to be loaded
 * before the pet is fetched, because the pet comes out of g_pProject. Pet fields carry over from
 * one step to the next, so a test resets by hand those that would blur the next result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_riding_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/stage_frame_dialog_port_fake.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The rider's keys over a pet in the first pet slot, with a field server that records what the
// client asks for.
class RidingTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the default key map: action 11 is Ctrl
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    info_->loaded = 1;
    info_->Stats().hp = 100;  // alive: at 0 the key pass ends before the riding step
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    stage_->LocalPlayer = &player_;
    LoadMap(5, 1);
    GetStageState().CurrentTheme = 5;
    GetStageState().CurrentStage = 20;
    pet_ = g_pProject->GetPet(0);
    pet_->inUse = 1;
    pet_->ridden = 1;
    pet_->moveKind = 1;
    pet_->serverId = 77;
    pet_->SetPos(300, 300);
    MainNoticeLines.count = 0;
  }
  // The stage and g_pMyInfoState hold plain pointers to members of this fixture, so both are
  // cleared here, before those members are destroyed.
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  // Keys of an earlier step do not linger: Step({}) after up and down gives the speeds of no key
  // at all.
  void Step(std::initializer_list<uint8_t> keys) {
    PressOnly(*input_, keys);
    RidingStep(*stage_);
  }
  // The result covers the session so far, not just the last step, so an unchanged size shows that
  // a step sent nothing.
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }
  // Positions are best read relative to the pet, which SetUp places at 300, 300.
  static jObject_Item& Item(int32_t slot, int32_t type, int32_t serial, double x, double y) {
    jObject_Item& item = *g_pProject->GetItem(slot);
    item.inUse = 1;
    item.visible = 1;
    item.typeId = type;
    item.serverId = serial;
    item.SetPos(x, y);
    return item;
  }

  // An id listed here reads back as T and its number, 1016034 as T1016034, so a test can tell
  // which text was shown.
  StringTableFixture texts_{{1074234, 1016034, 1100076, 1010179}};
  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
  jObject_PET* pet_ = nullptr;
  StageFrameDialogPortFake dialogs_;
};

TEST_F(RidingTest, TheRideNeedsTheRiddenFirstSlotOfAPetThatMayAct) {
  EXPECT_TRUE(IsRidingPet(*stage_));
  pet_->fadeState = 2;
  EXPECT_FALSE(IsRidingPet(*stage_));
  pet_->fadeState = 0;
  pet_->ridden = 0;
  EXPECT_FALSE(IsRidingPet(*stage_));
  // The pet is no longer ridden at this point, so the lock is reported independently of the ride.
  pet_->actionLock = 1;
  EXPECT_TRUE(IsPetActionLocked(*stage_));
}

TEST_F(RidingTest, TheKeyPassSteersThePetInsteadOfTheCharacter) {
  PressOnly(*input_, {DIK_RIGHT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 10.5f);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  // The first pass left 10.5 here. Without the reset, a pass that ends early could not be told
  // from one that set the speed again.
  pet_->moveSpeed = 0.0f;
  pet_->actionLock = 1;
  PressOnly(*input_, {DIK_RIGHT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 0.0f) << "a locked pet ends the pass";
}

TEST_F(RidingTest, BothWaysStopAWalkingPetAndLeftWinsOnAFlyingOne) {
  Step({DIK_RIGHT});
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 10.5f);
  EXPECT_EQ(pet_->moving, 1);
  EXPECT_EQ(pet_->direction, 1);
  Step({DIK_LEFT, DIK_RIGHT});
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(pet_->targetSpeed, 0.0f);
  EXPECT_EQ(pet_->moving, 0);

  pet_->moveKind = 2;
  Step({DIK_LEFT, DIK_RIGHT, DIK_UP});
  // Speed is a magnitude and direction carries the side, so going left gives a positive 8. Rising
  // is negative: -7 climbs and the later 3 sinks.
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 8.0f);
  EXPECT_EQ(pet_->direction, -1);
  EXPECT_EQ(player_.GetDirection(), -1) << "the rider faces with the pet";
  EXPECT_FLOAT_EQ(pet_->riseSpeed, -7.0f);
  Step({DIK_UP, DIK_DOWN});
  EXPECT_FLOAT_EQ(pet_->riseSpeed, 0.0f);
  Step({});
  EXPECT_FLOAT_EQ(pet_->riseSpeed, 3.0f) << "a slow sink";
}

TEST_F(RidingTest, AHighJumpNeedsAStandingPetAndThePickUpActionWithUp) {
  pet_->speed = 0.5f;  // still falling
  Step({DIK_UP, DIK_LCONTROL});
  EXPECT_EQ(pet_->jumpKind, 1) << "an ordinary jump";
  EXPECT_EQ(pet_->jumpFlag, 1);

  // The ordinary jump above left its marks; clearing them makes the values below the work of this
  // step. A speed of 0 is what makes the pet count as standing.
  pet_->jumpKind = 0;
  pet_->jumpFlag = 0;
  pet_->speed = 0.0f;
  Step({DIK_UP, DIK_LCONTROL});
  EXPECT_EQ(pet_->jumpKind, 2);
  EXPECT_FLOAT_EQ(pet_->speed, -36.0f);
  EXPECT_EQ(pet_->jumpFlag, 1);

  pet_->jumpKind = 0;
  pet_->speed = 0.0f;
  Step({DIK_UP});
  EXPECT_EQ(pet_->jumpKind, 1) << "without the action it is the ordinary jump";
}

// The pet is at 300, 300. Item 41 is 100.5 away in x and misses; item 42 is exactly 100 away on
// both axes and counts, so the limit is inclusive. Its straight distance is about 141, which shows
// that the axes are tested separately.
TEST_F(RidingTest, ItemsWithinAHundredInBothAxesAreReachedAndTheFullInventoryRefuses) {
  Item(4, 8010001, 41, 400.5, 300);  // just out of reach
  Item(6, 8010001, 42, 400, 400);    // 100 and 100: in reach
  Step({DIK_LCONTROL});
  const auto sent = Sent(24);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 76);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), SendSerial.load()) << "as the walking pet's pick-up";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 42u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8010001u);
  EXPECT_EQ(sent[0][20], 1);

  // A non-zero id in every slot leaves no room for a pick-up. Item 42 is then withdrawn, so 43 and
  // 44 are the two candidates in reach, and one notice for two items proves the early stop.
  for (auto& pocket : info_->Pockets().pockets)
    for (ItemData& item : pocket) item.itemId = 1234567;
  Item(8, 8010001, 43, 310, 300);
  Item(9, 8010001, 44, 320, 300);
  g_pProject->GetItem(6)->inUse = 0;
  Step({DIK_LCONTROL});
  EXPECT_EQ(Sent(0).size(), 1u) << "nothing more is sent";
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u) << "the scan stops at the first refused item";
  EXPECT_EQ(notices[0].text, u"T1016034");
  EXPECT_EQ(notices[0].g, 50);
}

TEST_F(RidingTest, AnItemOfTheStageAloneIsTakenHereAndAWaitingOneWarnsOnce) {
  // The waiting item lies right under the pet and in a lower slot than the other, yet the other is
  // still taken. Waiting passes the scan on to the next item, whereas a full inventory ends it.
  jObject_Item& waiting = Item(2, 8010001, 40, 300, 300);
  waiting.SetTimer(30);
  Item(5, 8010005, -3, 320, 300);
  Step({DIK_LCONTROL});
  Step({DIK_LCONTROL});
  ASSERT_EQ(dialogs_.taken.size(), 2u);
  const std::vector<uint8_t>& m = dialogs_.taken[0];
  EXPECT_EQ(GetLe16(m.data() + 2), 77);
  EXPECT_EQ(GetLe32(m.data() + 12), 77u) << "the pet's own serial";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 16)), -3);
  EXPECT_EQ(GetLe32(m.data() + 20), 8010005u);
  EXPECT_EQ(m[24], 1);
  ASSERT_EQ(m.size(), 40u);
  for (size_t at = 25; at < m.size(); ++at)
    EXPECT_EQ(m[at], 0) << "byte " << at << " keeps no received message's default";
  ASSERT_EQ(NoticeRecords().size(), 1u) << "the waiting item warns the first time only";
  EXPECT_EQ(NoticeRecords()[0].text, u"T1074234");
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(RidingTest, APortalRefusesTheRider) {
  WarpRecord warp;
  // The area reaches 20 to each side of the pet's position, so the down key finds the portal
  // without any movement.
  warp.area = Rect{280, 280, 320, 320};
  g_pProject->warps = {warp};
  g_pProject->warpCount = 1;
  Step({DIK_DOWN});
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1100076");
  EXPECT_EQ(NoticeRecords()[0].life, 500);
  stage_->RidingData().PortalUseBlocked = 1;
  Step({DIK_DOWN});
  EXPECT_EQ(NoticeRecords().size(), 1u) << "no portal test while portal use is blocked";
}

}  // namespace
}  // namespace vaelmoor::test
