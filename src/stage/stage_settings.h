#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// Values of the stage that are ours to choose, in one place; start-up may replace them before
// the stage is entered (main thread). None is ever logged.
struct StageSettings {
  // The event web server whose "/EventCenter.html" the web-event button opens: a scheme and a
  // host (and port), nothing else.
  std::string event_centre_host = "https://events.vaelmoor.net";
  // The chat text that switches the automatic seance-card use for game masters; empty: off.
  std::u16string seance_pass_text;
  // The developer accounts (compared without regard to case) for whom the pet-state dump
  // writes its file; empty: nobody.
  std::vector<std::u16string> developer_accounts;
  // The update steps (40 a second) from a map change to the entered dungeon's entry text.
  int32_t dungeon_notice_delay_frames = 80;
  // The mall's web login page that the mall-login dialog opens (http or https only).
  std::string mall_login_address = "https://mall.vaelmoor.net/login";
  // The help encyclopedia's guide web server: a host name (and port) only; its pages are
  // always asked over https.
  std::string guide_host = "guide.vaelmoor.net";
  // The partner portal's recharge page the partner's recharge form names.
  std::string partner_recharge_page = "https://partner.vaelmoor.net/recharge/";
  // The font slot the talk panel's texts are drawn in.
  int32_t talk_font_slot = 1;
};

const StageSettings& GetStageSettings();
void SetStageSettings(const StageSettings& settings);

// The event-centre page's address, or empty when the host setting is not a plain http or https
// scheme followed by a host name (letters, digits, '.', '-') and an optional port.
std::string EventCentreAddress();
// True when `text` is a host name (letters, digits, '.', '-') with an optional ":port".
bool IsPlainHostSetting(std::string_view text);

}  // namespace vaelmoor
