#include "features/courier/courier_wiring.h"

#include "features/courier/storage_courier_adapter.h"
#include "field/stage_animation_port.h"

namespace vaelmoor {

namespace {

// A sent gift's storage result replays the courier's delivery.
class CourierReplay final : public StageAnimationPort {
 public:
  void Restart() override { GetStorageCourierPort().Restart(); }
};

}  // namespace

StorageCourierAdapter& GetStorageCourierAdapter() {
  static StorageCourierAdapter adapter;
  return adapter;
}

void InstallCourier() {
  SetStorageCourierPort(&GetStorageCourierAdapter());
  static CourierReplay replay;
  SetStageAnimationPort(&replay);
}

}  // namespace vaelmoor
