#pragma once
// Which Touchstone version a run's files are written in, and the one reference of a version 1.1
// file (--touchstone-version and --reference). The engine checks them with the rest of the
// request; the file writer (files/touchstone.hpp) follows them.

#include <optional>

#include "numeric/real.hpp"

namespace padtool {

enum class TouchstoneVersion {
  kPlainest,  // 1.1 when every port has the same reference, else 2.0
  kOne,       // 1.1: every port referred to one resistance
  kTwo,       // 2.0
};

struct TouchstoneSettings {
  TouchstoneVersion version = TouchstoneVersion::kPlainest;
  std::optional<padcalc::Extended> reference_ohms;  // version 1.1: every port's; none: the source's
};

}  // namespace padtool
