#include "padtool/request/unit_quantity.hpp"

#include <algorithm>
#include <cctype>
#include <span>

#include "numeric/extended.hpp"
#include "numeric/number_reading.hpp"

namespace padtool {

namespace {

struct UnitSymbol {
  std::string_view symbol;
  Extended scale;  // SI units per unit of the symbol
};

constexpr UnitSymbol kHenry[] = {
    {"H", 1.0_ext}, {"mH", 1e-3_ext}, {"uH", 1e-6_ext}, {"nH", 1e-9_ext}, {"pH", 1e-12_ext}};
constexpr UnitSymbol kFarad[] = {
    {"F", 1.0_ext}, {"nF", 1e-9_ext}, {"pF", 1e-12_ext}, {"fF", 1e-15_ext}};
constexpr UnitSymbol kHertz[] = {
    {"Hz", 1.0_ext}, {"kHz", 1e3_ext}, {"MHz", 1e6_ext}, {"GHz", 1e9_ext}};
constexpr UnitSymbol kDecibel[] = {{"dB", 1.0_ext}};
constexpr UnitSymbol kCelsius[] = {{"\u00b0C", 1.0_ext}, {"C", 1.0_ext}};
constexpr UnitSymbol kKelvinPerWatt[] = {{"K/W", 1.0_ext}};
constexpr UnitSymbol kPercent[] = {{"%", 1.0_ext}};
// The words for an ohm; "ohm" and "ohms" in any case.
constexpr std::string_view kOhmWords[] = {"ohms", "ohm", "\u03a9"};
// A resistor's multipliers, written after the number or in place of its decimal point. R is
// the unit itself; a small m is left out, since on a resistor it may mean milli or mega.
constexpr UnitSymbol kOhmMultipliers[] = {{"R", 1.0_ext}, {"r", 1.0_ext}, {"k", 1e3_ext},
                                          {"K", 1e3_ext}, {"M", 1e6_ext}, {"G", 1e9_ext}};

struct KindUnits {
  std::span<const UnitSymbol> symbols;
  bool any_case;  // prefixes that cannot be mistaken for one another in another case
};

KindUnits units_of(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::kInductance:
      return {kHenry, false};
    case QuantityKind::kCapacitance:
      return {kFarad, false};
    case QuantityKind::kFrequency:
      return {kHertz, true};
    case QuantityKind::kResistance:
      return {kOhmMultipliers, false};
    case QuantityKind::kTemperature:
      return {kCelsius, true};
    case QuantityKind::kThermalResistance:
      return {kKelvinPerWatt, true};
    case QuantityKind::kPercent:
      return {kPercent, true};
    case QuantityKind::kDecibels:
      break;
  }
  return {kDecibel, true};
}

bool same_letters(std::string_view a, std::string_view b, bool any_case) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y && (!any_case || std::tolower(x) != std::tolower(y)))
      return false;
  }
  return true;
}

// The text before `symbol` at its end, without the spaces between them; none when the text
// does not end with the symbol or nothing stands before it.
std::optional<std::string_view> before_symbol(std::string_view text, std::string_view symbol,
                                              bool any_case) {
  if (text.size() <= symbol.size() ||
      !same_letters(text.substr(text.size() - symbol.size()), symbol, any_case))
    return std::nullopt;
  text.remove_suffix(symbol.size());
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// The number before `symbol` at the end of the text.
std::optional<Extended> number_before(std::string_view text, std::string_view symbol,
                                      bool any_case) {
  const auto body = before_symbol(text, symbol, any_case);
  return body ? read_number(*body) : std::nullopt;
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// A resistance without its ohm word: a number, a number and a multiplier ("2.2k", "50R"), or
// the parts-list code ("1k5", "4R7").
std::optional<Extended> read_ohms(std::string_view text, bool ohm_word) {
  if (const auto bare = read_number(text))
    return bare;
  for (const UnitSymbol& m : kOhmMultipliers) {
    // R with an ohm word after it would name the unit twice ("50Rohm").
    if (ohm_word && m.scale == 1.0_ext)
      continue;
    const std::size_t at = text.find(m.symbol);
    if (at == std::string_view::npos || at == 0)
      continue;
    if (at + 1 == text.size()) {
      if (const auto value = number_before(text, m.symbol, false))
        return *value * m.scale;
      continue;
    }
    const std::string_view whole = text.substr(0, at), fraction = text.substr(at + 1);
    if (all_digits(whole) && all_digits(fraction))
      if (const auto value = read_number(std::string(whole) + "." + std::string(fraction)))
        return *value * m.scale;
  }
  return std::nullopt;
}

std::optional<Extended> read_resistance(std::string_view text) {
  for (const std::string_view word : kOhmWords)
    if (const auto body = before_symbol(text, word, true))
      return read_ohms(*body, true);
  return read_ohms(text, false);
}

}  // namespace

std::optional<Extended> read_number(std::string_view text) {
  if (text.empty() || text.size() > padcalc::kMaxNumberRun)
    return std::nullopt;
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= 32)
      return std::nullopt;
  return padcalc::parse_number(text);
}

namespace {

std::optional<Extended> scaled_quantity(std::string_view text, QuantityKind kind) {
  if (kind == QuantityKind::kResistance)
    return read_resistance(text);
  if (const auto bare = read_number(text))
    return bare;
  // A number never ends in a letter, so at most one symbol leaves a number in front of it.
  const KindUnits units = units_of(kind);
  for (const UnitSymbol& unit : units.symbols)
    if (const auto value = number_before(text, unit.symbol, units.any_case))
      return *value * unit.scale;
  return std::nullopt;
}

}  // namespace

std::optional<Extended> read_quantity(std::string_view text, QuantityKind kind) {
  // A number near the top of the extended range times its unit ("1e4932GHz") overflows: that is
  // no quantity, rather than an infinite one that a reason would print as "inf".
  const std::optional<Extended> value = scaled_quantity(text, kind);
  if (value && !padcalc::isfinite(*value))
    return std::nullopt;
  return value;
}

std::string unit_symbols(QuantityKind kind) {
  if (kind == QuantityKind::kResistance)
    return "ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7";
  std::string list;
  for (const UnitSymbol& unit : units_of(kind).symbols)
    list += (list.empty() ? "" : ", ") + std::string(unit.symbol);
  return list;
}

}  // namespace padtool
