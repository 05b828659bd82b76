#include "charselect/char_select_wiring.h"

#include "charselect/channel_table_loader.h"
#include "charselect/my_char_select.h"
#include "net/net_services.h"

namespace vaelmoor {

void InstallCharSelect() {
  static ChannelTableLoader channel_table_loader;
  SetChannelTablePort(&channel_table_loader);

  NetServices& net = GetNetServices();
  net.char_select_create = [] { GetMyCharSelect().Create(); };
  net.char_select_take_server_list = [](const ServerGroups& groups,
                                        const std::array<uint8_t, 13>&) {
    GetMyCharSelect().FillChannelTable(groups);
  };
  net.char_select_set_selected_channel = [](const std::string& address, uint32_t port,
                                            uint32_t second_word) {
    MyCharSelect& c = GetMyCharSelect();
    c.SetSelectedChannelAddress(address);
    c.SetSelectedChannelPort(static_cast<uint16_t>(port));
    c.SetSelectedChannelWord1(static_cast<uint16_t>(second_word));
  };
  net.char_select_copy_channel_table = [](const uint8_t* message, int32_t length) {
    GetMyCharSelect().CopyChannelTable(message, static_cast<size_t>(length));
  };
  // The selection answer zeroes the chapter's ambience state.
  net.char_select_clear_pending_selection = [] { GetMyCharSelect().ResetAmbienceState(); };
  net.char_select_second_password_state = [](uint8_t state) {
    MyCharSelect& c = GetMyCharSelect();
    c.OnSecondPasswordState(state);
    c.SetSecondPasswordButton(state != 0 ? 1 : 0);
  };
  net.char_select_second_password_accepted = [] { GetMyCharSelect().OnSecondPasswordAccepted(); };
  net.selected_channel_address = [] { return GetMyCharSelect().GetSelectedChannelAddress(); };
  net.selected_channel_port = [] { return GetMyCharSelect().GetSelectedChannelPort(); };
}

}  // namespace vaelmoor
