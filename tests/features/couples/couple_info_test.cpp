// The couple information on the letter window's couple page, the partner avatars and part
// objects, and the inspected character's relation and partner look.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "../features_test_fixture.h"
#include "features/couples/couple_system.h"
#include "features/minigame/event_features_adapter.h"
#include "features/minigame/wedding/wedding_system.h"
#include "field/event_features_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Couple messages are built byte by byte and given to the shared CoupleSystem, and the tests
// compare the letter window's texts, the avatars, the part objects and the other couple's window
// with them. SetUp prepares the own name, initialises the system and registers a window with the
// text controls; Info and Message then build the records. The system lives on between tests, so
// TearDown releases and resets it. The page view is cleared as well, because it keeps bare
// pointers to the system's avatar and parts.
class CoupleInfoTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    g_pMyInfoState = info_.get();
    // The own name matters to the handler: a partner of the same name gets no avatar, which one of
    // the tests uses.
    std::u16string own = u"Alden";
    std::copy(own.begin(), own.end(), info_->Character().characterName);
    couple().Init();
    letter_.id = kMessengerDialogId;
    // The loop relies on the control ids running without a gap from the partner name to the
    // channel text. The date text is added on its own below.
    for (uint32_t id = kMessengerCouplePartnerName; id <= kMessengerCoupleChannelText; ++id)
      letter_.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    letter_.AddStatic(kMessengerCoupleDateText, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&letter_);
  }
  // The window leaves the dialog list while letter_ still exists. The page view is emptied right
  // after the system lets go of its objects, so no pointer to them is left in the static content
  // state.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    couple().Release();
    couple().Reset();
    GetStaticContentState().couple = CouplePageView{};
    g_pMyInfoState = nullptr;
    MainNoticeLines = CNoticeLines{};
    ResetGuiState();
    FeaturesTest::TearDown();
  }
  static CoupleSystem& couple() { return GetCoupleSystem(); }
  // The given size is both the buffer's length and the length written into the header, so the two
  // cannot disagree.
  static std::vector<uint8_t> Message(uint16_t id, size_t size) {
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(size), 0);
    return m;
  }
  // A couple information naming `partner`, with its channel, attribute and the three part ids.
  static std::vector<uint8_t> Info(const std::string& partner, uint8_t channel, uint8_t attribute,
                                   int32_t part = 0) {
    auto m = Message(531, 152);
    m[12] = 1;
    // The name field covers bytes 13 to 32. A shorter name ends at the zeros already there; one of
    // 20 characters fills the field and leaves no terminator.
    std::memcpy(m.data() + 13, partner.data(), std::min<size_t>(partner.size(), 20));
    PutLe16(m.data() + 34, 42);
    m[40] = attribute;
    // The look ids start at 44, four bytes each, so entry 10 lies at 84. It gets the look that
    // LoadBodyLookPack provides, which lets the avatar build a sprite in tests that load the pack.
    PutLe32(m.data() + 44 + 4 * 10, test::kTestBodyLook);
    m[112] = channel;
    PutLe32(m.data() + 116, 7);
    // Each time has its own value, so a text made from the wrong offset shows: 124 feeds the time
    // text, 128 the status text while the channel is 0, and 148 the date.
    PutLe32(m.data() + 124, 1700000000);
    PutLe32(m.data() + 128, 1710000000);
    for (size_t at : {136u, 140u, 144u}) PutLe32(m.data() + at, static_cast<uint32_t>(part));
    PutLe32(m.data() + 148, 1690000000);
    return m;
  }
  // A missing control reads as "?" and not as an empty text, because an empty text is a valid
  // result for an unknown attribute.
  std::u16string Text(uint32_t id) {
    const CGUIStatic* s = letter_.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"?";
  }
  // Expected times are made with the machine's own time zone, so the tests hold wherever they run.
  // The formats give plain ASCII, which is why each char can be widened by itself.
  static std::u16string Local(int32_t seconds, const char* format) {
    const std::time_t t = seconds;
    std::tm local{};
    localtime_r(&t, &local);
    char out[64] = {};
    std::strftime(out, sizeof(out), format, &local);
    return std::u16string(out, out + std::strlen(out));
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  CGUIDialog letter_;
};

TEST_F(CoupleInfoTest, ThePartnersChannelChoosesItsTimeOrConnectedTexts) {
  test::StringTableFixture texts({1150031, 1041070, 1021101});
  struct Case {
    uint8_t channel;
    std::u16string since;
    std::u16string where;
  };
  // Channel 0 shows the time from offset 128 and a fixed text in place of the channel; channel 3
  // shows the connected text and the number itself.
  const Case cases[] = {{0, Local(1710000000, "%y-%m-%d %H:%M"), u"T1150031"},
                        {3, u"T1041070", u"3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    const auto m = Info("Mira", c.channel, 0);
    couple().OnCoupleInfo(m.data(), m.size());
    EXPECT_EQ(Text(kMessengerCoupleStatusText), c.since);
    EXPECT_EQ(Text(kMessengerCoupleChannelText), c.where);
    EXPECT_EQ(Text(kMessengerCouplePartnerName), u"Mira");
    EXPECT_EQ(Text(kMessengerCoupleValueText), u"42");
    EXPECT_EQ(Text(kMessengerCoupleNumberText), u"7");
    EXPECT_EQ(Text(kMessengerCoupleAttributeText), u"T1021101");
    EXPECT_EQ(Text(kMessengerCoupleTimeText), Local(1700000000, "%y-%m-%d %H:%M"));
    EXPECT_EQ(Text(kMessengerCoupleDateText), Local(1690000000, "%y-%m-%d"));
    EXPECT_EQ(couple().relationKind, 1);
  }
}

// The couple number and whether the partner is connected go to the wedding feature too.
TEST_F(CoupleInfoTest, TheWeddingFeatureTakesTheCoupleNumberAndTheConnectedFlag) {
  test::StringTableFixture texts({});
  const auto first = Info("Mira", 0, 0);
  couple().OnCoupleInfo(first.data(), first.size());  // no wedding feature: nothing to write
  WeddingSystem& wedding = CreateWeddingSystem();
  for (const auto& [channel, flag] : std::vector<std::pair<uint8_t, uint8_t>>{{3, 1}, {0, 0}}) {
    SCOPED_TRACE(channel);
    // Neither -5 nor 9 is an expected result, so both fields must be written on every pass. A
    // nonzero channel such as 3 becomes flag 1, and 0 becomes flag 0.
    wedding.coupleValue = -5;
    wedding.coupleFlag = 9;
    const auto m = Info("Mira", channel, 0);
    couple().OnCoupleInfo(m.data(), m.size());
    EXPECT_EQ(wedding.coupleValue, 7);
    EXPECT_EQ(wedding.coupleFlag, flag);
  }
  // The wedding system is global, so it is removed before the next test, which may count on there
  // being none.
  DestroyWeddingSystem();
}

// The couple information and the other couple's look give their avatars the partner's level,
// job, growth steps and attribute bytes, each from its own offsets.
TEST_F(CoupleInfoTest, ThePartnerAvatarsTakeTheFigureBytesOfTheirMessages) {
  test::StringTableFixture texts({});
  auto info = Info("Mira", 0, 2);
  // Bytes 36 to 39 become 10 to 13: the job comes from 36 and the three growth steps from 37 to
  // 39. The attribute follows at 40 and its extra byte at 41.
  for (size_t i = 0; i < 4; ++i) info[36 + i] = static_cast<uint8_t>(10 + i);
  info[41] = 77;
  couple().OnCoupleInfo(info.data(), info.size());
  const jObject_Player& partner = *couple().partnerAvatar;
  EXPECT_EQ(partner.m_marks.level, 42);
  EXPECT_EQ(partner.m_jobClass, 10);
  EXPECT_EQ(partner.m_jobGrowth, (std::array<uint8_t, 3>{11, 12, 13}));
  EXPECT_EQ(partner.m_attribute, 2);
  EXPECT_EQ(partner.m_attributeExtra, 77);

  auto look = Message(540, 104);
  std::memcpy(look.data() + 12, "Tess", 4);
  // Here the figure bytes start at 32 and hold 50 to 57. Level 50 shows that a single byte is
  // read, since 16 bits would give 50 + 51 * 256 = 13106. Byte 33 is skipped, the job is at 34,
  // growth at 35 to 37, and the attribute pair at 38 and 39.
  for (size_t i = 0; i < 8; ++i) look[32 + i] = static_cast<uint8_t>(50 + i);
  couple().OnOtherCoupleLook(look.data());
  const jObject_Player& other = *couple().inspectedPartnerAvatar;
  EXPECT_EQ(other.m_marks.level, 50);
  EXPECT_EQ(other.m_jobClass, 52);
  EXPECT_EQ(other.m_jobGrowth, (std::array<uint8_t, 3>{53, 54, 55}));
  EXPECT_EQ(other.m_attribute, 56);
  EXPECT_EQ(other.m_attributeExtra, 57);
}

TEST_F(CoupleInfoTest, TheAttributeByteChoosesItsText) {
  test::StringTableFixture texts({10178, 1021101, 1021102, 1021103});
  struct Case {
    uint8_t attribute;
    std::u16string text;
  };
  // 0xFF has a text of its own and is not treated as out of range; 5 matches no text and leaves
  // the control empty.
  for (const Case& c : {Case{0xFF, u"T10178"}, Case{0, u"T1021101"}, Case{1, u"T1021102"},
                        Case{2, u"T1021103"}, Case{5, u""}}) {
    const auto m = Info("Mira", 1, c.attribute);
    couple().OnCoupleInfo(m.data(), m.size());
    // Without the conversion to int, the uint8_t would be printed as a character.
    EXPECT_EQ(Text(kMessengerCoupleAttributeText), c.text) << int{c.attribute};
  }
}

TEST_F(CoupleInfoTest, ThePartnerAvatarIsNamedUnlessItIsTheOwnCharacter) {
  test::StringTableFixture texts({});
  ASSERT_NO_FATAL_FAILURE(LoadBodyLookPack());
  auto m = Info("Mira", 1, 0);
  couple().OnCoupleInfo(m.data(), m.size());
  // One reference serves both messages: the avatar is reset in place and not replaced by a new
  // object.
  jObject_Player& avatar = *couple().partnerAvatar;
  EXPECT_EQ(std::u16string(avatar.name.view()), u"Mira");
  EXPECT_EQ(avatar.typeId, 1001);
  EXPECT_EQ(avatar.inUse, 1);
  EXPECT_NE(avatar.sprite, nullptr);
  EXPECT_EQ(std::u16string(couple().partnerName.data()), u"Mira");
  EXPECT_EQ(GetStaticContentState().couple.partnerAvatar, &avatar);
  // The own name, in any case, leaves the avatar reset and unnamed.
  m = Info("ALDEN", 1, 0);
  couple().OnCoupleInfo(m.data(), m.size());
  EXPECT_TRUE(avatar.name.Empty());
  EXPECT_EQ(avatar.inUse, 0);
  // Only the avatar is withheld; the page still shows the name exactly as it was sent.
  EXPECT_EQ(Text(kMessengerCouplePartnerName), u"ALDEN");
}

TEST_F(CoupleInfoTest, AFullTwentyBytePartnerNameIsReadWithinItsField) {
  test::StringTableFixture texts({});
  // Twenty characters leave no zero inside the field, so the reader has to stop by count. Reading
  // on would add the Q and make 21 characters.
  auto m = Info(std::string(20, 'z'), 1, 0);
  m[33] = 'Q';  // the byte after the field is not part of the name
  couple().OnCoupleInfo(m.data(), m.size());
  EXPECT_EQ(Text(kMessengerCouplePartnerName), std::u16string(20, u'z'));
}

TEST_F(CoupleInfoTest, PartIdsWithResourcesMakeDisplayedPartsAndZeroIdsMakeNone) {
  test::StringTableFixture texts({});
  ASSERT_NO_FATAL_FAILURE(LoadBodyLookPack());
  // The body look's id doubles as the part id because the loaded pack has a resource for it.
  auto m = Info("Mira", 1, 0, static_cast<int32_t>(test::kTestBodyLook));
  couple().OnCoupleInfo(m.data(), m.size());
  for (size_t i = 0; i < 3; ++i) {
    jObject* part = couple().couplePageParts[i].get();
    ASSERT_NE(part, nullptr) << i;
    EXPECT_EQ(part->active, 1);
    EXPECT_EQ(part->IsVisible(), 1);
    EXPECT_EQ(part->inUse, 1);
    EXPECT_EQ(GetStaticContentState().couple.coupleEffects[i], part);
  }
  // Zero ids must remove the parts of the earlier message, and the page view must drop its
  // pointers along with them, as it does not own the objects.
  m = Info("Mira", 1, 0, 0);
  couple().OnCoupleInfo(m.data(), m.size());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(couple().couplePageParts[i], nullptr);
    EXPECT_EQ(GetStaticContentState().couple.coupleEffects[i], nullptr);
  }
}

TEST_F(CoupleInfoTest, ALookWithoutPartIdsShowsThePartnerAndNoParts) {
  test::StringTableFixture texts({});
  ASSERT_NO_FATAL_FAILURE(LoadBodyLookPack());
  auto m = Message(540, 104);
  std::memcpy(m.data() + 12, "Tess", 4);
  // The look ids start at 40 in this message and not at 44, so entry 10 lies at 80.
  PutLe32(m.data() + 40 + 4 * 10, test::kTestBodyLook);
  PutLe32(m.data() + 88, 4321);
  CGUIDialog& info = GetUserInfoDialogs().UserInfoDialog;
  // The information window is shared with other tests, so its place and width are kept here and
  // put back at the end.
  const int32_t was_x = info.x, was_y = info.y, was_width = info.width;
  info.width = 300;
  couple().OnOtherCoupleLook(m.data());
  EXPECT_EQ(std::u16string(couple().inspectedPartnerAvatar->name.view()), u"Tess");
  EXPECT_EQ(couple().inspectedPartnerAvatar->inUse, 1);
  EXPECT_EQ(couple().otherCoupleLook.I32(88), 4321);
  EXPECT_EQ(couple().otherCoupleDialog.visible, 1);
  for (const auto& part : couple().otherCoupleParts) EXPECT_EQ(part, nullptr);
  // The look stands one pixel into the information window's right edge, 18 pixels lower.
  EXPECT_EQ(info.x, 230);
  EXPECT_EQ(info.y, 200);
  // With the window at x 230 and 300 wide, 230 + 300 - 1 = 529; the height is 200 + 18 = 218.
  EXPECT_EQ(couple().otherCoupleDialog.x, 529);
  EXPECT_EQ(couple().otherCoupleDialog.y, 218);
  info.x = was_x;
  info.y = was_y;
  info.width = was_width;
  // Drawing a missing part is skipped (and an index out of range too).
  for (int32_t i : {-1, 0, 1, 2, 3}) couple().DrawOtherPart(i, 10, 10);
}

TEST_F(CoupleInfoTest, ARefusedLookClosesTheWindowOnlyForResultsUpToZero) {
  test::StringTableFixture texts({1041066});
  struct Case {
    uint32_t result;
    bool closes;
  };
  // The expected outcomes match a signed 16-bit read of the result. 0x00010000 has 0 in its low
  // half and closes, 0xFFFFFFFF reads as -1 and closes, and 0x7FFF is 32767 and leaves the window
  // open.
  for (const Case& c : {Case{1, false}, Case{0, true}, Case{0xFFFFFFFFu, true},
                        Case{0x00010000u, true}, Case{0x7FFFu, false}}) {
    SCOPED_TRACE(c.result);
    MainNoticeLines = CNoticeLines{};
    couple().otherCoupleDialog.visible = 1;
    // The 9 marks the stored look: it must become 0 when the window closes and survive when it
    // does not.
    couple().otherCoupleLook.SetU8(20, 9);
    auto m = Message(539, 16);
    PutLe32(m.data() + 12, c.result);
    couple().OnOtherCoupleNone(m.data());
    EXPECT_EQ(couple().otherCoupleDialog.visible, c.closes ? 0 : 1);
    EXPECT_EQ(couple().otherCoupleLook.U8(20), c.closes ? 0 : 9);
    EXPECT_EQ(MainNoticeLines.count, c.closes ? 1 : 0);
    if (c.closes) {
      EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1041066");
    }
  }
}

TEST_F(CoupleInfoTest, TheRelationKindIsTakenOnlyForTheInspectedCharacter) {
  stage_->WindowsData().UserInfoTarget = 77;
  struct Case {
    int32_t character;
    int32_t expected;
  };
  // The order counts, as the kind is kept between passes: 76 and -1 must leave it at -1 before 77,
  // the inspected character, brings the 2.
  for (const Case& c : {Case{76, -1}, Case{-1, -1}, Case{77, 2}}) {
    auto m = Message(534, 20);
    PutLe32(m.data() + 12, static_cast<uint32_t>(c.character));
    PutLe32(m.data() + 16, 2);
    EventFeaturesAdapter adapter;
    adapter.OnFeatureMessage(534, m.data(), m.size());
    EXPECT_EQ(couple().inspectedRelationKind, c.expected) << c.character;
  }
}

TEST_F(CoupleInfoTest, TheInspectedAvatarCopiesAPlayersFigure) {
  ASSERT_NO_FATAL_FAILURE(LoadBodyLookPack());
  jObject_Player& avatar = *couple().inspectedAvatar;
  // The odd type 5 shows that a null player is ignored: the avatar is not even reset.
  avatar.typeId = 5;
  couple().CopyPartnerAvatar(nullptr);
  EXPECT_EQ(avatar.typeId, 5);
  jObject_Player player;
  player.name.Assign(u"Brennan");
  player.m_equipIds[11] = static_cast<int32_t>(test::kTestBodyLook);
  player.m_sex = 2;
  player.m_marks.level = 61;
  player.m_jobClass = 3;
  // The 0xFF step has to come through unchanged, so the growth steps are copied as plain bytes.
  player.m_jobGrowth = {1, 2, 0xFF};
  player.m_attribute = 4;
  player.m_attributeExtra = 6;
  couple().CopyPartnerAvatar(&player);
  EXPECT_EQ(avatar.m_sex, 2);
  EXPECT_EQ(avatar.m_marks.level, 0) << "the level is not copied";
  EXPECT_EQ(avatar.m_jobClass, 3);
  EXPECT_EQ(avatar.m_jobGrowth, (std::array<uint8_t, 3>{1, 2, 0xFF}));
  EXPECT_EQ(avatar.m_attribute, 4);
  EXPECT_EQ(avatar.m_attributeExtra, 6);
  EXPECT_EQ(std::u16string(avatar.name.view()), u"Brennan");
  EXPECT_EQ(avatar.typeId, 1001);
  EXPECT_EQ(avatar.inUse, 1);
  EXPECT_NE(avatar.sprite, nullptr);
  // The test gives the player no position; the copy stands at (100, 100).
  EXPECT_DOUBLE_EQ(avatar.x, 100.0);
  EXPECT_DOUBLE_EQ(avatar.y, 100.0);
}

}  // namespace
}  // namespace vaelmoor
