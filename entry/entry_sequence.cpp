// Prompt, read with retry, limits, echo.
#include "entry/entry_sequence.hpp"

#include <optional>
#include <string_view>

#include "console/windows.hpp"

namespace padcalc {
namespace {

// Writes the prompt and reads until a typed number could be read and held as a stored real.
// After an unreadable entry the Enter that ended the line has scrolled the one-line prompt
// window blank with the cursor in column 1, so the prompt is simply written again. A number that
// reads but lies beyond the stored range (1E39, say) cannot be held and is asked for again too.
Real read_storable(Console& console, std::string_view prompt) {
  for (;;) {
    console.write(prompt);
    const Extended typed = console.read_real();
    if (console.input_result() != 0)
      continue;
    if (const std::optional<Real> stored = Real::checked(typed))
      return *stored;
  }
}

}  // namespace

void enter_value(Console& console, DESIGNSTATE& state, const EntryField& field) {
  W23(console);
  W24(console);
  if (!field.hint.empty())
    console.write(field.hint);
  W25(console);

  Real value = read_storable(console, field.prompt);
  // Strict comparisons: a value equal to a limit stands. The limits are stored reals too, so
  // 0.001 typed compares equal to the 0.001 limit.
  const Real lower = field.lower;
  if (value < lower)
    value = lower;
  if (field.upper) {
    const Real upper = *field.upper;
    if (value > upper)
      value = upper;
  }
  state.*field.value = value;
  echo_value(console, state, field);
}

void echo_value(Console& console, const DESIGNSTATE& state, const EntryField& field) {
  field.echo_window(console);
  if (field.echo_colour)
    console.TEXTCOLOR(*field.echo_colour);
  console.GOTOXY(field.column, field.row);
  console.write_real(state.*field.value, field.width, field.decimals);
}

}  // namespace padcalc
