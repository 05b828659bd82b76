/*
 * Reads the playing value from the stage's map data at each call and keeps no copy.
 */
#include "stage/stage_cut_scene.h"

#include "stage/my_stage.h"
#include "stage/my_stage_map.h"

namespace vaelmoor {

int32_t StageCutScene::FlashMode() const {
  return g_pMyStage != nullptr ? g_pMyStage->Map().FlashPlaying : 0;
}

}  // namespace vaelmoor
