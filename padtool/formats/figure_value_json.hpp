#pragma once
// One figure's value as JSON, for every writer of JSON: a number (a stored real converts to a
// double without loss), a text, a flag or a count; null for an absent value and for a perfect
// match (figure.hpp).

#include <nlohmann/json.hpp>

#include "padtool/figures/figure.hpp"

namespace padtool {

nlohmann::ordered_json figure_value_json(const Value& value, Form form = Form::kPlain);

}  // namespace padtool
