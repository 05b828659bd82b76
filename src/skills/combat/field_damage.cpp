/*
 * Takes HP from the local character in steps and reports the same amount twice through its sink,
 * as a hit report and as server damage.
 */
#include "skills/combat/field_damage.h"

#include "objects/my_player_object.h"
#include "skills/combat/own_reports.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor {
namespace {

constexpr int32_t kDrainEvery = 40;
constexpr int32_t kLargestDrain = 1000;

}  // namespace

int32_t FieldDamageOf(int32_t hp) {
  if (hp <= 1) return 0;
  // 5000 HP lose 1000; 300 lose 299, which leaves 1.
  return hp <= kLargestDrain ? hp - 1 : kLargestDrain;
}

void TickFieldDamage(MyStage& stage) {
  // Counter values 0, 40 and 80 drain, the frames between do not.
  if (GetStageState().FieldDamageCounter % kDrainEvery != 0) return;
  if (g_pMyInfoState == nullptr || stage.LocalPlayer == nullptr) return;
  // A reference, so the drain writes the stats directly.
  int32_t& hp = g_pMyInfoState->Stats().hp;
  const int32_t damage = FieldDamageOf(hp);
  hp -= damage;
  if (hp <= 1) hp = 1;
  PlayerDamageMsg m = OwnDamageReport();
  m.SetU32(damage_at::kHitValue, static_cast<uint32_t>(damage));
  m.SetU32(damage_at::kExtraDamage, static_cast<uint32_t>(damage));
  PlayerReportSink& sink = stage.LocalPlayer->GetReportSink();
  SendOwnDamageReport(m, sink);
  SendDamageToServer(sink, damage, 0);
}

}  // namespace vaelmoor
