#include "gui/system_message.h"
#include "state/my_info_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPetSlot15 = 15;

struct PetFood {
  int32_t petLo;
  int32_t petHi;
  int32_t food;
};

constexpr PetFood kSlot15Foods[] = {
    {9231011, 9231014, 7841011}, {9231021, 9231024, 7841021}, {9231031, 9231034, 7841031},
    {9231041, 9231044, 7841041}, {9231051, 9231054, 7841051}, {9231061, 9231064, 7841061},
    {9231071, 9231074, 7841071}, {9231081, 9231084, 7841081}, {9231101, 9231101, 7841101},
    {9231111, 9231114, 7841111}, {9231121, 9231126, 7841121}, {9232011, 9232014, 7842011},
    {9232021, 9232024, 7842021}, {9232031, 9232034, 7842031}, {9232041, 9232044, 7842041},
    {9232051, 9232054, 7842051}, {9232061, 9232064, 7842061}, {9232081, 9232084, 7842081},
    {9232101, 9232104, 7842101}, {9232121, 9232124, 7842091}, {9232141, 9232145, 7841091},
    {9232151, 9232151, 7842151}, {9232163, 9232164, 7841101}};

void ShowPopup(int32_t textId) {
  ShowSystemMessage(StringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

}  // namespace

bool CanFeedEquippedPet(int32_t itemId) {
  const int32_t pet = g_pMyInfoState != nullptr ? g_pMyInfoState->equipment[kPetSlot15].itemId : 0;
  for (const PetFood& pair : kSlot15Foods)
    if (pet >= pair.petLo && pet <= pair.petHi && itemId == pair.food) return true;
  ShowPopup(1015049);
  return false;
}

bool IsListedMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  switch (theme) {
    case 1:
    case 10:
    case 12:
    case 15:
    case 16:
    case 25:
    case 27:
    case 39:
    case 42:
    case 46:
    case 50:
    case 53:
    case 57:
    case 64:
      return true;
    case 11:
      return stage >= 31 && stage <= 49;
    case 26:
      return stage >= 12 && stage <= 14;
    case 100:
      return (stage >= 31 && stage <= 33) || stage == 40;
    case 37:
      return stage == 0;
    case 34:
      return stage == 6;
    case 67:
      return stage == 1 || stage == 2;
    case 52:
      return stage == 19;
    default:
      return false;
  }
}

}  // namespace vaelmoor
