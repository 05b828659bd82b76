#include "resources/resource_services.h"

#include "platform/message_box.h"

namespace vaelmoor {

ResourceServices& GetResourceServices() {
  static ResourceServices services;
  return services;
}

int32_t ResourceAccountLevel() {
  return GetResourceServices().accountLevel();
}
int32_t ResourceScreenWidth() {
  return GetResourceServices().screenWidth();
}
int32_t ResourceScreenHeight() {
  return GetResourceServices().screenHeight();
}
void ResourcePumpOneMessage() {
  GetResourceServices().pumpOneMessage();
}

std::u16string ResourceLocalePath(const std::u16string& name) {
  return u"./" + GetResourceServices().serviceAreaFolder() + u"/" + name;
}

std::u16string ResourceDir(const std::u16string& fileName) {
  return GetResourceServices().resourceDir(fileName);
}

std::u16string ResourceUiPath(const std::u16string& fileName) {
  return ResourceLocalePath(u"Ui/" + ResourceDir(fileName) + u"/" + fileName);
}

void ShowResourceMessageBox(const std::u16string& text, const std::u16string& caption) {
  ShowMessageBox(text, caption, MB_OK);
}

}  // namespace vaelmoor
