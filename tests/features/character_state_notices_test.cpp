// The NPC dialog's notice, kites, the second shop's opening and closing, and the value pair
// that peers relay.
#include "features/field_handlers/character_state_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/relay_message_registry.h"
#include "field/shop_parcel_port.h"
#include "field/stage_messages_port.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/rect.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Hand-built field messages are given to the CharacterStateNotices functions, directly or through
// the installed ports, and the tests check what changes in dialogs, players, notice lines and
// trade state. The base fixture supplies the record builder and the string table; the derived one
// adds the own character, its info state and a shop window. Dialogs are registered by address in
// the global GUIManager, so the list has to be emptied before they are gone. Tests that go through
// a port or the relay registry call InstallFeatures first.
class CharacterStateNoticesTest : public test::FeaturesTest {
 protected:
  // The port is taken back because some tests install the features, and the dialog list is emptied
  // because it holds addresses of dialogs that belong to the test. The base class goes last, as
  // the reverse of its SetUp.
  void TearDown() override {
    SetStageMessagesPort(nullptr);
    GUIManager.dialogList.RemoveAll();
    FeaturesTest::TearDown();
  }
  // Words are laid down little-endian from offset 12, behind a header that stays zero. Record(24,
  // {900, 11, 22}) puts 900 at 12, 11 at 16 and 22 at 20, which fills the record exactly. Nothing
  // checks the size, so the caller must leave room for 12 bytes plus 4 for each word.
  static std::vector<uint8_t> Record(size_t size, std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> m(size, 0);
    size_t at = 12;
    for (uint32_t w : words) {
      PutLe32(m.data() + at, w);
      at += 4;
    }
    return m;
  }

  // The expected texts below show how an entry reads: the letter T followed by its id.
  test::StringTableFixture strings_{{1140073, 1140096}};
};

TEST_F(CharacterStateNoticesTest, NpcDialogShowsTheResultTextAndTakesTheFocus) {
  CGUIDialog npc;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  CGUIStatic* text = nullptr;
  ASSERT_TRUE(npc.AddStatic(kNpcTextStaticId, 10, 10, nullptr, 0, 1, &text));
  ASSERT_TRUE(npc.AddStatic(49501, 10, 30, nullptr, 0, 0, nullptr));
  GUIManager.dialogList.Add(&npc);

  // Results 1 and 7 give the same text and 0 the other one, so the choice is between zero and
  // nonzero. The focus is cleared on each pass, so every call has to take it again.
  for (const auto& [result, expected] :
       {std::pair<uint32_t, std::u16string>{1, u"T1140073"}, {7, u"T1140073"}, {0, u"T1140096"}}) {
    npc.focus = 0;
    CharacterStateNotices::OnNpcDialogNotice(Record(16, {result}).data());
    EXPECT_EQ(std::u16string(text->text), expected) << result;
    EXPECT_EQ(npc.focus, 1);
  }
  // The non-fixed control is gone, the fixed text stays.
  EXPECT_EQ(npc.GetControlById(49501), nullptr);
  EXPECT_NE(npc.GetControlById(kNpcTextStaticId), nullptr);
}

TEST_F(CharacterStateNoticesTest, RelayValuePairReachesEverySlotOfTheSenderButNeverTheOwn) {
  // Slots 2 and 8 share id 900, which shows that the search does not stop at the first match. Slot
  // 3 carries the own id and has to be left out.
  jObject_Player& a = PlacePlayer(2, 900, 10.0, 10.0, 1);
  jObject_Player& b = PlacePlayer(8, 900, 10.0, 10.0, 1);
  jObject_Player& own_slot = PlacePlayer(3, kOwnId, 10.0, 10.0, 1);
  InstallFeatures();
  RelayMessageHandler* handler = GetRelayMessageRegistry().Find(811);
  ASSERT_NE(handler, nullptr);

  handler->OnRelayMessage(Record(24, {900, 11, 22}).data(), 24);
  EXPECT_EQ(a.m_relayValueA, 11);
  EXPECT_EQ(a.m_relayValueB, 22);
  EXPECT_EQ(b.m_relayValueA, 11);
  EXPECT_EQ(b.m_relayValueB, 22);

  // This call skips the registry and still leaves the own slot alone, so the own id is turned away
  // in the function itself.
  CharacterStateNotices::OnRelayValuePair(Record(24, {kOwnId, 5, 6}).data(), 24);
  EXPECT_EQ(own_slot.m_relayValueA, 0);
  // A short copy is refused.
  CharacterStateNotices::OnRelayValuePair(Record(24, {900, 1, 2}).data(), 20);
  // The cut copy ends at byte 20, where the second value would start. The 11 from the earlier
  // message shows that the first value was not taken either.
  EXPECT_EQ(a.m_relayValueA, 11);
}

// The id takes only 16 bits here, at offset 12, unlike the 32-bit ids that Record writes. The on
// byte follows at 14 and the kind at 16; byte 15 and the last two stay zero.
std::vector<uint8_t> Kite(int16_t id, uint8_t on, int16_t kind) {
  std::vector<uint8_t> m(20, 0);
  PutLe16(m.data() + 12, static_cast<uint16_t>(id));
  m[14] = on;
  PutLe16(m.data() + 16, static_cast<uint16_t>(kind));
  return m;
}

TEST_F(CharacterStateNoticesTest, KiteHangsBesideTheCharacterAndComesDown) {
  // Without a drawn frame the character has no screen position: the kite hangs at (0, 0)'s
  // right side, and the character turns to it even when it faced left.
  jObject_Player& flyer = PlacePlayer(2, 901, 400.0, 400.0, -1);
  // A nonzero speed makes the stop visible: putting up the kite has to bring it to 0.
  flyer.moveSpeed = 4.0f;
  CharacterStateNotices::OnKiteState(Kite(901, 1, 7).data());
  EXPECT_EQ(flyer.m_effectRecord.shown, 1);
  EXPECT_EQ(flyer.m_effectRecord.mirrored, 0);
  EXPECT_EQ(flyer.m_effectRecord.pointBX, 24);
  EXPECT_EQ(flyer.GetDirection(), 1);
  EXPECT_FLOAT_EQ(flyer.moveSpeed, 0.0f);

  CharacterStateNotices::OnKiteState(Kite(901, 0, 7).data());
  EXPECT_EQ(flyer.m_effectRecord.shown, 0);
  // Another id changes nothing.
  CharacterStateNotices::OnKiteState(Kite(955, 1, 1).data());
  EXPECT_EQ(flyer.m_effectRecord.shown, 0);
  // Through the handler the aura messages route it to.
  InstallFeatures();
  std::vector<uint8_t> kite = Kite(901, 1, 1);
  // Kite leaves the header zero, which is enough for the direct calls above. A routed message gets
  // a real one, with id 383 and length 20.
  WriteFieldMsgHeader(kite.data(), 383, 20, 0);
  FeatureMessage(383, kite.data(), kite.size());
  EXPECT_EQ(flyer.m_effectRecord.shown, 1);
}

TEST_F(CharacterStateNoticesTest, LevelAnnouncementOfTheOwnCharacter) {
  // The formats carry different letters, so a line shows which value it was made from as well as
  // the number.
  test::StringTableFixture texts{{1021035, 1022033},
                                 {{1022049, "B%d"}, {1090042, "A%d"}, {1090125, "%d/%d"}}};
  CGUIDialog hint;
  hint.id = kAllStateDownDialogId;
  hint.visible = 1;
  GUIManager.dialogList.Add(&hint);
  // The words land at 12 for the id, 16 for the 7, 20 for the 9 and 24 for the kind. The later
  // expectations follow from that: "A7" uses the word at 16, "B9" the one at 20, and "9/7" prints
  // the later word first.
  std::vector<uint8_t> m = Record(28, {static_cast<uint32_t>(kOwnId), 7, 9, 2});
  g_pMyStage->Notices().LevelUpGuidePending = 0;

  // Kind 2 only hides the hint.
  CharacterStateNotices::OnLevelEffectNotice(m.data(), m.size());
  EXPECT_EQ(hint.visible, 0);
  EXPECT_EQ(g_pMyStage->Notices().LevelUpGuidePending, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(RecentSystemMessages().empty());

  // Only the kind changes from 2 to 1; the rest of the record is reused, so the lines and the
  // guide request come from the kind alone.
  PutLe32(m.data() + 24, 1);
  CharacterStateNotices::OnLevelEffectNotice(m.data(), m.size());
  const auto lines = Notices();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::make_tuple(std::u16string(u"T1021035"), 50, 250, 50, 1600));
  EXPECT_EQ(std::get<0>(lines[1]), u"T1022033");
  EXPECT_EQ(std::get<0>(lines[2]), u"B9");
  EXPECT_EQ(std::get<0>(lines[3]), u"A7");
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"9/7");
  EXPECT_EQ(g_pMyStage->Notices().LevelUpGuideFrames, 120);
  EXPECT_EQ(g_pMyStage->Notices().LevelUpGuidePending, 1)
      << "the request that the stage update counts down";

  // The stage's forwarded messages bring it here.
  MainNoticeLines = CNoticeLines{};
  InstallFeatures();
  GetStageMessagesPort().OnStageMessage(457, m.data(), m.size());
  EXPECT_EQ(Notices().size(), 4u);

  // Another character's announcement shows no lines; a short copy reads as zeros.
  MainNoticeLines = CNoticeLines{};
  // Fourteen bytes end in the middle of the id at 12 to 15 and well before the kind at 24, so the
  // record cannot announce anything for the own character.
  CharacterStateNotices::OnLevelEffectNotice(m.data(), 14);
  EXPECT_TRUE(Notices().empty());
}

// Adds what the kite and shop handlers need for the own side: the project's own player in use at
// (300, 300), a MyInfoState for the trade values, and a registered shop window. Both globals only
// borrow members of the fixture.
class OwnKiteAndShopTest : public CharacterStateNoticesTest {
 protected:
  // The base SetUp has to run first, because the own player is fetched from the project right
  // after it. The assertion stops the set-up before a null player is written to.
  void SetUp() override {
    CharacterStateNoticesTest::SetUp();
    own_ = g_pProject->GetMyPlayer();
    ASSERT_NE(own_, nullptr);
    own_->inUse = 1;
    own_->SetPos(300.0, 300.0);
    g_pMyInfoState = &info_;
    shop_.id = kPersonalShopDialogId;
    GUIManager.dialogList.Add(&shop_);
    ClearRecentSystemMessages();
    TopNoticeLines = CNoticeLines{};
  }
  // The info pointer is cleared while info_ still exists, and the base TearDown then drops the
  // shop window from the dialog list.
  void TearDown() override {
    ClearRecentSystemMessages();
    TopNoticeLines = CNoticeLines{};
    g_pMyInfoState = nullptr;
    CharacterStateNoticesTest::TearDown();
  }
  // Layout of the state message: state at 12, argument at 14, both 16 bits, then the 32-bit id of
  // the seller at 16.
  static std::vector<uint8_t> ShopState(uint16_t state, int16_t argument, int32_t id) {
    std::vector<uint8_t> m(20, 0);
    PutLe16(m.data() + 12, state);
    PutLe16(m.data() + 14, static_cast<uint16_t>(argument));
    PutLe32(m.data() + 16, static_cast<uint32_t>(id));
    return m;
  }
  // Each call reuses slot 3 and sets it in use with state 0, so a loop gets a fresh NPC even after
  // the handler has removed the last one.
  jObject_SHOPNPC& ShopNpc(int32_t id) {
    jObject_SHOPNPC& npc = g_pProject->shopNpcs[3];
    npc.inUse = 1;
    npc.serverId = id;
    npc.shopState = 0;
    return npc;
  }
  std::vector<std::u16string> Messages() const {
    std::vector<std::u16string> texts;
    for (const auto& m : RecentSystemMessages()) texts.push_back(m.text);
    return texts;
  }

  jObject_MyPlayer* own_ = nullptr;
  MyInfoState info_;
  CGUIDialog shop_;
  test::StringTableFixture shop_strings_{{1040048, 1040031, 1040024, 1040020, 1040045, 1040046}};
};

TEST_F(OwnKiteAndShopTest, TheOwnCharacterFliesAKiteToo) {
  own_->moveSpeed = 3.0f;
  CharacterStateNotices::OnKiteState(Kite(kOwnId, 1, 2).data());
  EXPECT_EQ(own_->m_effectRecord.shown, 1);
  EXPECT_FLOAT_EQ(own_->moveSpeed, 0.0f);
  // The direction is tied to the mirrored flag and not to a fixed side: -1 when the kite hangs
  // mirrored, otherwise 1.
  EXPECT_EQ(own_->GetDirection(), own_->m_effectRecord.mirrored != 0 ? -1 : 1);
  CharacterStateNotices::OnKiteState(Kite(kOwnId, 0, 2).data());
  EXPECT_EQ(own_->m_effectRecord.shown, 0);
  // An own character not in use takes no kite.
  own_->inUse = 0;
  CharacterStateNotices::OnKiteState(Kite(kOwnId, 1, 2).data());
  EXPECT_EQ(own_->m_effectRecord.shown, 0);
}

TEST_F(OwnKiteAndShopTest, OwnShopStateOpensTheSellerWindow) {
  // Stage 53 lies within 51 to 59, the range in which the seller's shop NPC follows the message.
  GetStageState().CurrentStage = 53;
  jObject_SHOPNPC& npc = ShopNpc(kOwnId);
  // Each pair is the state sent and the StallState expected: 1 stays 1, 3 stays 3, and 7 also ends
  // as 3. The window and its two values are reset on every pass, so each state must open it anew.
  for (const auto& [state, block] : {std::pair<uint16_t, uint32_t>{1, 1}, {3, 3}, {7, 3}}) {
    shop_.visible = 0;
    shop_.gameValues[0] = shop_.gameValues[1] = 0;
    CharacterStateNotices::OnPrivateShopStateEx(ShopState(state, 2, kOwnId).data());
    EXPECT_EQ(info_.Trade().StallState, block) << state;
    EXPECT_EQ(shop_.visible, 1) << state;
    EXPECT_EQ(shop_.gameValues[0], 1);
    EXPECT_EQ(shop_.gameValues[1], 1);
  }
  EXPECT_EQ(npc.shopState, 3);
}

TEST_F(OwnKiteAndShopTest, TheBrowsedShopGoingOnSaleClosesTheBuyersView) {
  GetStageState().CurrentStage = 5;
  jObject_SHOPNPC& npc = ShopNpc(61);
  // The viewed id ties the open window to seller 61. The two messages that follow each miss one
  // condition, the first by its state and the second by its seller, so only state 3 from 61 may
  // close the view.
  info_.Trade().pshopViewedId = 61;
  shop_.visible = 1;
  shop_.gameValues[0] = 1;
  // Another state, or another seller, leaves the view.
  CharacterStateNotices::OnPrivateShopStateEx(ShopState(1, 0, 61).data());
  CharacterStateNotices::OnPrivateShopStateEx(ShopState(3, 0, 62).data());
  EXPECT_EQ(shop_.visible, 1);
  EXPECT_TRUE(Messages().empty());

  CharacterStateNotices::OnPrivateShopStateEx(ShopState(3, 0, 61).data());
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(Messages(), std::vector<std::u16string>{u"T1040048"});
  EXPECT_EQ(info_.Trade().pshopViewedId, -1);
  EXPECT_EQ(npc.shopState, 0) << "only stages 51 to 59 have shop NPCs for sellers";
}

TEST_F(OwnKiteAndShopTest, ShopClosedTellsTheResultAndHidesTheWindow) {
  struct Case {
    bool own;
    uint32_t result;
    std::vector<std::u16string> messages;
    std::u16string line;  // the notice line, on the second set for the own shop
    bool hidden;
  };
  // For the own shop, results 0 and 2 give a system message, 1 a notice line and 3 nothing, yet
  // the window is hidden each time. For another seller, result 3 is the one case that leaves it
  // open.
  const Case cases[] = {
      {true, 0, {u"T1040031"}, u"", true},  {true, 1, {}, u"T1040020", true},
      {true, 2, {u"T1040024"}, u"", true},  {true, 3, {}, u"", true},
      {false, 0, {u"T1040045"}, u"", true}, {false, 1, {}, u"T1040020", true},
      {false, 2, {u"T1040046"}, u"", true}, {false, 3, {}, u"", false},
  };
  GetStageState().CurrentStage = 57;
  for (const Case& c : cases) {
    const int32_t id = c.own ? kOwnId : 61;
    jObject_SHOPNPC& npc = ShopNpc(id);
    // Both trade values start from a known state on each pass. An own closing must bring
    // StallState from 3 to 0 and keep the viewed id; another seller's must keep the 3.
    info_.Trade().StallState = 3;
    info_.Trade().pshopViewedId = 61;
    shop_.visible = 1;
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    TopNoticeLines = CNoticeLines{};
    std::vector<uint8_t> m(20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe32(m.data() + 16, c.result);
    CharacterStateNotices::OnPrivateShopClosedEx(m.data());
    const std::string at = (c.own ? "own " : "other ") + std::to_string(c.result);
    EXPECT_EQ(Messages(), c.messages) << at;
    // Result 1 gives the same text for both sides, so the set of lines and the green value, 200
    // for the own shop and 255 otherwise, tell them apart.
    const CNoticeLines& lines = c.own ? TopNoticeLines : MainNoticeLines;
    EXPECT_EQ(lines.count > 0 ? std::u16string(lines.texts[0]) : u"", c.line) << at;
    if (lines.count > 0) {
      EXPECT_EQ(lines.green[0], c.own ? 200 : 255) << at;
    }
    EXPECT_EQ(shop_.visible, c.hidden ? 0 : 1) << at;
    EXPECT_EQ(info_.Trade().StallState, c.own ? 0u : 3u) << at;
    // The viewed id is cleared only when another seller's result is 0, 1 or 2. For example, result
    // 2 from seller 61 gives -1, while result 3 from 61 or result 0 from the own shop leaves 61.
    EXPECT_EQ(info_.Trade().pshopViewedId, !c.own && c.result <= 2 ? -1 : 61) << at;
    EXPECT_EQ(npc.inUse, 0) << at << ": the seller's shop NPC goes on stages 51 to 59";
  }
}

TEST_F(OwnKiteAndShopTest, ShopMessagesArriveThroughTheConsignmentPort) {
  InstallFeatures();
  GetShopParcelPort().OnFieldMsg426(ShopState(1, 0, kOwnId).data());
  EXPECT_EQ(info_.Trade().StallState, 1u);
  // The result at 16 stays zero, so this is the own shop closing with result 0, and StallState
  // goes back from 1 to 0.
  std::vector<uint8_t> closed(20, 0);
  PutLe32(closed.data() + 12, static_cast<uint32_t>(kOwnId));
  GetShopParcelPort().OnFieldMsg429(closed.data());
  EXPECT_EQ(info_.Trade().StallState, 0u);
  EXPECT_EQ(shop_.visible, 0);
}

TEST_F(OwnKiteAndShopTest, GrowthLevelUpLightsTheCharacterAndTakesItsGrowth) {
  // A fatal failure inside a helper only leaves that helper; the wrapper also ends this test,
  // which needs the resource of effect 2603 for its count.
  ASSERT_NO_FATAL_FAILURE(test::LoadPartPack(40, "data/obj/effect/normal", {2603}));
  test::StringTableFixture texts{{1020020}};
  // The twin sits in an ordinary slot under the own id, apart from the project's own player, so
  // both have to be found.
  jObject_Player& twin = PlacePlayer(4, kOwnId, 50.0, 60.0, 1);
  jObject_Player& other = PlacePlayer(6, 930, 150.0, 160.0, 1);
  // Layout: id at 12, the new level at 16 and the part at 18, which makes 20 bytes.
  auto growth = [](int32_t id, int16_t value, int16_t part) {
    std::vector<uint8_t> m(20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe16(m.data() + 16, static_cast<uint16_t>(value));
    PutLe16(m.data() + 18, static_cast<uint16_t>(part));
    return m;
  };
  auto lights = [] {
    int n = 0;
    for (const jObject_Effect& e : g_pProject->effects) n += e.inUse != 0 && e.typeId == 2603;
    return n;
  };
  CreatePreviewPlayers();
  jObject_Player* figure = OwnPreviewPlayer();
  ASSERT_NE(figure, nullptr);
  // Makes sure that the figure does not start at 12, or the equality after the message would prove
  // nothing.
  EXPECT_NE(figure->m_soulLevel, 12);
  const auto own = growth(kOwnId, 12, 3);
  CharacterStateNotices::OnGrowthLevelUp(own.data(), own.size());
  EXPECT_EQ(own_->m_soulLevel, 12);
  EXPECT_EQ(figure->m_soulLevel, 12) << "the windows' own figure grows too";
  EXPECT_EQ(twin.m_soulLevel, 12) << "every slot of the id too";
  EXPECT_EQ(other.m_soulLevel, -1);
  // Three objects took the level, the own player, the twin and the preview figure, but only two
  // effects were made.
  EXPECT_EQ(lights(), 2);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], std::make_tuple(std::u16string(u"T1020020"), 255, 255, 255, 1000));

  // Another character: no line. Through the stage's forwarded messages; a short copy is refused.
  InstallFeatures();
  const auto theirs = growth(930, 40, 1);
  // Eighteen bytes still hold the id and the level but not the part at 18. The record is refused
  // as a whole, so the level stays at -1 until the full copy arrives.
  GetStageMessagesPort().OnStageMessage(607, theirs.data(), 18);
  EXPECT_EQ(other.m_soulLevel, -1);
  GetStageMessagesPort().OnStageMessage(607, theirs.data(), theirs.size());
  EXPECT_EQ(other.m_soulLevel, 40);
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(figure->m_soulLevel, 12) << "another character's growth leaves the own figure";
  // The preview players outlive the test unless they are reset here; the fixture's TearDown does
  // not do it.
  ResetPreviewPlayers();
}

}  // namespace
}  // namespace vaelmoor
