/*
 * Reads PartnerCode afresh on each call and returns it unparsed.
 */
#include "app/partner_launch_code.h"

#include "core/launch_forms.h"

namespace vaelmoor {

std::string PartnerLaunchCode::LaunchCodeText() {
  return PartnerCode;
}

}  // namespace vaelmoor
