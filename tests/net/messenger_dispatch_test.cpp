// The messenger dispatcher, its log-in start, its requests and the server notices.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/user_info_ids.h"
#include "messenger_link_fixture.h"
#include "net/login_state.h"
#include "net/messenger_name_request.h"
#include "net/messenger_request_adapter.h"
#include "net/net_state.h"
#include "support/messenger_list_port_fake.h"
#include "support/messenger_scene_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::Line;
using test::Lines;
using test::Msg;

using MessengerDispatchTest = test::MessengerLinkFixture;

// The start message holds the two key words at bytes 8 and 12. Handling it sets the cipher, allows
// sending again and clears the pending request, then sends the login (3002) followed by the opt-in
// (3608). Sending is switched off beforehand to show that the handler itself turns it on.
TEST_F(MessengerDispatchTest, SessionStartSetsTheKeysAndAnswersWithTheLoginAndTheOptIn) {
  own_.characterId = 0x01020304;
  own_.channelIndex = 2;
  LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
  CGUIDialog options;
  options.id = kOptionsDialogId;
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(options.AddCheckBox(kOptionsMessengerCheck, 0, 0, nullptr, 0, 1, 0, &box));
  GUIManager.dialogList.Add(&options);
  link_.infoRequestPending = 1;
  link_.SetSendAllowed(false);

  // Both opt-in values run over the same link, so the second pass also shows that the check box
  // can be cleared after it was ticked.
  for (const char16_t* opt_in : {u"1", u"0"}) {
    own_.optIn = opt_in;
    // Messages of earlier passes stay in the log, so this pass finds its own two at before and
    // before + 1.
    const size_t before = Sent().size();
    auto start = Msg(3000, 16);
    PutLe32(start.data() + 8, 0xA1A2A3A4u);
    PutLe32(start.data() + 12, 0xB1B2B3B4u);
    On(start);
    EXPECT_EQ(MessengerCipher().KeyWord(0), 0xA1A2A3A4u);
    EXPECT_EQ(MessengerCipher().KeyWord(1), 0xB1B2B3B4u);
    EXPECT_TRUE(link_.SendAllowed());
    const auto sent = Sent(before + 2);
    ASSERT_EQ(sent.size(), before + 2);
    const auto& login = sent[before];
    ASSERT_EQ(login.size(), 268u);
    EXPECT_EQ(GetLe16(login.data()), 3002);
    EXPECT_EQ(GetLe32(login.data() + 4), 0x01020304u);
    // The login carries the channel index as it is, without adding one.
    EXPECT_EQ(GetLe16(login.data() + 8), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(login.data() + 10)), LaunchLine);
    const auto& settings = sent[before + 1];
    ASSERT_EQ(settings.size(), 4u);
    EXPECT_EQ(GetLe16(settings.data()), 3608);
    const bool ticked = opt_in == std::u16string(u"1");
    // The byte sent is the inverse of the option: "1" ticks the box and sends 0, "0" clears it and
    // sends 1.
    EXPECT_EQ(settings[2], ticked ? 0 : 1);
    EXPECT_EQ(settings[3], 0);
    EXPECT_EQ(box->checked, ticked ? 1 : 0);
    EXPECT_EQ(link_.infoRequestPending, 0);
  }
  GUIManager.dialogList.RemoveAll();
}

// The text starts at byte 10 of the 268-byte login. Of 600 characters 255 are kept, and with the
// terminator they fill bytes 10 to 265.
TEST_F(MessengerDispatchTest, TheLaunchTextIsCutToItsField) {
  LaunchLine = std::string(600, 'w');
  On(Msg(3000, 16));
  const auto sent = Sent(1);
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(sent[0].data() + 10)), 255u);
}

// Ids 3601 and 3051 are passed to the port in order of arrival. An id the table lacks is dropped,
// also when it lies between known ones, so a range check would not do for the lookup.
TEST_F(MessengerDispatchTest, TableIdsOfOtherFeaturesGoOnAndOthersAreDropped) {
  On(Msg(3102, 2));  // between two handled ids
  On(Msg(9999, 8));
  EXPECT_TRUE(port_.ids.empty());
  On(Msg(3601, 40));
  On(Msg(3051, 22));
  EXPECT_EQ(port_.ids, (std::vector<uint16_t>{3601, 3051}));
  link_.Disconnect();
  On(Msg(3601, 40));  // an inactive link drops everything
  EXPECT_EQ(port_.ids.size(), 2u);
}

// The result code is at byte 4 and the new grade at byte 8. Codes 1 and 7 store the grade; the
// others only show a text. The unlisted code 77 gets the same text as 3 and 5.
TEST_F(MessengerDispatchTest, GuildResultCodesShowTheirTextAndOnlyTwoStoreTheGrade) {
  const struct {
    uint32_t code;
    const char16_t* text;
    bool stores;
  } cases[] = {{1, u"T1051035", true},   {2, u"T1051045", false}, {3, u"T1051041", false},
               {4, u"T1051089", false},  {5, u"T1051041", false}, {6, u"T1051098", false},
               {7, u"T1051036", true},   {8, u"T1061038", false}, {9, u"T1051090", false},
               {10, u"T1051096", false}, {77, u"T1051041", false}};
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    own_.grade = 3;
    // Counting the writes catches a store that the grade's value alone might not reveal.
    own_.gradeWrites = 0;
    auto m = Msg(3157, 12);
    PutLe32(m.data() + 4, c.code);
    PutLe32(m.data() + 8, 9);
    On(m);
    EXPECT_EQ(Shown(), std::vector<std::u16string>{c.text}) << c.code;
    EXPECT_EQ(own_.grade, c.stores ? 9u : 3u) << c.code;
    EXPECT_EQ(own_.gradeWrites, c.stores ? 1 : 0) << c.code;
  }
}

// One layout serves all these ids: a byte at 2 and a signed result at 4, in a 28-byte message. For
// 3152 the byte decides first: with 1 a fixed text is shown, with 0 the result becomes the number
// in "Left 5", and -1 shows nothing. For 3500 any tested result but 1 gives the same text, while
// 3403 and 3521 are silent for results outside their lists.
TEST_F(MessengerDispatchTest, PlainNoticesByResult) {
  const struct {
    uint16_t id;
    int32_t result;
    uint8_t byte2;
    std::vector<std::u16string> shown;
  } cases[] = {{3141, 0, 0, {u"T1044048"}},
               {3141, 1, 0, {u"T1044049"}},
               {3141, 2, 0, {u"T1044050"}},
               {3141, 3, 0, {}},
               {3152, 5, 1, {u"T1051100"}},
               {3152, 5, 0, {u"Left 5"}},
               {3152, -1, 0, {}},
               {3154, 0, 0, {u"T1051057"}},
               {3416, 0, 0, {u"T1061067"}},
               {3053, 1, 0, {u"T1044043"}},
               {3053, 2, 0, {u"T1044044"}},
               {3055, 0, 0, {u"T1044045"}},
               {3055, 1, 0, {u"T1044046"}},
               {3055, 2, 0, {u"T1044047"}},
               {3053, 4, 0, {}},
               {3217, 1, 0, {u"T1043024"}},
               {3217, 0, 0, {u"T1043025"}},
               {3219, 7, 0, {u"T1043021"}},
               {3219, 0, 0, {u"T1043023"}},
               {3912, 1, 0, {u"T1044022"}},
               {3912, 2, 0, {u"T1045029"}},
               {3912, 0, 0, {}},
               {3403, 0, 0, {u"T1061041"}},
               {3403, 1, 0, {u"T1061086"}},
               {3403, 2, 0, {u"T1061095"}},
               {3403, 3, 0, {}},
               {3500, 1, 0, {u"T1060016"}},
               {3500, 0, 0, {u"T1060014"}},
               {3500, 7, 0, {u"T1060014"}},
               {3521, 0, 0, {u"T1074249"}},
               {3521, 1, 0, {u"T1016014"}},
               {3521, 2, 0, {u"T1016040"}},
               {3521, -1, 0, {}}};
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    auto m = Msg(c.id, 28);
    m[2] = c.byte2;
    PutLe32(m.data() + 4, static_cast<uint32_t>(c.result));
    On(m);
    EXPECT_EQ(Shown(), c.shown) << c.id << " " << c.result;
  }
  // Set by the first row and still standing after the rest, so none of the later notices clears
  // it.
  EXPECT_EQ(own_.localPlayerFlags, 1);  // 3141 with result 0
}

// The question must arrive as a message of kind 37594, since the kind tells it apart from a plain
// notice. The war notices are dealt with by the link itself and never reach the port.
TEST_F(MessengerDispatchTest, TheWarQuestionIsPutToTheLeaderAndNoWarNoticeGoesOn) {
  On(Msg(3402, 2));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].kind, 37594);
  EXPECT_EQ(Messages()[0].text, u"T1061080");
  for (uint16_t id : {3403, 3500, 3521}) On(Msg(id, 8));
  EXPECT_TRUE(port_.ids.empty());
}

// This message is only 6 bytes long, and its result stands at byte 2 rather than 4. Results 1 and
// 10 share a text; 0 and 11 show nothing.
TEST_F(MessengerDispatchTest, MasterResultsShowTheirTextAndTheFifthNamesThePlayerAsked) {
  const struct {
    uint32_t result;
    std::vector<std::u16string> shown;
  } cases[] = {{1, {u"T1050980"}}, {10, {u"T1050980"}},
               {2, {u"T1050979"}}, {3, {u"T1050978"}},
               {4, {u"T1050957"}}, {6, {u"T1050977"}},
               {7, {u"T1050953"}}, {8, {u"T1050954"}},
               {9, {u"T1050964"}}, {0, {}},
               {11, {}},           {5, {}}};
  // Result 5 needs the name of the player last asked. With the name empty it stays silent, which
  // the last row of the table expects.
  link_.lastMasterRequestName.clear();
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    auto m = Msg(3920, 6);
    PutLe32(m.data() + 2, c.result);
    On(m);
    EXPECT_EQ(Shown(), c.shown) << c.result;
  }
  EXPECT_TRUE(port_.ids.empty());
  // Once a player was asked, result 5 names them.
  ClearRecentSystemMessages();
  link_.lastMasterRequestName = u"Kai";
  auto m = Msg(3920, 6);
  PutLe32(m.data() + 2, 5);
  On(m);
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"Asked Kai"});
}

// A two-byte message is widened to its 28-byte record before it is handled, so the result at byte
// 4 reads as 0. That result both goes to the port and shows a text, and the port receives the
// widened record, not the two bytes that arrived.
TEST_F(MessengerDispatchTest, ABlockAddedGoesToTheListFirstAndAShortMessageReadsAsZeros) {
  On(Msg(3053, 2));  // result 0 from the zero-filled record
  EXPECT_EQ(port_.ids, (std::vector<uint16_t>{3053}));
  ASSERT_EQ(port_.payloads[0].size(), 28u);
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T160200"});
}

// The 20 name bytes have no terminator, so 19 characters are kept and the last byte of the
// answer's field, bytes 8 to 27, stays zero. The decline depends on MessengerWarState.stage being
// 2.
TEST_F(MessengerDispatchTest, AnInvitationDuringTheCastleWarIsDeclinedNamingTheInviter) {
  auto invite = Msg(3206, 22);
  std::memset(invite.data() + 2, 'n', 20);  // a name without a terminator
  own_.warState = 2;                        // a guild war does not hold invitations back
  MessengerWarState.stage = 2;
  On(invite);
  EXPECT_TRUE(port_.ids.empty());
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3207);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 8)), std::string(19, 'n'));
  // The own war state is still 2 here, so the stage alone makes the difference. The kept name is
  // cut to 19 characters just as the answer was.
  MessengerWarState.stage = 1;  // not busy: the invitation is put to the user
  On(invite);
  EXPECT_TRUE(port_.ids.empty());
  EXPECT_EQ(link_.pendingInviterName, std::u16string(19, u'n'));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].kind, 37505);
  EXPECT_EQ(Messages()[0].centre, 0);
}

// The selector is the last word of the 1006-byte message: 0 fills graduateList and 1 fills
// masterNames. Any other value must leave both as they are and not be passed on.
TEST_F(MessengerDispatchTest, GraduateListsGoToTheCopyOfTheirSelector) {
  for (uint32_t selector : {0u, 1u, 2u}) {
    auto m = Msg(3927, 1006);
    // A different mark per selector, 50, 51 and 52, shows which message ended up in which copy.
    // The mark is read back at index 10, so the copies keep the message's own offsets.
    m[10] = static_cast<uint8_t>(50 + selector);
    PutLe32(m.data() + 1002, selector);
    On(m);
  }
  EXPECT_EQ(link_.graduateList[10], 50);
  EXPECT_EQ(link_.masterNames[10], 51);
  EXPECT_EQ(port_.ids, (std::vector<uint16_t>{3927, 3927}));  // selector 2 does nothing
}

TEST_F(MessengerDispatchTest, TheGuildValueOf3414LandsInTheGuildRecordAndGuildCreationAsksFor3112) {
  // The record does not start out all zero: the word at byte 4 holds all ones until something sets
  // it.
  EXPECT_EQ(GetLe32(link_.guildInfo.data() + 4), 0xFFFFFFFFu);
  auto m = Msg(3414, 8);
  PutLe32(m.data() + 4, 0x55667788u);
  On(m);
  // The value moves from byte 4 of the message to byte 12 of the record, so the two layouts must
  // not be mixed up.
  EXPECT_EQ(GetLe32(link_.guildInfo.data() + 12), 0x55667788u);
  auto refused = Msg(3101, 8);
  PutLe32(refused.data() + 4, 3);
  On(refused);
  EXPECT_TRUE(port_.ids.empty()) << "the creation answer is the link's own";
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Msg(3112, 2));
}

// A refusal clears the pending flag, shows its reason and asks for 3112 alone. Success leaves the
// flag set and asks for 3106, 3102 and 3112, in that order.
TEST_F(MessengerDispatchTest, AGuildCreatedAsksForTheListsAndARefusalShowsItsReason) {
  const struct {
    uint32_t result;
    const char16_t* text;
  } refusals[] = {{1, u"T1051107"}, {2, u"T1051047"},  {3, u"T1051113"},  {4, u"T1051048"},
                  {5, u"T1051115"}, {6, u"T1051114"},  {7, u"T1051123"},  {8, u"T1051117"},
                  {9, u"T1051117"}, {99, u"T1051120"}, {10, u"T1051119"}, {42, u"T1051119"}};
  // The log of sent messages grows with every pass; this count marks where the next answer
  // belongs.
  size_t sent_before = 0;
  for (const auto& c : refusals) {
    ClearRecentSystemMessages();
    link_.infoRequestPending = 1;
    auto m = Msg(3101, 8);
    PutLe32(m.data() + 4, c.result);
    On(m);
    EXPECT_EQ(Shown(), std::vector<std::u16string>{c.text}) << c.result;
    EXPECT_EQ(link_.infoRequestPending, 0) << c.result;
    const auto sent = Sent(sent_before + 1);
    ASSERT_EQ(sent.size(), sent_before + 1) << "a refusal only asks for 3112";
    EXPECT_EQ(sent.back(), Msg(3112, 2));
    sent_before = sent.size();
  }
  ClearRecentSystemMessages();
  link_.infoRequestPending = 1;
  On(Msg(3101, 2));  // result 0, read from the zero-filled record
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T1051121"});
  // The flag was set again just above, so the 1 shows that a created guild does not clear it.
  EXPECT_EQ(link_.infoRequestPending, 1);
  const auto sent = Sent(sent_before + 3);
  ASSERT_EQ(sent.size(), sent_before + 3);
  EXPECT_EQ(sent[sent_before], Msg(3106, 2));
  EXPECT_EQ(sent[sent_before + 1], Msg(3102, 2));
  EXPECT_EQ(sent[sent_before + 2], Msg(3112, 2));
}

// The string id picks both the format and the place where the result is shown; the kind says how
// to read the argument. Kind 5 takes the text at byte 16, kinds 1 and 6 here give a number, and
// kind 4 looks up a name.
TEST_F(MessengerDispatchTest, StringNoticesFormatTheirArgumentByKindAndShowByTheDisplayByte) {
  auto notice = [this](uint32_t string_id, uint32_t kind, uint32_t argument,
                       const std::string& text = "") {
    // The extra byte is the text's terminator, which an empty text needs as well.
    auto m = Msg(3913, 16 + text.size() + 1);
    PutLe32(m.data() + 4, string_id);
    PutLe32(m.data() + 8, kind);
    PutLe32(m.data() + 12, argument);
    std::memcpy(m.data() + 16, text.data(), text.size());
    On(m);
  };
  // The server's own text is an argument, never a format of its own.
  notice(1051200, 5, 0, "%n%d%s");
  EXPECT_EQ(Line(MainNoticeLines), u"Got %n%d%s");
  // A number where the format wants a text leaves the conversion as it stands.
  notice(1051200, 1, 42);
  EXPECT_EQ(Line(MainNoticeLines), u"Got %s");
  stage_.namedText = u"Ruins";
  notice(1051200, 4, 3);
  EXPECT_EQ(Line(MainNoticeLines), u"Got Ruins");
  // The argument counts from one and the lookup from zero, so 3 asks for index 2.
  EXPECT_EQ(stage_.namedIndexes, (std::vector<int32_t>{2}));

  notice(1051201, 6, 7);
  EXPECT_EQ(stage_.captions, (std::vector<std::u16string>{u"Caption 7"}));
  // With a window pending, the caption string is shown as a system message with an automatic
  // answer value of 200.
  stage_.pendingWindow = true;
  notice(1051201, 1, 8);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Caption 8"}));
  EXPECT_EQ(stage_.autoAnswer, 200);
  // This string id puts its text in a field, a third place beside the notice lines and the
  // caption.
  notice(1051145, 1, 9);
  EXPECT_EQ(stage_.fieldTexts, (std::vector<std::u16string>{u"Field 9"}));
}

// One id and the time of its last showing are remembered, not a time for each id. An announcement
// goes to the top and main lines alike, so both counts move together.
TEST_F(MessengerDispatchTest, TheSiegeAnnouncementIsThrottledPerIdForThirtyMinutes) {
  SetTestClock(5000, LocalTime{});
  auto announce = [this](uint32_t string_id) {
    auto m = Msg(3913, 16);
    PutLe32(m.data() + 4, string_id);
    PutLe32(m.data() + 8, 1);
    PutLe32(m.data() + 12, 1);
    On(m);
  };
  announce(1051143);
  EXPECT_EQ(Line(TopNoticeLines), u"Siege 1");
  EXPECT_EQ(Line(MainNoticeLines), u"Siege 1");
  // The mask leaves out the top byte of the colour, so only the red, green and blue parts are
  // compared.
  EXPECT_EQ(MainNoticeLines.GetLineColour(0) & 0xFFFFFF, 0xFF0000u);
  // One millisecond short of 1800000, so the same id is still held back.
  AdvanceTestClock(1799999);
  announce(1051143);
  EXPECT_EQ(Lines(TopNoticeLines), 1);
  EXPECT_EQ(Lines(MainNoticeLines), 1);
  announce(1051144);  // another id is shown, and becomes the one remembered
  // No time has passed, yet this is shown, because 1051144 has replaced 1051143 as the remembered
  // id. Its 30 minutes now start again at this moment, 1804999 on the clock.
  announce(1051143);
  EXPECT_EQ(Lines(TopNoticeLines), 3);
  // The clock reads 1805000, a full 30 minutes after the very first showing but one millisecond
  // after the latest, and the latest is what counts.
  AdvanceTestClock(1);
  announce(1051143);  // within 30 minutes of its last showing
  EXPECT_EQ(Lines(TopNoticeLines), 3);
  AdvanceTestClock(1800000);
  announce(1051143);
  EXPECT_EQ(Lines(TopNoticeLines), 4);
  EXPECT_EQ(Lines(MainNoticeLines), 4);
}

// More than 100 ms must pass, counted from the first call or from the last one sent. The clock
// runs 1000 (starts the wait), 1100 (exactly 100, refused), 1101 (sent), 1151 (refused) and 1202
// (101 after the last one sent, sent). A refused call does not start the wait again, or the calls
// at 1101 and 1202 would fail too.
TEST_F(MessengerDispatchTest, BenefitsRequestsAreSpacedAndTheFirstOfARunSendsNothing) {
  SetTestClock(1000, LocalTime{});
  EXPECT_FALSE(link_.SendMsg3914());
  AdvanceTestClock(100);
  EXPECT_FALSE(link_.SendMsg3914());
  AdvanceTestClock(1);
  EXPECT_TRUE(link_.SendMsg3914());
  AdvanceTestClock(50);
  EXPECT_FALSE(link_.SendMsg3914());
  AdvanceTestClock(51);
  EXPECT_TRUE(link_.SendMsg3914());
  EXPECT_EQ(Sent(2).size(), 2u);
}

// A request is sent with the length that belongs to its id, so the 18 surplus bytes of the 40-byte
// buffer stay behind.
TEST_F(MessengerDispatchTest, RequestsKeepTheirLengthAndLettersLoseTheirQuotes) {
  auto name = Msg(3114, 40);  // longer than its 22 bytes
  std::memset(name.data() + 2, 'a', 38);
  EXPECT_TRUE(link_.SendMsg<3114>(name.data()));
  auto letter = Msg(3902, 536);
  // Holds each character that is replaced: apostrophe, double quote, comma and backslash. Every
  // one becomes a hyphen, so the text keeps its length.
  const char text[] = "it's \"odd\", a\\b";
  std::memcpy(letter.data() + 23, text, sizeof(text));
  EXPECT_TRUE(link_.SendLetter(letter.data()));
  // The cleaning is done in the caller's own buffer, so a letter shown again after sending has the
  // hyphens too.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(letter.data() + 23)), "it-s -odd-- a-b");
  const auto sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].size(), 22u);
  EXPECT_EQ(sent[1].size(), 536u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[1].data() + 23)), "it-s -odd-- a-b");
  // Once sending is switched off, a request reports false instead of going out.
  link_.SetSendAllowed(false);
  EXPECT_FALSE(link_.SendMsg3917());
}

// The sends write the request's id themselves: a caller's buffer without it (or with another),
// or no buffer at all, still goes out with the right id and length, its other bytes kept.
TEST_F(MessengerDispatchTest, SendsWriteTheRequestsIdThemselves) {
  // As long as the longest request in the table, so every send can read its full length from it.
  std::vector<uint8_t> body(28, 0);
  PutLe16(body.data(), 1234);  // not the id sent
  body[2] = 'a';
  body[27] = 7;
  // The id is a template argument of SendMsg and cannot come from a table at run time. Each row
  // therefore carries a small function without captures that names its id.
  struct Case {
    bool (*send)(CMessengerServer&, const uint8_t*);
    uint16_t id;
    size_t length;
    bool keepsBody;
  };
  const Case cases[] = {
      {[](CMessengerServer& l, const uint8_t*) { return l.SendMsg<3600>(); }, 3600, 2, false},
      {[](CMessengerServer& l, const uint8_t* m) { return l.SendMsg<3114>(m); }, 3114, 22, true},
      {[](CMessengerServer& l, const uint8_t* m) { return l.SendMsg<3207>(m); }, 3207, 28, true},
      {[](CMessengerServer& l, const uint8_t* m) { return l.SendDirect<3408>(m, 12); }, 3408, 12,
       true},
      {[](CMessengerServer& l, const uint8_t*) { return l.SendMsg3917(); }, 3917, 2, false},
  };
  // Everything is sent before anything is read, so the messages line up with the table by index.
  for (const Case& c : cases) EXPECT_TRUE(c.send(link_, body.data())) << c.id;
  const auto sent = Sent(std::size(cases));
  ASSERT_EQ(sent.size(), std::size(cases));
  for (size_t i = 0; i < sent.size(); ++i) {
    const Case& c = cases[i];
    ASSERT_EQ(sent[i].size(), c.length) << c.id;
    EXPECT_EQ(GetLe16(sent[i].data()), c.id);
    if (c.keepsBody) {
      EXPECT_EQ(sent[i][2], 'a') << c.id;
    }
    // Only the 28-byte message reaches byte 27; the 22- and 12-byte ones end before it.
    if (c.keepsBody && c.length == 28) {
      EXPECT_EQ(sent[i][27], 7) << c.id;
    }
  }
  EXPECT_EQ(GetLe16(body.data()), 1234) << "the caller's buffer is left alone";
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using MessengerRequestAdapterTest = test::MessengerLinkFixture;

// The toolkit's requests go out on the process's messenger link.
TEST_F(MessengerRequestAdapterTest, ListRequestsBecomeTheirMessages) {
  // The adapter sends through this process-wide link, not through the fixture's link_, so this one
  // has to be connected as well.
  CMessengerServer& global = GetMessengerServer();
  ASSERT_EQ(global.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
  // The fixture's own link was the first connection to the server; this waits for the second.
  ASSERT_TRUE(server_.WaitAccepted(2));
  global.SetSendAllowed(true);
  MessengerRequestAdapter adapter;
  // Thirty characters go into the 20-byte field at bytes 2 to 21, so 19 remain with a terminator.
  adapter.RequestCharacterInfo(std::u16string(30, u'k'));
  // The second argument packs two bytes: 0x100 gives 0 for the flag at byte 8 and 1 for the box at
  // byte 9.
  adapter.OpenLetter(0x01020304, 0x100);
  const auto sent = Sent(2);
  // Disconnected before the checks, because a failed ASSERT leaves the test at once and would keep
  // the shared link open for later tests.
  global.Disconnect();
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[0].size(), 22u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3114);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), std::string(19, 'k'));
  EXPECT_EQ(global.characterInfoPending, 1);
  ASSERT_EQ(sent[1].size(), 12u);
  EXPECT_EQ(GetLe16(sent[1].data()), 3910);
  EXPECT_EQ(GetLe32(sent[1].data() + 4), 0x01020304u);
  EXPECT_EQ(sent[1][8], 0);  // flag
  EXPECT_EQ(sent[1][9], 1);  // the second list's box
  // The link outlives this test, so its pending mark is put back by hand.
  global.characterInfoPending = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using test::Line;
using test::Msg;

// The messenger window's item trade answers (dialog kMessengerDialogId).
class MessengerWindowTest : public test::MessengerLinkFixture {
 protected:
  // The window needs its two buttons and its line, since the trade answers change all three. The
  // line starts as "offer", so a test can tell a cleared line from an untouched one.
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    window_.id = kMessengerDialogId;
    window_.visible = 1;
    ASSERT_TRUE(window_.AddButton(kMessengerRecruitRegisterButton, 0, 0, nullptr, 0, 1, &send_));
    ASSERT_TRUE(window_.AddButton(kMessengerRecruitCancelButton, 0, 0, nullptr, 0, 1, &cancel_));
    ASSERT_TRUE(window_.AddStatic(kMessengerRecruitLine, 0, 0, nullptr, 0, 1, &text_));
    text_->SetTextNoResize(u"offer");
    GUIManager.dialogList.Add(&window_);
  }
  // ServerMoveStep is a global that the channel question raises to 1; it is reset so that the next
  // test starts at 0.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ServerMoveStep = 0;
    MessengerLinkFixture::TearDown();
  }
  // Builds a trade state answer: the result at byte 2, the other player's name at 3, the channel
  // at 24 and a value at 28. Which of the last two matters depends on the result.
  std::vector<uint8_t> State(uint8_t result, uint32_t channel = 0, uint32_t value = 0) {
    auto m = Msg(3807, 32);
    m[2] = result;
    std::memcpy(m.data() + 3, "Cy", 2);
    PutLe32(m.data() + 24, channel);
    PutLe32(m.data() + 28, value);
    return m;
  }

  CGUIDialog window_;
  CGUIButton* send_ = nullptr;
  CGUIButton* cancel_ = nullptr;
  CGUIStatic* text_ = nullptr;
};

// Result 0 at byte 4 is the success case and sets the flag; the failure with 3 shows a different
// line.
TEST_F(MessengerWindowTest, TheTradeRequestAnswerSetsTheSecondFlagOnSuccess) {
  auto m = Msg(3805, 8);
  On(m);
  EXPECT_EQ(link_.windowSecondFlag, 1);
  EXPECT_EQ(Line(MainNoticeLines), u"T1050919");
  PutLe32(m.data() + 4, 3);
  On(m);
  EXPECT_EQ(Line(MainNoticeLines), u"T1050918");
}

// Result 1 closes the trade: both flags fall, the register button comes back, the cancel button
// goes and the line is cleared. The buttons and flags are first put in the opposite state so that
// the reset shows.
TEST_F(MessengerWindowTest, AClosedTradeResetsTheWindowAndAStateWordIsKept) {
  link_.windowRequestDone = 1;
  link_.windowSecondFlag = 1;
  send_->visible = 0;
  On(State(1));
  EXPECT_EQ(link_.windowRequestDone, 0);
  EXPECT_EQ(link_.windowSecondFlag, 0);
  // The message's value word is 0 here, so the 1 comes from the result and not from that word.
  EXPECT_EQ(link_.windowState, 1u);
  EXPECT_EQ(send_->visible, 1);
  EXPECT_EQ(cancel_->visible, 0);
  EXPECT_EQ(Line(MainNoticeLines), u"T1050917");
  EXPECT_EQ(std::u16string(text_->text), u"");
  // Result 2 stores the value word, 77. The unknown result 9 that follows must not overwrite it.
  On(State(2, 0, 77));
  EXPECT_EQ(link_.windowState, 77u);
  On(State(9));
  EXPECT_EQ(link_.windowState, 77u);
}

// Channels count from zero in the message and in the own index, but from one in the question and
// the move target. Channel 4 is therefore shown and stored as 5.
TEST_F(MessengerWindowTest, ATradeOnAnotherChannelAsksToMoveThere) {
  own_.channelIndex = 1;
  // A nonzero word shows that the kept words are cleared even when no move is needed.
  link_.windowKeptWords[3] = 5;
  On(State(0, 1));  // the same channel: the line and the reset only
  EXPECT_EQ(Line(MainNoticeLines), u"T1050916");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(link_.windowKeptWords[3], 0u);
  EXPECT_EQ(ServerMoveStep.load(), 0);
  On(State(0, 4));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"Move to Cy on 5?");
  EXPECT_EQ(Messages()[0].kind, kMinimapChannelQuestion);
  EXPECT_EQ(own_.channelMoveTarget, 5u);
  EXPECT_EQ(ServerMoveStep.load(), 1);
}

// The line is put together from the item's two names, the server's text and the chosen period. The
// buttons change places, so that a placed trade can be cancelled but not registered a second time.
TEST_F(MessengerWindowTest, APlacedTradeShowsItsItemTheServerTextAndThePeriod) {
  CGUIComboBox* period = nullptr;
  ASSERT_TRUE(
      window_.AddComboBox(kMessengerRecruitSizeCombo, 0, 0, 80, 20, nullptr, 0, 0, &period));
  // The period comes from the selected index: entry 1 gives "3 days" in the finished line.
  period->selected = 1;
  CGUIIMEEditBox* price = nullptr;
  ASSERT_TRUE(
      window_.AddIMEEditBox(kMessengerRecruitTextEdit, u"", 16, 100, 0, 0, 80, 20, 1, &price));
  // The price starts filled, so the length of 0 checked later shows that placing the trade emptied
  // it.
  price->buffer.SetText(u"250", 3);
  text_->visible = 1;
  cancel_->visible = 0;
  stage_.windowItem = 8010001;
  stage_.itemName = u"Sword";
  stage_.itemName2 = u"Blade";
  auto m = Msg(3801, 76);
  // A server text with conversions is shown as it stands, never used as a format; a text
  // filling its field to the end is read bounded.
  const std::string server = "100%s%n gold";
  std::memcpy(m.data() + 8, server.data(), server.size());
  On(m);
  EXPECT_EQ(Line(MainNoticeLines), u"T1050920");
  EXPECT_EQ(link_.windowRequestDone, 1);
  EXPECT_EQ(send_->visible, 0);
  EXPECT_EQ(cancel_->visible, 1);
  EXPECT_EQ(std::u16string(text_->text), u"Sword : Blade : 100%s%n gold for 3 days");
  EXPECT_EQ(price->buffer.GetLength(), 0);

  // The text field runs from byte 8 to the end of the 76-byte message, 68 bytes. Filled completely
  // it has no terminator, and all 68 characters must still appear.
  std::memset(m.data() + 8, 'x', 68);
  On(m);
  EXPECT_EQ(std::u16string(text_->text),
            u"Sword : Blade : " + std::u16string(68, u'x') + u" for 3 days");
}

// Only results 1 and 3 have a line. No refusal marks the request as done or touches the text of
// the offer.
TEST_F(MessengerWindowTest, TradeRefusalsShowTheirLineAndOtherResultsNothing) {
  const struct {
    uint32_t result;
    const char16_t* line;
  } cases[] = {{1, u"T1050921"}, {3, u"T1050952"}, {2, u""}, {7, u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    // The lines are global and would keep the text of the case before, which would hide that
    // results 2 and 7 show nothing.
    MainNoticeLines = CNoticeLines{};
    auto m = Msg(3801, 76);
    PutLe32(m.data() + 4, c.result);
    On(m);
    EXPECT_EQ(Line(MainNoticeLines), c.line);
    EXPECT_EQ(link_.windowRequestDone, 0);
    EXPECT_EQ(std::u16string(text_->text), u"offer");
  }
}

// The port gets the full record of 11204 bytes whatever the length that arrived. Byte 99 is the
// last one received and byte 100 the first one filled in.
TEST_F(MessengerWindowTest, TheItemListGoesToTheOwnStateWhole) {
  test::MessengerListPortFake list;
  auto m = Msg(3803, 100);  // shorter than its record: the rest reads as zeros
  m[99] = 7;
  On(m);
  ASSERT_EQ(list.list.size(), 11204u);
  EXPECT_EQ(list.list[99], 7);
  EXPECT_EQ(list.list[100], 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using MessengerReadyTest = test::MessengerLinkFixture;

// The answer 3322 has two effects: the link marks itself ready and still passes the message on.
// Reset takes the readiness back.
TEST_F(MessengerReadyTest, TheGuildStateAnswerMakesTheMessengerReadyUntilTheNextReset) {
  EXPECT_FALSE(link_.IsReady());
  On(test::Msg(3322, 24));
  EXPECT_TRUE(link_.IsReady());
  EXPECT_EQ(port_.ids, (std::vector<uint16_t>{3322}));
  link_.Reset();
  EXPECT_FALSE(link_.IsReady());
}

// Without a selected name the request is refused. The 25 characters are cut to 19 so that the
// 20-byte field at byte 2 keeps its terminator and does not run into the value at byte 22.
TEST_F(MessengerReadyTest, TheCharacterViewRequestNeedsASelectedPlayer) {
  EXPECT_FALSE(link_.SendMsg3933(1));
  link_.selectedViewName = std::u16string(25, u'v');
  EXPECT_TRUE(link_.SendMsg3933(7));
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 26u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3933);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), std::string(19, 'v'));
  EXPECT_EQ(GetLe32(sent[0].data() + 22), 7u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The character view (3011) with and without the preview object.
class CharacterViewTest : public test::MessengerLinkFixture {
 protected:
  // The second dialog starts visible and focused, so a test can see the character view take the
  // focus away from it.
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetMessengerScenePort(&scene_);
    view_.id = kUserInfoDialogId;
    ASSERT_TRUE(view_.AddStatic(kUserInfoHiddenMark, 0, 0, nullptr, 0, 1, &picture_));
    other_.id = 500;
    other_.visible = 1;
    other_.focus = 1;
    GUIManager.dialogList.Add(&view_);
    GUIManager.dialogList.Add(&other_);
  }
  // AccountLevel is global and decides whether a view is logged, so it goes back to 0 for the
  // tests that follow.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    AccountLevel = 0;
    MessengerLinkFixture::TearDown();
  }
  // Byte 2 says whether the picture is shown, byte 16 holds the view value and the 100 equipment
  // bytes start at 24. They are numbered 1 to 100, so a copy shifted by one would show at either
  // end.
  static std::vector<uint8_t> View(uint8_t pictureShown) {
    auto m = test::Msg(3011, 2244);
    m[2] = pictureShown;
    for (int i = 0; i < 100; ++i) m[24 + i] = static_cast<uint8_t>(i + 1);
    PutLe32(m.data() + 16, 0xCAFE);
    return m;
  }
  // Read as binary so that the line ends stay as written. A file that was never created reads as
  // an empty string, which is how a test sees that nothing was logged.
  std::string Log() const {
    std::ifstream in("username_list_Messenger.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  test::ScratchDir scratch_;
  test::MessengerScenePortFake scene_;
  CGUIDialog view_;
  CGUIDialog other_;
  CGUIStatic* picture_ = nullptr;
};

// The record, the equipment and the dialog do not depend on the preview object; only the preview
// itself is left out.
TEST_F(CharacterViewTest, WithoutAPreviewObjectTheRecordAndDialogAreStillShown) {
  scene_.exists = false;
  AccountLevel = 1;
  On(View(1));
  EXPECT_EQ(g_MessengerViewState.record[2], 1);
  EXPECT_EQ(g_MessengerViewState.equipment[0], 1);
  EXPECT_EQ(g_MessengerViewState.equipment[99], 100);
  EXPECT_EQ(g_MessengerViewState.viewValue, 0xCAFEu);
  EXPECT_FALSE(g_MessengerViewState.previewShown);
  EXPECT_TRUE(scene_.shown.empty());
  EXPECT_EQ(view_.visible, 1);
  EXPECT_EQ(view_.focus, 1);
  EXPECT_EQ(other_.focus, 0);
  EXPECT_EQ(picture_->visible, 1);
  EXPECT_EQ(view_.x, 400);
  EXPECT_EQ(view_.y, 200);
  EXPECT_EQ(Log(), "");  // no object, no name to log
}

TEST_F(CharacterViewTest, ThePreviewObjectGetsTheKeptNameAndGameMastersLogIt) {
  link_.selectedViewName = u"Mira";
  link_.viewRequestValue = 3;
  // The same view comes twice, first at level 0 and then at level 2. Both reach the preview
  // object, but just one may add to the log.
  for (int32_t level : {0, 2}) {
    AccountLevel = level;
    On(View(0));
  }
  ASSERT_EQ(scene_.shown.size(), 2u);
  EXPECT_EQ(scene_.shown[0].name, u"Mira");
  // The state is the value kept in viewRequestValue when the answer arrives; the message does not
  // supply it.
  EXPECT_EQ(scene_.shown[0].state, 3);
  ASSERT_EQ(scene_.shown[0].record.size(), 2244u);
  EXPECT_EQ(scene_.shown[0].record[24], 1);
  EXPECT_EQ(picture_->visible, 0);
  EXPECT_TRUE(g_MessengerViewState.previewShown);
  EXPECT_EQ(Log(), "Mira\r\n");  // one line: only the game master's view is logged
}

TEST_F(CharacterViewTest, TheMatchStateSendsNothing) {
  EXPECT_FALSE(link_.SendMatchState());
  // Gives a message sent by mistake time to arrive; without the wait the empty check could pass
  // too early.
  SleepMs(50);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using MessengerNameRequestTest = test::MessengerLinkFixture;

// The name requests and the answers naming the asker, whoever sends them: the name ends inside
// its field on a whole character and keeps its terminator.
TEST_F(MessengerNameRequestTest, NamesEndInsideTheirFieldsWithTheirTerminators) {
  // The field has room for 19 bytes and a terminator. Nine characters take 18 bytes and a tenth
  // would need 20, so the name ends at 18 rather than on half a character.
  const std::u16string hangul(11, u'\uAC00');  // 22 bytes in code page 949
  EXPECT_TRUE(link_.SendMsg<3114>(NewNameRequest<3114>(949, u"Ann").data()));
  EXPECT_TRUE(link_.SendMsg<3114>(NewNameRequest<3114>(949, hangul).data()));
  EXPECT_TRUE(link_.SendMsg<3207>(NewNamedAnswer<3207>(1, "Bo").data()));
  // With single-byte characters the cut falls at the limit itself: 19 of the 25 remain.
  EXPECT_TRUE(link_.SendMsg<3207>(NewNamedAnswer<3207>(0, std::string(25, 'n')).data()));
  const struct {
    uint16_t id;
    size_t length;
    size_t nameAt;
    size_t nameBytes;
    // The answer word exists only in 3207; the 3114 rows hold 0 here and are not checked for it.
    uint32_t answer;
  } kSent[] = {
      {3114, 22, 2, 3, 0}, {3114, 22, 2, 18, 0}, {3207, 28, 8, 2, 1}, {3207, 28, 8, 19, 0}};
  const auto sent = Sent(std::size(kSent));
  ASSERT_EQ(sent.size(), std::size(kSent));
  for (size_t i = 0; i < sent.size(); ++i) {
    const auto& c = kSent[i];
    ASSERT_EQ(sent[i].size(), c.length) << i;
    EXPECT_EQ(GetLe16(sent[i].data()), c.id) << i;
    // The length is found by looking for the zero byte, so a name that lost its terminator would
    // be counted too long.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(sent[i].data() + c.nameAt)), c.nameBytes)
        << i;
    if (c.id == 3207) {
      EXPECT_EQ(GetLe32(sent[i].data() + 4), c.answer) << i;
    }
  }
}

}  // namespace
}  // namespace vaelmoor
