// Bodies another unit provides.

#include "stage/my_stage.h"

namespace vaelmoor {

void MyStage::FindRecordByPair(int32_t, int32_t, int32_t) {}

void MyStage::BeginEscapeWait() {}

void MyStage::UpdateItemCooldowns() {}
void MyStage::TickEventCountdowns() {}
void MyStage::TickEscapeWait() {}
void MyStage::SlideInvenSidePanel() {}
void MyStage::UpdateInDunDisplay() {}
void MyStage::UpdateNpcText() {}
void MyStage::HoldMonsterWallsA() {}
void MyStage::HoldMonsterWallsB() {}
void MyStage::AutoUseSeanceCard() {}
void MyStage::PlaceBuffBar() {}

}  // namespace vaelmoor
