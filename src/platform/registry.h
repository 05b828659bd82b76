#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The registry's stand-in: a key/value file (default "UserData/registry.ini" under the working
// directory). Each key is a section named "<root>\<sub-key>" (names case-insensitive); values
// are lines "name=sz:text", "name=dword:0000002a", "name=hex(7):41,00,..." (other types).
// Thread-safe within the process; every write is atomic.
enum class RegistryRoot : uint32_t { ClassesRoot, CurrentUser, LocalMachine, Users };

// The current user's shell-folder key; its value "Personal" is the documents folder.
inline constexpr char16_t kShellFoldersKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Value types with the Windows numbers.
enum class RegistryValueType : uint32_t {
  None = 0,
  String = 1,        // REG_SZ
  ExpandString = 2,  // REG_EXPAND_SZ
  Binary = 3,        // REG_BINARY
  Dword = 4,         // REG_DWORD
  MultiString = 7,   // REG_MULTI_SZ
};

struct RegistryValue {
  RegistryValueType type = RegistryValueType::None;
  std::vector<uint8_t> data;  // raw bytes, strings as UTF-16LE (with terminator for String)
};

// The file used; for tests and for the setting. Not while other registry calls run.
void SetRegistryFile(const std::filesystem::path& file);
std::filesystem::path RegistryFile();

bool RegistryCreateKey(RegistryRoot root, std::u16string_view subKey);
bool RegistryKeyExists(RegistryRoot root, std::u16string_view subKey);
// Removes the key with its values (not other keys below it, as RegDeleteKey refuses those:
// false when sub-keys exist).
bool RegistryDeleteKey(RegistryRoot root, std::u16string_view subKey);

// Setting a value creates its key. False when the file can't be written.
bool RegistrySetValue(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                      RegistryValueType type, std::span<const uint8_t> data);
std::optional<RegistryValue> RegistryQueryValue(RegistryRoot root, std::u16string_view subKey,
                                                std::u16string_view name);
bool RegistryDeleteValue(RegistryRoot root, std::u16string_view subKey, std::u16string_view name);

bool RegistrySetString(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                       std::u16string_view text);
// String and ExpandString values; nullopt for absent values and other types.
std::optional<std::u16string> RegistryGetString(RegistryRoot root, std::u16string_view subKey,
                                                std::u16string_view name);
bool RegistrySetDword(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                      uint32_t value);
std::optional<uint32_t> RegistryGetDword(RegistryRoot root, std::u16string_view subKey,
                                         std::u16string_view name);

// The system's firewall command for the program: Linux has none to run, so the request is
// logged (PlatformLog) and the call succeeds.
bool RunFirewallCommand(std::u16string_view programPath, std::u16string_view name);

}  // namespace vaelmoor
