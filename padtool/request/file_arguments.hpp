#pragma once
// The checks of the files a request asks for beside its report: each file's name against the
// extensions its output takes (a plot is drawn as its extension says), the Touchstone file's
// extension against the ports of its network, and its version and reference.

#include <span>

#include "padtool/model/touchstone_choice.hpp"
#include "padtool/network/topology.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

/// Refuses a file whose name does not end in an extension its output takes.
void check_file_names(const Request& t);

/// Refuses a Touchstone file named for another number of ports than the networks it holds
/// have ("pad.s3p" for a pad, a two-port). A name without a Touchstone extension is taken.
void check_touchstone_ports(const Request& t, std::span<const Topology* const> networks);

/// What --touchstone-version and --reference ask for; both need --touchstone, and --reference
/// version 1.
TouchstoneSettings touchstone_argument(const Request& t);

}  // namespace padtool
