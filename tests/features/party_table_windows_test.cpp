// The party table with the built party windows: the member list shows and sizes them and fills
// the rows' records, the gauges move the bars, and the party's end empties the records.
#include "features/field_handlers/party_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/field_feature_message_wiring.h"
#include "field/field_message_wiring.h"
#include "field/trade_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/party_window_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/leave_stage_port.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_mouse_cases.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Runs the member list through the real party windows instead of bare test dialogs. SendList
// delivers message 157 with the rival first and the own character second; the handlers fill the
// records, and the built window sizes itself and draws its rows from them. Later messages change
// the gauges or end the party, and the tests read the same global records again. The dialogs are
// built after the features are installed, and the handlers for the party's end are installed only
// in the tests that need them.
constexpr int32_t kPanelOwnId = 500;
constexpr int32_t kPanelRivalId = 41;

void PutPanelMemberEntry(uint8_t* list, size_t slot, int32_t id, const char* name, uint32_t hp) {
  // The same layout as a real list: a 12-byte header and 80 bytes per entry, so the second entry
  // starts at 92.
  uint8_t* e = list + 12 + 80 * slot;
  PutLe32(e, static_cast<uint32_t>(id));
  PutLe16(e + 4, 10);
  std::memcpy(e + 6, name, std::strlen(name));
  // The order is max HP, HP, max SP, SP. Only HP can be chosen by the caller; the other three are
  // fixed at 200, 80 and 30.
  const uint32_t gauges[4] = {200, hp, 80, 30};
  for (uint32_t g = 0; g < 4; ++g) PutLe32(e + 28 + 4 * g, gauges[g]);
}

std::u16string PanelRecordName(const PartyMemberRecord& r) {
  const std::u16string name(r.name.data(), r.name.size());
  // The array has a fixed length, so the text is cut at the first zero. Without one, find returns
  // npos and substr keeps the whole array.
  return name.substr(0, name.find(u'\0'));
}

class PartyTableWindowsTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    ResetFeaturesState();
    ResetUiState();
    MyCharacterId = kPanelOwnId;
    InstallFeatures();
    BuildPartyOptionDialog();
    BuildPartyMenuDialog();
    BuildPartyMemberDialog();
  }
  void TearDown() override {
    // The dialogs are global objects that outlive the test. Their controls are removed so that the
    // next SetUp builds into empty windows.
    for (CGUIDialog* d :
         {&Party().PartyOptionDialog, &Party().PartyMenuDialog, &Party().PartyMemberDialog}) {
      d->RemoveAllControls();
      d->SetVisible(0);
    }
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    ResetUiState();
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  static PartyDialogs& Party() { return GetPartyDialogs(); }
  static auto& Records() { return GetPartyState().PartyMemberList; }
  // The member list the sample world sends: the rival leads, the own character second.
  void SendList(int32_t first = kPanelRivalId, const char* first_name = "Rival",
                uint32_t hp = 150) {
    FieldMsg157 m;
    m.Init();
    PutPanelMemberEntry(m.data(), 0, first, first_name, hp);
    // The own character comes second on purpose: row numbers and record numbers can then be
    // checked apart from each other.
    PutPanelMemberEntry(m.data(), 1, kPanelOwnId, "Walker", 100);
    FeatureMessage(157, m.data(), FieldMsg157::kBytes);
  }
};

TEST_F(PartyTableWindowsTest, TheWorldsMemberListShowsTheRivalInTheBuiltPartyWindow) {
  SendList();
  CGUIDialog& list = Party().PartyMemberDialog;
  EXPECT_EQ(FindDialog(kPartyMemberDialogId), &list);
  EXPECT_TRUE(list.visible);
  // Two members are in the list but the own one takes no height, which leaves 1 * 48.
  EXPECT_EQ(list.height, 48) << "one other member";
  EXPECT_TRUE(Party().PartyOptionDialog.visible);
  EXPECT_EQ(Party().PartyOptionDialog.height, kPartyOptionShortHeight);

  // Row 0 of the window is the rival's record: the leader, with its name and gauges.
  ASSERT_EQ(PartyRecordOfRow(0), 0);
  EXPECT_EQ(PartyRecordOfRow(1), -1) << "the own record is not a row";
  const PartyMemberRecord& rival = Records()[0];
  EXPECT_EQ(rival.characterId, kPanelRivalId);
  EXPECT_EQ(PanelRecordName(rival), u"Rival");
  EXPECT_EQ(rival.maxHp, 200);
  EXPECT_EQ(rival.hp, 150);
  EXPECT_EQ(rival.maxSp, 80);
  EXPECT_EQ(rival.sp, 30);
  EXPECT_EQ(Records()[1].characterId, kPanelOwnId);
  EXPECT_EQ(Records()[2].characterId, -1);
  // The row's control ids are consecutive, so the loop covers the whole row from its background to
  // the item cell.
  for (uint32_t id = kPartyMemberRowBackground; id <= kPartyMemberRowItemCell; ++id) {
    const CGUIControl* c = list.GetControl(id, kGuiStatic);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_TRUE(c->visible) << id;
  }
}

TEST_F(PartyTableWindowsTest, AGaugeMessageMovesTheRowsBars) {
  SendList();
  FieldMsg161 gauge;
  gauge.Init();
  // The member's id stands at offset 12 and the four gauges follow from 16. The handler finds the
  // record by this id.
  gauge.SetU32(12, kPanelRivalId);
  // All four values differ from the 200, 150, 80 and 30 of SendList, so a gauge that was not
  // updated would show.
  const uint32_t values[4] = {300, 20, 90, 5};
  for (uint32_t g = 0; g < 4; ++g) gauge.SetU32(16 + 4 * g, values[g]);
  FeatureMessage(161, gauge.data(), FieldMsg161::kBytes);
  EXPECT_EQ(Records()[0].maxHp, 300);
  EXPECT_EQ(Records()[0].hp, 20);
  EXPECT_EQ(Records()[0].maxSp, 90);
  EXPECT_EQ(Records()[0].sp, 5);
}

TEST_F(PartyTableWindowsTest, ThePartysEndEmptiesTheRecordsAndALeaveClosesTheMenu) {
  // The party's ends are the field folder's handlers.
  InstallFieldMessages();
  // The first pass sends message 160, the second 162. Both empty the table and the records; they
  // differ in what happens to the open menu.
  for (bool left : {false, true}) {
    SCOPED_TRACE(left);
    SendList();
    ASSERT_EQ(GetPartyState().PartyActive(), 1);
    Party().PartyMenuDialog.SetVisible(1);
    // The menu's controls are shown by hand so that the check on the leave button can tell a
    // closed menu from one that was never open.
    for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
      Party().PartyMenuDialog.GetControlById(id)->visible = 1;
    std::vector<uint8_t> end(left ? 12 : 16, 0);
    WriteFieldMsgHeader(end.data(), left ? 162 : 160, static_cast<uint16_t>(end.size()), 0);
    FeatureMessage(left ? 162 : 160, end.data(), end.size());
    EXPECT_EQ(GetPartyState().PartyActive(), 0);
    for (const PartyTableMember& m : GetPartyState().PartyMemberTable) EXPECT_EQ(m.id, -1);
    for (const PartyMemberRecord& r : Records()) {
      EXPECT_EQ(r.characterId, -1);
      EXPECT_EQ(PanelRecordName(r), u"");
    }
    // After 160 the menu stays open, after 162 it and its leave button are hidden.
    EXPECT_EQ(Party().PartyMenuDialog.visible != 0, !left);
    EXPECT_EQ(Party().PartyMenuDialog.GetControlById(kPartyLeaveButton)->visible != 0, !left);
  }
}

// The party table's flag and the own state's say the same after every join and end that the
// party messages bring; only a stage entry clears the own state's alone, until the next list.
TEST_F(PartyTableWindowsTest, BothInAPartyFlagsReadTheSameAfterEachJoinAndEnd) {
  // The party's ends are the field folder's handlers.
  InstallFieldMessages();
  InstallFieldFeatureMessages();
  const PartyState& party = GetPartyState();
  // The pair is read anew on each call through the reference: first the party table's flag, then
  // the own state's.
  auto flags = [&] { return std::make_pair(party.InParty, party.inParty); };
  const std::pair<uint8_t, uint8_t> in{1, 1}, out{0, 0};
  struct End {
    const char* what;
    uint32_t id;
    std::vector<uint8_t> message;
  };
  auto message = [](uint16_t id, uint16_t size) {
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), id, size, 0);
    return m;
  };
  std::vector<uint8_t> left_result = message(749, 20);
  // The word at 12 has to report success; a result message that is left at zero would not stand
  // for a completed leave.
  PutLe32(left_result.data() + 12, 1);  // the leave went through
  PutLe32(left_result.data() + 16, 1);
  const std::vector<End> ends = {{"the party dissolved", 160, message(160, 12)},
                                 {"the party left", 162, message(162, 12)},
                                 {"the leave result", 749, left_result}};
  for (const End& end : ends) {
    SCOPED_TRACE(end.what);
    // Each round must start outside a party. An assertion is used because a flag left over from
    // the previous end would make the rest of the round meaningless.
    ASSERT_EQ(flags(), out);
    SendList();
    EXPECT_EQ(flags(), in);
    EXPECT_EQ(party.PartyActive(), 1) << "the stage's name reads the same flag";

    // A stage entry clears the second flag alone, so the pair reads 1 and 0 until a list arrives.
    // Code that runs in between gets different answers from the two flags.
    g_pMyInfoState->OnStageEnter();
    EXPECT_EQ(flags(), std::make_pair(uint8_t{1}, uint8_t{0}));
    // This time the refresh message 158 brings the list, which shows that it sets both flags just
    // as 157 does.
    FieldMsg158 refresh;
    refresh.Init();
    PutPanelMemberEntry(refresh.data(), 0, kPanelRivalId, "Rival", 150);
    PutPanelMemberEntry(refresh.data(), 1, kPanelOwnId, "Walker", 100);
    FeatureMessage(158, refresh.data(), FieldMsg158::kBytes);
    EXPECT_EQ(flags(), in) << "the next list sets both again";

    FeatureMessage(end.id, end.message.data(), end.message.size());
    EXPECT_EQ(flags(), out);
    for (const PartyMemberRecord& r : Records()) EXPECT_EQ(r.characterId, -1);
  }
}

}  // namespace
}  // namespace vaelmoor::test
