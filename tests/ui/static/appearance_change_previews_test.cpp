// The appearance change dialogs: the candidate looks, the figure and the restore of the own
// look, and the item names.
#include "ui/static/appearance_change_previews.h"

#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "stage/look_change_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/look_change_case.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

class AppearancePreviewTest : public StaticTest {
 protected:
  void TearDown() override {
    // g_pProject may point at the project_ member, which dies with this fixture, so the global is
    // cleared here and the look change state goes back to its defaults.
    g_pProject = nullptr;
    GetLookChangeState() = {};
    StaticTest::TearDown();
  }
  jObject_MyPlayer& MakeLocalPlayer() {
    g_pProject = &project_;
    MakeSprite(body_, {{40, 60}}, &calls_, &releases_);
    project_.CreateMyPlayer(&body_, motions_.get(), 1001, 0, 0.0, 0.0, 1, 1, 1.0f);
    project_.GetMyPlayer()->m_bodyAvatarId = 10;
    // The preview avatar gets the same sprite as the local player, so a draw of body_ shows that a
    // figure kept the own body.
    WearBody(*Ui().avatars.PreviewAvatar, &body_, motions_.get());
    return *project_.GetMyPlayer();
  }
  jProject project_;
  jSprite body_;
  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(32);
};

TEST_F(AppearancePreviewTest, TheCandidateReplacesOnlyTheChangedPlaceOfTheOwnLook) {
  auto& eq = Own().Pockets().equipment;
  eq[0].itemId = 1000001;
  eq[0].LookItemId = 1000099;  // slot 0 shows its look item
  eq[1].itemId = 8110001;
  eq[7].itemId = 9010005;
  eq[8].itemId = 9110001;
  eq[14].itemId = 7777;  // never passed
  // A look has its own order: equipment slots 0 and 1 keep their index, while slot 7 lands at
  // index 4 and slot 8 at index 6. An empty place such as index 9 reads 0.
  const LookValues own = CurrentLook(Own());
  EXPECT_EQ(own[0], 1000099);
  EXPECT_EQ(own[1], 8110001);
  EXPECT_EQ(own[9], 0);
  // Kind 7 puts the candidate at index 4 and leaves the worn 9110001 at index 6; kind 8 does the
  // reverse.
  LookValues hair = CandidateLook(Own(), 7, 9010077);
  EXPECT_EQ(hair[4], 9010077);
  EXPECT_EQ(hair[6], 9110001);
  LookValues eyes = CandidateLook(Own(), 8, 9110077);
  EXPECT_EQ(eyes[6], 9110077);
  EXPECT_EQ(eyes[4], 9010005);
  EXPECT_EQ(CandidateLook(Own(), 3, 9010077), own) << "another kind shows the own look";
}

TEST_F(AppearancePreviewTest, TheGenderChangeWearsOnlyItsThreeItemsOnTheOtherBody) {
  const LookValues look = GenderChangeLook(9110001, 9010001, 8110001);
  // The three arguments land at indices 6, 4 and 1, in that order. The other places are 0 except
  // the last, which is -1.
  EXPECT_EQ(look, (LookValues{0, 8110001, 0, 0, 9010001, 0, 9110001, 0, 0, 0, -1}));
  // Sex 1 moves the body id up by one, 10 to 11, and sex 2 down by one, 10 to 9.
  EXPECT_EQ(GenderPreviewBody(1, 10), 11);
  EXPECT_EQ(GenderPreviewBody(2, 10), 9);
}

TEST_F(AppearancePreviewTest, ThePreviewWearsItsOwnBodyAndLookAfterEveryFigure) {
  MakeLocalPlayer();
  Own().Character().sex = 1;
  Own().Pockets().equipment[1].itemId = 8110001;
  Own().Pockets().equipment[7].itemId = 9010005;
  LookChangeState& change = GetLookChangeState();
  change.LookCouponPlace = 7;
  change.LookPreviewItem = 9010077;
  change.LookHairItem = 9010001;
  change.LookBodyItem = 8110002;
  CGUIDialog& hair = Dialog(kHairChangeDialogId, 100, 50, 200, 200);
  CGUIDialog& gender = Dialog(kSexChangeDialogId, 300, 50, 200, 200);
  CGUIStatic& hair_figure = Static(hair, kHairChangePreview, 20, 30, nullptr);
  CGUIStatic& gender_figure = Static(gender, kSexChangePreview, 20, 30, nullptr);
  Draw(hair_figure);
  const auto drawn = DrawsOf(body_);
  ASSERT_EQ(drawn.size(), 1u) << "the hair change keeps the own body";
  jObject_Player* preview = Ui().avatars.PreviewAvatar.get();
  ASSERT_NE(preview, nullptr);
  // Both figures use one preview avatar. After each draw it must hold body_, hair 9010005 and
  // dress 8110001 again, not the 9010077, 9010001 or 8110002 of the change state, or one figure's
  // candidate would carry over into the next draw.
  for (CGUIStatic* figure : {&hair_figure, &gender_figure}) {
    Draw(*figure);
    EXPECT_EQ(preview->sprite, &body_);
    EXPECT_EQ(preview->Layer(jObject_Player::kHairLayer).value, 9010005u) << figure->id;
    EXPECT_EQ(preview->Layer(jObject_Player::kDressLayer).value, 8110001u) << figure->id;
  }
}

TEST_F(AppearancePreviewTest, TheItemNamesSitUnderEachOther) {
  CGUIDialog& gender = Dialog(kSexChangeDialogId, 300, 50, 200, 200);
  GetLookChangeState().LookFaceItem = 1;
  ClearDrawn();
  EXPECT_TRUE(Draw(Static(gender, kSexChangeItemNames, 20, 30, nullptr)));
  EXPECT_TRUE(Texts().empty()) << "unnamed items give empty lines, and the case flushes";
}

}  // namespace
}  // namespace vaelmoor::test
