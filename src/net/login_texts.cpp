#include "net/login_texts.h"

#include "core/command_line.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "net/net_state.h"
#include "platform/secret_wipe.h"

namespace vaelmoor {

std::string EncodedLaunchText(std::string_view text, int32_t key) {
  const std::string terminated(text);
  return std::string(EncodeLaunchText(terminated.c_str(), static_cast<uint32_t>(key)));
}

std::string PasswordDigestHex() {
  std::string& kept = g_NetState.login.keptPasswordDigest;
  if (!LoginPassword.empty() || kept.empty()) {
    CMD5 md5;
    const std::u16string& hex = Md5HexOfWide(md5, LoginPassword);
    kept.assign(hex.begin(), hex.end());
    WipeSecret(LoginPassword);
  }
  return kept;
}

}  // namespace vaelmoor
