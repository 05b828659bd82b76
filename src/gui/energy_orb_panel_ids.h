#pragma once

namespace vaelmoor {

// The control ids of the energy gauge panel under the character panel (its gauge, icon and
// three charge marks) and of the orb slot panel beside it. Here rather than beside the builders
// because the skills' charges, the own state and the stage reach them too.
enum EnergyOrbPanelControlId {
  kEnergyBlastDialogId = 70820,
  kEnergyBlastGauge = 70821,
  kEnergyBlastIcon = 70822,
  kEnergyBlastFirstChargeMark = 70823,
  kEnergyBlastSecondChargeMark = 70824,
  kEnergyBlastLastChargeMark = 70825,
  kOrbSlotDialogId = 18669,
  kOrbSlotCell = 18670,
};

}  // namespace vaelmoor
