#pragma once
// The run's own figures, named once for every format as a pad's are (pad_figures.hpp): what
// the run was asked and what holds for all of its pads. The writers lay them out by name and
// shape and never ask which command made the report.
//
// The run is an unnamed group of, in order:
//   command            "design", "analyse" or "splitter"
//   source_ohms, load_ohms                  the terminations (CSV: source_ohm, load_ohm)
//   minimum_loss_db, mismatch_loss_db       the losses between them (CSV: on every line)
//   ways               a splitter's outputs
//   minimum_loss_pad   designed with --loss min (pads designed, not a network analysed)
//   series             the series of the standard values, when chosen
// and, for the table, the netlist and the Touchstone comments alone (not in JSON, no column):
//   pad_noun           what a pad of the run is called: "pad", or "network" for one analysed
//   values             its values as they come: "exact" for a design, "given" for a network
//   title              the run in a netlist's title: "design", "splitter" or "analysis"
//
// A step (one attenuation) is a group of its one figure: a design's `loss_db`, the
// attenuation designed for, in a group named "designs" (JSON: a list of the steps, each with
// its figures and its pads under "pads"); a network's `attenuation_db`, the attenuation it
// gives, in an unnamed group (JSON: among the run's figures, with the one pad under the
// run's pad_noun).

#include "padtool/figures/figure.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

Figure run_figures(const Report& report);

Figure step_figures(const Report& report, const DesignStep& step);

/// The step's one figure: the attenuation designed for or the one analysed.
const Figure& step_loss(const Figure& step);

}  // namespace padtool
