#include "app/options_file.h"

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace vaelmoor {

ClientOptions* g_pClientOptions = nullptr;

ClientOptions::ClientOptions() : ClientOptions(u"./Vael.ini") {}

ClientOptions::ClientOptions(std::u16string_view file_name) {
  SetFileName(file_name);
}

void ClientOptions::SetFileName(std::u16string_view file_name) {
  file_name_.assign(file_name.substr(0, kFileNameUnits - 1));
}

std::u16string ClientOptions::GetString(std::u16string_view section, std::u16string_view key,
                                        std::u16string_view default_value) const {
  std::optional<std::filesystem::path> path = ResolveDataPath(file_name_);
  if (!path) return std::u16string(default_value.substr(0, kValueUnits - 1));
  return GetProfileStringW(section, key, default_value, *path, kValueUnits);
}

void ClientOptions::LoadDebugSection() {
  option_ = WToI(GetString(u"DEBUG", u"OPTION", u"0")) != 0;
  log_ = WToI(GetString(u"DEBUG", u"LOG", u"0")) != 0;
  monitor_window_ = WToI(GetString(u"DEBUG", u"MONITOR_WINDOW", u"0")) != 0;
  frame_ = static_cast<float>(WToF(GetString(u"DEBUG", u"FRAME", u"0")));
}

float ClientOptions::StartupUpdatePeriod() const {
  return 1.0f / (40.0f + 2.0f * frame_);
}

float ClientOptions::ResetUpdatePeriod() const {
  return 1.0f / (40.0f + frame_);
}

}  // namespace vaelmoor
