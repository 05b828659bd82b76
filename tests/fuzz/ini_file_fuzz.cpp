// INI and configuration files ("Vael.ini", "Config/Font.cfg", "Config/Resource.cfg", the
// registry file): read as the client opens them (UTF-16 or the code page), every key read back,
// written out, read again; and the font size list of a FONTSIZE value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/config_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.ini", data, size);
  vaelmoor::IniFile ini;
  ini.Load("input.ini");
  for (const std::string& section : ini.SectionNames()) {
    for (const std::string& key : ini.KeyNames(section)) {
      const auto value = ini.Get(section, key);
      if (!value) __builtin_trap();
      vaelmoor::ParseFontSizeList(*value);
    }
  }
  const std::string text = ini.Serialize();
  vaelmoor::IniFile again;
  again.Parse(text);
  // Writing back never adds or loses a section.
  if (again.SectionNames().size() != ini.SectionNames().size()) __builtin_trap();
  ini.Set("TAILAND", "FONTSIZE", "12 14\r\n[x]");
  return 0;
}
