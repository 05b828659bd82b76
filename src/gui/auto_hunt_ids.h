#pragma once

#include <cstdint>

namespace vaelmoor {

// The auto-hunt window's dialogs and controls.
// Here rather than beside the window because gui's drawing, ui's cases, cells and tooltips and
// the stage's Esc reach them too.
enum AutoHuntControl : uint32_t {
  kAutoHuntMainDialog = 30083,
  kAutoHuntSettingsTab = 30084,
  kAutoHuntGuideTab = 30085,
  kAutoHuntMinimize = 30086,
  kAutoHuntGauge = 30087,
  kAutoHuntGaugeText = 30088,
  kAutoHuntPercentList = 30089,
  kAutoHuntPercentChoice = 30090,
  kAutoHuntPercentOpen = 30091,
  kAutoHuntSelfCharge = 30092,
  kAutoHuntAutoCharge = 30093,
  kAutoHuntOption75 = 30094,
  kAutoHuntOption50 = 30095,
  kAutoHuntOption25 = 30096,
  kAutoHuntFirstSkillSlot = 30097,
  kAutoHuntLastSkillSlot = 30104,
  kAutoHuntPlayGauge = 30105,
  kAutoHuntTimeText = 30106,
  kAutoHuntLevelText = 30107,
  kAutoHuntPlay = 30108,
  kAutoHuntCancel = 30109,
  kAutoHuntClose = 30110,
  kAutoHuntGuidePicture = 30111,
  kAutoHuntGuidePrev = 30112,
  kAutoHuntGuideNext = 30113,
  kAutoHuntMiniDialog = 30114,
  kAutoHuntMiniToggle = 30115,
  kAutoHuntMiniRestore = 30116,
  kAutoHuntMiniGauge = 30117,
  kAutoHuntMiniLevel = 30118,
  kAutoHuntTicketText = 30123,
};

}  // namespace vaelmoor
