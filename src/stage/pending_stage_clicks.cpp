// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::UpdateBuffBoardIcon() {}

}  // namespace vaelmoor
