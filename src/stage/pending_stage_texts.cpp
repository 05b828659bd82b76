// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::UpdateItemCooldowns() {}
void MyStage::TickEventCountdowns() {}
void MyStage::TickEscapeWait() {}

}  // namespace vaelmoor
