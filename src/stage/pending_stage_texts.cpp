// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::FindRecordByPair(int32_t, int32_t, int32_t) {}

void MyStage::BeginEscapeWait() {}

void MyStage::ToggleFollowWindow() {}

}  // namespace vaelmoor
