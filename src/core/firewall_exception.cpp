/*
 * Runs the firewall command, then reads the program's registry entry and decides from its text
 * whether to write a new one. Open and QueryValue are taken as failed when they return 0.
 */
#include "core/firewall_exception.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"
#include "platform/registry.h"

namespace vaelmoor {
namespace {

constexpr char16_t kAuthorisedApplications[] =
    u"SYSTEM\\ControlSet001\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile"
    u"\\AuthorizedApplications\\List";
// The size the existing entry is read with: 130 UTF-16 units with the terminator.
constexpr uint32_t kEntryBytes = 260;

}  // namespace

void AddFirewallException(std::u16string_view programPath, std::u16string_view name) {
  RunFirewallCommand(programPath, name);
  CRegistry key;
  if (key.Open(RegistryRoot::LocalMachine, kAuthorisedApplications) == 0) return;
  const std::u16string path(programPath);
  const std::u16string entry = path + u":*:Enabled:" + std::u16string(name);
  std::array<uint8_t, kEntryBytes> existing{};
  uint32_t bytes = kEntryBytes;
  // Stays false when the read fails, so a missing entry and one containing "Disabled" both lead to
  // the write below.
  bool keep = false;
  if (key.QueryValue(path.c_str(), existing.data(), &bytes) != 0) {
    std::u16string text(bytes / 2, u'\0');
    // The value is read as raw bytes, low byte first: 0x44 0x00 becomes u'D'.
    for (size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char16_t>(existing[2 * i] | (existing[2 * i + 1] << 8));
    keep = text.find(u"Disabled") == std::u16string::npos;
  }
  if (!keep) key.SetString(path.c_str(), entry.c_str());
  key.Close();
}

}  // namespace vaelmoor
