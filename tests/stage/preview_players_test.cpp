// The start-up's ten preview figures: who borrows which, and the beauty shop's figure made ready
// and dressed from the stage's preview parts.
#include "stage/preview_players.h"

#include <gtest/gtest.h>

#include <set>

#include "gui/beauty_shop_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/stage_startup_steps.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

class PreviewPlayersTest : public StageTest {};

TEST_F(PreviewPlayersTest, StartUpMakesTenFreshFiguresAndLendsTheOwnOnes) {
  EXPECT_EQ(OwnPreviewPlayer(), nullptr);
  EXPECT_EQ(BeautyPreviewCharacter(), nullptr);
  StageStartupSteps steps;
  steps.CreatePreviewPlayers();
  PreviewPlayers& figures = GetPreviewPlayers();
  std::set<jObject_Player*> distinct;
  for (int32_t n = 1; n <= PreviewPlayers::kCount; ++n) {
    jObject_Player* figure = figures.Get(n);
    ASSERT_NE(figure, nullptr) << n;
    EXPECT_EQ(figure->inUse, 0) << "reset, not in use: " << n;
    distinct.insert(figure);
  }
  EXPECT_EQ(distinct.size(), 10u);
  for (int32_t n : {0, -1, 11}) EXPECT_EQ(figures.Get(n), nullptr) << n;
  EXPECT_EQ(OwnPreviewPlayer(), figures.Get(1));
  EXPECT_EQ(OwnAvatarA, figures.Get(1));
  EXPECT_EQ(OwnAvatarB, figures.Get(5));
  EXPECT_EQ(BeautyPreviewCharacter(), figures.Get(3));

  // A second start-up makes them again; nothing keeps pointing at the old ones.
  figures.Get(1)->inUse = 1;
  CreatePreviewPlayers();
  EXPECT_EQ(OwnAvatarA, figures.Get(1));
  EXPECT_EQ(figures.Get(1)->inUse, 0);

  // Releasing takes the own figures back from the windows' pointers.
  ResetStageState();
  EXPECT_EQ(figures.Get(1), nullptr);
  EXPECT_EQ(OwnAvatarA, nullptr);
  EXPECT_EQ(OwnAvatarB, nullptr);

  // A pointer another window lent is left alone.
  jObject_Player borrowed;
  OwnAvatarA = &borrowed;
  ResetPreviewPlayers();
  EXPECT_EQ(OwnAvatarA, &borrowed);
  OwnAvatarA = nullptr;
}

TEST_F(PreviewPlayersTest, TheBeautyFigureIsMadeReadyAndDressedInThePreviewParts) {
  constexpr int32_t kHair = 9010001, kHat = 8610001, kSkin = 9000005;
  LoadBodyLookPack();
  LoadPartPack(55, "data/Avatar/Avatar_hair", {static_cast<uint32_t>(kHair)});
  LoadPartPack(56, "data/Avatar/Avatar_hat", {static_cast<uint32_t>(kHat)});
  // Nothing to prepare or dress before start-up: no crash, nothing made.
  PrepareBeautyPreviewCharacter(static_cast<int32_t>(kTestBodyLook));
  DressBeautyPreviewCharacter();
  SetBeautyPreviewBody(kSkin);
  EXPECT_EQ(BeautyPreviewCharacter(), nullptr);

  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  PrepareBeautyPreviewCharacter(static_cast<int32_t>(kTestBodyLook));
  EXPECT_EQ(figure->sprite, LoadAvatarPart(static_cast<int32_t>(kTestBodyLook)));
  EXPECT_NE(figure->sprite, nullptr);
  EXPECT_EQ(figure->motionSet, GetAvatarPart(static_cast<int32_t>(kTestBodyLook)));
  EXPECT_EQ(figure->typeId, 1001);
  EXPECT_EQ(figure->inUse, 1);
  EXPECT_EQ(figure->active, 1);
  EXPECT_NE(figure->visible, 0);

  // Look position 5 is the hair, 6 the hat (which takes the hair's layer).
  StageState& s = GetStageState();
  s.BeautyPreviewParts = {-1, -1, -1, -1, kHair, -1, -1, -1, -1, -1, -1};
  DressBeautyPreviewCharacter();
  EXPECT_EQ(figure->Layer(jObject_Player::kHairLayer).value, static_cast<uint32_t>(kHair));
  s.BeautyPreviewParts[5] = kHat;
  DressBeautyPreviewCharacter();
  EXPECT_EQ(figure->Layer(jObject_Player::kHairLayer).value, static_cast<uint32_t>(kHat));
  s.BeautyPreviewParts = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  DressBeautyPreviewCharacter();
  EXPECT_EQ(figure->Layer(jObject_Player::kHairLayer).value, 0u) << "-1 leaves the layer empty";

  // A skin changes the body only; the other figures are untouched.
  SetBeautyPreviewBody(kSkin);
  EXPECT_EQ(figure->sprite, LoadAvatarPart(kSkin));
  EXPECT_EQ(figure->typeId, 1001);
  EXPECT_EQ(OwnPreviewPlayer()->typeId, 0);
}

// After the resource reset the figure is dressed again while the shop shows; the partial
// preview then drops everything but look positions 5, 7 and 8 (here the hat of position 6).
TEST_F(PreviewPlayersTest, TheResourceResetDressesTheShownShopsFigureAgain) {
  constexpr int32_t kHair = 9010001, kHat = 8610001;
  LoadPartPack(55, "data/Avatar/Avatar_hair", {static_cast<uint32_t>(kHair)});
  LoadPartPack(56, "data/Avatar/Avatar_hat", {static_cast<uint32_t>(kHat)});
  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  CGUIDialog shop;
  shop.id = kBeautyShopDialogId;
  GUIManager.dialogList.Add(&shop);
  StageState& s = GetStageState();
  s.BeautyPreviewParts = {-1, -1, -1, -1, kHair, kHat, -1, -1, -1, -1, -1};
  const auto hair_layer = [&] { return figure->Layer(jObject_Player::kHairLayer).value; };

  RedressBeautyPreviewCharacter();
  EXPECT_EQ(hair_layer(), 0u) << "a hidden shop leaves the figure";
  shop.visible = 1;
  RedressBeautyPreviewCharacter();
  EXPECT_EQ(hair_layer(), static_cast<uint32_t>(kHat));
  s.BeautyPreviewPartial = 1;
  RedressBeautyPreviewCharacter();
  EXPECT_EQ(hair_layer(), static_cast<uint32_t>(kHair));
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
