#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class MyStage;
class jObject_Player;

// The standalone player figures made at data start-up, outside the world pools, that windows
// and stage handlers draw as avatar previews. Figures are numbered 1 to 10; 1 is the own
// character's figure (OwnPreviewPlayer, also OwnAvatarA), 2 the board game partner's, 3 the
// beauty shop's (BeautyPreviewCharacter), 5 the own character's second figure (OwnAvatarB).
// Main thread.
class PreviewPlayers {
 public:
  static constexpr int32_t kCount = 10;
  static constexpr int32_t kOwnFigure = 1;
  static constexpr int32_t kPartnerFigure = 2;
  static constexpr int32_t kBeautyFigure = 3;
  static constexpr int32_t kOwnSecondFigure = 5;

  // Figure 1 to 10, null before start-up made them or for another number.
  jObject_Player* Get(int32_t number) const;
  // Makes the ten one after another, each reset right after it is made, and lends the own
  // figures to OwnAvatarA and OwnAvatarB.
  void Create();
  // Deletes them; the own figures are taken back from OwnAvatarA and OwnAvatarB.
  void Release();

 private:
  std::array<std::unique_ptr<jObject_Player>, kCount> figures_;
};

PreviewPlayers& GetPreviewPlayers();
void CreatePreviewPlayers();
void ResetPreviewPlayers();

jObject_Player* OwnPreviewPlayer();
jObject_Player* BeautyPreviewCharacter();

// The board game partner's figure becomes a copy of the player: the body of its look item, its
// name and look bytes, kind 1001, in use, shown, visible at motion 0 frame 0, dressed in its
// eleven equipment ids, its soul parts emptied. Nothing without the figure.
void CopyToPartnerFigure(MyStage& stage, const jObject_Player& player);

// Before another player's profile or trade is asked for: the last player information is
// emptied and the information window (36000) and the messenger's one beside it are hidden, so
// nothing of the previous player shows until the answer.
void ClearPlayerProfile();

// The beauty shop's figure made ready to show: its body from the look value (the avatar part
// and its motions), kind 1001, in use, shown, visible, action 0. Nothing without the figure.
void PrepareBeautyPreviewCharacter(int32_t lookValue);
// Its body alone, from a look value (a skin item of the shop, or the own look value again).
void SetBeautyPreviewBody(int32_t lookValue);
// Dresses the beauty shop's figure in the stage's preview parts (look positions 1 to 11).
void DressBeautyPreviewCharacter();
// After the resource reset, while dialog 71605 shows: the figure dressed again in the preview
// parts, only look positions 5, 7 and 8 of them while the partial preview is on.
void RedressBeautyPreviewCharacter();

}  // namespace vaelmoor
