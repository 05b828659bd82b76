/*
 * Passes each port call on to the one object behind GetAutoHunt, which is looked up afresh every
 * time because it is null until created. Nothing is cached here, so the adapter can exist before
 * the assistant does. Without the assistant, queries give a neutral answer and commands do
 * nothing.
 */
#include "features/minigame/autohunt/auto_hunt_adapter.h"

#include "features/minigame/autohunt/auto_hunt.h"

namespace vaelmoor {

bool AutoHuntAdapter::AutoHuntRunning() const {
  const AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr && hunt->IsRunning();
}

bool AutoHuntAdapter::AllowsItemMessage(uint32_t itemNumber) const {
  // With no assistant every message is allowed. The range test must stay ahead of the cast, or
  // 0x80000000 would arrive as a negative number.
  const AutoHunt* hunt = GetAutoHunt();
  // Item numbers beyond the signed range are none of the bot's.
  return hunt == nullptr || itemNumber > 0x7FFFFFFFu ||
         hunt->AllowsItemMessage(static_cast<int32_t>(itemNumber));
}

AutoHuntWindowView AutoHuntAdapter::WindowView() const {
  const AutoHunt* hunt = GetAutoHunt();
  if (hunt == nullptr) return {};
  // The values are matched by position, so their order must follow the fields of
  // AutoHuntWindowView.
  return {hunt->chargeGauge, hunt->levelRemainingMs, hunt->GetHoveredPercentRow(),
          hunt->GetPercentSelectSprite()};
}

void AutoHuntAdapter::ShowLowPointsWarning() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->DrawLowGaugeWarning();
}

void AutoHuntAdapter::DrawRunningIcon(int32_t x, int32_t y) {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->DrawRunningIcon(hunt->GetBlinkFrame(), x, y);
}

void AutoHuntAdapter::DrawRunningIcon(int32_t frame, int32_t x, int32_t y) {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->DrawRunningIcon(frame, x, y);
}

int32_t AutoHuntAdapter::SkillSlotId(int32_t slot) const {
  const AutoHunt* hunt = GetAutoHunt();
  // -1 reads as an empty slot, like any id of 0 or less.
  return hunt != nullptr ? hunt->GetSkillSlotId(slot) : -1;
}

void AutoHuntAdapter::OnSkillSlotClick(int32_t slot, bool rightButton) {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->OnSlotClick(slot, rightButton);
}

void AutoHuntAdapter::TrackPercentRow(int32_t mouseY) {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->TrackPercentRow(mouseY);
}

void AutoHuntAdapter::OnPercentListClick() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->OnPercentListClick();
}

void AutoHuntAdapter::OnStageRightButton() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->OnStageRightButton();
}

void AutoHuntAdapter::SetRunning(bool on) {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->SetRunning(on);
}

bool AutoHuntAdapter::UpdateTicketTime() {
  AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr && hunt->UpdateTicketTime();
}

}  // namespace vaelmoor
