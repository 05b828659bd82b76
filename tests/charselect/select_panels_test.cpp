/*
 * Drives the select screen's server and channel panels by clicks, mouse moves and updates on a
 * test scene, then compares the messages, sounds and requests recorded by the fixture. A chapter
 * starts on the server panel; confirming a server fades it out into the channel panel, and leaving
 * that one ends at the character list or, with the back flag set, at the server panel again. Fades
 * move the alpha by 17 an update, so a full one takes 15. The account level matters throughout:
 * the same channel can be refused to level 0 and requested for level 1.
 */
#include <gtest/gtest.h>

#include "charselect/my_char_select.h"
#include "select_test_fixture.h"

namespace vaelmoor::test {
namespace {

using PanelTest = CharSelectTest;

constexpr Rect kServerButton{500, 240, 560, 270};
constexpr Rect kConnectButton{440, 720, 480, 745};

// Rows are 25 high at a pitch of 31, which leaves a gap of 6. Row 3 spans y 353 to 378, so a click
// at 270 + 31 * 3 = 363 falls inside it.
Rect ChannelRow(int32_t i) {
  return Rect{500, 260 + 31 * i, 560, 285 + 31 * i};
}

// Runs updates until the panel alpha stops changing or `limit` updates ran.
void RunUpdates(MyCharSelect& chapter, int32_t count) {
  // Runs exactly `count` updates and does not look at the alpha. Callers count on that: after 14
  // updates a fade from 255 stands at 17, and the 15th ends it.
  for (int32_t i = 0; i < count; ++i) chapter.Update();
}

TEST_F(PanelTest, ServerPanelFadesInAndGreysItsButtons) {
  auto chapter = CreatedChapter();
  chapter->set_panel_alpha(0.0f);
  jObject* connect = scene.Add(select_ids::kConnect);
  jObject* server = scene.Add(select_ids::kServer0);
  chapter->Update();
  EXPECT_EQ(chapter->panel_alpha(), 17.0f);
  // The alpha of 17 is 0x11 and goes into all four colour bytes, not just the top one.
  EXPECT_EQ(static_cast<uint32_t>(connect->color), 0x11111111u);
  EXPECT_EQ(static_cast<uint32_t>(server->color), 0x11111111u);
  EXPECT_EQ(scene.camera_x, 100.0);
  // Only 14 more steps are needed to reach 255; the extra ones show that the alpha stops there.
  RunUpdates(*chapter, 20);
  EXPECT_EQ(chapter->panel_alpha(), 255.0f);
  EXPECT_EQ(static_cast<uint32_t>(connect->color), 0xFFFFFFFFu);
}

TEST_F(PanelTest, ConfirmWithEveryChannelClosedRefusesPlayersOnly) {
  auto chapter = CreatedChapter();
  // No channel is recorded, so all of them count as closed. Level 0 is refused with a message,
  // while level 1 below goes through without one.
  EXPECT_FALSE(chapter->ConfirmServer());
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150114});
  EXPECT_FALSE(chapter->server_chosen());

  ClearMessages();
  AccountLevel = 1;
  CurrentServerName.clear();
  EXPECT_TRUE(chapter->ConfirmServer());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(chapter->server_chosen());
  EXPECT_EQ(CurrentServerName, u"101201");
}

TEST_F(PanelTest, ConfirmWaitsForAPendingSecondPassword) {
  auto chapter = CreatedChapter();
  // An open channel is recorded so that the refusal comes from the pending password and not from
  // the closed-channel rule.
  Record(*chapter, 0, 3, 1);
  SecondPasswordState = 1;
  EXPECT_FALSE(chapter->ConfirmServer());
  EXPECT_FALSE(chapter->server_chosen());
  chapter->OnSecondPasswordAccepted();
  EXPECT_TRUE(chapter->ConfirmServer());
  EXPECT_TRUE(chapter->server_chosen());
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{547, 547}));
}

TEST_F(PanelTest, ChosenServerFadesOutIntoTheChannelPanelAndAsksForTheAgentList) {
  auto chapter = CreatedChapter();
  Record(*chapter, 0, 0, 1, 10);
  // The go-back button and the first row start out of use, so the checks at the end prove that the
  // panel change brings them back.
  scene.Add(select_ids::kGoBack)->inUse = 0;
  jObject* row0 = scene.Add(select_ids::kChannel0, ChannelRow(0));
  row0->inUse = 0;
  // The connect button confirms on the server panel.
  scene.Add(select_ids::kConnect, kConnectButton);
  Click(*chapter, 450, 730);
  ASSERT_TRUE(chapter->server_chosen());
  // 255 - 14 * 17 = 17, so the server panel is still up here. The 15th update reaches 0, switches
  // the panel and only then asks for the agent list.
  RunUpdates(*chapter, 14);
  EXPECT_EQ(chapter->current_panel(), kPanelServer);
  EXPECT_TRUE(AgentRequests().empty());
  chapter->Update();
  EXPECT_EQ(chapter->current_panel(), kPanelChannel);
  EXPECT_FALSE(chapter->panel_visible(kPanelServer));
  EXPECT_EQ(chapter->last_closed_panel(), kPanelServer);
  EXPECT_EQ(AgentRequests(), std::vector<uint32_t>{0});
  EXPECT_EQ(chapter->panel_alpha(), 0.0f);
  EXPECT_TRUE(chapter->channel_panel_active());
  EXPECT_EQ(scene.Find(select_ids::kGoBack)->inUse, 1);
  EXPECT_EQ(row0->inUse, 1);
  EXPECT_EQ(chapter->GetChannelIndex(), 0);
}

TEST_F(PanelTest, ChannelPreselectionSkipsClosedCrowdedAndGameMasterChannels) {
  const struct {
    std::vector<std::pair<uint8_t, uint32_t>> channels;  // state, users of 100
    int32_t expected;
  } cases[] = {
      {{{1, 10}}, 0},
      {{{0, 0}, {2, 0}, {1, 90}, {1, 89}}, 3},  // exactly 90 % is not taken
      {{{0, 0}, {5, 100}}, 1},                  // other states count as open here
      {{{0, 0}, {2, 0}, {1, 95}}, -1},
  };
  // The first channel that fits wins. In the third case index 1 is taken at 100 of 100 users, so
  // the crowding limit does not apply to state 5. Each case needs a new chapter: the fourth
  // channel of the second case (state 1, 89 users) would otherwise satisfy the last one, which
  // expects -1.
  for (const auto& c : cases) {
    auto chapter = CreatedChapter();
    for (size_t i = 0; i < c.channels.size(); ++i)
      Record(*chapter, 0, static_cast<int32_t>(i), c.channels[i].first, c.channels[i].second);
    chapter->OpenPanel(kPanelChannel);
    EXPECT_EQ(chapter->GetChannelIndex(), c.expected);
  }
}

TEST_F(PanelTest, ConnectWithoutSelectedChannelShowsNoChannelMessage) {
  auto chapter = CreatedChapter();
  chapter->OpenPanel(kPanelChannel);
  // With no open channel recorded the preselection finds nothing, which is the precondition for
  // the message below.
  ASSERT_EQ(chapter->GetChannelIndex(), -1);
  chapter->set_panel_alpha(255.0f);
  scene.Add(select_ids::kConnect, kConnectButton);
  Click(*chapter, 450, 730);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150073});
  EXPECT_TRUE(Selects().empty());
}

// One row of the request rules. `result` and `sent` are separate because the request can return
// true and still send nothing, as for state 2 at level 0.
struct SelectCase {
  uint8_t state;
  uint32_t users;
  int16_t capacity;
  int32_t level;
  bool result;
  bool sent;
  std::vector<int32_t> messages;
};

TEST_F(PanelTest, SelectRequestRules) {
  // With a capacity of 100, level 0 needs fewer than 90 users and level 1 fewer than 95. 0x10000 +
  // 5 is 65541; cut to 16 bits it reads as 5 users and passes.
  const SelectCase cases[] = {
      {1, 89, 100, 0, true, true, {}},
      {1, 90, 100, 0, false, false, {1150085}},  // 90 is not below 100 - 10
      {1, 94, 100, 1, true, true, {}},           // a game master enters below 95
      {1, 95, 100, 1, false, false, {1150085}},
      {1, 0x10000 + 5, 100, 0, true, true, {}},  // only the low 16 bits count
      {2, 0, 100, 0, true, false, {}},
      {2, 0, 100, 1, true, true, {}},
      {3, 0, 100, 0, true, false, {}},
      {0, 0, 100, 1, false, false, {1150113}},
  };
  for (const auto& c : cases) {
    auto chapter = CreatedChapter();
    Record(*chapter, 2, 4, c.state, c.users, c.capacity);
    chapter->SetServerIndex(2);
    chapter->SetChannelIndex(4);
    // A slot other than -1, so that its reset is visible. Only a request that is really sent
    // clears it; a refusal, and a true result without a request, both leave it at 3.
    chapter->set_selected_slot(3);
    AccountLevel = c.level;
    ClearMessages();
    ClearSent();
    SelectedServerId = 0;
    EXPECT_EQ(chapter->SendSelectServer(), c.result) << int{c.state} << " " << c.users;
    EXPECT_EQ(Messages(), c.messages) << int{c.state} << " " << c.users;
    // ASSERT rather than EXPECT, because the lines below index the first recorded request.
    ASSERT_EQ(Selects().size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The table positions 2 and 4 go out as 12 and 24: the request does not carry the raw
      // indices.
      EXPECT_EQ(Selects()[0].group, 12);
      EXPECT_EQ(Selects()[0].channel, 24);
      EXPECT_EQ(SelectedServerId, 12);
      EXPECT_EQ(chapter->selected_slot(), -1);
    } else {
      EXPECT_EQ(chapter->selected_slot(), 3);
    }
  }
}

TEST_F(PanelTest, SelectRequestOutsideTheTable) {
  // Only the negative server index gets its own message. Server 12 is answered like a bad channel,
  // with the same number as channels -1 and 18, so both upper bounds are exclusive.
  const struct {
    int32_t server;
    int32_t channel;
    int32_t message;
  } cases[] = {{-1, 0, 1150044}, {12, 0, 1150073}, {0, -1, 1150073}, {0, 18, 1150073}};
  for (const auto& c : cases) {
    auto chapter = CreatedChapter();
    chapter->SetServerIndex(c.server);
    chapter->SetChannelIndex(c.channel);
    ClearMessages();
    EXPECT_FALSE(chapter->SendSelectServer());
    EXPECT_EQ(Messages(), std::vector<int32_t>{c.message});
  }
  // Nothing clears the recorded requests inside the loop, so this one check covers all four cases.
  EXPECT_TRUE(Selects().empty());
}

// The channel panel shown at full alpha with one record and a connect button.
class ConnectTest : public PanelTest {
 protected:
  // The order matters. The record must exist before the panel opens, since opening runs the
  // preselection, and the index is set afterwards because the preselection may leave -1, for
  // instance at 90 of 100 users.
  std::unique_ptr<MyCharSelect> ChannelPanel(uint8_t state, uint32_t users, int32_t channel = 0) {
    auto chapter = CreatedChapter();
    Record(*chapter, 0, channel, state, users);
    chapter->OpenPanel(kPanelChannel);
    chapter->set_panel_alpha(255.0f);
    chapter->SetChannelIndex(channel);
    // The scene outlives the chapters of one test: its buttons are made once.
    if (scene.Find(select_ids::kConnect) == nullptr) {
      scene.Add(select_ids::kConnect, kConnectButton);
      for (int32_t i = 0; i < 8; ++i) scene.Add(select_ids::kChannel0 + i, ChannelRow(i));
    }
    // Going back to the server panel takes the rows out of use, so a later chapter over the same
    // scene needs them switched on again.
    for (int32_t i = 0; i < 8; ++i) scene.Find(select_ids::kChannel0 + i)->inUse = 1;
    return chapter;
  }
};

TEST_F(ConnectTest, ConnectRefusesExactlyNinetyPercentForPlayers) {
  auto chapter = ChannelPanel(1, 90);
  Click(*chapter, 450, 730);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150085});
  EXPECT_TRUE(Selects().empty());
}

TEST_F(ConnectTest, ConnectLetsGameMastersThroughTheCrowdingCheck) {
  auto chapter = ChannelPanel(1, 90);
  AccountLevel = 1;
  Click(*chapter, 450, 730);
  // For a game master the crowding message is a notice only: it appears and the request still goes
  // out.
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150085});
  ASSERT_EQ(Selects().size(), 1u);
}

TEST_F(ConnectTest, ConnectOnClosedChannelsDependsOnTheTestService) {
  {
    auto chapter = ChannelPanel(2, 0);
    Click(*chapter, 450, 730);
    EXPECT_EQ(Messages(), std::vector<int32_t>{1150099});
    EXPECT_TRUE(Selects().empty());
  }
  {
    // On the test service a closed channel is accepted and the request refuses it.
    TestServerMode = 1;
    ClearMessages();
    auto chapter = ChannelPanel(0, 0);
    Click(*chapter, 450, 730);
    // Two steps speak here: the click gives 1150099 and goes on, then the request itself turns
    // state 0 down with 1150113.
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1150099, 1150113}));
    EXPECT_EQ(chapter->panel_alpha(), 255.0f);
  }
}

TEST_F(ConnectTest, ConnectRefusesChannelFiveToPlayers) {
  // State 1 with 10 users is neither closed nor crowded, so index 4, the fifth channel, is the
  // only cause of the refusal.
  auto chapter = ChannelPanel(1, 10, 4);
  Click(*chapter, 450, 730);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150099});
  EXPECT_TRUE(Selects().empty());
  AccountLevel = 1;
  ClearMessages();
  Click(*chapter, 450, 730);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Selects().size(), 1u);
}

TEST_F(ConnectTest, ChannelClickSelectsTheRowUnderTheCursor) {
  auto chapter = ChannelPanel(1, 10);
  Click(*chapter, 510, 270 + 31 * 3);
  EXPECT_EQ(chapter->GetChannelIndex(), 3);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{547});
  // While the character-select link is connecting, only game masters of levels 1 and 2 pick.
  GetCharSelServer().SetConnecting(1);
  // Level 3 is held back just like level 0, so a check for any non-zero level would be too wide.
  // The choice stays at row 3 from the click above.
  for (int32_t level : {0, 3}) {
    AccountLevel = level;
    Click(*chapter, 510, 270 + 31 * 5);
    EXPECT_EQ(chapter->GetChannelIndex(), 3);
  }
  AccountLevel = 2;
  Click(*chapter, 510, 270 + 31 * 5);
  EXPECT_EQ(chapter->GetChannelIndex(), 5);
}

TEST_F(ConnectTest, DoubleClickDuringAFadeDoesNothing) {
  auto chapter = ChannelPanel(1, 10);
  chapter->set_panel_alpha(254.0f);
  Record(*chapter, 0, 2, 1, 10);
  scene.Add(select_ids::kServer0, kServerButton);
  chapter->OpenPanel(kPanelServer);
  // One below 255 still counts as fading, so the double click needs the full alpha and not merely
  // a nearly opaque panel.
  chapter->set_panel_alpha(254.0f);
  // y 250 lies in the server button (240 to 270) but above the first channel row, which starts at
  // 260, so no row can take the click.
  DoubleClick(*chapter, 510, 250);
  EXPECT_FALSE(chapter->server_chosen());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(ConnectTest, ChannelDoubleClickDuringAFadeDoesNothing) {
  struct Case {
    const char* what;
    float alpha;
    bool leaving;
    size_t selects;
  };
  // 119 and 136 are 7 and 8 steps of 17, values that a running fade really passes through.
  const Case cases[] = {{"fading in", 119.0f, false, 0},
                        {"fading out towards the server list", 136.0f, true, 0},
                        {"fully shown", 255.0f, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSent();
    ClearSounds();
    auto chapter = ChannelPanel(1, 10);
    // The double click lands on row 0. Starting from channel 2 tells an ignored click (still 2)
    // from one that was taken (now 0).
    chapter->SetChannelIndex(2);
    chapter->set_panel_alpha(c.alpha);
    chapter->set_channel_panel_leaving(c.leaving);
    DoubleClick(*chapter, 510, 270);
    EXPECT_EQ(Selects().size(), c.selects);
    EXPECT_EQ(chapter->GetChannelIndex(), c.selects == 0 ? 2 : 0);
    EXPECT_EQ(Sounds().empty(), c.selects == 0);
  }
}

TEST_F(ConnectTest, DoubleClickAcceptsExactlyNinetyPercentWithoutTheCrowdingPopup) {
  auto chapter = ChannelPanel(1, 90);
  AccountLevel = 1;
  DoubleClick(*chapter, 510, 270);
  // Unlike a click on CONNECT at the same 90 users, the double click gives the game master no
  // notice before the request.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Selects().size(), 1u);
  EXPECT_EQ(chapter->GetChannelIndex(), 0);
}

TEST_F(ConnectTest, DoubleClickOnAGameMasterChannel) {
  {
    auto chapter = ChannelPanel(2, 0);
    DoubleClick(*chapter, 510, 270);
    EXPECT_EQ(Messages(), std::vector<int32_t>{1150099});
    EXPECT_TRUE(Selects().empty());
  }
  AccountLevel = 1;
  ClearMessages();
  auto chapter = ChannelPanel(2, 0);
  DoubleClick(*chapter, 510, 270);
  // The message is the same one a player gets, but for level 1 it does not stop the request.
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150099});
  EXPECT_EQ(Selects().size(), 1u);
}

TEST_F(ConnectTest, RefusedDoubleClickKeepsThePanel) {
  auto chapter = ChannelPanel(1, 95);
  AccountLevel = 1;
  // The flag is set beforehand so that the check below shows the refusal clearing it; otherwise
  // the panel would go on to leave.
  chapter->set_channel_panel_leaving(true);
  DoubleClick(*chapter, 510, 270);
  // 95 users is too many even for level 1. The number appears twice because the double click's own
  // check reports it and the request then refuses for the same reason.
  EXPECT_EQ(Messages(), (std::vector<int32_t>{1150085, 1150085}));
  EXPECT_FALSE(chapter->channel_panel_leaving());
  EXPECT_TRUE(chapter->channel_panel_active());
  EXPECT_EQ(chapter->panel_alpha(), 255.0f);
}

TEST_F(ConnectTest, ServerListIsRequestedAgainEveryTwentySeconds) {
  auto chapter = ChannelPanel(1, 10);
  chapter->SetRequestTime(TickCount() - 19999);
  chapter->Update();
  EXPECT_EQ(ListRequests(), 0);
  // The clock now stands exactly 20000 after the last request, which is enough. The new request
  // stamps the current time, so the next update at the same tick stays silent.
  AdvanceTestClock(1);
  chapter->Update();
  EXPECT_EQ(ListRequests(), 1);
  EXPECT_EQ(chapter->GetRequestTime(), TickCount());
  chapter->Update();
  EXPECT_EQ(ListRequests(), 1);
  // A closed login link asks for nothing.
  GetChannelServer().Disconnect();
  // Well past the interval, so only the closed link can be holding the request back.
  AdvanceTestClock(30000);
  chapter->Update();
  EXPECT_EQ(ListRequests(), 1);
}

TEST_F(ConnectTest, HoverMarksTheRowAndTheSelectedChannel) {
  auto chapter = ChannelPanel(1, 10);
  chapter->SetChannelIndex(1);
  MouseX = 510;
  MouseY = 270 + 31 * 4;
  chapter->Update();
  // The second update finds the mouse on the same row and must not play the hover sound again.
  chapter->Update();
  // Motion 1 marks the hovered row and 2 the selected one; the remaining rows stay at 0.
  EXPECT_EQ(scene.Find(select_ids::kChannel0 + 4)->GetMotion(), 1);
  EXPECT_EQ(scene.Find(select_ids::kChannel0 + 1)->GetMotion(), 2);
  EXPECT_EQ(scene.Find(select_ids::kChannel0 + 2)->GetMotion(), 0);
  // The hover sound plays once on entering.
  const std::vector<int32_t> heard = Sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), 549), 1);

  chapter->OnMouseMove(nullptr, 0x0200, 0, 0, 510, 270 + 31 * 6);
  // hovered_row counts from one: the row with index 6 gives 7, and -1 means no row.
  EXPECT_EQ(chapter->hovered_row(), 7);
  chapter->OnMouseMove(nullptr, 0x0200, 0, 0, 10, 10);
  EXPECT_EQ(chapter->hovered_row(), -1);
}

TEST_F(ConnectTest, GoBackFadesToTheServerPanel) {
  auto chapter = ChannelPanel(1, 10);
  jObject* back = scene.Add(select_ids::kGoBack, {900, 720, 950, 745});
  ASSERT_EQ(chapter->current_panel(), kPanelChannel);
  // Not under the mouse: no effect.
  EXPECT_FALSE(chapter->GoBackClick(back));
  Click(*chapter, 910, 730);
  EXPECT_TRUE(chapter->channel_panel_leaving());
  EXPECT_TRUE(chapter->channel_back_to_server());
  // Same timing as the way in: 14 updates leave the alpha at 17, and the 15th changes the panel
  // and drops the back flag.
  RunUpdates(*chapter, 14);
  EXPECT_EQ(chapter->current_panel(), kPanelChannel);
  chapter->Update();
  EXPECT_EQ(chapter->current_panel(), kPanelServer);
  EXPECT_FALSE(chapter->channel_back_to_server());
  EXPECT_EQ(back->inUse, 0);
  EXPECT_EQ(scene.Find(select_ids::kChannel0)->inUse, 0);
  EXPECT_TRUE(chapter->server_panel_active());
}

TEST_F(ConnectTest, LeavingWithoutBackFlagOpensTheCharacterList) {
  auto chapter = ChannelPanel(1, 10);
  // Only the leaving flag is set. The back flag decides where the fade ends, and without it the
  // character list follows.
  chapter->set_channel_panel_leaving(true);
  RunUpdates(*chapter, 15);
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
  EXPECT_TRUE(chapter->panel_visible(kPanelCharList));
  EXPECT_FALSE(chapter->panel_visible(kPanelChannel));
}

// A failed character-select connect puts the chapter back at the server list: the screen goes
// back to the server panel from the list (or from the channel panel still fading into it), so
// CONNECT and EXIT are there again.
TEST_F(ConnectTest, BackAtTheServerListTheScreenReturnsToTheServerPanel) {
  auto chapter = ChannelPanel(1, 10);
  chapter->set_channel_panel_leaving(true);
  RunUpdates(*chapter, 15);
  ASSERT_EQ(chapter->current_panel(), kPanelCharList);
  // The list's three previews stand on the screen.
  for (int32_t i = 0; i < 3; ++i) scene.Player(i)->inUse = 1;
  ChapterIndex = kChapterServerList;
  ChapterPhase = 0;
  // FadeIn acts on the chapter globals set just above. With the list already open it changes the
  // panel at once, with no fade to wait for.
  chapter->FadeIn();
  EXPECT_EQ(chapter->current_panel(), kPanelServer);
  EXPECT_TRUE(chapter->panel_visible(kPanelServer));
  EXPECT_FALSE(chapter->panel_visible(kPanelCharList));
  EXPECT_TRUE(chapter->server_panel_active());
  for (int32_t i = 0; i < scene.PlayerCount(); ++i)
    EXPECT_EQ(scene.Player(i)->inUse, 0) << "preview " << i << " stays over the server panel";

  // Still fading: the fade ends at the server panel instead of the list.
  auto fading = ChannelPanel(1, 10);
  fading->set_channel_panel_leaving(true);
  // Three steps bring the alpha to 204, so the panel is still fading and FadeIn only sets the back
  // flag. The 12 steps left fit within the 15 updates below.
  RunUpdates(*fading, 3);
  fading->FadeIn();
  EXPECT_TRUE(fading->channel_back_to_server());
  RunUpdates(*fading, 15);
  EXPECT_EQ(fading->current_panel(), kPanelServer);
  EXPECT_FALSE(fading->panel_visible(kPanelCharList));
}

// The SECURITY button (second-password setup) stands on every panel: back at the server list, and
// with the chapter built again over the same scene, it is shown and drawn opaque.
TEST_F(ConnectTest, SecurityButtonStaysDrawnBackAtTheServerList) {
  // The button as the first build made it: shown and opaque.
  jObject* security = scene.Add(select_ids::kSecondSetup);
  ASSERT_NE(security, nullptr);
  security->color = static_cast<int32_t>(0xFFFFFFFFu);
  auto chapter = ChannelPanel(1, 10);
  chapter->set_channel_panel_leaving(true);
  RunUpdates(*chapter, 15);
  ASSERT_EQ(chapter->current_panel(), kPanelCharList);
  ChapterIndex = kChapterServerList;
  ChapterPhase = 0;
  chapter->FadeIn();
  ASSERT_EQ(chapter->current_panel(), kPanelServer);
  EXPECT_EQ(security->inUse, 1);
  // The alpha is the top byte. The cast comes first because shifting the signed colour would copy
  // the sign bit and never give 0xFF.
  EXPECT_EQ(static_cast<uint32_t>(security->color) >> 24, 0xFFu) << "drawn fully transparent";

  auto rebuilt = CreatedChapter();
  // The same pointer shows that building the chapter again reused the button and did not add a
  // second one.
  EXPECT_EQ(scene.Find(select_ids::kSecondSetup), security);
  EXPECT_EQ(security->inUse, 1);
  EXPECT_EQ(static_cast<uint32_t>(security->color) >> 24, 0xFFu) << "drawn fully transparent";

  // With a second password registered SECURITY goes (UNLOCK shows instead).
  rebuilt->SetSecondPasswordButton(1);
  EXPECT_EQ(security->inUse, 0);
  EXPECT_EQ(security->color, 0);
}

TEST_F(PanelTest, ServerButtonClickIsRefusedForTheAlreadySelectedServer) {
  auto chapter = CreatedChapter();
  jObject* server = scene.Add(select_ids::kServer0, kServerButton, kButtonObjectKind, 1);
  // Server 0 is the selection a new chapter starts with, so clicking its button changes nothing
  // and makes no sound.
  EXPECT_FALSE(chapter->ServerPanelClick(server));
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(PanelTest, ServerButtonClickPicksTheHoveredServerWithTheEffectSound) {
  auto chapter = CreatedChapter();
  // A channel is chosen first, so that the first click can be seen to reset it to -1 even though
  // the server stays the same.
  chapter->SetChannelIndex(3);
  constexpr Rect kSecondServer{500, 300, 560, 330};
  // Not hovered: the click only drops the channel choice.
  scene.Add(select_ids::kServer0 + 1, kSecondServer, kButtonObjectKind, 0);
  Click(*chapter, 510, 310);
  EXPECT_EQ(chapter->GetServerIndex(), 0);
  EXPECT_EQ(chapter->GetChannelIndex(), -1);
  scene.Find(select_ids::kServer0 + 1)->SetAction(1);
  Click(*chapter, 510, 310);
  EXPECT_EQ(chapter->GetServerIndex(), 1);
  EXPECT_EQ(chapter->remembered_server(), 1);
  // The click sound is a plain effect, not the bank that skips a playing sound.
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{401, 401}));
  EXPECT_TRUE(SoundsB().empty());
}

TEST_F(PanelTest, ServerDoubleClickConfirms) {
  auto chapter = CreatedChapter();
  Record(*chapter, 0, 0, 1, 10);
  scene.Add(select_ids::kServer0, kServerButton);
  DoubleClick(*chapter, 510, 250);
  EXPECT_TRUE(chapter->server_chosen());
  // A button that is not enabled does not take the double click.
  auto second = CreatedChapter();
  scene.Find(select_ids::kServer0)->visible = 0;
  DoubleClick(*second, 510, 250);
  EXPECT_FALSE(second->server_chosen());
}

TEST_F(PanelTest, OpenAndCloseKeepTheVisibleFlags) {
  auto chapter = CreatedChapter();
  chapter->ClosePanel(kPanelServer);
  chapter->OpenPanel(kPanelCharList);
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
  EXPECT_TRUE(chapter->panel_visible(kPanelCharList));
  EXPECT_FALSE(chapter->panel_visible(kPanelServer));
  // Panels without callbacks yet: updates and clicks run without them.
  chapter->Update();
  Click(*chapter, 1, 1);
  DoubleClick(*chapter, 1, 1);
  EXPECT_EQ(chapter->Draw(), 1);
  // An index that names no panel is ignored, and the current panel stays open.
  chapter->OpenPanel(7);
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
}

}  // namespace
}  // namespace vaelmoor::test
