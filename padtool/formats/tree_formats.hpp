#pragma once
// The formats of standard output for a report that is a figure tree of its own (a step
// attenuator's, figures/step_figures.hpp), in place of the walk of pads (report_writer.hpp).
// The tree's shape alone decides the layout: singles, groups, per-part figures and groups of
// rows (Figure::rows).
//
//   table  the run's singles a line each ("heading: value"), each group of singles a block,
//          each group of rows a table with a column per member
//   JSON   one object: groups as objects (unnamed: merged), rows as arrays of objects,
//          per-part figures as a "resistors" array, a perfect match null with its note
//   CSV    a row per state: the run's singles that have a column, then the state's figures
//          (those at the worst frequency after them, prefixed "worst_frequency_")

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_tree_table(const Figure& tree, std::ostream& out, bool one_line);
void write_tree_json(const Figure& tree, std::ostream& out, bool one_line);
void write_tree_csv(const Figure& tree, std::ostream& out, bool one_line);

}  // namespace padtool
