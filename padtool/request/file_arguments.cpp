/*
 * Checks the files a request names against what their outputs take, and reads the Touchstone
 * settings. check_file_names compares each output's extension with that output's list,
 * check_touchstone_ports compares a Touchstone name's port count with every network's, and
 * touchstone_argument turns --touchstone-version and --reference into TouchstoneSettings. Each
 * throws BadArgument at the first fault it meets, so a request's message names one fault.
 */
#include "padtool/request/file_arguments.hpp"

#include <algorithm>

#include "padtool/request/argument_checks.hpp"
#include "padtool/text/file_extension.hpp"
#include "padtool/text/spoken_list.hpp"

namespace padtool {

namespace {

// True when any output the request asks for came from `option`. touchstone_argument uses it to
// tell whether --touchstone was given.
bool is_given(const Request& t, std::string_view option) {
  return std::any_of(t.outputs.begin(), t.outputs.end(),
                     [&](const OutputNeeds& output) { return output.option == option; });
}

}  // namespace

void check_file_names(const Request& t) {
  for (const OutputNeeds& output : t.outputs) {
    // An output with no listed extensions takes any name.
    if (output.extensions.empty())
      continue;
    const std::string extension = file_extension(output.path);
    if (std::find(output.extensions.begin(), output.extensions.end(), extension) !=
        output.extensions.end())
      continue;
    // Each accepted extension gets its dot only for the message; the comparison above uses them
    // bare.
    std::vector<std::string> dotted;
    for (const std::string& e : output.extensions)
      dotted.push_back("." + e);
    throw BadArgument(output.option + ": " + quoted(output.path) + " does not end in " +
                      spoken_list(dotted, " or "));
  }
}

void check_touchstone_ports(const Request& t, std::span<const Topology* const> networks) {
  for (const OutputNeeds& output : t.outputs) {
    if (output.option != "--touchstone")
      continue;
    const std::optional<std::size_t> named = touchstone_ports(output.path);
    // A name with no Touchstone extension yields no port count and passes. A name that has one
    // must match every network, so a mixed list of networks refuses any count.
    if (!named)
      continue;
    for (const Topology* network : networks)
      if (network->ports.size() != *named)
        throw BadArgument(output.option + ": " + quoted(output.path) + " does not end in ." +
                          touchstone_extension(network->ports.size()) + ", for a network of " +
                          std::to_string(network->ports.size()) + " ports");
  }
}

TouchstoneSettings touchstone_argument(const Request& t) {
  TouchstoneSettings settings;
  // Without --touchstone, a --touchstone-version or --reference typed on its own is refused rather
  // than silently dropped. Otherwise the settings keep TouchstoneSettings' defaults.
  if (!is_given(t, "--touchstone")) {
    for (const auto& [option, text] : {std::pair{"--touchstone-version", &t.touchstone_version},
                                       std::pair{"--reference", &t.reference}})
      if (!text->empty())
        throw BadArgument(std::string(option) + " needs a Touchstone file: --touchstone FILE");
    return settings;
  }
  if (t.touchstone_version == "1")
    settings.version = TouchstoneVersion::kOne;
  else if (t.touchstone_version == "2")
    settings.version = TouchstoneVersion::kTwo;
  else if (!t.touchstone_version.empty())
    throw BadArgument("--touchstone-version: " + quoted(t.touchstone_version) +
                      " is neither 1 (version 1.1) nor 2 (version 2.0)");
  // Without --reference the settings keep their default reference.
  if (t.reference.empty())
    return settings;
  // An empty --touchstone-version leaves settings.version at TouchstoneSettings' default, so this
  // test also decides whether --reference alone is taken.
  if (settings.version != TouchstoneVersion::kOne)
    throw BadArgument(
        "--reference: one reference for every port is version 1.1's: --touchstone-version 1");
  // The reference is read as a termination, so it has the range and messages of --source and
  // --load.
  settings.reference_ohms = Extended(termination_argument("--reference", t.reference));
  return settings;
}

}  // namespace padtool
