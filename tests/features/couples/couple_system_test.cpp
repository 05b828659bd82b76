// The lover bind and divorce: the server's messages, the five dialogs and their requests, and
// the frame's timers with the dialogs' automatic close and the celebration.
#include "features/couples/couple_system.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "features/minigame/event_features_adapter.h"
#include "field/event_messages.h"
#include "field/field_msg_layouts.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// The fixture drives the shared CoupleSystem the way the game does: server messages go in through
// its On... handlers, clicks through OnGUIEvent, and time through one Update per frame. Results
// are read from its public fields, from the notice lines and message boxes, and from the bytes the
// loopback server received. The system outlives a single test, so SetUp runs Init, and TearDown
// runs Release and Reset; otherwise a cooldown or an open dialog would reach the next test.
class CoupleSystemTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    // The global borrows the object that info_ owns. TearDown sets it back to null before the
    // member is destroyed.
    g_pMyInfoState = info_.get();
    ClearRecentSystemMessages();
    couple().Init();
  }
  void TearDown() override {
    couple().Release();
    couple().Reset();
    GUIManager.dialogList.RemoveAll();
    GetMyCharSelect().SetChannelIndex(-1);
    SetEventFeaturesPort(nullptr);
    ClearRecentSystemMessages();
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  static CoupleSystem& couple() { return GetCoupleSystem(); }

  // A received message of `size` bytes with its header, an i32 at 12 and more fields.
  static std::vector<uint8_t> Message(uint16_t id, size_t size) {
    // The size counts the whole message, header included, and the rest is zero. A field that a
    // test does not write therefore reads as 0, and a short name is already terminated.
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(size), 0);
    return m;
  }
  static std::vector<uint8_t> WithCode(uint16_t id, size_t size, int32_t code) {
    auto m = Message(id, size);
    // The cast keeps the two's complement bits, so a code of -1 travels as FF FF FF FF and is read
    // back as a negative i32.
    PutLe32(m.data() + 12, static_cast<uint32_t>(code));
    return m;
  }
  void BindRequest(int32_t code, const std::u16string& name = u"Mira") {
    // The name goes in beside the message, already converted, so its bytes from 16 on stay zero
    // here. The conversion of the raw name bytes is covered separately through OnCoupleRequest523.
    couple().OnBindRequest(WithCode(523, 36, code).data(), name);
  }
  void BindResult(int32_t result) { couple().OnBindResult(WithCode(525, 16, result).data()); }
  // A click of a dialog's control as the toolkit reports it.
  void Click(CGUIDialog& dialog, uint32_t id) {
    couple().OnGUIEvent(0x0101, id, dialog.GetControlById(id));
  }
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type, size_t bytes = 0) {
    std::vector<std::vector<uint8_t>> out;
    // The message id is the little-endian u16 at offset 2; the size test in the loop guards that
    // read. Callers that expect messages pass the total length of those messages, for example 32
    // for two answers of 16 bytes.
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  std::vector<std::u16string> NoticeTexts() {
    std::vector<std::u16string> texts;
    for (const auto& line : Notices()) texts.push_back(std::get<0>(line));
    return texts;
  }
  void ClearNotices() { MainNoticeLines = CNoticeLines{}; }
  // Couple information with the partner's channel and the count the divorce fee compares.
  void CoupleInfo(uint8_t relation, uint8_t channel, int32_t count) {
    auto m = Message(531, 152);
    // Offsets of message 531: the relation is one byte at 12, the channel one byte at 112 and the
    // count an i32 at 120.
    m[12] = relation;
    m[112] = channel;
    PutLe32(m.data() + 120, static_cast<uint32_t>(count));
    couple().OnCoupleInfo(m.data(), m.size());
  }
  std::u16string FeeText() {
    const CGUIStatic* fee = couple().divorceDialog.GetStatic(kCoupleDivorceFee);
    // A missing control yields "?", so the comparison fails with a readable text instead of
    // following a null pointer.
    return fee != nullptr ? fee->text : u"?";
  }

  test::LoopbackServer server_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  // An id in the first list reads as "T" and its number, such as T1041060, so an expected text
  // names the string that was looked up. The second list gives real formats to the ids whose %d or
  // %s must be seen filled in.
  test::StringTableFixture strings_{
      {1010155, 110021,  1041079, 1041031, 1065061, 1041059, 1044015, 1010154, 1041060, 1030014,
       1140329, 1140330, 1140331, 1041067, 1041080, 1010184, 1080138, 1150094, 1041081, 1041030},
      {{1030009, "closes in %d"}, {1041005, "%s is now bound"}, {1041003, "%s left"}}};
};

// Code 1 puts this client on the applicant's side and code 2 on the respondent's. Code 0 stores
// the name and does nothing else: no dialog, no countdown, no notice.
TEST_F(CoupleSystemTest, BindRequestOpensTheDialogOfItsSide) {
  BindRequest(1, u"Mira");
  EXPECT_TRUE(couple().IsApplicantWaitOpen());
  EXPECT_FALSE(couple().IsRespondentOpen());
  EXPECT_EQ(couple().ceremonyState, kCeremonyPending);
  EXPECT_EQ(couple().replyCountdown, 400);
  EXPECT_EQ(std::u16string(couple().partnerName.data()), u"Mira");
  const CGUIStatic* partner = couple().applicantWaitDialog.GetStatic(kCoupleWaitPartnerName);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(std::u16string(partner->text), u"{0xFF76FFF4}\"  Mira  \"{END}");

  couple().applicantWaitDialog.SetVisible(0);
  couple().Reset();
  BindRequest(2, u"Olan");
  EXPECT_TRUE(couple().IsRespondentOpen());
  // Just the applicant's side goes to pending. The respondent stays idle while the dialog waits
  // for an answer, although the same 400 frame countdown runs.
  EXPECT_EQ(couple().ceremonyState, kCeremonyIdle);
  EXPECT_EQ(couple().replyCountdown, 400);

  couple().respondentDialog.SetVisible(0);
  couple().Reset();
  BindRequest(0, u"Pell");
  EXPECT_EQ(std::u16string(couple().partnerName.data()), u"Pell");
  EXPECT_FALSE(couple().IsApplicantWaitOpen());
  EXPECT_FALSE(couple().IsRespondentOpen());
  // The Reset above put the countdown at -1, which means not running, so this shows that code 0
  // did not start it.
  EXPECT_EQ(couple().replyCountdown, -1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(CoupleSystemTest, RefusedBindRequestsShowTheirNotice) {
  const struct {
    int32_t code;
    std::u16string text;
  } cases[] = {{-1, u"T1010155"}, {-2, u"T110021"}, {-4, u"T1041079"}, {-17, u"T1041031"}};
  for (const auto& c : cases) {
    ClearNotices();
    BindRequest(c.code, u"Kept");
    ASSERT_EQ(Notices().size(), 1u) << c.code;
    // The tuple holds the text, then red, green and blue, so a refusal is a red line of 255, 50,
    // 50.
    EXPECT_EQ(Notices()[0], std::make_tuple(c.text, 255, 50, 50, 1600)) << c.code;
  }
  ClearNotices();
  // -18 lies just past the last code with a text and must stay silent.
  BindRequest(-18);
  EXPECT_TRUE(Notices().empty());
  // A refusal keeps the name of the exchange it refuses.
  EXPECT_EQ(couple().partnerName[0], u'\0');
}

// A result of 2 starts a cooldown of 2400 that each Update lowers by one. While it is above zero
// the send button answers with a notice and leaves the dialog open with the typed name.
TEST_F(CoupleSystemTest, ARefusalBlocksTheSendButtonFor2400Frames) {
  BindRequest(1);
  BindResult(2);
  EXPECT_FALSE(couple().IsApplicantWaitOpen());
  EXPECT_EQ(couple().requestCooldown, 2400);
  EXPECT_EQ(couple().ceremonyState, kCeremonyIdle);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1065061"});

  couple().OpenBindRequestDialog();
  CGUIIMEEditBox* edit = couple().bindRequestDialog.GetIMEEditBox(kCoupleBindNameEdit);
  ASSERT_NE(edit, nullptr);
  edit->buffer.SetText(u"Mira", 4);
  ClearNotices();
  Click(couple().bindRequestDialog, kCoupleBindSendButton);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1041059"});
  EXPECT_TRUE(couple().bindRequestDialog.visible);
  // 2400 - 2399 leaves 1, the last value that must still block. The single Update further down
  // takes it to 0, and the same click then sends.
  for (int32_t i = 0; i < 2399; ++i) couple().Update();
  Click(couple().bindRequestDialog, kCoupleBindSendButton);
  EXPECT_TRUE(SentOf(522).empty()) << "one frame of the cooldown is left";

  couple().Update();
  couple().bindItemSlot = 7;
  Click(couple().bindRequestDialog, kCoupleBindSendButton);
  const auto sent = SentOf(522, 40);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 40u);
  // The request is 40 bytes: the header to 12, an i32 at 12, the item slot at 16 and the name from
  // 20 on. The slot is the 7 set before the click, so bindItemSlot has to be in place by then.
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 7u);
  // Read as signed so that a negative value fails too; the exact number is not fixed here.
  EXPECT_GE(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 20)), "Mira");
  EXPECT_FALSE(couple().bindRequestDialog.visible);
  // Closing takes the edit box out of the dialog, so it is looked up again here. The pointer edit
  // from above must not be used after the send.
  EXPECT_EQ(couple().bindRequestDialog.GetIMEEditBox(kCoupleBindNameEdit), nullptr);
}

// The name is tested before anything is sent or closed. The edit box has to survive the refusal,
// or the player could not type a name into the open dialog.
TEST_F(CoupleSystemTest, AnEmptyNameKeepsTheBindRequestOpen) {
  couple().OpenBindRequestDialog();
  Click(couple().bindRequestDialog, kCoupleBindSendButton);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1044015"});
  EXPECT_TRUE(couple().bindRequestDialog.visible);
  EXPECT_NE(couple().bindRequestDialog.GetIMEEditBox(kCoupleBindNameEdit), nullptr);
  EXPECT_TRUE(SentOf(522).empty());
}

TEST_F(CoupleSystemTest, BindResultsStartTheCelebrationOrShowTheirNotice) {
  BindRequest(1);
  couple().celebrationParticles = std::make_unique<ParticleManager>();
  // Kept for its address alone and not followed later, since the result may free this manager. The
  // comparison needs the new manager to be built before the old one goes; otherwise the allocator
  // could hand out the same address again.
  const ParticleManager* earlier = couple().celebrationParticles.get();
  BindResult(1);
  EXPECT_FALSE(couple().IsApplicantWaitOpen());
  EXPECT_EQ(couple().ceremonyState, kCeremonyCelebrating);
  EXPECT_EQ(couple().celebrationFrames, 400);
  EXPECT_EQ(couple().particleLife, 1000);
  ASSERT_NE(couple().celebrationParticles, nullptr);
  EXPECT_NE(couple().celebrationParticles.get(), earlier);
  EXPECT_TRUE(couple().celebrationParticles->IsEnabled());

  // Any other result ends the exchange but leaves the wait dialog, which no longer closes.
  couple().Reset();
  BindRequest(1);
  ClearNotices();
  BindResult(-15);
  EXPECT_EQ(couple().ceremonyState, kCeremonyIdle);
  EXPECT_TRUE(couple().IsApplicantWaitOpen());
  EXPECT_EQ(couple().replyCountdown, -1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1041060"});
  // 500 frames are well past the 400 of a fresh countdown. The dialog stays open because the
  // result set the countdown to -1, and Update leaves it there.
  for (int32_t i = 0; i < 500; ++i) couple().Update();
  EXPECT_TRUE(couple().IsApplicantWaitOpen());
}

TEST_F(CoupleSystemTest, TheWaitDialogCountsDownAndClosesItself) {
  BindRequest(1);
  ClearNotices();
  std::vector<int32_t> seen;
  for (int32_t frame = 1; frame <= 400; ++frame) {
    const int32_t before = MainNoticeLines.count;
    couple().Update();
    // After frame n the countdown stands at 400 - n, so the frames left are noted whenever the
    // number of lines changes. Notices come at frames 280, 320, 360 and 400, with 120, 80, 40 and
    // 0 left; 120 / 40 gives the "closes in 3".
    if (MainNoticeLines.count != before) seen.push_back(400 - frame);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{120, 80, 40, 0}));
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"closes in 3", u"closes in 2",
                                                        u"closes in 1", u"T1030014"}));
  for (const auto& line : Notices()) EXPECT_EQ(std::get<2>(line), 255) << "green notices";
  EXPECT_FALSE(couple().IsApplicantWaitOpen());
  // Zero is the closing frame itself. The countdown then rests at -1, so later frames do not close
  // the dialog again.
  EXPECT_EQ(couple().replyCountdown, -1);
}

// This side counts down at the same pace but has a fixed text for each step instead of one format.
// Running out of time is not a refusal: the dialog closes and no message 524 is sent.
TEST_F(CoupleSystemTest, TheAnswerDialogClosesAtZeroWithoutAnswering) {
  BindRequest(2);
  ClearNotices();
  for (int32_t frame = 0; frame < 400; ++frame) couple().Update();
  EXPECT_EQ(NoticeTexts(),
            (std::vector<std::u16string>{u"T1140329", u"T1140330", u"T1140331", u"T1030014"}));
  EXPECT_FALSE(couple().IsRespondentOpen());
  EXPECT_EQ(couple().replyCountdown, -1);
  EXPECT_TRUE(SentOf(524).empty());
}

TEST_F(CoupleSystemTest, TheAnswerButtonsSendTheAnswerWithZeroedPadding) {
  for (const auto& [button, answer] :
       {std::pair{kCoupleAnswerAcceptButton, 1}, {kCoupleAnswerRefuseButton, 0}}) {
    // The second round starts without a Reset, so an answer must leave the system ready for
    // another request.
    BindRequest(2);
    Click(couple().respondentDialog, button);
    EXPECT_FALSE(couple().IsRespondentOpen()) << button;
  }
  const auto sent = SentOf(524, 32);
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(sent[i].size(), 16u);
    // The answer is the single byte at 12, 1 for accept and 0 for refuse. Bytes 13 to 15 fill the
    // message up to 16 and must be zero, not whatever was in memory.
    EXPECT_EQ(sent[i][12], i == 0 ? 1 : 0);
    EXPECT_EQ(std::vector<uint8_t>(sent[i].begin() + 13, sent[i].end()),
              std::vector<uint8_t>(3, 0));
  }
}

TEST_F(CoupleSystemTest, TheDivorceFeeFollowsThePartnersChannel) {
  // The own channel index counts from 0 and the partner's byte from 1, so index 4 matches byte 5.
  GetMyCharSelect().SetChannelIndex(4);
  // With channel byte 0 the count decides: 30 still gives kind 1 and 31 gives kind 2. With the own
  // channel the kind is 3 whatever the count, here 99.
  const struct {
    uint8_t channel;
    int32_t count;
    int32_t kind;
    std::u16string text;
  } cases[] = {{0, 30, 1, u"20,000,000"}, {0, 31, 2, u"1,000,000"}, {5, 99, 3, u"5,000,000"}};
  for (const auto& c : cases) {
    CoupleInfo(2, c.channel, c.count);
    couple().OpenDivorceDialog();
    EXPECT_EQ(couple().divorceFeeKind, c.kind) << int{c.channel} << " " << c.count;
    EXPECT_EQ(FeeText(), c.text);
    EXPECT_EQ(couple().divorceDialog.frameIndex, 0);
    couple().divorceDialog.SetVisible(0);
  }
  // A partner on another channel leaves the fee as it was.
  CoupleInfo(3, 9, 0);
  couple().OpenDivorceDialog();
  // Byte 9 is neither 0 nor the own 4 + 1, so kind 3 and its text remain from the last case of the
  // loop.
  EXPECT_EQ(couple().divorceFeeKind, 3);
  EXPECT_EQ(FeeText(), u"5,000,000");
  EXPECT_EQ(couple().divorceDialog.frameIndex, 1);
}

TEST_F(CoupleSystemTest, ConfirmingTheDivorceSendsItsCodeWhenTheMoneySuffices) {
  GetMyCharSelect().SetChannelIndex(0);
  // In these cases relation 2 sends the fee kind itself, relation 3 sends the kind plus 3, and
  // relation 1 sends 0. For example relation 3 with channel 1 has kind 3 and sends 6. Money equal
  // to the fee is enough; 19,999,999 is one short of 20,000,000 and is refused.
  const struct {
    uint8_t relation;
    uint8_t channel;
    int32_t count;
    int64_t money;
    int32_t code;  // -1: refused with the box
    int32_t box;
  } cases[] = {
      {2, 0, 10, 20000000, 1, 0}, {3, 0, 10, 20000000, 4, 0}, {2, 0, 40, 1000000, 2, 0},
      {3, 1, 0, 5000000, 6, 0},   {1, 1, 0, 5000000, 0, 0},   {2, 0, 10, 19999999, -1, 1080138},
  };
  size_t expected = 0;
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    CoupleInfo(c.relation, c.channel, c.count);
    couple().SetRelationKind(c.relation);
    info_->Pockets().money = c.money;
    couple().OpenDivorceDialog();
    Click(couple().divorceDialog, kCoupleDivorceConfirmButton);
    if (c.code < 0) {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T1080138");
      EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
      EXPECT_TRUE(couple().divorceDialog.visible);
      // The refusal leaves the dialog open, so the test hides it, and the case does not count
      // towards the expected messages.
      couple().divorceDialog.SetVisible(0);
      continue;
    }
    EXPECT_TRUE(RecentSystemMessages().empty()) << c.code;
    EXPECT_FALSE(couple().divorceDialog.visible) << c.code;
    ++expected;
  }
  const auto sent = SentOf(526, 16 * expected);
  ASSERT_EQ(sent.size(), expected);
  // The codes follow the order of the cases, without the refused one.
  const std::vector<uint16_t> codes = {1, 4, 2, 6, 0};
  for (size_t i = 0; i < sent.size(); ++i) {
    ASSERT_EQ(sent[i].size(), 16u);
    EXPECT_EQ(GetLe16(sent[i].data() + 12), codes[i]);
    EXPECT_EQ(GetLe16(sent[i].data() + 14), 0u) << "the padding is zero";
  }
}

TEST_F(CoupleSystemTest, APartnerOnAnotherChannelCannotBeDivorced) {
  GetMyCharSelect().SetChannelIndex(0);
  CoupleInfo(2, 0, 10);
  couple().SetRelationKind(2);
  couple().OpenDivorceDialog();
  // The partner moves after the dialog was opened. Confirming must go by the latest couple
  // information, where byte 7 is neither 0 nor the own 0 + 1, and not by what held at opening. The
  // money is far above each fee, so it cannot be the reason for the refusal.
  CoupleInfo(2, 7, 10);
  couple().SetRelationKind(2);
  info_->Pockets().money = 90000000;
  Click(couple().divorceDialog, kCoupleDivorceConfirmButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1150094");
  EXPECT_TRUE(couple().divorceDialog.visible);
  EXPECT_TRUE(SentOf(526).empty());
}

TEST_F(CoupleSystemTest, DivorceResultsByTheirCode) {
  // A result of 0 asks the follow-up question for codes 3 and 6 and stays silent for code 1. On a
  // failure the code picks the text: code 1 has its own, 3 and 5 share one, and 7 shows nothing.
  const struct {
    int32_t code;
    int32_t result;
    std::u16string notice;  // empty: none
    bool question;
  } cases[] = {{3, 0, u"", true},           {6, 0, u"", true},
               {1, 0, u"", false},          {1, -1, u"T1041080", false},
               {5, -6, u"T1010184", false}, {3, -1, u"T1010184", false},
               {7, -1, u"", false}};
  for (const auto& c : cases) {
    ClearNotices();
    ClearRecentSystemMessages();
    auto m = WithCode(527, 20, c.code);
    PutLe32(m.data() + 16, static_cast<uint32_t>(c.result));
    couple().OnDivorceResult(m.data());
    EXPECT_EQ(NoticeTexts(), c.notice.empty() ? std::vector<std::u16string>{}
                                              : std::vector<std::u16string>{c.notice})
        << c.code << " " << c.result;
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), c.question ? 1u : 0u) << c.code << " " << c.result;
    if (c.question) {
      EXPECT_EQ(boxes[0].kind, 70505);
      EXPECT_EQ(boxes[0].text, u"T1041067");
    }
  }
}

TEST_F(CoupleSystemTest, CoupleNoticesNameThePartner) {
  const struct {
    uint16_t kind;
    const char* name;
    std::u16string text;
  } cases[] = {
      {2, "Mira", u"Mira is now bound"}, {3, "Olan", u"Olan left"}, {4, "Pell", u""}, {2, "", u""}};
  // Kind 2 needs a name as well: with an empty one no line appears, rather than " is now bound".
  // Kind 4 has a name but no text.
  for (const auto& c : cases) {
    ClearNotices();
    auto m = Message(532, 36);
    // Copied without a terminator; the zeroed message supplies it, as the name field runs from 12
    // to 32, where the kind follows.
    std::memcpy(m.data() + 12, c.name, std::strlen(c.name));
    PutLe16(m.data() + 32, c.kind);
    couple().OnCoupleNotice(m.data());
    if (c.text.empty()) {
      EXPECT_TRUE(Notices().empty()) << c.kind << c.name;
    } else {
      ASSERT_EQ(Notices().size(), 1u);
      EXPECT_EQ(Notices()[0], std::make_tuple(c.text, 255, 255, 255, 1600));
    }
  }
}

TEST_F(CoupleSystemTest, CoupleMarksReachTheCharactersInView) {
  EventFeaturesAdapter adapter;
  // The port points to this local adapter until TearDown clears it, so no message may go through
  // the port after the test body ends.
  SetEventFeaturesPort(&adapter);
  jObject_Player& other = PlacePlayer(3, 800, 100, 100, 1);
  // This slot carries a matching id but is not in use. A search by id alone would find it and set
  // its mark.
  jObject_Player& unused = g_pProject->players[4];
  unused.serverId = 801;
  unused.inUse = 0;
  auto mark = [](int32_t id, uint8_t value) {
    auto m = Message(535, 20);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    m[16] = value;
    OnEventFeatureMessage(535, m.data(), m.size());
  };
  mark(800, 3);
  mark(801, 4);
  EXPECT_EQ(other.coupleMark, 3);
  EXPECT_EQ(unused.coupleMark, 0) << "a free slot is not in view";
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  ASSERT_NE(own, nullptr);
  mark(kOwnId, 2);
  EXPECT_EQ(own->coupleMark, 2);
  EXPECT_EQ(other.coupleMark, 3);

  // The list applies its count's entries, never more than the 200 it holds.
  for (int32_t count : {0, 3, 500}) {
    // Slots 10 to 214 hold 205 players with ids 1010 to 1214, more than the list can name, so five
    // stay unmarked even when it is full. The marks are cleared first because each count reuses
    // the same slots.
    for (int32_t slot = 10; slot < 215; ++slot)
      PlacePlayer(slot, 1000 + slot, 0, 0, 1).coupleMark = 0;
    // 1616 is 16 + 200 * 8: the count at 12, then entries of 8 bytes with the id first and the
    // mark in the fifth byte.
    auto list = Message(536, 1616);
    PutLe32(list.data() + 12, static_cast<uint32_t>(count));
    for (int32_t i = 0; i < 200; ++i) {
      PutLe32(list.data() + 16 + 8 * i, static_cast<uint32_t>(1010 + i));
      list[16 + 8 * i + 4] = 1;
    }
    OnCoupleEntries(list.data(), list.size());
    int32_t marked = 0;
    for (int32_t slot = 10; slot < 215; ++slot) marked += g_pProject->players[slot].coupleMark;
    // Each applied mark is 1, so the sum counts the entries used: 0, 3, and 200 for a count of
    // 500, which would otherwise read past the end of the message.
    EXPECT_EQ(marked, std::min(count, 200)) << count;
  }
}

TEST_F(CoupleSystemTest, AFullTwentyByteNameStaysInsideThePartnerName) {
  EventFeaturesAdapter adapter;
  SetEventFeaturesPort(&adapter);
  auto m = WithCode(523, 36, 0);
  // The name fills its 20 bytes and leaves no room for a terminator. The reader must stop at the
  // field's end, and the stored name keeps 19 characters so that its last place stays zero.
  std::memset(m.data() + 16, 'a', 20);
  OnCoupleRequest523(m.data(), m.size());
  EXPECT_EQ(std::u16string(couple().partnerName.data()), std::u16string(19, u'a'));
  EXPECT_EQ(couple().partnerName[19], u'\0');
}

TEST_F(CoupleSystemTest, TheCelebrationRunsItsBannerAndThenItsParticles) {
  BindRequest(1);
  BindResult(1);
  for (int32_t i = 0; i < 160; ++i) couple().Update();
  EXPECT_EQ(couple().celebrationAlpha, 255);
  // 160 + 240 are the 400 banner frames. The alpha falls from 255 to 15 over these 240 frames,
  // which is one step a frame.
  for (int32_t i = 0; i < 240; ++i) couple().Update();
  EXPECT_EQ(couple().celebrationFrames, 0);
  EXPECT_EQ(couple().celebrationAlpha, 15)
      << "16 on the last banner frame drawn, then one more step";
  // The frame after the banner's last ends the ceremony, but the particles live on with their own
  // counter.
  couple().Update();
  EXPECT_EQ(couple().ceremonyState, kCeremonyIdle);
  EXPECT_EQ(couple().celebrationAlpha, 0);
  EXPECT_NE(couple().celebrationParticles, nullptr);
  while (couple().particleLife > 0) couple().Update();
  // The life has reached 0; one more frame frees the manager, sets the life to -1 and puts the
  // alpha back to 255 for the next celebration.
  couple().Update();
  EXPECT_EQ(couple().celebrationParticles, nullptr);
  EXPECT_EQ(couple().particleLife, -1);
  EXPECT_EQ(couple().celebrationAlpha, 255);
}

TEST_F(CoupleSystemTest, ResetEndsTheExchangeButKeepsTheName) {
  BindRequest(1, u"Mira");
  // A result of 2 starts the cooldown, so the Reset below has a running one to clear.
  BindResult(2);
  couple().inspectedRelationKind = 2;
  couple().Reset();
  EXPECT_EQ(couple().ceremonyState, kCeremonyIdle);
  EXPECT_EQ(couple().requestCooldown, -1);
  EXPECT_EQ(couple().replyCountdown, -1);
  EXPECT_EQ(couple().inspectedRelationKind, -1);
  EXPECT_EQ(couple().celebrationAlpha, 255);
  EXPECT_EQ(std::u16string(couple().partnerName.data()), u"Mira");
}

}  // namespace
}  // namespace vaelmoor
