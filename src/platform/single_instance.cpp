#include "platform/single_instance.h"
namespace vaelmoor {
SingleInstanceLock::~SingleInstanceLock() {}
bool SingleInstanceLock::Acquire(std::string_view) {
  return false;
}
void SingleInstanceLock::Release() {}
}  // namespace vaelmoor
