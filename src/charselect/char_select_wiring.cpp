/*
 * Creates the chapter's adapters on the first call and registers each one with the port its
 * callers ask.
 */
#include "charselect/char_select_wiring.h"

#include "charselect/channel_table_loader.h"
#include "charselect/char_select_link_adapter.h"
#include "charselect/character_list_adapter.h"
#include "charselect/my_char_select.h"
#include "charselect/select_fade_adapter.h"
#include "charselect/server_choice_adapter.h"
#include "core/chapter_machine.h"
#include "net/net_services.h"

namespace vaelmoor {

void InstallCharSelect() {
  // The ports are given bare addresses, so the adapters are function statics: they outlive this
  // call, and a second call installs the same objects.
  static ChannelTableLoader channel_table_loader;
  SetChannelTablePort(&channel_table_loader);

  static CharSelectLinkAdapter adapter;
  SetCharSelectPort(&adapter);

  static CharacterListAdapter character_list;
  SetCharacterListPort(&character_list);

  static SelectFadeAdapter select_fade;
  SetSelectFadePort(&select_fade);

  static ServerChoiceAdapter server_choice;
  SetServerChoicePort(&server_choice);
}

}  // namespace vaelmoor
