#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"

namespace vaelmoor {

class jObject_Effect;

// A summoned spirit, one slot of the scene's spirit pool (slot 0 is the local player's). For now
// it carries the fields the scene's creator and pass use; its behaviour comes later.
class jObject_Seance : public jObject {
 public:
  jObject_Seance();
  ~jObject_Seance() override;

  void Reset() override;

  jObject* owner = nullptr;  // the summoning player; not owned
  uint8_t trailEnabled = 0;  // the item flag byte of the spirit's record
  float alpha = 0.0f;        // opacity 0..255
  std::string scriptPath;    // narrow text; kept by Reset
  // Owned objects drawn with the spirit: the summon effect in front, the element effect under
  // it, the quest mark. Reset deletes only the quest mark.
  std::unique_ptr<jObject> summonEffect;
  std::unique_ptr<jObject_Effect> elementEffect;
  std::unique_ptr<jObject> questMark;
};

}  // namespace vaelmoor
