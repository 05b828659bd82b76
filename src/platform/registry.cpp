/*
 * Keeps registry-style keys and typed values in an ini file, holding nothing in memory between
 * calls but the file's path. Each call that touches keys or values takes the mutex, loads the file
 * afresh, works on that copy and, if it changed something, saves it before letting go. SectionName
 * and KeyName turn the caller's names into ini names, while EncodeValue and DecodeValue translate
 * between raw bytes and one line of text. The string and dword calls are thin layers that convert
 * to or from bytes and go through RegistrySetValue and RegistryQueryValue.
 */
#include "platform/registry.h"

#include <cstdio>
#include <mutex>

#include "platform/ini_file.h"
#include "platform/log_sink.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

// Guards the path and the whole load, change and save sequence, so that two writers cannot each
// load the same contents and lose one another's change. It is not recursive: code holding it must
// not call another function here that locks it.
std::mutex g_registryMutex;
std::filesystem::path g_registryFile = "UserData/registry.ini";

const char* RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
      return "HKEY_USERS";
  }
  // Reached only by a number outside the enumeration, which is treated as the current user.
  return "HKEY_CURRENT_USER";
}

// Leading and trailing separators are dropped, so "\Foo\" and "Foo" name the same section,
// HKEY_CURRENT_USER\Foo under that root. An empty sub-key names the root itself, with no backslash
// after it.
std::string SectionName(RegistryRoot root, std::u16string_view subKey) {
  while (!subKey.empty() && (subKey.front() == u'\\' || subKey.front() == u'/'))
    subKey.remove_prefix(1);
  while (!subKey.empty() && (subKey.back() == u'\\' || subKey.back() == u'/'))
    subKey.remove_suffix(1);
  std::string name = RootName(root);
  if (!subKey.empty()) name += "\\" + Utf16ToUtf8(subKey);
  // A section name ends at ']' and a line at CR/LF: keep such characters out.
  for (char& c : name)
    if (c == ']' || c == '[' || c == '\r' || c == '\n') c = '_';
  return name;
}

// Characters that would change how a line of the file reads are written as %XX.
std::string Escape(std::string_view text, bool isName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Spaces need escaping only at the ends, where trimming of the line could lose them; " a b"
    // becomes "%20a b".
    const bool edge = i == 0 || i + 1 == text.size();
    // The percent sign is itself escaped, so that Unescape can tell a literal one from the start
    // of a code: "5%" is written as "5%25". The extra characters for names are those that matter
    // on the left of the equals sign, and "@" is among them because KeyName uses it bare for the
    // unnamed value.
    const bool special = c < 0x20 || c == 0x7F || c == '%' || c == '"' || c == '\'' ||
                         (isName && (c == '=' || c == ';' || c == '[' || c == '@')) ||
                         (edge && c == ' ');
    if (special) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hex digits after it is kept as it stands, so text edited by hand
    // still reads. In "%41" the last digit is at i + 2, which the bound just admits.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The empty name is the key's default value, stored as "@". A value really named "@" is escaped to
// "%40", so the two cannot collide.
std::string KeyName(std::u16string_view name) {
  return name.empty() ? std::string("@") : Escape(Utf16ToUtf8(name), true);
}

// Reads little-endian pairs, ignoring an odd last byte, and strips every trailing zero unit: 41 00
// 00 00 gives "A". Data with or without a terminator therefore yields the same text.
std::u16string BytesToWide(std::span<const uint8_t> data) {
  std::u16string text;
  for (size_t i = 0; i + 1 < data.size(); i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  while (!text.empty() && text.back() == 0) text.pop_back();
  return text;
}

std::vector<uint8_t> WideToBytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  // The two zero bytes are the UTF-16 terminator, so even empty text gives two bytes.
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// Text types are stored as readable text, without their terminator; DecodeValue puts it back.
// Anything else that is not a four-byte dword falls through to the hex form, which carries the
// type number: Binary 41 00 becomes "hex(3):41,00".
std::string EncodeValue(RegistryValueType type, std::span<const uint8_t> data) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (type == RegistryValueType::String || type == RegistryValueType::ExpandString) {
    const std::string prefix = type == RegistryValueType::String ? "sz:" : "expand_sz:";
    return prefix + Escape(Utf16ToUtf8(BytesToWide(data)), false);
  }
  if (type == RegistryValueType::Dword && data.size() == 4) {
    // The lowest byte comes first, so 2A 00 00 00 is written as "dword:0000002a". The top byte is
    // widened to unsigned before the shift, to keep it out of the sign bit of an int.
    const uint32_t v =
        data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", v);
    return std::string("dword:") + text;
  }
  std::string out = "hex(" + std::to_string(static_cast<uint32_t>(type)) + "):";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i > 0) out += ',';
    out += kHex[data[i] >> 4];
    out += kHex[data[i] & 15];
  }
  return out;
}

// Inverse of EncodeValue, but stricter than a plain read: an unknown prefix or a malformed number
// gives nullopt rather than partial data.
std::optional<RegistryValue> DecodeValue(std::string_view text) {
  RegistryValue value;
  const auto starts = [&](std::string_view p) { return text.substr(0, p.size()) == p; };
  if (starts("sz:") || starts("expand_sz:")) {
    value.type = starts("sz:") ? RegistryValueType::String : RegistryValueType::ExpandString;
    // Cuts at the first colon, which is the prefix's own, so colons within the text survive.
    text.remove_prefix(text.find(':') + 1);
    value.data = WideToBytes(Utf8ToUtf16(Unescape(text)));
    return value;
  }
  if (starts("dword:")) {
    text.remove_prefix(6);
    // At most eight digits fit 32 bits, so the loop cannot overflow; fewer are accepted, and "2a"
    // reads as 42.
    if (text.empty() || text.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : text) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<uint32_t>(d);
    }
    value.type = RegistryValueType::Dword;
    value.data = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    return value;
  }
  if (starts("hex(")) {
    const size_t close = text.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    uint32_t type = 0;
    for (char c : text.substr(4, close - 4)) {
      if (c < '0' || c > '9') return std::nullopt;
      type = type * 10 + static_cast<uint32_t>(c - '0');
    }
    value.type = static_cast<RegistryValueType>(type);
    text.remove_prefix(close + 2);
    // Takes two digits and then a comma on each pass. Nothing after the colon is valid and gives
    // empty data.
    while (!text.empty()) {
      if (text.size() < 2 || HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0) return std::nullopt;
      value.data.push_back(static_cast<uint8_t>(HexDigit(text[0]) * 16 + HexDigit(text[1])));
      text.remove_prefix(2);
      if (!text.empty()) {
        if (text.front() != ',') return std::nullopt;
        text.remove_prefix(1);
      }
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace

void SetRegistryFile(const std::filesystem::path& file) {
  std::lock_guard lock(g_registryMutex);
  g_registryFile = file;
}

std::filesystem::path RegistryFile() {
  std::lock_guard lock(g_registryMutex);
  return g_registryFile;
}

bool RegistryCreateKey(RegistryRoot root, std::u16string_view subKey) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  const std::string section = SectionName(root, subKey);
  // An existing key counts as success and the file is not rewritten.
  if (ini.HasSection(section)) return true;
  ini.AddSection(section);
  return ini.Save(g_registryFile);
}

bool RegistryKeyExists(RegistryRoot root, std::u16string_view subKey) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  return ini.HasSection(SectionName(root, subKey));
}

bool RegistryDeleteKey(RegistryRoot root, std::u16string_view subKey) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  const std::string section = SectionName(root, subKey);
  if (!ini.HasSection(section)) return false;
  // The added backslash limits the match to real sub-keys: deleting Foo is refused because of
  // Foo\Bar but not because of FooBar. Case is ignored in the comparison.
  const std::string below = section + "\\";
  for (const std::string& name : ini.SectionNames()) {
    if (name.size() > below.size() &&
        StrICmp(std::string_view(name).substr(0, below.size()), below) == 0)
      return false;
  }
  ini.RemoveSection(section);
  return ini.Save(g_registryFile);
}

bool RegistrySetValue(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                      RegistryValueType type, std::span<const uint8_t> data) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  ini.Set(SectionName(root, subKey), KeyName(name), EncodeValue(type, data));
  return ini.Save(g_registryFile);
}

std::optional<RegistryValue> RegistryQueryValue(RegistryRoot root, std::u16string_view subKey,
                                                std::u16string_view name) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  const auto text = ini.Get(SectionName(root, subKey), KeyName(name));
  // An absent value returns quietly; only one that is present but cannot be decoded is logged,
  // though the caller gets nullopt for both.
  if (!text) return std::nullopt;
  auto value = DecodeValue(*text);
  if (!value) PlatformLog("registry: unreadable value '" + KeyName(name) + "' ignored");
  return value;
}

bool RegistryDeleteValue(RegistryRoot root, std::u16string_view subKey, std::u16string_view name) {
  std::lock_guard lock(g_registryMutex);
  IniFile ini;
  ini.Load(g_registryFile);
  // False here means there was nothing to remove, and the file is left untouched; a failed save
  // also returns false.
  if (!ini.RemoveKey(SectionName(root, subKey), KeyName(name))) return false;
  return ini.Save(g_registryFile);
}

bool RegistrySetString(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                       std::u16string_view text) {
  const std::vector<uint8_t> bytes = WideToBytes(text);
  // No lock is taken here, since RegistrySetValue takes it.
  return RegistrySetValue(root, subKey, name, RegistryValueType::String, bytes);
}

std::optional<std::u16string> RegistryGetString(RegistryRoot root, std::u16string_view subKey,
                                                std::u16string_view name) {
  const auto value = RegistryQueryValue(root, subKey, name);
  if (!value ||
      (value->type != RegistryValueType::String && value->type != RegistryValueType::ExpandString))
    return std::nullopt;
  return BytesToWide(value->data);
}

bool RegistrySetDword(RegistryRoot root, std::u16string_view subKey, std::u16string_view name,
                      uint32_t value) {
  // Lowest byte first whatever the machine's own order, as EncodeValue expects: 42 becomes 2A 00
  // 00 00.
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  return RegistrySetValue(root, subKey, name, RegistryValueType::Dword, bytes);
}

std::optional<uint32_t> RegistryGetDword(RegistryRoot root, std::u16string_view subKey,
                                         std::u16string_view name) {
  const auto value = RegistryQueryValue(root, subKey, name);
  // The length is checked as well as the type, because a "hex(4):" line can decode to a Dword with
  // any number of bytes, and four are read below.
  if (!value || value->type != RegistryValueType::Dword || value->data.size() != 4)
    return std::nullopt;
  const auto& d = value->data;
  return d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24);
}

bool RunFirewallCommand(std::u16string_view programPath, std::u16string_view name) {
  PlatformLog("firewall exception for '" + Utf16ToUtf8(name) + "' (" + Utf16ToUtf8(programPath) +
              "): nothing to register on this system");
  return true;
}

}  // namespace vaelmoor
