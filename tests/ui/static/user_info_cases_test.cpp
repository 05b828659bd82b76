// The user information dialogs: equipment by the shown dialog's record with its marks, the
// figure and its closing, the name lines, the couple mark, and the messenger's answer that
// dresses the inspected player.
#include "ui/static/user_info_cases.h"

#include <cstring>

#include "gui/tooltip_state.h"
#include "net/messenger_scene_port.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "state/preview_figure_port.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/inspect_avatar_adapter.h"

namespace vaelmoor::test {
namespace {

// Fills the inspected equipment and player state, draws statics of the two user information
// dialogs and checks the frames, colours, positions and text that come out. Two equipment records
// lie behind the dialogs, and the messenger dialog's visibility decides which one most slots read.
// The later tests fill the same state through the messenger's preview call, which takes a
// 2244-byte record and dresses an avatar, and then draw that avatar. The state is shared through
// Ui(), which the base fixture resets around each test.
constexpr int32_t kHelm = 8210001;
constexpr int32_t kRing = 8310001;

class UserInfoTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(icon_, {{32, 32}}, &calls_, &releases_);
    // Both items share one sprite, so a draw shows that some item appeared but not which. The
    // tests therefore fill the records step by step.
    for (int32_t id : {kHelm, kRing}) GetResourcesState().item_icons[id].sprite = &icon_;
    std::vector<std::pair<int, int>> frames(8, {8, 8});
    MakeSprite(SpriteSlot(676), {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls_,
               &releases_);
    MakeSprite(SpriteSlot(889), {{8, 8}}, &calls_, &releases_);
    info_ = &Dialog(kUserInfoDialogId, 100, 50, 400, 300);
    messenger_ = &Dialog(kMessengerUserInfoDialogId, 500, 50, 400, 300);
    // Hidden at the start so that the statics read the first record; a test that wants the second
    // one shows this dialog itself.
    messenger_->visible = 0;
  }
  void TearDown() override {
    GetResourcesState().item_icons.clear();
    ItemTooltipTarget.Clear();
    StaticTest::TearDown();
  }
  // Gives a reference into the shared state, so an assignment takes effect at the next draw.
  // Record 0 is the first record and record 1 the one the messenger view shows.
  InspectedSlot& Slot(size_t record, size_t slot) {
    return Ui().InspectedEquipment[record].slots[slot];
  }
  std::vector<std::pair<int, ImageDrawCall>> DrawIn(CGUIDialog& d, uint32_t id,
                                                    const jSprite& sprite) {
    // Drops the earlier image calls so that the result holds this draw alone. The calls stay in
    // calls_ afterwards, and a test can ask DrawsOf about another sprite from the same draw.
    calls_.clear();
    Draw(Static(d, id, 10, 20, nullptr));
    return DrawsOf(sprite);
  }
  jSprite icon_;
  CGUIDialog* info_ = nullptr;
  CGUIDialog* messenger_ = nullptr;
};

TEST_F(UserInfoTest, TheFirstRecordShowsWhileTheMessengerViewIsHiddenGreyedWhenMarked) {
  Slot(0, 9).itemId = kHelm;
  auto drawn = DrawIn(*info_, kUserInfoFirstEquipment, icon_);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.colour, 0xFFFFFFFFu);
  Slot(0, 9).greyed = 1;
  drawn = DrawIn(*info_, kUserInfoFirstEquipment, icon_);
  ASSERT_EQ(drawn.size(), 1u);
  // A marked item is still drawn, only darker: each colour channel falls from 255 to 150 and the
  // alpha stays full.
  EXPECT_EQ(drawn[0].second.colour, 0xFF969696u);
}

TEST_F(UserInfoTest, WhileTheMessengerViewShowsEveryEquipmentStaticShowsTheSecondRecord) {
  messenger_->visible = 1;
  // The helm lies in the first record while the second one is being read. This slot has no
  // fallback, so nothing is drawn.
  Slot(0, 9).itemId = kHelm;
  EXPECT_TRUE(DrawIn(*info_, kUserInfoFirstEquipment, icon_).empty())
      << "slot 9 is empty in the second record";
  Slot(1, 9).itemId = kRing;
  EXPECT_EQ(DrawIn(*info_, kUserInfoFirstEquipment, icon_).size(), 1u);
  // The result does not depend on which dialog holds the static: with the messenger view shown,
  // both read the second record.
  EXPECT_EQ(DrawIn(*messenger_, kUserInfoFirstEquipment, icon_).size(), 1u);
  // Slot 20 reads the first record alone, slot 10 falls back to the first record's item.
  Slot(0, 20).itemId = kHelm;
  EXPECT_EQ(DrawIn(*messenger_, kUserInfoSlot20Equipment, icon_).size(), 1u);
  Slot(0, 10).itemId = kHelm;
  EXPECT_EQ(DrawIn(*messenger_, kUserInfoSlot10Equipment, icon_).size(), 1u);
  Slot(0, 10).itemId = 0;
  // With slot 10 empty in both records, the second record's override item is what gets drawn.
  Ui().InspectedEquipment[1].overrideItem = kRing;
  EXPECT_EQ(DrawIn(*messenger_, kUserInfoSlot10Equipment, icon_).size(), 1u);
  messenger_->visible = 0;
  EXPECT_TRUE(DrawIn(*info_, kUserInfoSlot10Equipment, icon_).empty())
      << "the second override needs kMessengerUserInfoDialogId shown";
}

TEST_F(UserInfoTest, TheHoveredSlotShowsItsSocketGroupAndTheLookChangeMarkStays) {
  Slot(0, 3).itemId = kHelm;
  Slot(0, 3).socketedId = 1230000;
  EXPECT_TRUE(DrawIn(*info_, kUserInfoSlot3Equipment, SpriteSlot(676)).empty()) << "not hovered";
  // A slot counts as hovered when both the index pair and the dialog's id match, here record 0,
  // slot 3 in the user info dialog.
  ItemTooltipTarget.index = {0, 3};
  ItemTooltipTarget.controlId = kUserInfoDialogId;
  auto marks = DrawIn(*info_, kUserInfoSlot3Equipment, SpriteSlot(676));
  ASSERT_EQ(marks.size(), 1u);
  // Frame 2, counted from 0, is the one this socket id selects among the sprite's seven.
  EXPECT_EQ(marks[0].first, 2);
  // The hover is left in place, so the missing frame comes from the socket id and not from the
  // pointer.
  Slot(0, 3).socketedId = 1250104;
  EXPECT_TRUE(DrawIn(*info_, kUserInfoSlot3Equipment, SpriteSlot(676)).empty())
      << "no group, no frame";
  // Slot 0 carries the look-change mark without a hover.
  ItemTooltipTarget.Clear();
  Slot(0, 0).itemId = kRing;
  Slot(0, 0).lookChange = 1;
  marks = DrawIn(*info_, kUserInfoSlot0Equipment, SpriteSlot(889));
  ASSERT_EQ(marks.size(), 1u);
  // Dialog left 100, static 10 and an inset of 23 give 133.
  EXPECT_EQ(marks[0].second.x, 100 + 10 + 23);
  EXPECT_TRUE(DrawsOf(SpriteSlot(676)).empty());
}

TEST_F(UserInfoTest, WithoutAnInspectedPlayerTheFigureClosesTheDialogAndTheLinesAreEmpty) {
  CGUIButton* close = nullptr;
  ASSERT_TRUE(info_->AddButton(1, 0, 0, nullptr, 0, 1, &close));
  // Cleared so that the one event counted below comes from the draw.
  Events().clear();
  // With no inspected player, merely drawing the figure raises event 0x0101 with the id of button
  // 1, the same event a click gives.
  Draw(Static(*info_, kUserInfoFigure, 10, 20, nullptr));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].code, 0x0101u);
  EXPECT_EQ(Events()[0].id, 1u);
  ClearDrawn();
  Draw(Static(*info_, kUserInfoNameLines, 10, 20, nullptr));
  Draw(Static(*info_, 36003, 10, 20, nullptr));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(UserInfoTest, TheMessengersAnswerDressesTheInspectedPlayerAndFillsBothRecords) {
  StringTableFixture strings{{220006, 1015071}};
  std::array<uint8_t, 2244> record{};
  record[4] = 37;  // level
  const int32_t helm = kHelm;
  // The equipment ids start at byte 24 and take four bytes each, so slot 6 lies at byte 48.
  std::memcpy(record.data() + 24 + 4 * 6, &helm, 4);
  InspectAvatarAdapter adapter;
  // The length is tested before anything is changed: 100 bytes are refused and no inspected player
  // appears.
  EXPECT_FALSE(adapter.ShowOnPreview(record.data(), 100, u"Ayla", 0)) << "a short record";
  EXPECT_EQ(Ui().InspectedPlayer, nullptr);
  ASSERT_TRUE(adapter.ShowOnPreview(record.data(), 2244, u"Ayla", 0));
  ASSERT_NE(Ui().InspectedPlayer, nullptr);
  // InspectedPlayer does not own the avatar; it points at the one that avatars.InspectAvatar
  // holds.
  EXPECT_EQ(Ui().InspectedPlayer, Ui().avatars.InspectAvatar.get());
  EXPECT_EQ(adapter.PreviewName(), u"Ayla");
  // One id from the answer reaches both records, so the item shows whether or not the messenger
  // view is visible.
  EXPECT_EQ(Slot(1, 6).itemId, kHelm);
  EXPECT_EQ(Slot(0, 6).itemId, kHelm);
  ClearDrawn();
  Draw(Static(*info_, kUserInfoNameLines, 10, 20, nullptr));
  const auto lines = Texts();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "Ayla");
  // The three lines begin 10 pixels below the static's top at 80 and end 40 below it at 110.
  EXPECT_EQ(lines[0].y, 50 + 20 + 10);
  EXPECT_EQ(lines[1].text, "T220006 37");
  EXPECT_EQ(lines[1].colour, 0xFF9CDBFFu) << "black in full alpha draws light blue";
  EXPECT_EQ(lines[2].y, 50 + 20 + 40);
}

TEST_F(UserInfoTest, ThePreviewFigureTheOwnStateAnimatesIsTheInspectedAvatar) {
  // The fixture ran the real installers: no figure until the messenger's view dresses one.
  EXPECT_EQ(GetPreviewFigurePort().PreviewFigure(), nullptr);
  std::array<uint8_t, 2244> record{};
  // Goes through the installed port rather than a local adapter, so the test also covers the
  // wiring done by the fixture. An all-zero record of the right length is accepted.
  ASSERT_TRUE(GetMessengerScenePort().ShowOnPreview(record.data(), 2244, u"Ayla", 0));
  ASSERT_NE(Ui().avatars.InspectAvatar, nullptr);
  EXPECT_EQ(GetPreviewFigurePort().PreviewFigure(), Ui().avatars.InspectAvatar.get());
}

TEST_F(UserInfoTest, FormThreeDrawsTheSubstituteSpriteByItsFrameRecord) {
  InspectAvatarAdapter adapter;
  std::array<uint8_t, 2244> record{};
  ASSERT_TRUE(adapter.ShowOnPreview(record.data(), 2244, u"Ayla", 0));
  jObject_Player& avatar = *Ui().avatars.InspectAvatar;
  jSprite body, substitute;
  MakeSprite(body, {{40, 60}}, &calls_, &releases_);
  MakeSprite(substitute, {{20, 30}}, &calls_, &releases_);
  auto motions = MakeUniformMotionSet(1);
  // The avatar keeps raw pointers to these local sprites and motions, so they must stay in scope
  // for each draw below.
  avatar.sprite = &body;
  avatar.motionSet = motions.get();
  // Mode 3 is the monster form; its form number is not the test.
  avatar.m_rideMode = 3;
  // Any number but 3 serves here: it shows that the ride mode, not the form number, selects the
  // substitute.
  avatar.m_combat.formByte = 7;
  avatar.m_combat.formSprite = &substitute;
  avatar.m_combat.formMotionSet = motions.get();
  calls_.clear();
  Draw(Static(*info_, kUserInfoFigure, 10, 20, nullptr));
  const auto drawn = DrawsOf(substitute);
  ASSERT_EQ(drawn.size(), 1u);
  const MotionFrame* f = GetFrameRecord(MotionTable::GetMotion(motions.get(), 0), 0);
  ASSERT_NE(f, nullptr);
  // The figure stands at a fixed point, shifted by the frame's own offset and then by half the
  // sprite's size. The 10 and 15 are half of the substitute's 20 by 30; the body's 40 by 60 would
  // give 20 and 30.
  EXPECT_EQ(drawn[0].second.x, 100 + 10 + 22 + f->x0 - 10);
  EXPECT_EQ(drawn[0].second.y, 50 + 20 + 100 + f->y0 - 15);
  EXPECT_TRUE(DrawsOf(body).empty());
  // Form number 3 of another mode (the plain body of mode 6) shows the avatar.
  avatar.m_rideMode = 6;
  // The reverse of the set-up above: a check of the form number instead of the mode would wrongly
  // draw the substitute here.
  avatar.m_combat.formByte = 3;
  calls_.clear();
  Draw(Static(*info_, kUserInfoFigure, 10, 20, nullptr));
  EXPECT_TRUE(DrawsOf(substitute).empty());
}

TEST_F(UserInfoTest, TheCoupleMarkFollowsTheCoupleState) {
  jSprite couple;
  MakeSprite(couple, {{8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
  Ui().sprites.coupleShadow = &couple;
  struct Case {
    int32_t state;
    int frame;
  } cases[] = {{1, 2}, {2, 3}, {3, 3}, {0, -1}, {4, -1}};
  for (const Case& c : cases) {
    Ui().inspected.inspectedCoupleState = c.state;
    const auto drawn = DrawIn(*info_, kUserInfoCoupleMark, couple);
    if (c.frame < 0) {
      EXPECT_TRUE(drawn.empty()) << c.state;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << c.state;
    EXPECT_EQ(drawn[0].first, c.frame);
  }
}

}  // namespace
}  // namespace vaelmoor::test
