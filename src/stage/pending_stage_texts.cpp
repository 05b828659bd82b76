// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::BeginEscapeWait() {}

void MyStage::UpdateItemCooldowns() {}
void MyStage::TickEventCountdowns() {}
void MyStage::TickEscapeWait() {}
void MyStage::SlideInvenSidePanel() {}
void MyStage::HoldMonsterWallsA() {}
void MyStage::HoldMonsterWallsB() {}
void MyStage::AutoUseSeanceCard() {}
void MyStage::PlaceBuffBar() {}

}  // namespace vaelmoor
