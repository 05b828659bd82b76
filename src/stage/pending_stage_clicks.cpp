// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::ResetPendingWindows() {}

void RebuildListRows() {}
void MyStage::UpdateBuffBoardIcon() {}

}  // namespace vaelmoor
