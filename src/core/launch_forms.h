#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// Process-wide launch values. Written on the main thread during start-up and again by the
// re-parses (connection thread, field dispatcher) while their readers are idle.
inline constexpr size_t kLaunchLineBytes = 1024;             // with the terminator
inline constexpr size_t kLaunchWordBytes = 127;              // one launch word
inline constexpr size_t kPartnerWordBytes = 511;             // one word of a partner line
inline constexpr size_t kLoginAccountIdUnits = 20;           // with the terminator
inline constexpr size_t kLoginPasswordUnits = 256;           // with the terminator
inline constexpr size_t kPartnerCodeBytes = 10;              // with the terminator
inline constexpr size_t kLaunchPasswordOverrideBytes = 128;  // with the terminator

extern std::string& LaunchLine;
extern int& ServiceArea;
extern int& ClientVersionNumber;
extern std::string& LoginServerAddress;
extern std::string& LoginServerPort;
extern std::string& LoginKind;
extern std::u16string& LoginAccountId;
extern std::u16string& LoginPassword;
extern std::string& PartnerCode;
// The second and third texts of a web-login reply; the web windows' forms carry them.
extern std::string& LoginWebText;
extern std::string& LoginWebTicket;
extern int& TestServerMode;
extern uint8_t& LoginScreenFirst;
extern uint8_t& PartnerLaunch;
// The chapter the start-up's launch line chose first (0 intro, 1 login); later parses of a
// refreshed line leave it.
extern int32_t& LaunchStartChapter;
extern std::string& LaunchPasswordOverride;
// Words 6 and 7 of a partner line, kept for the partner's own login.
extern std::array<std::u16string, 2>& PartnerLaunchExtras;

// Values the launch grammar leaves to us; one place, never logged.
struct LaunchSettings {
  // A "ZXQ" line whose word 2 is this address runs against a test server.
  std::string zxq_test_server_address = "127.0.0.3";
  // The partner form's two login endpoints (word 2 equal to the primary's address picks it).
  std::string partner_primary_address = "127.0.0.1";
  std::string partner_secondary_address = "127.0.0.2";
  std::string partner_primary_port = "15001";
  std::string partner_secondary_port = "15003";
};
const LaunchSettings& GetLaunchSettings();
void SetLaunchSettings(const LaunchSettings& settings);

// Stores `text` into LaunchLine, cut to the buffer.
void StoreLaunchLine(std::string_view text);

// The partner rewrite of start-up: for a "ZXQ_GG" line, keeps it in LaunchLine, takes the
// password, account id and the two extra words, and returns the "ZXQ" line that replaces it
// (PartnerLaunch set). Any other line is returned unchanged.
std::string RewritePartnerLaunch(std::string_view command_line);

// The service area and client version a launch line's first word names; nullopt for a word
// no launcher gives.
struct ServiceAreaWord {
  int area = 0;
  int version = 0;
};
std::optional<ServiceAreaWord> ServiceAreaOfWord(std::string_view form_word);

// The first word names the service area; an unknown word shows "Game Service Version Error"
// (title "Error") and returns false. Code page and fonts are set up in every case.
bool SelectServiceArea(std::string_view form_word);

// Address, port, login kind, test mode and the first chapter from LaunchLine.
void SplitLaunchWords();

// The mode words of every form into the login globals: 0, or -1 for a form it does not handle.
// Repeatable; may rewrite LaunchLine (INETOFF and CPNET with a password override).
int ParseLaunchParameters(std::string_view line);

// Resets every launch global to its process-start value (tests and a fresh start-up).
void ResetLaunchGlobals();

}  // namespace vaelmoor
