// Message 736: the event notices of the two event groups.
#include "stage/my_stage_event_notices.h"

#include "gui/notice_lines.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_state.h"
#include "tables/byte_order.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The two countdowns run this many update steps.
constexpr int16_t kEventCountdownSteps = 400;

struct EventText {
  uint16_t group;
  uint8_t kind;
  int32_t text;
};
constexpr EventText kTexts[] = {{0, 1, 1015448},  {0, 2, 1015449},  {0, 3, 1015450},
                                {0, 4, 1015451},  {1, 11, 1015452}, {1, 12, 1015453},
                                {1, 13, 1015454}, {1, 14, 1015455}, {1, 15, 1015456}};

}  // namespace

void OnEventNotice(MyStage& stage, uint8_t kind, uint16_t group) {
  if (group == 0 && kind == 5) {
    GetStageState().EventCountdownA = kEventCountdownSteps;
    return;
  }
  if (group == 1 && kind == 16) {
    GetStageState().EventCountdownB = kEventCountdownSteps;
    return;
  }
  for (const EventText& t : kTexts) {
    if (t.group != group || t.kind != kind) continue;
    ShowDungeonText(stage, StringText(t.text), 1);
    return;
  }
}

void OnBonusEnd(MyStage& stage) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  StageState& s = GetStageState();
  s.BonusMode = 0;
  s.BonusHintArmed = 0;
  stage.Events().BonusClock = {};
  // The avatars' bonus marks stay: which bonus mark value and which three avatar part
  // instances the bonus end resets are not known.
  TopNoticeLines.AddLine(StringText(1131005), 255, 255, 50, 240);
  s.BonusTimeText.clear();
}

void OnEventNoticeMessage(MyStage& stage, const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16) return;
  OnEventNotice(stage, message[12], LoadLe16(message + 14));
}

}  // namespace vaelmoor
