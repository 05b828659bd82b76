#include "charselect/char_select_wiring.h"

#include "charselect/char_select_link_adapter.h"
#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"

namespace vaelmoor {

void InstallCharSelect() {
  GetChapterHooks().load_channel_table = [](const std::string& path) {
    GetMyCharSelect().LoadChannelTable(path);
  };

  static CharSelectLinkAdapter adapter;
  SetCharSelectPort(&adapter);
}

}  // namespace vaelmoor
