#pragma once
// Each file output's whole work: the files it makes of a report, as texts, for `path` as the
// user gave it (the output table, outputs/output_table.hpp, has a row for each). Nothing here
// writes to a disk: the command line writes the texts where they belong, and the web page offers
// them as downloads.

#include <string>
#include <vector>

#include "padtool/files/rf_files.hpp"
#include "padtool/model/report.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// --spice: the SPICE netlist of the built pads of the first attenuation, one file.
Checked<std::vector<PadFile>> netlist_files(const Report& report, const std::string& path);

/// --touchstone: each pad's S-parameters, a file per pad.
Checked<std::vector<PadFile>> touchstone_outputs(const Report& report, const std::string& path);

/// --plot: each pad's response drawn by gnuplot as the file's extension says (SVG, PNG, PDF), a
/// file per pad; the reason gnuplot gives when it cannot draw.
Checked<std::vector<PadFile>> plot_files(const Report& report, const std::string& path);

}  // namespace padtool
