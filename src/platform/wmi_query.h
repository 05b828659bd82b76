#pragma once

#include <map>
#include <string>
#include <vector>

namespace vaelmoor {

// A query of the system's management instrumentation. Linux has none: Connect and Query answer
// "no result" (false, no rows), and the first of them in the process logs that once. The system
// report takes its facts from /proc instead. Main thread.
class WmiQuery {
 public:
  using Row = std::map<std::u16string, std::u16string>;

  WmiQuery() = default;
  ~WmiQuery() { Release(); }
  WmiQuery(const WmiQuery&) = delete;
  WmiQuery& operator=(const WmiQuery&) = delete;

  // host, user and password may be null.
  bool Connect(const char16_t* host, const char16_t* user, const char16_t* password);
  bool Query(const std::u16string& class_name, std::vector<Row>& rows);
  void Release();
  bool Connected() const { return connected_ != 0; }

 private:
  unsigned char connected_ = 0;
};

}  // namespace vaelmoor
