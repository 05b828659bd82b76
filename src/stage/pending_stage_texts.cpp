// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

// The bodies here are empty, so a call has no effect and its arguments are ignored.
void MyStage::FindRecordByPair(int32_t, int32_t, int32_t) {}

void MyStage::ToggleFollowWindow() {}
void MyStage::UpdateInDunDisplay() {}
void MyStage::UpdateNpcText() {}
void MyStage::UpdateMinimapPopups() {}
void MyStage::CancelBuffByIcon(int32_t) {}

}  // namespace vaelmoor
