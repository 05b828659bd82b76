#include "charselect/char_select_services.h"

#include "app/subsystem_wiring.h"
#include "charselect/project_select_scene.h"
#include "core/client_log.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/packet.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr char kSelectMusic[] = "sound/bgm/BGM_NewJob.mp3";

CharSelectServices MakeDefaults() {
  CharSelectServices s;
  s.scene = [] { return static_cast<SelectScene*>(ProjectSelectSceneIfReady()); };
  s.load_project = [](const std::string& path) {
    return g_pProject != nullptr && g_pProject->LoadProject(Utf8ToUtf16(path));
  };
  s.get_string = [](int32_t id) {
    const char16_t* text = g_pStringTbl ? g_pStringTbl->GetString(id) : nullptr;
    return std::u16string(text ? text : u"NonData");
  };
  s.show_message = [](const std::u16string& text, int32_t kind) {
    ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  };
  s.play_sound = [](int32_t id, std::string_view path) { PlaySound2D(id, path, 0, 0); };
  s.play_sound_b = [](int32_t id, std::string_view path) { PlaySoundB(0, id, path, 0, 0); };
  s.restart_music = [](bool start) {
    if (g_pMSound == nullptr) return;
    g_pMSound->StopMusic();
    g_pMSound->StopEffects(-1);
    if (start) g_pMSound->ChangeMusic(0, kSelectMusic, 100, 1);
  };
  s.set_effect_volume = [](int32_t volume) {
    if (g_pMSound != nullptr) g_pMSound->SetEffectVolume(volume);
  };
  s.effect_volume = [] { return CurrentEffectVolume(); };
  s.log_line = [](const std::u16string& line) { g_ClientLog.WriteLineW(u"%s", line); };
  s.now_ms = [] { return TickCount(); };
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
  s.test_service = [] { return TestServerMode != 0; };
  s.channel_move_active = [] { return false; };
  s.clear_channel_move = [] {};
  s.set_stage_flag_a = [](uint8_t) {};
  s.set_stage_flag_b = [](uint8_t) {};
  s.music_restart_requested = [] { return false; };
  s.clear_music_restart_request = [] {};
  s.focus_main_window = [] {};
  s.clear_particles = [] {
    if (SceneParticles != nullptr) SceneParticles->Clear();
  };
  s.update_particles = [](int32_t width, int32_t height, int32_t camera_x, int32_t camera_y) {
    if (SceneParticles != nullptr) SceneParticles->Update(width, height, camera_x, camera_y);
  };
  s.draw_particles = [] {
    jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
    if (SceneParticles != nullptr && view != nullptr)
      SceneParticles->DrawLayerTinted(view->GetViewRect(), 1, 255, 255, 255, -1);
  };
  s.select_font = [](int32_t slot) {
    CTextRenderer* renderer = GlobalTextRenderer();
    if (renderer == nullptr || slot < 0 || slot >= kFontSlotCount) return;
    renderer->SelectFont(std::string(FontSlotText(FontFiles[static_cast<size_t>(slot)])));
  };
  s.draw_text = [](int32_t x, int32_t y, const std::u16string& text, uint32_t flags, float scale,
                   uint32_t colour, uint32_t outline) {
    if (CTextRenderer* renderer = GlobalTextRenderer())
      renderer->DrawText(x, y, text, flags, scale, colour, 255, outline);
  };
  s.flush_text = [] {
    if (CTextRenderer* renderer = GlobalTextRenderer()) renderer->Flush();
  };
  s.draw_fill_box = [](int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    BaseWhiteSprite().DrawFrameRegionCentered(0, x, y, width, height, 1, colour);
  };
  s.shared_window_sprite = [] { return static_cast<jSprite*>(nullptr); };
  s.character_count = [] { return 0; };
  s.selected_lock_value = [] { return 0; };
  s.char_slot_count = [] { return 12; };
  s.show_character_page = [](int32_t) {};
  s.start_game = [] {};
  s.send_page_request = [](int32_t) {};
  s.send_create_mode = [](uint16_t, int32_t) {};
  s.release_job_previews = [] {};
  s.selected_record_travels = [] { return false; };
  return s;
}

}  // namespace

CharSelectServices& GetCharSelectServices() {
  static CharSelectServices services = MakeDefaults();
  return services;
}

}  // namespace vaelmoor
