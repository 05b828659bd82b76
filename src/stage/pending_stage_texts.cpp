// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::CancelBuffByIcon(int32_t) {}

}  // namespace vaelmoor
