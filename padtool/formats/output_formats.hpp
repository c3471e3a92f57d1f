#pragma once
// The writers of standard output that --format chooses from, one per file; the output table
// (outputs/output_table.hpp) has a row for each.

#include <memory>
#include <ostream>

#include "padtool/figures/report_writer.hpp"

namespace padtool {

std::unique_ptr<ReportWriter> table_writer(std::ostream& out);
std::unique_ptr<ReportWriter> json_writer(std::ostream& out);
std::unique_ptr<ReportWriter> csv_writer(std::ostream& out);

}  // namespace padtool
