#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// A settings file longer than this is damaged, not read.
inline constexpr uintmax_t kIniFileMaxBytes = 1u << 20;

// An initialisation file in memory, with the rules of GetPrivateProfileString and its writer:
// "[section]" headers, "key=value" lines, section and key names compared case-insensitively
// (ASCII), names and values trimmed of blanks, one pair of enclosing double quotes removed
// from a value, lines starting with ';' are comments. The first of duplicate sections or keys
// wins on read. Saving keeps every other line (comments, order, unknown lines) as it was.
// Text is narrow bytes (a UTF-8 byte-order mark is skipped; a UTF-16LE file is read as UTF-16
// and converted to UTF-8). Not thread-safe; the free functions below are.
class IniFile {
 public:
  // A missing file loads as empty and returns false; the object is usable either way. So does
  // a damaged one (longer than kIniFileMaxBytes, holding NUL bytes, or a UTF-16 file cut inside
  // a character), which is also logged.
  bool Load(const std::filesystem::path& path);
  void Parse(std::string_view text);
  std::string Serialize() const;  // CR LF line ends
  // Saves with WriteFileAtomic (folders created as needed).
  bool Save(const std::filesystem::path& path) const;

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Replaces the key's first line, or adds it at the end of the section, or adds the section
  // at the end of the file. Line ends inside the value become blanks, so a value can never
  // add lines of its own.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Adds an empty section when absent.
  void AddSection(std::string_view section);
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);  // the header and all its lines
  bool HasSection(std::string_view section) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;
  // True when the file was UTF-16LE: its text is then held (and handed out) as UTF-8 and saved
  // back as UTF-16LE.
  bool IsUnicode() const { return unicode_; }

 private:
  struct Line {
    std::string raw;      // as read, without line end
    std::string section;  // header lines: the name; others: empty
    std::string key;      // key lines: the trimmed name
    std::string value;    // key lines: the trimmed, unquoted value
    enum class Kind { Other, Section, Key } kind = Kind::Other;
  };
  // Index of the first header of `section`, or npos.
  size_t FindSection(std::string_view section) const;
  size_t SectionEnd(size_t header) const;  // index past the section's last line
  static Line ParseLine(std::string_view raw);

  std::vector<Line> lines_;
  bool unicode_ = false;
};

// GetPrivateProfileString: the value, or `defaultValue` (trailing blanks removed) when the
// section or key is absent; the result is cut to `bufferSize - 1` bytes (0: no cut). The file
// is read on every call, as the original does.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::filesystem::path& file,
                             size_t bufferSize = 0);
// The UTF-16 form: names, default and result are UTF-16, file text is in the service code
// page (or UTF-16LE with its byte-order mark).
std::u16string GetProfileStringW(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view defaultValue,
                                 const std::filesystem::path& file, size_t bufferChars = 0);

// GetPrivateProfileInt: `defaultValue` when absent or empty; otherwise leading blanks, an
// optional sign and decimal digits (or "0x" and hex digits); anything else gives 0.
int32_t GetProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                      const std::filesystem::path& file);

// WritePrivateProfileString: a value sets the key (creating section/file as needed); a null
// value (nullopt) removes the key. Other lines are kept. Written atomically. Thread-safe with
// other profile calls of this process.
bool WriteProfileString(std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, const std::filesystem::path& file);
bool WriteProfileStringW(std::u16string_view section, std::u16string_view key,
                         std::optional<std::u16string_view> value,
                         const std::filesystem::path& file);

}  // namespace vaelmoor
