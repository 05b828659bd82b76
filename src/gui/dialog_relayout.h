#pragma once

#include <array>
#include <cstdint>

#include "gui/cash_shop_port.h"
#include "gui/relayout_camera_port.h"
#include "gui/relayout_feature_port.h"
#include "gui/relayout_hud_port.h"

namespace vaelmoor {

class CGUIDialog;
class jSprite;

// Dialogs that the re-layout cannot find by id: they have none, or their id repeats. Their
// owners (the dialog builders and feature objects) store them here while they exist and clear
// the entry before deleting the dialog; the table owns nothing. Main thread.
enum RelayoutSlot : int32_t {
  kRelayoutHolder,           // the GUI handler's on-demand holder dialog
  kRelayoutEvent24100First,  // the three 24100 on "Dialog_Event.spr"
  kRelayoutEvent24100Second,
  kRelayoutEvent24100Third,
  kRelayoutCashShop70000,  // the cash shop's 70000 (not the one on "dialog_cash_buy.spr")
  kRelayoutCashBuy70000,   // 70000 on "dialog_cash_buy.spr"
  kRelayoutCashPopupA,     // the cash shop's two id-less pop-ups
  kRelayoutCashPopupB,
  kRelayoutToolDialog1,  // four id-less dialogs of the GUI handlers and tooltips
  kRelayoutToolDialog2,
  kRelayoutToolDialog3,
  kRelayoutToolDialog4,
  kRelayoutAfter30016,      // the id-less dialog built right after 30016
  kRelayoutMessageDialog,   // the id-less dialog on "Dialog_Message.spr"
  kRelayoutFeatureTriple1,  // three consecutive dialogs of one feature object
  kRelayoutFeatureTriple2,
  kRelayoutFeatureTriple3,
  kRelayoutCrossServerWarBoard,
  kRelayoutStackBase,  // a centred stage dialog and the one stacked on it
  kRelayoutStacked,
  kRelayoutOneThird,  // the feature object's dialog at one third, and its second one
  kRelayoutOneThirdSecond,
  kRelayoutEventBoardFirst,  // the event-status board's two dialogs
  kRelayoutEventBoardSecond,
  kRelayoutRuntimeQuest,
  kRelayoutOmok,
  kRelayoutOxQuiz1,
  kRelayoutOxQuiz2,
  kRelayoutOxQuiz3,
  kRelayoutKbQuiz1,
  kRelayoutKbQuiz2,
  kRelayoutKbQuiz3,
  kRelayoutKbQuiz4,
  kRelayoutRaidRanking,
  kRelayoutCwAttRanking,
  kRelayoutSlotCount
};
extern std::array<CGUIDialog*, kRelayoutSlotCount> RelayoutDialogSlots;

// What the re-layout needs of subsystems built elsewhere comes through RelayoutHudPort,
// RelayoutCameraPort, CashShopPort and RelayoutFeaturePort, installed by their owners.

// Puts every in-game dialog at its place for the current screen size. Runs from
// ApplyResolution after the device was resized.
void RelayoutDialogs();
// A dialog that goes leaves every re-layout place that holds it.
void ForgetRelayoutDialog(const CGUIDialog* dialog);

}  // namespace vaelmoor
