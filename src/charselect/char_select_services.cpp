/*
 * Fills a table of callables with lambdas that reach the sound player, the message popup and the
 * two server links, so that callers depend on the table alone. The lambdas capture nothing and
 * look up their target at each call.
 */
#include "charselect/char_select_services.h"

#include "device/sound_player.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/packet.h"

namespace vaelmoor {

namespace {

constexpr char kSelectMusic[] = "sound/bgm/BGM_NewJob.mp3";

CharSelectServices MakeDefaults() {
  CharSelectServices s;
  s.show_message = [](const std::u16string& text, int32_t kind) {
    ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  };
  s.restart_music = [](bool start) {
    // Without a sound player the whole restart is skipped; with one, a false start still stops
    // music and effects and leaves silence.
    if (g_pMSound == nullptr) return;
    g_pMSound->StopMusic();
    g_pMSound->StopEffects(-1);
    if (start) g_pMSound->ChangeMusic(0, kSelectMusic, 100, 1);
  };
  s.login_connected = [] { return GetChannelServer().IsActive(); };
  s.send_server_list_request = [] { GetChannelServer().SendServerListReq(0); };
  s.send_agent_server_list_request = [](uint32_t index) {
    GetChannelServer().SendAgentServerListReq(index);
  };
  s.send_select_server = [](uint16_t group_id, uint16_t channel_id) {
    CPacketSelectServer packet;
    packet.group_id = group_id;
    packet.server_id = channel_id;
    GetChannelServer().SendPacket(packet);
  };
  s.disconnect_login = [] { GetChannelServer().Disconnect(); };
  s.char_sel_connecting = [] { return GetCharSelServer().IsConnecting(); };
  s.disconnect_char_sel = [] { GetCharSelServer().Disconnect(); };
  return s;
}

}  // namespace

CharSelectServices& GetCharSelectServices() {
  static CharSelectServices services = MakeDefaults();
  return services;
}

void ResetCharSelectServices() {
  // Assigning over the one object keeps references handed out earlier valid, and they see the
  // defaults again.
  GetCharSelectServices() = MakeDefaults();
}

}  // namespace vaelmoor
