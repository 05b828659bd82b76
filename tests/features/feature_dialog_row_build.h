#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "features/feature_windows/feature_dialog_rows.h"

namespace vaelmoor::test {

// Runs the block of the feature windows' dialog row with this id, as the game dialogs' build
// runs it.
inline void BuildFeatureDialogRow(uint32_t id) {
  for (const FeatureDialogRow& row : FeatureWindowDialogRows()) {
    if (row.id != id) continue;
    ASSERT_NE(row.build, nullptr) << "an earlier row's block builds " << id;
    row.build();
    return;
  }
  ADD_FAILURE() << "no feature dialog row has the id " << id;
}

}  // namespace vaelmoor::test
