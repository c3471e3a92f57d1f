#pragma once
// Whether each resistor of a designed pad can be built as a resistor. Three designs give values
// that cannot:
//   * an attenuation below the minimum loss makes a resistor negative (R1 or R2, RA or RB);
//   * the minimum-loss pad itself is an L network: a series arm (R1 or R2 of the T pad) is a
//     rounding residue of about 1e-10 ohm (of either sign) in place of zero, a wire;
//   * in the same Pi pad a shunt stands at the value the design puts in place of a shunt beyond
//     its limit (design/shunt_limit.hpp), in place of an open circuit.
// A residue is told from a real value by its size: at most 1e-9 of the smaller of source and
// load (the residue of the 50-to-600-ohm pad is about 1e-10 ohm, while the smallest real series
// resistor, at 0.001 dB, is about 6e-5 of the port resistance). Which arm may vanish or stand
// open follows from the part's arm in the topology: only a series arm can be a wire, only a
// shunt can be open.

#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

enum class ResistorCondition { kUsable, kNegative, kVanishing, kAtShuntLimit };

/// One condition per part, in part order.
std::vector<ResistorCondition> resistor_conditions(const PadNetwork& network);

/// True when some part is negative: such a pad cannot be built at all.
bool has_negative_part(const std::vector<ResistorCondition>& conditions);

}  // namespace padtool
