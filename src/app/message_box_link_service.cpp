#include "app/message_box_link_service.h"

#include "app/frame_loop.h"

namespace vaelmoor {

void MessageBoxLinkService::ServeLinksWhileBoxWaits() {
  FrameLinkStep();
}

}  // namespace vaelmoor
