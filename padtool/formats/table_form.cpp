/*
 * Turns one Value into table text. A perfect match is checked first. Numbers are then formatted
 * per Form, with the minus dropped from a result that rounds to zero; strings pass through as they
 * are; flags become yes/no, or OVER/ok for a limit check; counts are written in decimal; anything
 * else becomes "none". The unit overload builds on the plain one.
 */
#include "padtool/formats/table_form.hpp"

#include "numeric/number_echo.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

using padcalc::format_real;

// A figure that rounds to zero is written without a sign: "-0.00" says nothing the reader can
// use (the calculator's own screen keeps its sign; padtool's figures do not).
std::string unsigned_zero(std::string text) {
  // The sign goes only when no nonzero digit is left, so "-0.00" becomes "0.00" while "-0.01"
  // keeps its minus.
  if (!text.empty() && text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
    text.erase(0, 1);
  return text;
}

std::string number_text(Extended x, Form form) {
  // Settings, limit checks and plain values leave the switch and take short_number.
  switch (form) {
    case Form::kOhms:
    case Form::kReturnLoss:
      return format_real(x, 0, 2);
    case Form::kDecibels:
    case Form::kRatio:
      return format_real(x, 0, 3);
    case Form::kShare:
      return format_real(x, 2, 0) + "%";
    case Form::kWatts:
      return engineering(x, "W");
    case Form::kDbm:
      return format_real(x, 0, 2) + " dBm";
    case Form::kHertz:
      return engineering(x, "Hz");
    case Form::kHenry:
      return engineering(x, "H");
    case Form::kFarad:
      return engineering(x, "F");
    case Form::kDegrees:
      return format_real(x, 0, 2);
    case Form::kCelsius:
      return format_real(x, 0, 1);
    case Form::kSetting:
    case Form::kLimitCheck:
    case Form::kPlain:
      break;
  }
  return short_number(x);
}

}  // namespace

std::string table_text(const Value& value, Form form) {
  if (is_perfect_match(value, form))
    return "perfect";
  if (const auto* x = std::get_if<Extended>(&value))
    return unsigned_zero(number_text(*x, form));
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* flag = std::get_if<bool>(&value))
    return form == Form::kLimitCheck ? (*flag ? "OVER" : "ok") : (*flag ? "yes" : "no");
  if (const auto* count = std::get_if<std::uint64_t>(&value))
    return std::to_string(*count);
  return "none";
}

std::string table_text(const Value& value, Form form, std::string_view unit) {
  const std::string text = table_text(value, form);
  // is_perfect_match is asked again so that "perfect" is left without a unit.
  return is_perfect_match(value, form) ? text : text + " " + std::string(unit);
}

}  // namespace padtool
