#pragma once
// The commands padtool answers, as a request asks for one and a report answers it.

#include <string_view>

namespace padtool {

/// The command a request is for: design pads, analyse a network, design a splitter or a step
/// attenuator, or diagnose a built pad from its measurement.
enum class Command { kDesign, kAnalyse, kSplitter, kStep, kDiagnose };

/// "design", "analyse", "splitter", "step", "diagnose": the command's name on the command line
/// and in a report.
std::string_view command_name(Command command);

}  // namespace padtool
