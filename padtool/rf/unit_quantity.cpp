/*
 * Reads plain numbers and numbers with units. read_number screens the text for length and for
 * blank or control bytes before passing it to padcalc's parser. read_quantity first tries the
 * whole text as a bare number. Otherwise it tries each symbol of the kind as a suffix and scales
 * the number in front by that symbol's factor. The same per-kind tables give unit_symbols its
 * list.
 */
#include "padtool/rf/unit_quantity.hpp"

#include <span>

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

std::span<const UnitSymbol> symbols_of(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::kInductance:
      return kHenry;
    case QuantityKind::kCapacitance:
      return kFarad;
    case QuantityKind::kFrequency:
      return kHertz;
    case QuantityKind::kDecibels:
      // Decibels fall through to the dB table, as does any value outside the listed cases.
      break;
  }
  return kDecibel;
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

std::optional<Extended> read_quantity(std::string_view text, QuantityKind kind) {
  if (const auto bare = read_number(text))
    return bare;
  // A number never ends in a letter, so at most one symbol leaves a number in front of it.
  for (const UnitSymbol& unit : symbols_of(kind)) {
    // The symbols are tried in table order. For "6GHz", "Hz" leaves "6G", which is not a number;
    // "kHz" and "MHz" do not match; "GHz" leaves "6", giving 6e9.
    if (text.size() <= unit.symbol.size() || !text.ends_with(unit.symbol))
      continue;
    if (const auto value = read_number(text.substr(0, text.size() - unit.symbol.size())))
      return *value * unit.scale;
  }
  return std::nullopt;
}

std::string unit_symbols(QuantityKind kind) {
  std::string list;
  for (const UnitSymbol& unit : symbols_of(kind))
    list += (list.empty() ? "" : ", ") + std::string(unit.symbol);
  return list;
}

}  // namespace padtool
