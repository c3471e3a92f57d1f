#pragma once
// The groups of a pad's figures (pad_figures.hpp), one builder each. A builder takes the
// computed result, or none when its group was asked for but not computed for this pad, and
// gives the same members either way.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "padtool/figures/figure.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

/// A figure with one value per part.
Figure per_part(std::string name, std::string column, std::string heading, Form form,
                std::span<const Part> parts, std::vector<Value> values);

/// The shares, load share, attenuation and the ports of a network (`figures` none: absent).
std::vector<Figure> network_members(const Topology& topology, const NetworkFigures* figures);

Figure standard_group(const PadReport& pad, ESeries series, Real loss_db);
Figure power_group(const PadReport& pad, const BuildOptions& options);
Figure rating_group(const PadReport& pad);
Figure tolerance_group(const PadReport& pad, const BuildOptions& options);
Figure response_group(const PadReport& pad, const RfOptions& rf);
Figure thermal_group(const PadReport& pad, const BuildOptions& options);
Figure check_group(const PadReport& pad);
Figure band_group(const PadReport& pad, const RfOptions& rf, Real loss_db);
Figure diagnosis_group(const PadReport& pad);

}  // namespace padtool
