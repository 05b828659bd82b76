#include "tables/table_notice_port.h"

#include "tables/table_services.h"

namespace vaelmoor {

void SetTableNoticePort(TableNoticePort* port) {
  GetTablesState().table_notice = port;
}

TableNoticePort& GetTableNoticePort() {
  static NullTableNoticePort null_port;
  TableNoticePort* port = GetTablesState().table_notice;
  return port != nullptr ? *port : null_port;
}

}  // namespace vaelmoor
