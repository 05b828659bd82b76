/*
 * Keeps one replaceable pointer to the daily mission port and answers with a do-nothing static
 * object whenever that pointer is null.
 */
#include "ui/daily_mission_reward_port.h"

namespace vaelmoor {

namespace {

NullDailyMissionRewardPort& NullPort() {
  static NullDailyMissionRewardPort port;
  return port;
}

DailyMissionRewardPort* g_port = nullptr;

}  // namespace

void SetDailyMissionRewardPort(DailyMissionRewardPort* port) {
  g_port = port;
}

DailyMissionRewardPort& GetDailyMissionRewardPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
