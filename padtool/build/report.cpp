#include "padtool/build/report.hpp"

namespace padtool {

std::string built_label(const PadReport& pad, std::size_t index) {
  if (pad.standard && pad.standard->values[index])
    return pad.standard->values[index]->label();
  switch (pad.conditions[index]) {
    case ResistorCondition::kVanishing:
      return "wire";
    case ResistorCondition::kAtShuntLimit:
      return "open";
    default:
      return "";
  }
}

std::string_view command_name(ReportKind kind) {
  switch (kind) {
    case ReportKind::kAnalyse:
      return "analyse";
    case ReportKind::kSplitter:
      return "splitter";
    case ReportKind::kDesign:
      break;
  }
  return "design";
}

}  // namespace padtool
