#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The scripts the NPCs and spirits run on the game's Lua state. The scripting implements it;
// without scripting the null twin has no line and runs no state check. Main thread.
// Implemented by: scripting/
class ObjectScriptPort {
 public:
  virtual ~ObjectScriptPort() = default;
  // Runs the chat script file and calls its "npcchat" with the type id; the answer, or an empty
  // text when the file does not run or the call fails.
  virtual std::u16string RunNpcChatScript(const std::string& chatScriptPath, int32_t typeId) = 0;
  // Runs a spirit's own script file and, when it ran, calls "chkQState" with the type id.
  virtual void RunSeanceQuestState(const std::string& scriptPath, int32_t typeId) = 0;
};

class NullObjectScriptPort final : public ObjectScriptPort {
 public:
  std::u16string RunNpcChatScript(const std::string&, int32_t) override { return {}; }
  void RunSeanceQuestState(const std::string&, int32_t) override {}
};

// The installed port (main thread); null restores NullObjectScriptPort. Not owned.
void SetObjectScriptPort(ObjectScriptPort* port);
ObjectScriptPort& GetObjectScriptPort();

}  // namespace vaelmoor
