#include "numeric/number_reading.hpp"

#include <algorithm>
#include <string>

namespace padcalc {

namespace {

constexpr int kMaxExponent = 4998;
constexpr int kExponentCap = 100000;  // exponent digits beyond this are all "out of range"

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A run read from left to right; past its end every character is '\0'.
class Cursor {
 public:
  explicit Cursor(std::string_view run) : run_(run) {}
  char peek() const { return i_ < run_.size() ? run_[i_] : '\0'; }
  char take() { return run_[i_++]; }
  bool done() const { return i_ == run_.size(); }
  bool take_sign() {  // true for a minus sign
    if (peek() != '+' && peek() != '-')
      return false;
    return take() == '-';
  }

 private:
  std::string_view run_;
  std::size_t i_ = 0;
};

// The mantissa's digits without the point; the point only shifts the decimal exponent.
struct Mantissa {
  std::string digits;
  int fraction_digits = 0;
  bool point = false;
};

Mantissa read_mantissa(Cursor& in) {
  Mantissa m;
  while (is_digit(in.peek()))
    m.digits.push_back(in.take());
  if (in.peek() == '.') {
    m.point = true;
    in.take();
    for (; is_digit(in.peek()); ++m.fraction_digits)
      m.digits.push_back(in.take());
  }
  return m;
}

// The exponent after E or e, 0 when there is none; nullopt when it has no digit or lies beyond
// the accepted magnitude.
std::optional<int> read_exponent(Cursor& in) {
  if (in.peek() != 'E' && in.peek() != 'e')
    return 0;
  in.take();
  const bool negative = in.take_sign();
  if (!is_digit(in.peek()))
    return std::nullopt;
  int exponent = 0;
  while (is_digit(in.peek()))
    exponent = std::min(exponent * 10 + (in.take() - '0'), kExponentCap);
  if (exponent > kMaxExponent)
    return std::nullopt;
  return negative ? -exponent : exponent;
}

// The exact conversion of the digits and the exponent (numeric/decimal_conversion.hpp): the
// correctly rounded value, as the C library's strtold gives it, and the same on every machine.
std::optional<Extended> convert(bool negative, const std::string& digits, int exponent) {
  const Extended value = decimal_to_extended(negative, digits, exponent);
  if (isinf(value))
    return std::nullopt;  // beyond the extended range
  return value;           // an underflow reads as the tiny value or 0, which is a valid number
}

}  // namespace

std::optional<Extended> parse_number(std::string_view run) {
  Cursor in(run.substr(0, std::min(run.size(), kMaxNumberRun)));
  const bool negative = in.take_sign();
  Mantissa mantissa = read_mantissa(in);
  if (mantissa.digits.empty() && !mantissa.point)
    return std::nullopt;  // sign alone, "e5", empty run
  const std::optional<int> exponent = read_exponent(in);
  if (!exponent || !in.done())
    return std::nullopt;  // a bad exponent, or anything else in the run: comma, letter, 2nd point

  // A lone point (with or without sign and exponent) reads as 0.
  if (mantissa.digits.empty())
    mantissa.digits.push_back('0');
  return convert(negative, mantissa.digits, *exponent - mantissa.fraction_digits);
}

}  // namespace padcalc
