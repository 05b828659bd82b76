/*
 * Turns a title index into its name from the stage's title list. A negative or too large index
 * gives empty text, and the name ends at its first zero character.
 */
#include "ui/titled_own_state_draw.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "stage/stage_state.h"
#include "stage/title_rows.h"

namespace vaelmoor {

std::u16string TitledOwnStateDraw::TitleText(int32_t index) {
  const std::vector<TitleRow>& rows = GetStageState().TitleRows;
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return {};
  const TitleRow& row = rows[static_cast<size_t>(index)];
  // A name of all 64 characters has no terminator.
  return std::u16string(row.name, std::find(std::begin(row.name), std::end(row.name), u'\0'));
}

}  // namespace vaelmoor
