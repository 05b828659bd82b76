// The game data files start-up reads besides the item file, each through its own loader, picked
// by the input's first byte: the cool-down, socket and select-box tables, the help and pet
// texts, the pet list, the skill file and the word list (both enciphered or plain), the skill
// count file, the quest table, and the quest-definition cache "qt.tab" that the client reads
// from its working directory.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/quest_definitions.h"
#include "gamedata/quest_tables.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  RecordedMessageBoxes boxes;
  ResetGameDataState();
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if (choice.selector % 11 == 10) {
    fuzz::WriteInput("qt.tab", choice.rest.data(), choice.rest.size());
    QuestDefinitionMap quests;
    LoadQtTab(quests);
    return 0;
  }
  fuzz::WriteInput("input.dat", choice.rest.data(), choice.rest.size());
  const char16_t* path = u"input.dat";
  switch (choice.selector % 11) {
    case 0:
      LoadItemCooldownTable(path);
      break;
    case 1:
      LoadSocketTable(path);
      break;
    case 2:
      LoadSelectBoxTable(path);
      break;
    case 3:
      LoadHelpSay(path);
      break;
    case 4:
      LoadPetSayFile(path);
      break;
    case 5:
      GetItemDatabase().LoadPetFile(path);
      break;
    case 6:
      GetSkillTable().Load(path);
      break;
    case 7:
      GetWordFilter().Load(path);
      break;
    case 8:
      LoadSkillCountFile(path);
      break;
    default:
      LoadQuestTable(path);
      break;
  }
  return 0;
}
