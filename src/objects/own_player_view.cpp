/*
 * Answers questions about the own player by asking the pool port afresh, so no player pointer is
 * kept.
 */
#include "objects/own_player_view.h"

#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"

namespace vaelmoor {

bool OwnPlayerView::LocalPlayerExists() const {
  return GetObjectPoolPort().GetMyPlayer() != nullptr;
}

bool OwnPlayerView::LocalPlayerModeFlag() const {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  // The null test must come first.
  return own != nullptr && own->m_soulForm != 0;
}

}  // namespace vaelmoor
