#include "padtool/request/refusal.hpp"

#include "padtool/request/option_table.hpp"

namespace padtool {

Refusal refusal_of(const std::string& reason) {
  if (reason.rfind("--", 0) != 0)
    return {"", reason};
  const std::size_t end = reason.find_first_of(": ", 2);
  const RequestOption* row = find_request_option(reason.substr(2, end - 2));
  return {row ? row->name : "", reason};
}

}  // namespace padtool
