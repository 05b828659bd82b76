// The own guild membership's answers: the guild list (3107), another guild's card (3115) and
// leaving (3139) or losing (3143) the guild.
#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/minimap_ids.h"
#include "messenger_link_fixture.h"
#include "net/guild_mark_store_port.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Sends the answers about the own guild's membership through the link and checks what they leave
// in the dialogs, MyGuildInfo, the kept records and the outgoing messages. The fixture registers
// four dialogs with GUIManager and installs this fake as the mark store. The fake notes each key
// it is asked to load and answers with a preset result, so a test can let a mark be absent first
// and present later. The directory is sent before a card, which finds its guild there by name.
class MarkStoreFake final : public GuildMarkStorePort {
 public:
  bool StoreGuildMark(const uint8_t*, uint32_t) override { return false; }
  bool LoadGuildMark(const std::u16string& key) override {
    keys.push_back(key);
    return found;
  }
  std::vector<std::u16string> keys;
  bool found = false;
};

// One directory record: kind decides on which maps the guild is listed, and prefix becomes the two
// digits at the start of its mark key.
struct DirectoryRow {
  uint32_t id;
  const char* name;
  const char* second;
  uint32_t kind;
  uint8_t prefix;
};

class MessengerGuildMembershipTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetGuildMarkStorePort(&marks_);
    list_dialog_.id = kGuildListDialogId;
    list_dialog_.AddListControl(kGuildListList, 0, 0, 100, 100, 2, nullptr, 0, 0, &guilds_);
    card_.id = kOtherGuildInfoDialogId;
    window_.id = kGuildMessengerDialogId;
    window_.visible = 1;
    window_.AddListControl(kGuildMessengerMemberList, 0, 0, 100, 100, 4, nullptr, 0, 0, &members_);
    small_.id = kMinimapGuildListDialogId;
    small_.AddListControl(kMinimapGuildList, 0, 0, 100, 100, 2, nullptr, 0, 0, &small_list_);
    for (CGUIDialog* d : {&list_dialog_, &card_, &window_, &small_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // GUIManager and the mark store port both hold addresses of fixture members, so both are
    // released before the fixture goes.
    GUIManager.dialogList.RemoveAll();
    SetGuildMarkStorePort(nullptr);
    MessengerLinkFixture::TearDown();
  }
  static std::vector<uint8_t> Directory(const std::vector<DirectoryRow>& rows) {
    auto m = Msg(3107, 8 + rows.size() * 52);
    PutLe32(m.data() + 4, static_cast<uint32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      uint8_t* r = m.data() + 8 + 52 * i;
      PutLe32(r, rows[i].id);
      std::memcpy(r + 4, rows[i].name, std::strlen(rows[i].name));
      std::memcpy(r + 24, rows[i].second, std::strlen(rows[i].second));
      // Kind and prefix follow the two name fields, at bytes 44 and 48 of the 52-byte record.
      PutLe32(r + 44, rows[i].kind);
      r[48] = rows[i].prefix;
    }
    return m;
  }
  static std::vector<std::u16string> Column(const CGUIListControl& list, size_t cell) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i) out.push_back(list.GetRow(i)->cells[cell]);
    return out;
  }
  // Leaving (3139) and losing (3143) share this form: the result is the word at byte 4, and 0
  // means that it happened.
  static std::vector<uint8_t> Result(uint16_t id, uint32_t result) {
    auto m = Msg(id, 8);
    PutLe32(m.data() + 4, result);
    return m;
  }
  // Gives both lists a row and shows the window, so that emptying and hiding them can be seen.
  void FillGuildWindows() {
    members_->AddRow(u"x", 0xFFFFFFFFu, 0, 1);
    small_list_->AddRow(u"x", 0xFFFFFFFFu, 0, 1);
    window_.visible = 1;
  }

  test::StringTableFixture names_{{1051101, 1051103, 1051122, 1051110, 1051105}, {}, "G"};
  MarkStoreFake marks_;
  CGUIDialog list_dialog_;
  CGUIDialog card_;
  CGUIDialog window_;
  CGUIDialog small_;
  CGUIListControl* guilds_ = nullptr;
  CGUIListControl* members_ = nullptr;
  CGUIListControl* small_list_ = nullptr;
};

// An empty record, marked by an id of all ones, and then one guild of each kind from 0 to 3. Ash
// therefore has index 1, which the look-up checks rely on.
const std::vector<DirectoryRow> kGuilds = {{0xFFFFFFFFu, "", "", 0, 0},
                                           {11, "Ash", "a", 0, 1},
                                           {12, "Birch", "b", 1, 2},
                                           {13, "Cedar", "c", 2, 3},
                                           {14, "Dune", "d", 3, 4}};

TEST_F(MessengerGuildMembershipTest, TheGuildListShowsTheKindsOfTheCurrentMap) {
  const struct {
    int32_t theme, stage;
    // Kind 0 belongs to 5/42, kind 1 to 5/43 and kind 2 to 12/2. Kind 3 (Dune) appears on all
    // three of these maps, but not on the others.
    std::vector<std::u16string> listed;
  } cases[] = {
      {5, 42, {u"Ash", u"Dune"}},
      {5, 43, {u"Birch", u"Dune"}},
      {12, 2, {u"Cedar", u"Dune"}},
      {12, 3, {}},  // any other map lists none
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    // The directory is sent again in each round, because its arrival is what fills the list for
    // the current map.
    On(Directory(kGuilds));
    EXPECT_EQ(Column(*guilds_, 0), c.listed) << c.theme << "/" << c.stage;
  }
  // The theme is still 1 from the last case, and kinds 0 and 3 are expected as on 5/42.
  stage_.stage = 42;
  On(Directory(kGuilds));
  EXPECT_EQ(Column(*guilds_, 1), (std::vector<std::u16string>{u"a", u"d"}));
  // The look-ups follow the directory's indices; the empty record leaves its index alone.
  EXPECT_EQ(GuildDirectoryIds[0], 0u);
  EXPECT_EQ(GuildDirectoryIds[2], 12u);
  EXPECT_EQ(std::string(GuildDirectoryNames[4].data()), "Dune");

  // A count of 0 empties the list and keeps the records.
  On(Directory({}));
  EXPECT_EQ(guilds_->GetRowCount(), 0);
  // Byte 52 is the start of the second record, so Ash's id is still there.
  EXPECT_EQ(GetLe32(link_.Records().guildDirectory.data() + 52), 11u);

  // Without the list the directory is still kept.
  list_dialog_.RemoveAllControls();
  On(Directory({{21, "Elm", "e", 0, 0}}));
  EXPECT_EQ(GetLe32(link_.Records().guildDirectory.data()), 21u);
  // Record 0 now holds guild 21, but the look-up table stays at 0: without the list control the
  // records are kept and the look-ups are not filled.
  EXPECT_EQ(GuildDirectoryIds[0], 0u);
}

TEST_F(MessengerGuildMembershipTest, AnotherGuildsCardAsksForTheMarkOfTheFirstRecordOfItsName) {
  // Two guilds share a name. The first one's prefix, 7, must appear in the key, so "07_Ash" and
  // not "08_Ash".
  On(Directory({{11, "Ash", "a", 0, 7}, {12, "Ash", "b", 0, 8}}));
  auto card = Msg(3115, 108);
  std::memcpy(card.data() + 28, "Ash", 3);
  On(card);
  EXPECT_EQ(card_.visible, 1);
  EXPECT_NE(card_.GetControlById(kOtherGuildInfoPanel), nullptr);
  EXPECT_EQ(card_.GetControlById(kOtherGuildMark), nullptr);  // the mark file is not here yet
  EXPECT_EQ(marks_.keys, std::vector<std::u16string>{u"07_Ash"});
  // While the mark is missing, this word holds the id of the guild whose mark is wanted. Once the
  // load succeeds it goes back to all ones.
  EXPECT_EQ(link_.Records().wordsC[3], 11u);

  marks_.found = true;
  On(card);
  EXPECT_NE(card_.GetControlById(kOtherGuildMark), nullptr);
  EXPECT_EQ(link_.Records().wordsC[3], 0xFFFFFFFFu);

  // A name the directory does not hold shows the card without a mark.
  marks_.keys.clear();
  std::memcpy(card.data() + 28, "Oak", 3);
  On(card);
  // The store would still answer true here, so the missing mark comes from the failed name
  // look-up, which asks for no key at all. The mark control from the card before must be gone too.
  EXPECT_TRUE(marks_.keys.empty());
  EXPECT_EQ(card_.GetControlById(kOtherGuildMark), nullptr);
}

TEST_F(MessengerGuildMembershipTest, LeavingTheGuildClearsItsValuesAndWindows) {
  // The order is guild id, grade, alliance id, alliance code, alliance flag.
  MyGuildInfo = {5, 10, 6, 7, 1};
  FillGuildWindows();
  // A result other than 0 is a refusal: it shows a notice and leaves the values and rows alone.
  On(Result(3139, 1));
  EXPECT_EQ(Shown().back(), u"G1051103");
  EXPECT_EQ(MyGuildInfo.guildId, 5);
  EXPECT_EQ(members_->GetRowCount(), 1);

  On(Result(3139, 0));
  EXPECT_EQ(Shown().back(), u"G1051101");
  EXPECT_EQ(MyGuildInfo.guildId, -1);
  EXPECT_EQ(MyGuildInfo.grade, -1);
  EXPECT_EQ(MyGuildInfo.allianceId, -1);
  EXPECT_EQ(MyGuildInfo.allianceCode, -1);
  EXPECT_EQ(MyGuildInfo.allianceFlag, 0);
  // One report, with -1 for both the guild and the alliance value.
  EXPECT_EQ(stage_.guildReports, (std::vector<std::array<int32_t, 2>>{{-1, -1}}));
  EXPECT_EQ(members_->GetRowCount(), 0);
  EXPECT_EQ(small_list_->GetRowCount(), 0);
  EXPECT_EQ(window_.visible, 0);
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  // Leaving is followed by request 3630, the same one that the guild state answer sends.
  EXPECT_EQ(GetLe16(sent[0].data()), 3630);
}

TEST_F(MessengerGuildMembershipTest, LosingTheGuildKeepsTheAllianceAndReportsNothing) {
  On(Directory({{11, "Ash", "a", 0, 7}}));
  for (uint32_t result : {2u, 3u, 5u}) {
    MyGuildInfo = {5, 10, 6, 7, 1};
    const size_t before = Shown().size();
    On(Result(3143, result));
    EXPECT_EQ(MyGuildInfo.guildId, 5) << result;
    // Results 2 and 3 each show a notice, 5 shows none, and the guild is kept in each case.
    EXPECT_EQ(Shown().size(), before + (result == 5 ? 0u : 1u)) << result;
  }
  EXPECT_EQ(Shown().back(), u"G1051105");

  FillGuildWindows();
  // Set beforehand so that the check below can see the loss clear it.
  link_.infoRequestPending = 1;
  On(Result(3143, 0));
  EXPECT_EQ(Shown().back(), u"G1051122");
  EXPECT_EQ(MyGuildInfo.guildId, -1);
  EXPECT_EQ(MyGuildInfo.grade, -1);
  // Unlike leaving, losing the guild keeps the alliance id and code. The flag is cleared in both.
  EXPECT_EQ(MyGuildInfo.allianceId, 6);
  EXPECT_EQ(MyGuildInfo.allianceCode, 7);
  EXPECT_EQ(MyGuildInfo.allianceFlag, 0);
  EXPECT_EQ(stage_.ownGuildClears, 1);
  EXPECT_TRUE(stage_.guildReports.empty());
  // The kept directory is wiped as well: its first id was 11 before.
  EXPECT_EQ(GetLe32(link_.Records().guildDirectory.data()), 0u);
  EXPECT_EQ(link_.infoRequestPending, 0);
  EXPECT_EQ(members_->GetRowCount(), 0);
  EXPECT_EQ(window_.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
