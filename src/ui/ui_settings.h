#pragma once

#include <string>

namespace vaelmoor {

// Values of the dialog layer that are ours to choose.
struct UiSettings {
  // The service's home page (reply 38069) and its customer-support page (reply 37643); only
  // http and https addresses are ever opened.
  std::string homePageUrl = "https://vaelmoor.example/";
  std::string supportPageUrl = "https://vaelmoor.example/support";
  // The partner's site, whose event page the NPC dialog's partner event button opens.
  std::string partnerEventHost = "https://vaelmoor.example";
};

const UiSettings& GetUiSettings();
void SetUiSettings(const UiSettings& settings);

}  // namespace vaelmoor
