/*
 * Lookups and builders for the figure tree: `member` finds a group's member by a linear scan that
 * returns the first one with the wanted name, and `value_of` and `point` read values out of it.
 * `single` and `group` build the two shapes the figure writers mostly take, leaving every other
 * field at its default.
 */
#include "padtool/figures/figure.hpp"

#include <cmath>

#include "padtool/network/port_match.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

const Figure* Figure::member(std::string_view wanted) const {
  for (const Figure& m : members)
    if (m.name == wanted)
      return &m;
  return nullptr;
}

const Value& Figure::value_of(std::string_view wanted) const {
  static const Value kAbsent;
  // A static empty value lets the returned reference outlive the call; a missing member and a
  // member with no values both give it.
  const Figure* m = member(wanted);
  return m && !m->values.empty() ? m->values.front() : kAbsent;
}

// `k` must be below `points.size()`, as nothing checks it; NaN marks a point with no value.
Value Figure::point(std::size_t k) const {
  return std::isnan(points[k]) ? Value() : Value(Extended(points[k]));
}

Figure single(std::string name, std::optional<std::string> column, Form form, Value value) {
  Figure f;
  f.name = std::move(name);
  f.column = std::move(column);
  f.form = form;
  f.values.push_back(std::move(value));
  return f;
}

Figure group(std::string name, std::string column, std::vector<Figure> members, bool computed) {
  Figure f;
  f.name = std::move(name);
  f.column = std::move(column);
  f.shape = Shape::kGroup;
  f.members = std::move(members);
  f.computed = computed;
  return f;
}

Value maybe(const std::optional<Extended>& x) {
  return x ? Value(*x) : Value();
}

std::optional<Extended> number(const Value& value) {
  if (const auto* x = std::get_if<Extended>(&value))
    return *x;
  return std::nullopt;
}

std::string perfect_match_note() {
  return "null: a perfect match, above " + short_number(kPerfectMatchDb) +
         " dB, where a return loss is no measurable figure";
}

// Only a number in the return-loss form counts, so the same number under any other form is written
// as it is.
bool is_perfect_match(const Value& value, Form form) {
  const auto* x = std::get_if<Extended>(&value);
  return form == Form::kReturnLoss && x && is_perfect_match(*x);
}

}  // namespace padtool
