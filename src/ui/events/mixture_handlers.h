#pragma once

#include <array>
#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

class CGUIControl;

// The mixture window's state: whether a mixing runs and how far, the twenty effects that
// animate it, the inventory cell it marked (-1 none) and the mode its request carries (0 or 1).
// Main thread.
struct MixtureState {
  uint8_t MixtureRunning = 0;
  uint32_t MixtureProgress = 0;
  std::array<jObject, 20> MixtureEffects;
  int32_t MixtureMarkedCell = -1;
  int32_t MixtureMode = 0;
  // The last failed mixing the server answered: set, the item, its pocket and its index.
  uint8_t MixtureResultSet = 0;
  int32_t MixtureResultItem = 0;
  int32_t MixtureResultPocket = 0;
  int8_t MixtureResultIndex = 0;
};

MixtureState& GetMixtureState();
void ResetMixtureState();

// The start button: refused with a red notice while the own player is held, nothing while a
// mixing runs or while a source slot holds no usable cell of its pockets (70393 pocket 1 or 2,
// 70394 pocket 3, 70395 pocket 1 to 3); else the mixing starts and the stage update carries it.
void OnMixtureStartButton();
// The clear and close buttons, which do nothing while a mixing runs, and the two mode check
// boxes, which exclude each other.
void OnMixtureClearButton();
void OnMixtureCloseButton(CGUIControl* control);
void OnMixtureModeA();
void OnMixtureModeB();

}  // namespace vaelmoor
