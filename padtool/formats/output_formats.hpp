#pragma once
// The table of output formats --format chooses from.

#include <memory>
#include <ostream>
#include <span>
#include <string_view>

#include "padtool/figures/report_writer.hpp"

namespace padtool {

struct OutputFormat {
  std::string_view name;                                   // as --format takes it
  std::unique_ptr<ReportWriter> (*writer)(std::ostream&);  // writes the report to the stream
};

/// Every format, the default (the table) first.
std::span<const OutputFormat> output_formats();

/// The format called `name`, or none.
const OutputFormat* find_output_format(std::string_view name);

/// The writers, one per file.
std::unique_ptr<ReportWriter> table_writer(std::ostream& out);
std::unique_ptr<ReportWriter> json_writer(std::ostream& out);
std::unique_ptr<ReportWriter> csv_writer(std::ostream& out);

}  // namespace padtool
