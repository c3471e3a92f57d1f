#pragma once
// The files of a run's frequency response, one per pad: its Touchstone file (--touchstone) and
// the gnuplot script of its plot (--plot). They are for the pads of the first attenuation that
// have a response (the pads of --pad that can be built); with more than one, each file name
// takes the pad's key before its extension ("pad.s2p" becomes "pad-t.s2p" and "pad-pi.s2p").
//
// A version 1.1 file refers every port to one resistance (the report's TouchstoneSettings, by
// default the source's). A pad whose ports are terminated otherwise is renormalised to it: its
// network is solved again at each frequency of the sweep with that reference at every port, which
// gives the S-parameters a reader would get by renormalising the 2.0 file, and the file's comment
// says so.

#include <string>
#include <vector>

#include "padtool/files/touchstone.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

struct PadFile {
  std::string path;
  std::string text;
};

std::vector<PadFile> touchstone_files(const Report& report, const std::string& path);

/// The scripts that draw each pad's plot (svg_plot.hpp), to be written to `path`.
std::vector<PadFile> plot_scripts(const Report& report, const std::string& path);

}  // namespace padtool
