// Message 867: the point count of the player's stage fills window 73001 and the HUD tag icon's
// ratio.

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Accepts null, so a missing window or control needs no check at the call.
void Show(CGUIControl* control, bool shown) {
  if (control != nullptr) control->visible = shown ? 1 : 0;
}

}  // namespace

// Stages 1 to 3 give 100, 200 and 300; 0 means that the stage has no maximum.
int32_t PointGaugeMaximum(int32_t stage) {
  return stage >= 1 && stage <= 3 ? 100 * stage : 0;
}

// 150 points in stage 2 give 0.75. The ratio is not capped: 250 points there give 1.25.
float PointGaugeRatioOf(int32_t points, int32_t stage) {
  const int32_t max = PointGaugeMaximum(stage);
  // A stage without a maximum has no ratio: the icon simply does not pulse.
  return max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0.0f;
}

void UpdatePointGauge(MyStage& stage, const uint8_t* message, size_t size) {
  FieldMsgBytes<20> m;
  // The last field read ends at byte 18, so 18 bytes are enough although the buffer holds 20.
  if (m.CopyReceived(message, size) < 18) return;
  CGUIDialog* window = FindDialog(kEventIntegrationDialogId);
  CGUIStatic* text = window != nullptr ? window->GetStatic(kEventTagGauge) : nullptr;
  CGUIStatic* mark = window != nullptr ? window->GetStatic(kEventTagArrow) : nullptr;
  CGUIButton* first = window != nullptr ? window->GetButton(kEventTagUpButton) : nullptr;
  CGUIButton* second = window != nullptr ? window->GetButton(kEventTagOpenButton) : nullptr;
  CGUIStatic* reset = window != nullptr ? window->GetStatic(kEventTagStamp) : nullptr;
  // A non-zero byte here leaves only the reset control visible and clears the ratio; the point
  // fields are not read.
  if (m.U8(12) != 0) {
    Show(text, false);
    Show(mark, false);
    Show(first, false);
    Show(second, false);
    Show(reset, true);
    if (mark != nullptr) mark->value = 0;
    stage.HudData().PointGaugeRatio = 0.0f;
    return;
  }
  const int32_t map_stage = m.U16(14), points = m.U16(16);
  const int32_t max = PointGaugeMaximum(map_stage);
  if (text != nullptr) {
    text->SetTextNoResize(FormatW(StringText(1146372), points, max).c_str());
    text->value = static_cast<uint32_t>(points);
  }
  stage.HudData().PointGaugeRatio = PointGaugeRatioOf(points, map_stage);
  if (mark != nullptr) mark->value = static_cast<uint32_t>(map_stage);
  // Hidden first, so that buttons shown by an earlier message go when the count is below the
  // maximum.
  Show(first, false);
  Show(second, false);
  // Without the test of max, a stage with no maximum would count as reached at 0 points.
  const bool reached = max > 0 && points >= max;
  Show(mark, reached && map_stage != 3);
  if (reached) {
    // The mark stands at 397 for stage 1 and 578 for stage 2; stage 3 shows only the second
    // button.
    if (map_stage != 3 && mark != nullptr) mark->SetX(map_stage == 1 ? 397 : 578);
    Show(first, map_stage != 3);
    Show(second, true);
  }
  Show(reset, false);
  Show(text, true);
}

}  // namespace vaelmoor
