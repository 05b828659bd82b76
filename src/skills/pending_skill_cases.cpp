// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

// Gives 0 whatever the arguments, none of which is read; the two MyStage hit tests below answer in
// the same way.
uint8_t HitTestNearestMonsters(jObject_MyPlayer*, int32_t, int32_t, int32_t, int32_t) {
  return 0;
}

uint8_t MyStage::HitTestNearestPlayers(jObject_MyPlayer*, int32_t, int32_t, int32_t, int32_t) {
  return 0;
}

uint8_t MyStage::HitTestNearestTargets(jObject_MyPlayer*, int32_t, int32_t, int32_t, int32_t) {
  return 0;
}

void MyStage::ToggleSkillFromBar(int32_t) {}

}  // namespace vaelmoor
