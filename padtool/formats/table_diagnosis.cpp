/*
 * Writes the two diagnosis lines from named members of the diagnosis group. Most values go through
 * table_text, and the noise figures use two significant digits.
 */
#include "padtool/formats/table_diagnosis.hpp"

#include "padtool/formats/table_form.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

std::string text_of(const Figure& group, std::string_view name, Form form = Form::kPlain) {
  return table_text(group.value_of(name), form);
}

// An absent noise figure gives "none"; a present one keeps two significant digits, as in 0.0018.
std::string small_number(const Figure& group, std::string_view name) {
  const std::optional<Extended> x = number(group.value_of(name));
  return x ? significant(*x, 2) : std::string("none");
}

}  // namespace

void write_table_diagnosis(const Figure& diagnosis, std::ostream& out) {
  out << "  verdict: " << text_of(diagnosis, "verdict") << ": " << text_of(diagnosis, "reason")
      << "\n";
  // std::get throws unless one_path holds a bool, so every diagnosis group must carry it as a
  // flag.
  const bool one_path = std::get<bool>(diagnosis.value_of("one_path"));
  out << "  fitted to " << text_of(diagnosis, "points") << " points from "
      << text_of(diagnosis, "lowest_hz", Form::kHertz) << " to "
      << text_of(diagnosis, "highest_hz", Form::kHertz)
      << (one_path ? " (one-path: S11 and S21 alone)" : "") << "; noise "
      << small_number(diagnosis, "noise_s11") << " on S11, " << small_number(diagnosis, "noise_s21")
      << " on S21;\n    residual " << text_of(diagnosis, "residual", Form::kRatio)
      << " times the noise\n";
}

}  // namespace padtool
