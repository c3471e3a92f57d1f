#include "numeric/extended_text.hpp"

#include <ostream>

#include "numeric/big_integer.hpp"

namespace padcalc {

namespace {

// The digits of an expansion rounded to `count` of them (count may be 0 or less: the rounding
// place lies before the first digit), to nearest with an exact tie to the even digit. A carry
// out of the front raises `point` by one.
ExactDecimal rounded(ExactDecimal d, int count) {
  if (count >= static_cast<int>(d.digits.size()))
    return d;
  if (count < 0)
    return {};  // below half a unit of the rounding place
  const char next = d.digits[count];
  const bool more = d.digits.find_first_not_of('0', count + 1) != std::string::npos;
  const bool odd = count > 0 && (d.digits[count - 1] - '0') % 2 != 0;
  const bool up = next > '5' || (next == '5' && (more || odd));
  d.digits.resize(count);
  if (up) {
    int i = count - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i)
      d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  const auto last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty())
    d.point = 0;
  return d;
}

// The digit at place `index` of the expansion (0 = d1), '0' beyond the written ones.
char digit_at(const ExactDecimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string special_text(Extended x) {
  const std::string sign = signbit(x) ? "-" : "";
  return sign + (isnan(x) ? "nan" : "inf");
}

std::string scientific_digits(const ExactDecimal& exact, int precision) {
  const ExactDecimal d = rounded(exact, precision + 1);
  std::string text(1, digit_at(d, 0));
  if (precision > 0) {
    text.push_back('.');
    for (int i = 1; i <= precision; ++i)
      text.push_back(digit_at(d, i));
  }
  const int exponent = d.digits.empty() ? 0 : d.point - 1;
  text += exponent < 0 ? "e-" : "e+";
  const std::string written = std::to_string(exponent < 0 ? -exponent : exponent);
  if (written.size() < 2)
    text.push_back('0');
  return text + written;
}

std::string fixed_digits(const ExactDecimal& exact, int precision) {
  const ExactDecimal d = rounded(exact, exact.point + precision);
  std::string text;
  if (d.point <= 0) {
    text.push_back('0');
  } else {
    for (int i = 0; i < d.point; ++i)
      text.push_back(digit_at(d, i));
  }
  if (precision > 0) {
    text.push_back('.');
    for (int i = 0; i < precision; ++i)
      text.push_back(digit_at(d, d.point + i));
  }
  return text;
}

void drop_trailing_zeros(std::string& text) {
  if (text.find('.') == std::string::npos)
    return;
  const std::size_t end = text.find_first_of('e');
  std::string tail = end == std::string::npos ? "" : text.substr(end);
  std::string head = text.substr(0, end);
  head.erase(head.find_last_not_of('0') + 1);
  if (head.back() == '.')
    head.pop_back();
  text = head + tail;
}

}  // namespace

ExactDecimal exact_decimal(Extended x) {
  const SoftExtended soft = fabs(to_soft(x));
  if (soft.is_zero() || !soft.is_finite())
    return {};
  // value = significand * 2^scale: an integer when scale >= 0, else significand * 5^-scale
  // over 10^-scale.
  const SoftExtended::Unpacked u = SoftExtended::unpack_normalized(soft);
  BigInteger n(u.significand);
  int decimal_scale = 0;
  if (u.scale >= 0) {
    n.shift_left(u.scale);
  } else {
    n.multiply_pow5(-u.scale);
    decimal_scale = u.scale;
  }
  ExactDecimal d{n.decimal_digits(), 0};
  d.point = static_cast<int>(d.digits.size()) + decimal_scale;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

std::string scientific_text(Extended x, int precision) {
  if (!isfinite(x))
    return special_text(x);
  // Begun from the sign and appended to: "literal" + std::string draws GCC 12's false
  // -Wrestrict at -O3.
  std::string text(signbit(x) ? "-" : "");
  return text.append(scientific_digits(exact_decimal(x), precision));
}

std::string fixed_text(Extended x, int precision) {
  if (!isfinite(x))
    return special_text(x);
  // Begun from the sign and appended to: "literal" + std::string draws GCC 12's false
  // -Wrestrict at -O3.
  std::string text(signbit(x) ? "-" : "");
  return text.append(fixed_digits(exact_decimal(x), precision));
}

std::string general_text(Extended x, int precision) {
  if (!isfinite(x))
    return special_text(x);
  const int significant = precision == 0 ? 1 : precision;
  const ExactDecimal exact = exact_decimal(x);
  const ExactDecimal d = rounded(exact, significant);
  const int exponent = d.digits.empty() ? 0 : d.point - 1;
  std::string text = significant > exponent && exponent >= -4
                         ? fixed_digits(exact, significant - 1 - exponent)
                         : scientific_digits(exact, significant - 1);
  drop_trailing_zeros(text);
  return (signbit(x) ? "-" : "") + text;
}

std::ostream& operator<<(std::ostream& out, SoftExtended x) {
  const auto precision = static_cast<int>(out.precision());
  return out << general_text(from_soft(x), precision);
}

}  // namespace padcalc
