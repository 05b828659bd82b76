#include "gamedata/gamedata_state.h"

#include "gamedata/gamedata_settings.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/startup_data.h"
#include "gamedata/text_routines.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

GameDataState& GetGameDataState() {
  static GameDataState state;
  return state;
}

void ResetGameDataState() {
  GetGameDataState() = {};
  DraggedItem = HeldItemSlot{-1, 255, 255};
  DraggedItemId = 0;
  HelpSayTable = {};
  SeancePathList.clear();
  DollPathList.clear();
  PetPathList.clear();
  ShopNpcPathList.clear();
  MonsterSpriteFolders = {};
  BoySprite.reset();
  BoyMotionSet.reset();
  GirlSprite.reset();
  GirlMotionSet.reset();
  RatingSprite.reset();
  OBrinSprite.reset();
  ViewFlagDialogsHidden = 0;
  DialogHidePending = 0;
  MessengerSortColumn = 0;
  MessengerSortDescending = false;
}

}  // namespace vaelmoor
