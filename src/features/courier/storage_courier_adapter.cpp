/*
 * Passes the stage's calls on to the one courier it owns and drops them while there is none, so
 * callers need no test of their own. CanOpen is the exception and gives a full answer either way.
 */
#include "features/courier/storage_courier_adapter.h"

namespace vaelmoor {

void StorageCourierAdapter::Create(int32_t item_kind, int32_t doll_kind) {
  // Destroys the old courier before the new one is constructed; the assignment alone would let
  // both exist for a moment.
  courier_.reset();
  courier_ = std::make_unique<StorageCourier>();
  courier_->Create(item_kind, doll_kind);
}

void StorageCourierAdapter::Update() {
  if (courier_) courier_->Update();
}

void StorageCourierAdapter::DrawWorld() {
  if (courier_) courier_->Draw();
}

void StorageCourierAdapter::DrawOverlay() {
  if (courier_) courier_->DrawOverlay();
}

void StorageCourierAdapter::OnLButtonDown(uint32_t message, uint32_t wparam, uint32_t lparam,
                                          int32_t x, int32_t y) {
  if (courier_) courier_->OnLButtonDown(message, wparam, lparam, x, y);
}

void StorageCourierAdapter::OnEntryList(const uint8_t* record) {
  if (courier_) courier_->OnEntryList(record);
}

void StorageCourierAdapter::Restart() {
  if (courier_) courier_->Restart();
}

void StorageCourierAdapter::SuspendClick() {
  if (courier_) courier_->SuspendClick();
}

void StorageCourierAdapter::OpenFromInventory() {
  if (courier_) courier_->OpenFromInventory();
}

bool StorageCourierAdapter::CanOpen() {
  if (courier_) return courier_->CanOpen();
  // CanOpen reads no courier fields, so a temporary that never went through Create gives the same
  // answer.
  StorageCourier check;
  return check.CanOpen();
}

}  // namespace vaelmoor
