#include "platform/ini_file.h"

#include <mutex>
#include <string>
#include <system_error>

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return StrICmp(a, b) == 0;
}

// Profile calls of this process read-modify-write whole files: one at a time.
std::mutex g_profileMutex;

}  // namespace

IniFile::Line IniFile::ParseLine(std::string_view raw) {
  Line line;
  line.raw = std::string(raw);
  const std::string_view t = Trim(raw);
  if (t.empty() || t.front() == ';') return line;
  if (t.front() == '[') {
    const size_t close = t.find(']');
    line.kind = Line::Kind::Section;
    line.section =
        std::string(Trim(t.substr(1, close == std::string_view::npos ? t.size() - 1 : close - 1)));
    return line;
  }
  line.kind = Line::Kind::Key;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) {
    line.key = std::string(t);
    return line;
  }
  line.key = std::string(Trim(t.substr(0, eq)));
  std::string_view value = Trim(t.substr(eq + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  line.value = std::string(value);
  return line;
}

bool IniFile::Load(const std::filesystem::path& path) {
  lines_.clear();
  unicode_ = false;
  // A damaged file is refused whole, with its reason: every key then reads its default and the
  // next write replaces the file.
  const auto refuse = [&path](const std::string& why) {
    PlatformLog("settings file " + path.string() + " " + why + "; refused, defaults taken");
    return false;
  };
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kIniFileMaxBytes)
    return refuse("is " + std::to_string(size) + " bytes, more than any settings file");
  auto bytes = ReadFileBytes(path);
  if (!bytes) return false;
  if (bytes->size() > kIniFileMaxBytes) return refuse("grew past its limit while read");
  std::string text(bytes->begin(), bytes->end());
  const bool wide_file = text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0xFF &&
                         static_cast<uint8_t>(text[1]) == 0xFE;
  if (wide_file && text.size() % 2 != 0) return refuse("is cut inside a UTF-16 character");
  if (!wide_file && text.find('\0') != std::string::npos) return refuse("holds NUL bytes");
  if (wide_file) {
    std::u16string wide;
    for (size_t i = 2; i + 1 < text.size(); i += 2)
      wide.push_back(static_cast<char16_t>(static_cast<uint8_t>(text[i]) |
                                           (static_cast<uint8_t>(text[i + 1]) << 8)));
    text = Utf16ToUtf8(wide);
    unicode_ = true;
  } else if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    text.erase(0, 3);
  }
  Parse(text);
  return true;
}

void IniFile::Parse(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    lines_.push_back(ParseLine(raw));
    start = end + 1;
  }
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.raw;
    out += "\r\n";
  }
  return out;
}

bool IniFile::Save(const std::filesystem::path& path) const {
  const std::string text = Serialize();
  if (!unicode_) return WriteFileAtomic(path, text);
  const std::u16string wide = Utf8ToUtf16(text);
  std::string bytes = "\xFF\xFE";
  for (char16_t c : wide) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return WriteFileAtomic(path, bytes);
}

size_t IniFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Kind::Section && SameName(lines_[i].section, section)) return i;
  return std::string::npos;
}

size_t IniFile::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Line::Kind::Section) ++i;
  return i;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const size_t header = FindSection(section);
  if (header == std::string::npos) return std::nullopt;
  const size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key && SameName(lines_[i].key, key)) return lines_[i].value;
  return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string clean(value);
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  size_t header = FindSection(section);
  if (header == std::string::npos) {
    lines_.push_back(ParseLine("[" + std::string(section) + "]"));
    lines_.push_back(ParseLine(std::string(key) + "=" + clean));
    return;
  }
  const size_t end = SectionEnd(header);
  size_t insertAt = header + 1;
  for (size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == Line::Kind::Key && SameName(lines_[i].key, key)) {
      lines_[i] = ParseLine(lines_[i].key + "=" + clean);
      return;
    }
    if (!Trim(lines_[i].raw).empty()) insertAt = i + 1;  // blank lines stay before the next section
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                ParseLine(std::string(key) + "=" + clean));
}

void IniFile::AddSection(std::string_view section) {
  if (FindSection(section) == std::string::npos)
    lines_.push_back(ParseLine("[" + std::string(section) + "]"));
}

bool IniFile::RemoveKey(std::string_view section, std::string_view key) {
  const size_t header = FindSection(section);
  if (header == std::string::npos) return false;
  const size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == Line::Kind::Key && SameName(lines_[i].key, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

bool IniFile::RemoveSection(std::string_view section) {
  const size_t header = FindSection(section);
  if (header == std::string::npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  return true;
}

bool IniFile::HasSection(std::string_view section) const {
  return FindSection(section) != std::string::npos;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.kind == Line::Kind::Section) names.push_back(line.section);
  return names;
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  const size_t header = FindSection(section);
  if (header == std::string::npos) return names;
  const size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key) names.push_back(lines_[i].key);
  return names;
}

namespace {

uint32_t TextCodePage(const IniFile& ini) {
  return ini.IsUnicode() ? kCodePageUtf8 : ServiceCodePage();
}

std::string_view TrimTrailing(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::filesystem::path& file,
                             size_t bufferSize) {
  IniFile ini;
  {
    std::lock_guard lock(g_profileMutex);
    ini.Load(file);
  }
  std::string value = ini.Get(section, key).value_or(std::string(TrimTrailing(defaultValue)));
  if (bufferSize > 0 && value.size() > bufferSize - 1)
    value = std::string(CutToByteLimit(TextCodePage(ini), value, bufferSize - 1));
  return value;
}

std::u16string GetProfileStringW(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view defaultValue,
                                 const std::filesystem::path& file, size_t bufferChars) {
  IniFile ini;
  {
    std::lock_guard lock(g_profileMutex);
    ini.Load(file);
  }
  const uint32_t cp = TextCodePage(ini);
  std::u16string value;
  if (auto found = ini.Get(WideToMultiByte(cp, section), WideToMultiByte(cp, key))) {
    value = MultiByteToWide(cp, *found);
  } else {
    value = std::u16string(defaultValue);
    while (!value.empty() && value.back() < 0x80 && IsSpace(static_cast<char>(value.back())))
      value.pop_back();
  }
  if (bufferChars > 0 && value.size() > bufferChars - 1) {
    size_t keep = bufferChars - 1;
    if (keep > 0 && value[keep - 1] >= 0xD800 && value[keep - 1] <= 0xDBFF) --keep;
    value.resize(keep);
  }
  return value;
}

int32_t GetProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                      const std::filesystem::path& file) {
  IniFile ini;
  {
    std::lock_guard lock(g_profileMutex);
    ini.Load(file);
  }
  const auto found = ini.Get(section, key);
  if (!found || found->empty()) return defaultValue;
  std::string_view s = *found;
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  uint32_t base = 10;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  uint32_t value = 0;  // wraps in 32 bits, as the original's conversion does
  for (char c : s) {
    uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<uint32_t>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = static_cast<uint32_t>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = static_cast<uint32_t>(c - 'A' + 10);
    else
      break;
    value = value * base + digit;
  }
  return static_cast<int32_t>(negative ? 0u - value : value);
}

bool WriteProfileString(std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, const std::filesystem::path& file) {
  std::lock_guard lock(g_profileMutex);
  IniFile ini;
  const bool existed = ini.Load(file);
  if (!value) {
    if (!existed) return true;
    if (!ini.RemoveKey(section, key)) return true;
  } else {
    ini.Set(section, key, *value);
  }
  return ini.Save(file);
}

bool WriteProfileStringW(std::u16string_view section, std::u16string_view key,
                         std::optional<std::u16string_view> value,
                         const std::filesystem::path& file) {
  std::lock_guard lock(g_profileMutex);
  IniFile ini;
  const bool existed = ini.Load(file);
  const uint32_t cp = TextCodePage(ini);
  const std::string s = WideToMultiByte(cp, section);
  const std::string k = WideToMultiByte(cp, key);
  if (!value) {
    if (!existed) return true;
    if (!ini.RemoveKey(s, k)) return true;
  } else {
    ini.Set(s, k, WideToMultiByte(cp, *value));
  }
  return ini.Save(file);
}

}  // namespace vaelmoor
