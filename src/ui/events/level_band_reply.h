#pragma once

namespace vaelmoor {

// 70607, the OK of question 70606: the level-band request (1008) for the own level, band 10 for
// levels 40-100 and 15 for 101-194, kind 21 while either flag is clear and 22 while either is
// set (the second wins); band and kind 0 outside those levels. Main thread.
void OnLevelBandConfirm();

}  // namespace vaelmoor
