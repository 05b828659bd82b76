#pragma once

#include <cstdint>
#include <string>

#include "net/messenger_scene_port.h"

namespace vaelmoor {

// The messenger's character view dresses the user information dialogs' InspectAvatar: the body
// of the record's item at 20, the name and state the view request kept, the six look bytes and
// the equipment look; it becomes the inspected player, and the record's 25 item ids fill the
// second equipment record and the first record's items. Main thread.
class InspectAvatarAdapter final : public MessengerScenePort {
 public:
  bool ShowOnPreview(const uint8_t* record, int32_t length, const std::u16string& name,
                     uint8_t state) override;
  std::u16string PreviewName() override;
};

}  // namespace vaelmoor
