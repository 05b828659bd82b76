// The sample world's guild as the messenger role tells it, read by the client's own messenger
// handlers over the world's own benefits table: what the guild benefits window shows.
#include "world/world_guild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/guild_benefit_log.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/guild_mark_store_port.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/socket_tcp.h"
#include "support/guild_benefit_log_port_fake.h"
#include "support/messenger_own_state_port_fake.h"
#include "support/messenger_port_fake.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "world/messenger_test_server.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

// Holds the benefits window, the port fakes and the client's link for the tests below. The first
// two tests call handlers or the table directly; the others install the fakes and open the link to
// a role themselves, since SetUp does neither.
class WorldGuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNetState();
    ResetGuiState();
    std::string error;
    GenerateWorld(std::filesystem::current_path(), LaunchForm::kArea, error);
    ASSERT_TRUE(error.empty()) << error;
    window_.id = kGuildBenefitsDialogId;
    // The first test reads these controls back by id without a null check, so they have to exist
    // before a message is applied.
    window_.AddStatic(kGuildBenefitsMoney, 0, 0, nullptr, 0, 1, nullptr);
    window_.AddStatic(kGuildBenefitsFund, 0, 0, nullptr, 0, 1, nullptr);
    window_.AddListControl(kGuildBenefitsLog, 0, 0, 100, 100, 4, nullptr, 0, 0, nullptr);
    // The list gets the address of a fixture member, so TearDown has to empty it before the
    // fixture is destroyed.
    GUIManager.dialogList.Add(&window_);
  }
  void TearDown() override {
    // The link closes first, while the fakes it was given are still in place.
    link_.Disconnect();
    SetMessengerPort(nullptr);
    LaunchLine.clear();
    GUIManager.dialogList.RemoveAll();
    // Drops the loaded table, so a later test cannot read the records of this test's world.
    g_pGuildbenefitsTbl.reset();
    ResetNetState();
    ResetGuiState();
  }

  // Reads the link's messages for up to two seconds, until `done` holds; what `done` says then.
  template <typename Done>
  bool Pump(Done done) {
    // The condition is asked before each read, so one that already holds reads nothing; 400 rounds
    // of 5 ms make the two seconds. It may run hundreds of times and should have no side effects.
    for (int i = 0; i < 400 && !done(); ++i) {
      if (SocketPendingBytes(link_.GetSocket()) > 0) link_.OnReceive();
      SleepMs(5);
    }
    // Asked again because the loop can also end by its count, right after a message that fulfilled
    // the condition.
    return done();
  }

  test::ScratchDir scratch_;
  CGUIDialog window_;
  test::MessengerPortFake port_;
  test::MessengerOwnStatePortFake own_;
  test::GuildBenefitLogPortFake log_window_;
  // Declared last and so destroyed first, while the fakes and the window above still exist.
  CMessengerServer link_;
};

// The messages go straight into the handlers, without socket or ciphers, so a failure here points
// to the reading of a message and not to the link.
TEST_F(WorldGuildTest, TheRolesGuildAnswersFillTheBenefitsWindowsValues) {
  for (const auto& m : WorldGuildMessages()) {
    const auto length = static_cast<int32_t>(m.size());
    // The first two bytes carry the message number, low byte first, and the handlers get the whole
    // message with that header.
    switch (GetLe16(m.data())) {
      case 3322:
        link_.ApplyGuildInfo(m.data(), length);
        break;
      case 3113:
        link_.OnGuildInfo(m.data(), length);
        break;
      case 3915:
        link_.OnGuildBenefits(m.data(), length);
        break;
      case 3916:
        link_.OnGuildBenefitState(m.data(), length);
        break;
      default:
        // A number without a case fails the test but the loop goes on, so a message added to the
        // world's guild needs its case here.
        ADD_FAILURE() << GetLe16(m.data());
    }
  }
  EXPECT_EQ(MyGuildInfo.guildId, kWorldGuildId);
  EXPECT_EQ(MyGuildInfo.grade, 10);
  EXPECT_EQ(GuildInfoLevel(link_), kWorldGuildLevel);
  EXPECT_EQ(GuildInfoFund(link_), kWorldGuildFund);
  // Compared as shown text, which checks the grouping by thousands along with the value.
  EXPECT_EQ(std::u16string(window_.GetStatic(kGuildBenefitsMoney)->text), u"3,400,000");
  EXPECT_EQ(std::u16string(window_.GetStatic(kGuildBenefitsFund)->text), u"1,250,000");
  ASSERT_EQ(window_.GetListControl(kGuildBenefitsLog)->GetRowCount(), 3);
  EXPECT_EQ(window_.GetListControl(kGuildBenefitsLog)->GetRow(0)->cells[0], u"Heath");
  // The bought benefits, found in the world's table.
  EXPECT_EQ(g_GuildBenefitState.kind3BenefitId, 3002);
  // Kind 3 above is kept as a whole record id, 3 * 1000 + 2, while kinds 4 and 5 are kept as small
  // indices, kind 5 with two of them.
  EXPECT_EQ(g_GuildBenefitState.kind4Index, 2);
  EXPECT_EQ(g_GuildBenefitState.kind5FirstIndex, 1);
  EXPECT_EQ(g_GuildBenefitState.kind5SecondIndex, 3);
}

TEST_F(WorldGuildTest, TheTableHoldsEveryStepTheWindowShowsWithItsCostAndLevel) {
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  struct Kind {
    int32_t kind, count;
  };
  // Each pair gives a kind and its number of steps, counted from 1: 10 + 4 + 4 + 6 = 24 records.
  for (const Kind& k : {Kind{2, 10}, Kind{3, 4}, Kind{4, 4}, Kind{5, 6}})
    for (int32_t n = 1; n <= k.count; ++n) {
      const TB_GUILDBENEFITS* r = table.FindByPairLoaded(k.kind, n);
      ASSERT_NE(r, nullptr) << k.kind << " " << n;
      // The id is built from the pair, so kind 5, step 6 is 5006.
      EXPECT_EQ(int32_t{r->nID}, k.kind * 1000 + n);  // a packed record: compared as a copy
      EXPECT_NE(table.FindByPair(k.kind, n), 0u);
    }
  // The level step after the guild's level needs that level.
  const auto* next = reinterpret_cast<const uint8_t*>(table.FindByPairLoaded(2, 4));
  // The level is read as bytes at offset 30 of the packed record, so a change to the record's
  // layout has to be followed here.
  EXPECT_EQ(GetLe32(next + 30), static_cast<uint32_t>(kWorldGuildLevel));
  // One past the last step of kind 2 gives null and not the nearest record.
  EXPECT_EQ(table.FindByPairLoaded(2, 11), nullptr);
}

// The role itself: its script on the log-in, then the log to the log button's request.
TEST_F(WorldGuildTest, TheRoleAnswersTheLogRequestWithThePurchaseLog) {
  SetUpLinkCiphers();
  SetMessengerPort(&port_);
  own_.optIn = u"1";
  SetMessengerOwnStatePort(&own_);
  SetGuildBenefitLogPort(&log_window_);
  // The port in this line is not the one used below: Connect is given the port the role reports.
  LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
  MessengerTestServer role(0, 20000, MessengerTestServer::WorldScript(),
                           MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(role.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);
  auto pump = [&](auto done) { return Pump(done); };
  // Both halves are needed: the script being sent says nothing about whether the client has read
  // it, which the level shows.
  ASSERT_TRUE(pump([&] { return role.ScriptSent() && GuildInfoLevel(link_) == kWorldGuildLevel; }));
  EXPECT_EQ(MyGuildInfo.guildId, kWorldGuildId);
  // The log-in must not bring the log by itself, or the wait after the request would pass without
  // an answer to it.
  EXPECT_TRUE(log_window_.calls.empty());

  ASSERT_TRUE(link_.SendMsg3917());
  ASSERT_TRUE(pump([&] { return !log_window_.calls.empty(); }));
  EXPECT_EQ(g_GuildBenefitLog.UsedEntries(), 3);
  // Id 2003 is kind 2, step 3 by the table's numbering; the amount below belongs to the last of
  // the three entries.
  EXPECT_EQ(g_GuildBenefitLog.BenefitId(0), 2003u);
  EXPECT_EQ(g_GuildBenefitLog.Amount(2), 100000);
}

// The member list request is answered with the guild's members, which the guild window lists
// and the guild's leave counts.
TEST_F(WorldGuildTest, TheRoleAnswersTheMemberListRequestWithTheGuildsMembers) {
  SetUpLinkCiphers();
  SetMessengerPort(&port_);
  own_.optIn = u"1";
  SetMessengerOwnStatePort(&own_);
  LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
  CGUIDialog guild;
  guild.id = kGuildMessengerDialogId;
  CGUIListControl* members = nullptr;
  // The new control comes back through the last argument; the wait below dereferences it.
  guild.AddListControl(kGuildMessengerMemberList, 0, 0, 100, 100, 4, nullptr, 0, 0, &members);
  CGUIDialog small;
  small.id = kMinimapGuildListDialogId;
  small.AddListControl(kMinimapGuildList, 0, 0, 100, 100, 2, nullptr, 0, 0, nullptr);
  // Both dialogs are listed before the link opens, so they are in place when the first message is
  // read.
  GUIManager.dialogList.Add(&guild);
  GUIManager.dialogList.Add(&small);
  MessengerTestServer role(0, 20000, MessengerTestServer::WorldScript(),
                           MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(role.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);
  auto pump = [&](auto done) { return Pump(done); };
  ASSERT_TRUE(pump([&] { return role.ScriptSent() && MyGuildInfo.guildId == kWorldGuildId; }));
  ASSERT_TRUE(link_.SendMsg<3102>());
  // The wait ends at the first rows seen, and the exact count is checked at once, so the whole
  // list has to be filled within one receive.
  ASSERT_TRUE(pump([&] { return members->GetRowCount() > 0; }));
  ASSERT_EQ(members->GetRowCount(), 4);
  EXPECT_EQ(members->GetRow(0)->cells[2], u"Heath");
  EXPECT_EQ(members->GetRow(2)->cells[2], u"Evangelinemoorcroft");
  // A member slot is 32 bytes with the name at byte 8: slot 3's name starts at 3 * 32 + 8 = 104
  // and slot 4's at 136, where a zero byte means no name.
  const auto& slots = link_.Records().memberSlots;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(slots.data() + 8)), "Heath");
  EXPECT_EQ(slots[3 * 32 + 8], 'E');
  EXPECT_EQ(slots[4 * 32 + 8], 0) << "the list ends after the four";
}

// The role's other guild on the client's road: the script's guild list and related guilds fill
// the guild window's relations list, the name request answers with the guild's card, whose
// mark file is missing at first, and the mark request with the guild's mark.
TEST_F(WorldGuildTest, TheRolesOtherGuildShowsItsCardAndSendsItsMark) {
  // Stands in for the mark files: it records each call, reports every load as failed, and keeps
  // just the first 16-bit pixel of a stored mark.
  struct MarkStore final : GuildMarkStorePort {
    bool StoreGuildMark(const uint8_t* pixels, uint32_t guildId) override {
      stored.push_back(guildId);
      first = GetLe16(pixels);
      return true;
    }
    bool LoadGuildMark(const std::u16string& key) override {
      keys.push_back(key);
      return false;
    }
    std::vector<uint32_t> stored;
    uint16_t first = 0;
    std::vector<std::u16string> keys;
  } marks;
  SetGuildMarkStorePort(&marks);
  CGUIDialog guild, card;
  guild.id = kGuildMessengerDialogId;
  CGUIListControl* friends = nullptr;
  guild.AddListControl(kGuildMessengerRelationList, 0, 0, 200, 100, 2, nullptr, 0, 0, &friends);
  guild.AddListControl(kGuildMessengerSecondRelationList, 0, 0, 200, 100, 2, nullptr, 0, 0,
                       nullptr);
  card.id = kOtherGuildInfoDialogId;
  GUIManager.dialogList.Add(&guild);
  GUIManager.dialogList.Add(&card);
  SetUpLinkCiphers();
  SetMessengerPort(&port_);
  own_.optIn = u"1";
  SetMessengerOwnStatePort(&own_);
  LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
  MessengerTestServer role(0, 20000, MessengerTestServer::WorldScript(),
                           MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(role.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);
  auto pump = [&](auto done) { return Pump(done); };
  ASSERT_TRUE(pump([&] { return role.ScriptSent() && friends->GetRowCount() == 1; }));
  EXPECT_EQ(friends->GetRow(0)->cells[0], u"Hawkmoor");
  // Stops the test before the second cell is read from a row that lacks it.
  ASSERT_EQ(friends->GetRow(0)->cells.size(), 2u);
  EXPECT_EQ(friends->GetRow(0)->cells[1], u"Hawks");

  // The number takes bytes 0 and 1 and the name starts at 2, leaving 20 bytes. The copy brings no
  // terminator; the zeroed buffer supplies it as long as the name has at most 19 bytes.
  uint8_t ask[22] = {};
  PutLe16(ask, 3114);
  std::memcpy(ask + 2, kWorldOtherGuildSecondName, std::strlen(kWorldOtherGuildSecondName));
  ASSERT_TRUE(link_.SendMsg<3114>(ask));
  ASSERT_TRUE(pump([&] { return card.visible != 0; }));
  EXPECT_NE(card.GetControlById(kOtherGuildInfoPanel), nullptr);
  // Comparing the whole vector also checks that the card asked for the mark exactly once.
  EXPECT_EQ(marks.keys, std::vector<std::u16string>{u"03_Hawkmoor"});
  EXPECT_EQ(GetLe32(link_.Records().otherGuild.data() + 4), 1u) << "its faction";

  // The guild id sits at byte 4; bytes 2 and 3 stay zero.
  uint8_t mark_request[8] = {};
  PutLe16(mark_request, 3110);
  PutLe32(mark_request + 4, static_cast<uint32_t>(kWorldOtherGuildId));
  ASSERT_TRUE(link_.SendMsg<3110>(mark_request));
  ASSERT_TRUE(pump([&] { return !marks.stored.empty(); }));
  EXPECT_EQ(marks.stored, std::vector<uint32_t>{static_cast<uint32_t>(kWorldOtherGuildId)});
  // A 5-6-5 pixel: red 31 of 31, green 50 of 63, blue 4 of 31, together 0xFE44.
  EXPECT_EQ(marks.first, (31 << 11) | (50 << 5) | 4) << "the cross's gold at the top left";
  SetGuildMarkStorePort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::world
