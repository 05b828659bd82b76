#pragma once

#include <cstdint>
#include <string_view>

#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

// A player's shop stall, one slot of the scene's stall pool: a character body that moves like an
// NPC (without scripts, speech or quest marks) under a signboard with the shop's title. `name`
// is the owner's name and `serverId` the owner's character id. Main thread.
class jObject_SHOPNPC : public jObject {
 public:
  // The string-table text shown instead of a title while the shop is not open.
  static constexpr int32_t kClosedTitleText = 1010001;

  jObject_SHOPNPC();
  ~jObject_SHOPNPC() override;

  // Frame step, then Update; false without a current frame record.
  bool Process() override;
  // Signboard, title and body by signKind; nothing for a negative kind. The colour is not used.
  void Draw(const Rect& view, int32_t colour) override;
  void Reset() override;

  // The per-frame behaviour; false without a world scene.
  bool Update();
  void UpdateStand();
  void UpdateAction();
  void UpdateWalk();
  void StepOnGround();
  void StepInAir();

  // The text the signboard shows: the title while the shop is open (state 2), else the closed
  // text.
  std::u16string_view ShownTitle() const;
  void SetShopState(int32_t state) { shopState = state; }
  void SetSignKind(int32_t kind) { signKind = kind; }
  void SetTitle(std::u16string_view text) { title.Assign(text); }

  int32_t roamRange = 0;
  int32_t jumpRequest = 0;
  int32_t shopState = -1;  // 2 shows the title
  int32_t signKind = 0;    // negative: not drawn at all
  jString title;
  int32_t lookId = 0;
  // The keeper kind: the id of the 32-byte record that names its sprite and motion files.
  uint32_t keeperKind = 0;

 private:
  void DrawBoard(int32_t bx, int32_t by);
};

}  // namespace vaelmoor
