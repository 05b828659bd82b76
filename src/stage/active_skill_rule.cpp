/*
 * Decides from theme and stage numbers whether active skills may go on. Whole themes are refused
 * first, then a switch marks single stages of other themes; whatever neither names is allowed.
 */
#include "stage/active_skill_rule.h"

#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool IsActiveSkillAllowedOn(int32_t theme, int32_t stage) {
  // Settles every theme from 100 up, so a case for one in the switch below would never be reached.
  if (theme >= 100 || IsOneOf(theme, {1, 10, 12, 15, 16, 25, 27, 39, 42, 46, 50, 53, 57}))
    return false;
  bool stop = false;
  switch (theme) {
    case 3:
      stop = InBand(stage, 70, 74);
      break;
    case 4:
      stop = stage == 3;
      break;
    case 8:
      stop = stage == 2;
      break;
    case 14:
    case 28:
    case 37:
    case 41:
    case 47:
    case 48:
    case 56:
    case 58:
      stop = stage == 0;
      break;
    case 18:
      stop = stage == 13;
      break;
    case 20:
      // On theme 20, stage 0 stops the skills and stage 5 doesn't.
      stop = stage == 0 || InBand(stage, 70, 72);
      break;
    case 21:
      stop = stage == 0 || InBand(stage, 71, 72);
      break;
    case 26:
      stop = InBand(stage, 12, 14);
      break;
    case 35:
    case 36:
      stop = stage == 1;
      break;
    case 43:
      stop = InBand(stage, 0, 2);
      break;
    case 44:
      stop = InBand(stage, 1, 2);
      break;
    case 45:
      stop = stage == 0 || stage == 2;
      break;
    case 51:
      stop = stage == 0 || stage == 19;
      break;
    case 52:
    case 54:
    case 55:
      stop = stage == 19;
      break;
    case 61:
      stop = stage == 0 || stage == 1 || InBand(stage, 31, 49);
      break;
    case 77:
      stop = stage == 7;
      break;
    // Themes without a case are allowed on every stage, so a new restricted map must be added
    // here.
    default:
      break;
  }
  return !stop;
}

bool IsActiveSkillAllowedHere() {
  const StageState& state = GetStageState();
  return IsActiveSkillAllowedOn(state.CurrentTheme, state.CurrentStage);
}

}  // namespace vaelmoor
