#include "padtool/request/refusal.hpp"

#include <utility>

#include "padtool/request/option_table.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

Refusal refusal_of(const std::string& reason) {
  // A reason may quote what the user gave, line breaks and all ("unknown command '\nalyse'"):
  // every face promises one line.
  std::string text = one_line(reason);
  if (text.rfind("--", 0) != 0)
    return {"", std::move(text)};
  const std::size_t end = text.find_first_of(": ", 2);
  const RequestOption* row = find_request_option(text.substr(2, end - 2));
  return {row ? row->name : "", std::move(text)};
}

}  // namespace padtool
