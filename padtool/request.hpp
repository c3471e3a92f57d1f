#pragma once
// What the command line asks padtool to do, read and range-checked.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "padtool/e_series.hpp"
#include "padtool/pad_network.hpp"
#include "padtool/quantity_parsing.hpp"

namespace padtool {

enum class OutputFormat { kTable, kJson, kCsv };
enum class PadChoice { kBoth, kT, kPi };

/// Options that apply to every pad padtool reports, designed or given.
struct BuildOptions {
  OutputFormat format = OutputFormat::kTable;
  std::optional<Extended> power_watts;   // power entering the pad
  std::optional<Extended> rating_watts;  // each resistor's power rating
  std::optional<Extended> tolerance;     // fraction: 0.01 for 1 %
  std::uint64_t trials = 10000;
  std::uint64_t seed = 1;
  std::optional<std::string> spice_path;
};

struct DesignRequest {
  Real source;
  Real load;
  LossRequest loss;
  PadChoice pads = PadChoice::kBoth;
  std::optional<ESeries> series;
  BuildOptions build;
};

struct AnalyseRequest {
  PadNetwork network;
  BuildOptions build;
};

using Request = std::variant<DesignRequest, AnalyseRequest>;

}  // namespace padtool
