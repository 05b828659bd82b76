#pragma once

namespace vaelmoor {

// The own personal shop's window, which lists the stored goods rows and the shop money; the own
// state asks for it again whenever a row is stored. Main thread.
// Implemented by: features/
class PersonalShopWindowPort {
 public:
  virtual ~PersonalShopWindowPort() = default;
  virtual void RebuildPersonalShopWindow() = 0;
};

// No window: nothing rebuilt.
class NullPersonalShopWindowPort final : public PersonalShopWindowPort {
 public:
  void RebuildPersonalShopWindow() override {}
};

// Null restores the null implementation; the port is not owned.
void SetPersonalShopWindowPort(PersonalShopWindowPort* port);
PersonalShopWindowPort& GetPersonalShopWindowPort();

}  // namespace vaelmoor
