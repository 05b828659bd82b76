#pragma once

#include "gui/relayout_feature_port.h"

namespace vaelmoor {

// The feature objects' own layouts after a resolution change: the NPC scene window lays itself
// out again; the other objects are not built and lay out nothing.
class IeRelayoutAdapter final : public NullRelayoutFeaturePort {
 public:
  void BuildIeDialog() override;
};

}  // namespace vaelmoor
