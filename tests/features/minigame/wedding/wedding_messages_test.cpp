/*
 * Hands raw wedding messages to the wedding system and checks the dialogs, notices, letter,
 * display characters and effects that follow. Small helpers build the messages as zeroed byte
 * vectors with the code at offset 0 and the fields further on. The couple's appearance or the
 * wedding start makes the groom and bride figures, which the end banner, the ceremony steps and
 * the target buttons then use. The ceremony's last window starts a countdown that Update runs
 * down, and its end sends a request to the server. Much of the state involved is global, so tests
 * put back what they change or point at their own locals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/minigame/event_features_adapter.h"
#include "features/minigame/frame_event_draw_adapter.h"
#include "features/minigame/stage_click_adapter.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/npc_scene/ie_dialog.h"
#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/rect.h"
#include "platform/wide_text.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "resources/text_test_support.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/loopback_server.h"
#include "support/pack_file_builder.h"
#include "support/test_text_renderer.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// The wedding over a stage with a local player outside the wedding hall.
class WeddingMessagesTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // The card carries names as bytes while the system keeps UTF-16, so a code page has to be set
    // for the conversion; TearDown puts it back to 0.
    ClientCodePage = 949;
    ClearRecentSystemMessages();
    own_.inUse = 1;
    stage_->LocalPlayer = &own_;
    CreateWeddingSystem();
  }
  void TearDown() override {
    // The stage holds a plain pointer to own_, which is destroyed with the fixture.
    stage_->LocalPlayer = nullptr;
    ClientCodePage = 0;
    ClearRecentSystemMessages();
    FeaturesTest::TearDown();
  }
  static WeddingSystem& W() { return *GetWeddingSystem(); }
  // Lays out 56 bytes: the id at 12, the groom at 16 and the bride at 36, with 20 bytes for each
  // name. A name of 20 letters fills its field and leaves no terminator, which the card test uses.
  static std::vector<uint8_t> Card(uint32_t id, const char* groom, const char* bride) {
    std::vector<uint8_t> m(56);
    PutLe32(m.data(), 653);
    PutLe32(m.data() + 12, id);
    std::memcpy(m.data() + 16, groom, std::min<size_t>(std::strlen(groom), 20));
    std::memcpy(m.data() + 36, bride, std::min<size_t>(std::strlen(bride), 20));
    return m;
  }
  // One record is 48 bytes from offset 12, with the name at its start and the amount at 40. The
  // name is copied uncut, so it can run past its own field; it must stay below 40 letters or the
  // amount overwrites its end.
  static std::vector<uint8_t> Gifts(const std::vector<std::pair<const char*, int64_t>>& gifts) {
    std::vector<uint8_t> m(WeddingSystem::kGiftListBytes);
    PutLe32(m.data(), 657);
    for (size_t i = 0; i < gifts.size(); ++i) {
      uint8_t* r = m.data() + 12 + 48 * i;
      std::memcpy(r, gifts[i].first, std::strlen(gifts[i].first));
      // The amount goes out as two little-endian halves, low half first, so values beyond 32 bits
      // such as 5000000000 survive.
      const auto amount = static_cast<uint64_t>(gifts[i].second);
      PutLe32(r + 40, static_cast<uint32_t>(amount));
      PutLe32(r + 44, static_cast<uint32_t>(amount >> 32));
    }
    return m;
  }

  jObject_MyPlayer own_;
};

// The second card has the id 78, so an unchanged 77 proves that it was dropped as a whole and did
// not merely stay hidden.
TEST_F(WeddingMessagesTest, InvitationCardShowsExceptForTheCoupleAndInTheHall) {
  auto m = Card(77, "Groomsby", std::string(20, 'b').c_str());
  W().OnInvitationCard(m.data(), m.size());
  EXPECT_EQ(W().weddingId, 77u);
  EXPECT_EQ(std::u16string(W().groomName.data()), u"Groomsby");
  // Twenty letters arrive and 19 are kept, because the last place of the field is needed for the
  // terminator.
  EXPECT_EQ(std::u16string(W().brideName.data()), std::u16string(19, u'b'));
  EXPECT_EQ(W().receivedCardDialog.visible, 1);

  W().receivedCardDialog.SetVisible(0);
  // Role 2 is the bride's, so the card is for the player's own wedding and is ignored.
  own_.m_weddingRole = 2;
  auto again = Card(78, "x", "y");
  W().OnInvitationCard(again.data(), again.size());
  EXPECT_EQ(W().weddingId, 77u);
  own_.m_weddingRole = 3;
  // Theme 101 is the wedding hall.
  GetStageState().CurrentTheme = 101;
  W().OnInvitationCard(again.data(), again.size());
  EXPECT_EQ(W().weddingId, 77u);
  EXPECT_EQ(W().receivedCardDialog.visible, 0);
}

// The list is sorted by amount with the largest first, so "bo" moves ahead of "ann". The total is
// 100 + 5000000000 and keeps growing from one list to the next.
TEST_F(WeddingMessagesTest, GiftListsAddUpSortAndOpenOnlyWithAFirstGift) {
  auto first = Gifts({{"ann", 100}, {"bo", 5000000000LL}});
  W().OnGiftList(first.data(), first.size());
  EXPECT_EQ(W().giftTotal, 5000000100LL);
  EXPECT_STREQ(W().gifts[0].guestName.data(), "bo");
  EXPECT_EQ(W().giftListDialog.visible, 1);
  // Shut by hand, so that the next check can tell whether the second list opens the dialog again.
  W().giftListDialog.SetVisible(0);
  auto second = Gifts({{"cy", 0}});
  W().OnGiftList(second.data(), second.size());
  EXPECT_EQ(W().giftTotal, 5000000100LL) << "both lists add to the total";
  EXPECT_EQ(W().giftListDialog.visible, 0) << "a first gift of 0 fills the list but keeps it shut";
  // A name filling its whole field stays within it.
  auto full = Gifts({{"abcdefghijklmnopqrstuvwxyz", 9}});
  // The name has 26 letters; 19 and a terminator are what the field keeps.
  W().OnGiftList(full.data(), full.size());
  EXPECT_EQ(std::strlen(W().gifts[0].guestName.data()), 19u);
}

TEST_F(WeddingMessagesTest, ResultCodesShowTheirTexts) {
  struct Case {
    uint32_t code;
    int32_t text;
  };
  // A text of 0 in this table means that no message is expected. The codes 0 and 10 lie on either
  // side of the ones that have a text.
  for (const Case& c :
       {Case{1, 1041008}, Case{6, 1022019}, Case{9, 1010020}, Case{10, 0}, Case{0, 0}}) {
    // Cleared for each code, so the count below belongs to that code alone.
    ClearRecentSystemMessages();
    std::array<uint8_t, 16> m{};
    PutLe32(m.data() + 12, c.code);
    W().OnWeddingResult(m.data(), m.size());
    const auto shown = RecentSystemMessages();
    if (c.text == 0) {
      EXPECT_TRUE(shown.empty()) << c.code;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.code;
      EXPECT_EQ(shown[0].text, StringText(c.text));
    }
  }
}

// The three silent results go first, because the notice lines are shared: once -2 has written its
// text, a later silent result could not be told apart.
TEST_F(WeddingMessagesTest, DateResultsBelowMinusTwoAndZeroShowNothing) {
  for (int32_t result : {0, -3, 7}) {
    std::array<uint8_t, 20> m{};
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    W().OnWeddingDateResult(m.data(), m.size());
  }
  // An untouched line may be a null pointer or an empty text, and both count as nothing shown.
  EXPECT_EQ(MainNoticeLines.GetLine(0) == nullptr || *MainNoticeLines.GetLine(0) == 0, true);
  std::array<uint8_t, 20> m{};
  PutLe32(m.data() + 12, static_cast<uint32_t>(-2));
  W().OnWeddingDateResult(m.data(), m.size());
  ASSERT_NE(MainNoticeLines.GetLine(0), nullptr);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), StringText(1010126));
}

// The dialog callback is a plain function pointer and cannot carry the test's own data, so the
// events are collected in this shared list. A test clears it before it counts.
std::vector<std::pair<uint32_t, uint32_t>>& LetterEvents() {
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}

uint32_t RecordLetterEvent(uint32_t code, uint32_t id, CGUIControl*) {
  LetterEvents().emplace_back(code, id);
  return 0;
}

// A date result of 1 writes the date as a notice and then uses the messenger dialog to send that
// same text to the player's own name. The dialog here starts with just the couple tab's button, so
// the edit boxes and the send button found later were added while the message was handled.
TEST_F(WeddingMessagesTest, TheWeddingDateGoesOutAsALetterToOneself) {
  MyInfoState info;
  const std::u16string own = u"Selfsame";
  std::copy(own.begin(), own.end(), info.Character().characterName);
  // Points at a local, so it is set back to null at the end of the test, as the dialog is taken
  // out of the manager's list.
  g_pMyInfoState = &info;
  CGUIDialog letter;
  letter.id = kMessengerDialogId;
  letter.visible = 1;
  letter.callback = &RecordLetterEvent;
  CGUIRadioButton* radio = nullptr;
  ASSERT_TRUE(letter.AddRadioButton(kMessengerCoupleTab, 1, 0, 0, nullptr, 0, 0, 0, &radio));
  radio->visible = 1;
  GUIManager.dialogList.Add(&letter);
  LetterEvents().clear();

  std::array<uint8_t, 20> m{};
  PutLe32(m.data() + 12, 1);
  PutLe32(m.data() + 16, 1700000000u);
  W().OnWeddingDateResult(m.data(), m.size());
  const CGUIIMEEditBox* to = letter.GetIMEEditBox(kMessengerLetterToEdit);
  const CGUIIMEEditBox* body = letter.GetIMEEditBox(kMessengerLetterTextEdit);
  ASSERT_NE(to, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(to->buffer.text, own);
  // Compared with the notice line and not with a fixed text, so the check does not depend on how
  // the date is formatted.
  EXPECT_EQ(body->buffer.text, std::u16string(MainNoticeLines.GetLine(0)))
      << "the date's text, as the notice shows it";
  EXPECT_EQ(body->multiLine, 1);
  EXPECT_NE(letter.GetControlById(kMessengerLetterSendButton), nullptr);
  // A single event from the send button: the letter leaves through the dialog's own callback, as
  // if the button had been pressed.
  EXPECT_EQ(LetterEvents(),
            (std::vector<std::pair<uint32_t, uint32_t>>{{0x0101, kMessengerLetterSendButton}}));
  // Both were made visible above, so zeros here show that sending closes the dialog and hides the
  // tab's button.
  EXPECT_EQ((std::tuple{radio->visible, letter.visible}), (std::tuple{uint8_t{0}, uint8_t{0}}));
  // Other results write no letter.
  LetterEvents().clear();
  PutLe32(m.data() + 12, 2);
  W().OnWeddingDateResult(m.data(), m.size());
  EXPECT_TRUE(LetterEvents().empty());
  GUIManager.dialogList.RemoveAll();
  g_pMyInfoState = nullptr;
}

// The count starts one above the fading range. The first Update takes it from 201 to 200 and
// leaves the alpha at 200; the second gives 199 for both. After 199 more both are 0, and the last
// one also clears the gift total.
TEST_F(WeddingMessagesTest, TheEndBannerFadesOnlyInItsLastTwoHundredFrames) {
  W().ceremonyCountdown = 201;
  W().messageAlpha = 200;
  W().giftTotal = 10;
  W().Update();
  EXPECT_EQ(W().ceremonyCountdown, 200);
  EXPECT_EQ(W().messageAlpha, 200);
  W().Update();
  EXPECT_EQ(W().messageAlpha, 199);
  for (int i = 0; i < 199; ++i) W().Update();
  EXPECT_EQ(W().ceremonyCountdown, 0);
  EXPECT_EQ(W().messageAlpha, 0);
  EXPECT_EQ(W().giftTotal, 0);
}

// The wedding on a field link, to read what it sends.
class WeddingSendsTest : public WeddingMessagesTest {
 protected:
  void SetUp() override {
    WeddingMessagesTest::SetUp();
    // Runs after the base setup and stops the test at once if the link fails, since the later
    // checks read from that link.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
  }
  test::LoopbackServer server_;
};

// The effect's end tells the server with code 2, serial 0 like every request of the hall.
TEST_F(WeddingSendsTest, TheEffectsEndSendsCodeTwoWithSerialZero) {
  // With a countdown of 1 a single Update reaches the end of the effect and triggers the send.
  W().ceremonyCountdown = 1;
  W().Update();
  // The link may carry other messages, so those of type 660 are picked out. A client message has
  // its type as 16 bits at offset 2, the serial at 8 and the body from 12, unlike the messages the
  // helpers here build for the handlers.
  std::vector<std::vector<uint8_t>> sent;
  for (const auto& m : test::ClientMessages(server_, 16))
    if (GetLe16(m.data() + 2) == 660) sent.push_back(m);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> body(sent[0].begin() + 12, sent[0].end());
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(body, (std::vector<uint8_t>{2, 0, 0, 0}));
}

// 0x029B with the two names and look blocks: values 0..12 of each block.
std::vector<uint8_t> CoupleAppearance(const char* groom, const char* bride,
                                      const std::array<uint32_t, 13>& groomLook,
                                      const std::array<uint32_t, 13>& brideLook) {
  // The names start at 13 and 33, cut to 20 bytes each. A look block has 13 values of 4 bytes, or
  // 52 bytes, so the groom's runs from 56 to 107 and the bride's starts at 108.
  std::vector<uint8_t> m(WeddingSystem::kCoupleAppearanceBytes);
  PutLe32(m.data(), 667);
  std::memcpy(m.data() + 13, groom, std::min<size_t>(std::strlen(groom), 20));
  std::memcpy(m.data() + 33, bride, std::min<size_t>(std::strlen(bride), 20));
  for (size_t i = 0; i < 13; ++i) {
    PutLe32(m.data() + 56 + 4 * i, groomLook[i]);
    PutLe32(m.data() + 108 + 4 * i, brideLook[i]);
  }
  return m;
}

// The step is a 32-bit value at offset 12 of a 16-byte message.
std::vector<uint8_t> CeremonyStep(uint32_t step) {
  std::vector<uint8_t> m(16);
  PutLe32(m.data(), 659);
  PutLe32(m.data() + 12, step);
  return m;
}

// Block values 0..12 as the appearance gives them: weapon, dress, dress2, mantle, hair,
// (5) face2, (6) hat, (7) eye, (8) face, hair accessory, -, weapon accessory, body.
constexpr std::array<uint32_t, 13> kGroomLook = {8010001, 8110001, 0, 8410001, 9010001, 0, 8610001,
                                                 9110001, 8710001, 0, 0,       0,       1};

// The bride's block is all zeros, so her layers show the undressed case next to the groom's full
// set.
TEST_F(WeddingMessagesTest, TheCoupleAppearanceMakesBothDisplayCharactersAnew) {
  const auto m = CoupleAppearance("Groomsby", std::string(20, 'b').c_str(), kGroomLook, {});
  // One byte less than the full size must leave both figures unmade.
  W().OnCoupleAppearance(m.data(), m.size() - 1);  // short: ignored
  EXPECT_EQ(W().WeddingGroom, nullptr);

  W().OnCoupleAppearance(m.data(), m.size());
  ASSERT_NE(W().WeddingGroom, nullptr);
  ASSERT_NE(W().WeddingBride, nullptr);
  const jObject_Player& g = *W().WeddingGroom;
  const jObject_Player& b = *W().WeddingBride;
  EXPECT_EQ(g.name.view(), u"Groomsby");
  EXPECT_EQ(b.name.view(), std::u16string(19, u'b'));
  EXPECT_EQ((std::tuple{g.GetDirection(), b.GetDirection()}), (std::tuple{int8_t{1}, int8_t{-1}}));
  // The new figures exist but are neither in use nor visible, and both wait at a default place
  // until something shows them.
  EXPECT_EQ((std::tuple{g.typeId, g.inUse, g.visible, g.GetX(), g.GetY()}),
            (std::tuple{1003, uint8_t{0}, uint8_t{0}, 100.0, 100.0}));
  EXPECT_EQ(g.m_stageRecord.weddingRole, 1);
  EXPECT_EQ(b.m_stageRecord.weddingRole, 2);
  // Values 6 and 8 of the block are the hat and the face.
  EXPECT_EQ(g.Layer(jObject_Player::kWeaponLayer).value, 8010001u);
  // The hat 8610001 sits in the hair layer in place of the hair 9010001, which is value 4 of the
  // same block.
  EXPECT_EQ(g.Layer(jObject_Player::kHairLayer).value, 8610001u);
  EXPECT_EQ(g.Layer(jObject_Player::kFaceLayer).value, 8710001u);
  EXPECT_EQ(b.Layer(jObject_Player::kWeaponLayer).value, 0u);

  FrameEventDrawAdapter draws;
  StageClickAdapter clicks;
  EXPECT_EQ(draws.WeddingPartner(0), W().WeddingGroom.get());
  EXPECT_EQ(draws.WeddingPartner(1), W().WeddingBride.get());
  // There are two partners, 0 for the groom and 1 for the bride; a higher index gives null.
  EXPECT_EQ(draws.WeddingPartner(2), nullptr);
  EXPECT_EQ(clicks.WeddingPartnerName(0), u"Groomsby");

  // A second message replaces them.
  const jObject_Player* before = W().WeddingGroom.get();
  const auto again = CoupleAppearance("Other", "Else", {}, {});
  W().OnCoupleAppearance(again.data(), again.size());
  EXPECT_NE(W().WeddingGroom.get(), before);
  EXPECT_EQ(W().WeddingGroom->name.view(), u"Other");
}

// The end banner writes the couple's own names; the role texts stand in only without them.
TEST_F(WeddingMessagesTest, TheEndBannerNamesTheCoupleByTheirDisplayCharacters) {
  test::RecordingTextDevice device;
  auto renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  std::vector<test::DrawCall> calls;
  // The banner needs its pictures in sprites[0]; the draw calls they cause go to a separate list
  // and do not mix with the text quads.
  W().sprites[0] = test::MakeSprite({{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls);
  // A running countdown and an alpha above 0 put the system in the state in which the banner is
  // shown.
  W().ceremonyCountdown = 100;
  W().messageAlpha = 150;
  // Each call renames the couple through a new appearance message, draws the banner once and adds
  // up the widths of the text quads.
  const auto glyphs = [&](const char* groom, const char* bride) {
    const auto m = CoupleAppearance(groom, bride, {}, {});
    W().OnCoupleAppearance(m.data(), m.size());
    device.quads.clear();
    W().DrawLoverEndMessage();
    // The width the names cover, whatever quads the renderer splits them into.
    float covered = 0.0f;
    for (const test::QuadCall& q : device.quads) {
      const auto [lo, hi] = std::minmax({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
      covered += hi - lo;
    }
    return covered;
  };
  const float short_names = glyphs("Ab", "Cd");
  const float long_names = glyphs("Abcdefgh", "Cdefghij");
  // The renderer is a local object, so the shared pointer to it is cleared before the test ends.
  GetGuiServices().textRenderer = nullptr;
  EXPECT_GT(short_names, 0.0f);
  // Eight letters against two should cover about four times the width; asking for more than three
  // leaves room for letters of unequal width.
  EXPECT_GT(long_names, 3 * short_names) << "four times the letters";
}

// The same message is sent repeatedly while the surroundings change: first blocked, then without
// picture files, then with them. The buttons of the last state are used for the hit, press and
// hover checks, and at the end the targets are hidden.
TEST_F(WeddingMessagesTest, TheWeddingStartMakesTheCoupleTheirTargetsAndKeepsTheLooks) {
  std::array<uint32_t, 13> brideLook{};
  brideLook[0] = 8010002;
  auto m = CoupleAppearance("Groomsby", "Bridget", kGroomLook, brideLook);
  // The wedding start has the layout of the appearance message, so just the code is replaced.
  PutLe32(m.data(), 650);
  EventFeaturesAdapter events;
  // Closed shop or auction window, short message: nothing is made.
  stage_->WindowsData().CashShopOpen = 1;
  // While the cash shop flag is set the message is dropped; the same goes for the visible auction
  // dialog below.
  events.OnFeatureMessage(650, m.data(), m.size());
  stage_->WindowsData().CashShopOpen = 0;
  CGUIDialog auction;
  auction.id = kAuctionBuyDialogId;
  auction.visible = 1;
  GUIManager.dialogList.Add(&auction);
  events.OnFeatureMessage(650, m.data(), m.size());
  // Takes the local dialog out of the list, which also removes the reason for blocking, so that
  // the short message is refused for its size alone.
  GUIManager.dialogList.RemoveAll();
  events.OnFeatureMessage(650, m.data(), m.size() - 1);
  EXPECT_EQ(W().WeddingGroom, nullptr);
  EXPECT_EQ(stage_->Notices().WeddingTargetsShown, 0);

  // Without the button's pictures the couple still comes, without targets.
  events.OnFeatureMessage(650, m.data(), m.size());
  ASSERT_NE(W().WeddingGroom, nullptr);
  EXPECT_EQ(W().WeddingBride->name.view(), u"Bridget");
  EXPECT_EQ(W().WeddingGroom->m_stageRecord.weddingRole, 1);
  EXPECT_EQ(W().targetButtons[0], nullptr);
  // The stage still counts the targets as shown and starts its 600 frames, although no button
  // could be made.
  EXPECT_EQ(stage_->Notices().WeddingTargetsShown, 1);
  EXPECT_EQ(stage_->Notices().WeddingTargetsTimer, 600);
  EXPECT_EQ(W().coupleLook[0], kGroomLook);
  EXPECT_EQ(W().coupleLook[1], brideLook);
  StageClickAdapter clicks;
  // A missing button simply counts as not hit.
  EXPECT_FALSE(clicks.WeddingTargetHit(0, 110.0f, 110.0f));

  // With them each partner gets a shown button, the groom's at (100, 100), the bride's at
  // (200, 100); the release hits the button whose boxes hold the point.
  test::WriteFileBytes(Utf16ToUtf8(ResourceUiPath(u"btn_Wedding_Target.spr")),
                       test::PlainSpriteRecord("target", 3));
  test::WriteFileBytes("Image/Ui/Motion/3btn.mot", test::PlainMotionRecord("3btn", 3));
  events.OnFeatureMessage(650, m.data(), m.size());
  ASSERT_NE(W().targetButtons[0], nullptr);
  ASSERT_NE(W().targetButtons[1], nullptr);
  const jObject& groomButton = *W().targetButtons[0];
  EXPECT_EQ((std::tuple{groomButton.GetX(), groomButton.GetY(), groomButton.visible,
                        groomButton.inUse, groomButton.typeId}),
            (std::tuple{100.0, 100.0, uint8_t{1}, uint8_t{1}, 0}));
  EXPECT_EQ(W().targetButtons[1]->GetX(), 200.0);
  // The button borrows its sprite from targetSprites, so that entry has to live as long as the
  // button.
  EXPECT_EQ(groomButton.sprite, W().targetSprites[0].get());
  std::vector<test::DrawCall> draws;
  std::array<Rect, 2> boxes{};
  for (size_t i = 0; i < 2; ++i) {
    // Pictures with images (the file's frames have none) and one box over the whole frame.
    auto made = test::MakeSprite({{30, 20}, {30, 20}, {30, 20}}, &draws);
    // The frames are replaced inside the existing sprite because the button points at that object;
    // a new sprite would leave the pointer behind.
    jSprite& sprite = *W().targetSprites[i];
    sprite.frames = std::move(made->frames);
    sprite.frameCount = made->frameCount;
    // Frame 0 is the one the button shows here, so the box is needed there alone. It covers the
    // full 30 by 20 picture.
    sprite.frames[0].boxCount = 1;
    sprite.frames[0].boxes = std::make_unique<CollisionBox[]>(1);
    sprite.frames[0].boxes[0] = {0, 30, 0, 20};
    ASSERT_TRUE(W().targetButtons[i]->GetDrawBox(Rect{0, 0, GetScreenWidth(), GetScreenHeight()},
                                                 &boxes[i]));
  }
  // The middle of the 30 by 20 box is 15 right of and 10 below its corner.
  const auto mid = [&](size_t i) {
    return std::pair{static_cast<float>(boxes[i].left + 15), static_cast<float>(boxes[i].top + 10)};
  };
  // The buttons stand at x 100 and 200 and are 30 wide, so a point inside one cannot lie in the
  // other.
  EXPECT_EQ(boxes[1].left - boxes[0].left, 100);
  EXPECT_TRUE(clicks.WeddingTargetHit(0, mid(0).first, mid(0).second));
  EXPECT_FALSE(clicks.WeddingTargetHit(1, mid(0).first, mid(0).second));
  EXPECT_TRUE(clicks.WeddingTargetHit(1, mid(1).first, mid(1).second));
  EXPECT_FALSE(clicks.WeddingTargetHit(2, mid(1).first, mid(1).second));
  // A stage press shows a hit button pressed from its hover face while the press flag stands,
  // and every other press shows it normal.
  jObject& groom = *W().targetButtons[0];
  // The three faces of a screen button (the file's set above has one motion).
  auto faces = test::MakeUniformMotionSet(3);
  // The file's own set is remembered and put back further down, before the local three-face set
  // goes out of scope.
  jMotionSet* kept = groom.motionSet;
  groom.motionSet = faces.get();
  // Motion 0 is the normal face, 1 hover and 2 pressed. The hover face is set again before the
  // next presses, because a press changes it.
  groom.SetAction(1);
  clicks.WeddingTargetPress(0, mid(0).first, mid(0).second, true);
  EXPECT_EQ(groom.GetMotion(), 2);
  groom.SetAction(1);
  clicks.WeddingTargetPress(0, mid(1).first, mid(1).second, true);
  EXPECT_EQ(groom.GetMotion(), 0) << "the press misses";
  groom.SetAction(1);
  clicks.WeddingTargetPress(0, mid(0).first, mid(0).second, false);
  EXPECT_EQ(groom.GetMotion(), 0) << "the flag is not set";
  clicks.WeddingTargetPress(0, mid(0).first, mid(0).second, true);
  EXPECT_EQ(groom.GetMotion(), 0) << "only the hover face turns pressed";
  // A move shows the hover face on the button under the mouse while it is armed, else normal.
  EXPECT_TRUE(clicks.WeddingTargetHover(0, mid(0).first, mid(0).second, true));
  EXPECT_EQ(groom.GetMotion(), 1);
  EXPECT_TRUE(clicks.WeddingTargetHover(0, mid(0).first, mid(0).second, false));
  EXPECT_EQ(groom.GetMotion(), 0) << "not armed";
  groom.SetAction(1);
  EXPECT_TRUE(clicks.WeddingTargetHover(0, mid(1).first, mid(1).second, true));
  EXPECT_EQ(groom.GetMotion(), 0) << "the mouse is elsewhere";
  EXPECT_FALSE(clicks.WeddingTargetHover(2, mid(1).first, mid(1).second, true));
  // Hidden but left on the hover face, so that a press or move that still touched the button would
  // show as a change to 0.
  groom.visible = 0;
  groom.SetAction(1);
  EXPECT_FALSE(clicks.WeddingTargetHover(0, mid(0).first, mid(0).second, true));
  EXPECT_EQ(groom.GetMotion(), 1) << "a hidden button keeps its face";
  clicks.WeddingTargetPress(0, mid(1).first, mid(1).second, true);
  EXPECT_EQ(groom.GetMotion(), 1) << "a hidden button is left alone";
  groom.visible = 1;
  groom.motionSet = kept;
  W().targetButtons[1]->visible = 0;
  EXPECT_FALSE(clicks.WeddingTargetHit(1, mid(1).first, mid(1).second)) << "a hidden button";

  // The stage's 600 frames run out: both buttons stop being shown, the shown couple goes.
  StageFrameEventAdapter frames;
  // Makes the bride a figure that is not shown, so one call covers both outcomes: the active groom
  // is destroyed and the inactive bride is kept.
  W().WeddingBride->active = 0;
  frames.HideWeddingTargets();
  EXPECT_EQ(W().targetButtons[0]->active, 0);
  EXPECT_EQ(W().targetButtons[1]->active, 0);
  EXPECT_EQ(W().WeddingGroom, nullptr);
  ASSERT_NE(W().WeddingBride, nullptr) << "a figure not shown stays";
}

// Adds up the particle groups over the three layers, so the checks need not know which layer an
// effect uses.
int32_t Groups(const ParticleManager& particles) {
  int32_t groups = 0;
  for (int32_t layer = 0; layer < 3; ++layer) groups += particles.GroupCount(layer);
  return groups;
}

// Runs the ceremony from the first step through the fifth window's end and the banner, and finally
// looks at the showers in the hall. Random draws are counted by seeding the sequence and comparing
// the next value.
TEST_F(WeddingMessagesTest, TheCeremonysEndStartsTheBannersPetalsAndTheHallShowersConfetti) {
  // The petal (2906) and confetti (114) effects in their packs.
  test::WriteFileBytes("data/OBJ/effect/other.csp",
                       test::SpritePackBytes({{0, 0, {114}, test::PlainSpriteRecord("c", 10)}}));
  test::WriteFileBytes("data/OBJ/effect/other.cmo",
                       test::MotionPackBytes({{0, 0, {114}, test::PlainMotionRecord("c", 1)}}));
  test::WriteFileBytes("data/obj/effect/normal.csp",
                       test::SpritePackBytes({{0, 0, {2906}, test::PlainSpriteRecord("p", 5)}}));
  test::WriteFileBytes("data/obj/effect/normal.cmo",
                       test::MotionPackBytes({{0, 0, {2906}, test::PlainMotionRecord("p", 1)}}));
  ASSERT_TRUE(
      LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo", false));
  ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp", u"./data/obj/effect/normal.cmo",
                               false));
  RenderFps = 60;  // a slow frame rate sheds particles

  // The fifth step's window closes after its 760 frames and the celebration begins.
  TheIEDialog().Create();
  const auto first = CeremonyStep(1);
  W().OnCeremonyStep(first.data(), first.size());
  const auto fifth = CeremonyStep(5);
  W().OnCeremonyStep(fifth.data(), fifth.size());
  int32_t frames = 0;
  // The second condition stops the loop if the window never closes; the frame count is checked
  // right after it.
  while (TheIEDialog().dialog.visible != 0 && frames < 2000) {
    TheIEDialog().Update();
    ++frames;
  }
  EXPECT_LE(frames, 760) << "the reveal counts the same frames too";
  // The banner lasts 600 frames at alpha 200, which begins to fall in the last 200 of them.
  EXPECT_EQ((std::tuple{W().ceremonyCountdown, W().messageAlpha}), (std::tuple{600, 200}));
  ASSERT_NE(W().ceremonyParticles, nullptr);
  EXPECT_TRUE(W().ceremonyParticles->IsEnabled());

  // About one roll in fifty of seven a frame lets a petal fall while the banner lasts.
  CrtSrand(11);
  int32_t most = 0;
  for (int32_t i = 0; i < 600; ++i) {
    W().Update();
    // Petals may be gone again by the last frame, so the highest number seen is kept instead of
    // the final one.
    most = std::max(most, Groups(*W().ceremonyParticles));
  }
  EXPECT_GT(most, 0);
  EXPECT_EQ(W().ceremonyCountdown, 0);
  const uint32_t next = static_cast<uint32_t>(CrtRand());
  CrtSrand(11);
  // 600 frames of 7 rolls with 7 draws each are 29400 draws. If the banner took one more or one
  // less, the next value would come from another place in the sequence, so a change to its use of
  // the random numbers shows up here.
  for (int32_t i = 0; i < 600 * 7 * 7; ++i) static_cast<void>(CrtRand());
  EXPECT_EQ(next, static_cast<uint32_t>(CrtRand())) << "seven rolls of seven draws a frame";
  // Afterwards (not in the hall) nothing draws from the sequence.
  CrtSrand(11);
  W().Update();
  // After an idle Update the next value must still be the first one after the seed.
  const uint32_t untouched = static_cast<uint32_t>(CrtRand());
  CrtSrand(11);
  EXPECT_EQ(untouched, static_cast<uint32_t>(CrtRand()));

  // The hall's stage 4 showers confetti into the scene's particles, stage 3 does not.
  CreateSceneParticles();
  GetStageState().CurrentTheme = 101;
  GetStageState().CurrentStage = 3;
  // The same 50 frames run on both stages, so the stage number alone accounts for the difference.
  for (int32_t i = 0; i < 50; ++i) W().Update();
  EXPECT_EQ(Groups(*SceneParticles), 0);
  GetStageState().CurrentStage = 4;
  for (int32_t i = 0; i < 50; ++i) W().Update();
  EXPECT_GT(Groups(*SceneParticles), 0);
  ReleaseSceneParticles();
  RenderFps = 0;
}

// Step 1 is sent three times: to an ordinary account without a couple, to a raised account level,
// and with the couple present.
TEST_F(WeddingMessagesTest, CeremonyStepsDriveTheWindowAndTheFirstPlacesTheCouple) {
  TheIEDialog().Create();
  // Step 1 without a couple: only game masters hear of it.
  MainNoticeLines.count = 0;
  const auto first = CeremonyStep(1);
  W().OnCeremonyStep(first.data(), first.size());
  EXPECT_EQ(MainNoticeLines.count, 0);
  AccountLevel = 2;
  W().OnCeremonyStep(first.data(), first.size());
  EXPECT_EQ(MainNoticeLines.count, 1);
  AccountLevel = 0;
  // The missing couple does not stop the ceremony's window from opening.
  EXPECT_EQ(TheIEDialog().sceneId, IEDialog::kCeremonyScene);
  EXPECT_EQ(TheIEDialog().dialog.visible, 1);

  const auto m = CoupleAppearance("G", "B", kGroomLook, kGroomLook);
  W().OnCoupleAppearance(m.data(), m.size());
  // The stored looks put back in another order: no weapon, value 8 as the hat and value 6 as
  // the face, which are outside those bands here.
  W().coupleLook[0] = kGroomLook;
  W().OnCeremonyStep(first.data(), first.size());
  const jObject_Player& g = *W().WeddingGroom;
  EXPECT_EQ(g.GetDirection(), -1);
  // Measured from the right edge of the screen, so it holds for any screen width.
  EXPECT_DOUBLE_EQ(g.GetX(), GetScreenWidth() - 100.0);
  EXPECT_DOUBLE_EQ(g.GetY(), 600.0);
  EXPECT_EQ(W().WeddingBride->GetDirection(), -1);
  EXPECT_EQ(g.Layer(jObject_Player::kWeaponLayer).value, 0u);
  // Value 8, 8710001, is taken as the hat here and does not fit the hat's band, so the hair
  // 9010001 stays visible. Value 6, 8610001, does not fit the face's band either, which leaves the
  // face layer at 0.
  EXPECT_EQ(g.Layer(jObject_Player::kHairLayer).value, 9010001u);
  EXPECT_EQ(g.Layer(jObject_Player::kFaceLayer).value, 0u);
  EXPECT_EQ(g.Layer(jObject_Player::kDressLayer).value, 8110001u);

  const auto third = CeremonyStep(3);
  // Taken before the step, because the steps already sent may have counted too; step 3 has to add
  // exactly one.
  const int32_t answers = TheIEDialog().firstAnswers;
  W().OnCeremonyStep(third.data(), third.size());
  EXPECT_EQ(W().ceremonyStep, 3);
  EXPECT_EQ(TheIEDialog().ceremonyStep, 3);
  EXPECT_EQ(TheIEDialog().firstAnswers, answers + 1);
  // Step 6 is beyond the steps the ceremony takes, so both the system and the dialog stay at 3.
  const auto sixth = CeremonyStep(6);
  W().OnCeremonyStep(sixth.data(), sixth.size());
  EXPECT_EQ(W().ceremonyStep, 3);
  EXPECT_EQ(TheIEDialog().ceremonyStep, 3);
}

}  // namespace
}  // namespace vaelmoor
