#pragma once
// The pads `design --pad` chooses, checked against the request. A list names pads by their keys
// (pad_list.hpp); "all" is every designable pad, and the earlier "both" the default pair T and
// Pi. A pad named outright that cannot be designed for the request (a bridged-T between unequal
// resistances, an L below its least loss) is a mistake with a one-line reason; "all" leaves such
// pads out, as it means every pad that can be designed here.

#include <string>
#include <vector>

#include "padtool/model/build_job.hpp"

namespace padtool {

/// `losses` are the attenuations the design covers (one, or a sweep's).
std::vector<const Topology*> chosen_pads(const std::string& text, Real source, Real load,
                                         const std::vector<Real>& losses,
                                         const DesignOptions& options);

}  // namespace padtool
