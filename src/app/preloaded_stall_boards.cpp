/*
 * Looks the board up by name on each call, so no pointer outlives a release here.
 */
#include "app/preloaded_stall_boards.h"

#include "app/resource_preloader.h"

namespace vaelmoor {

jSprite* PreloadedStallBoards::StallBoardSprite(bool privateShopBoard) {
  return GetResourcePreloader().Sprite(privateShopBoard ? "pshop.spr" : "cpshop.spr");
}

}  // namespace vaelmoor
