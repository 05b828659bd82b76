#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Effect;
class jObject_Seance;

// The stage's and the scene's calls of the summoned spirits. The stage implements it; without a
// stage the null twin spawns and attaches nothing, ends no effect and finds no chase target.
// Main thread.
// Implemented by: stage/
class SeanceStagePort {
 public:
  virtual ~SeanceStagePort() = default;
  // MyStage::SpawnSeanceEffect: a pool effect of the kind at the spirit of that owner, filled
  // from it; null when none can be made. Borrowed from the scene's pool.
  virtual jObject_Effect* SpawnSeanceEffect(int32_t ownerId, int32_t kind, int32_t value) = 0;
  // MyStage::AttachEffectToSeanceA: the element effect of the kind, stored as elementEffect.
  virtual void AttachEffectToSeanceA(jObject_Seance& spirit, int32_t kind) = 0;
  // ResetOwnerSeance: resets the spirit of that owner, freeing its pool slot.
  virtual void ResetOwnerSeance(int32_t ownerId) = 0;
  // Ends the scene's effects of the owner with one of the kinds (inUse and workA 0); with
  // stopFade their fade is stopped too.
  virtual void EndSeanceEffects(int32_t ownerId, const int32_t* kinds, int32_t count,
                                bool stopFade) = 0;
  // jProject::UpdateEffectChase: true when the effect's target was found (aimX, aimY set).
  virtual bool UpdateEffectChase(double x, double y, jObject_Effect& effect) = 0;
  // SeanceCardAlbum::GetEquippedCardValue.
  virtual int32_t EquippedCardValue(int32_t slot) = 0;
};

class NullSeanceStagePort final : public SeanceStagePort {
 public:
  jObject_Effect* SpawnSeanceEffect(int32_t, int32_t, int32_t) override { return nullptr; }
  void AttachEffectToSeanceA(jObject_Seance&, int32_t) override {}
  void ResetOwnerSeance(int32_t) override {}
  void EndSeanceEffects(int32_t, const int32_t*, int32_t, bool) override {}
  bool UpdateEffectChase(double, double, jObject_Effect&) override { return false; }
  int32_t EquippedCardValue(int32_t) override { return 0; }
};

void SetSeanceStagePort(SeanceStagePort* port);
SeanceStagePort& GetSeanceStagePort();

// What a spirit reads of its owner's player object beyond position, facing, motion and layer.
struct SeanceOwnerState {
  uint8_t spiritFlag = 0;  // 1 while the player has a spirit out
  uint8_t edgeFlag = 0;    // 1 while the running player is held at a map edge
  int32_t actionStateA = 0;
  int32_t actionStateB = 0;
  int32_t spiritValueA = -1;
  int32_t spiritValueB = -1;
};

// The player classes answer it; without them the null twin gives the default state (no spirit
// out, so spirits do not follow). Main thread.
class SeanceOwnerPort {
 public:
  virtual ~SeanceOwnerPort() = default;
  virtual SeanceOwnerState OwnerState(const jObject& owner) = 0;
};

class NullSeanceOwnerPort final : public SeanceOwnerPort {
 public:
  SeanceOwnerState OwnerState(const jObject&) override { return {}; }
};

void SetSeanceOwnerPort(SeanceOwnerPort* port);
SeanceOwnerPort& GetSeanceOwnerPort();

}  // namespace vaelmoor
