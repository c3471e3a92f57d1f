// A measured two-port's Touchstone text, any bytes: the reading gives a measurement of finite
// values with rising frequencies and a sweep of each, or one line of reason; nothing crashes
// or hangs.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "padtool/measurement/touchstone_reading.hpp"

using padcalc::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = padtool::read_touchstone(text);
  if (!read) {
    require(!read.reason().empty(), "a refusal says why");
    require(read.reason().find('\n') == std::string_view::npos, "a refusal is one line");
    return 0;
  }
  require(!read->hz.empty() && !read->sweeps.empty(), "a measurement has a frequency");
  for (std::size_t p = 0; p < read->hz.size(); ++p) {
    require(std::isfinite(read->hz[p]) && read->hz[p] >= 0.0, "a frequency reads finite");
    require(p == 0 || read->hz[p] > read->hz[p - 1], "frequencies rise");
  }
  for (const double ohms : read->reference_ohms)
    require(std::isfinite(ohms) && ohms > 0.0, "a reference is a positive resistance");
  for (const auto& sweep : read->sweeps) {
    require(sweep.size() == read->hz.size(), "every sweep has every frequency");
    for (const padtool::MeasuredPoint& point : sweep)
      for (const padtool::Complex& s : point.s)
        require(std::isfinite(s.real()) && std::isfinite(s.imag()), "a value reads finite");
  }
  return 0;
}
