#pragma once
// Whether each resistor of a designed pad can be built as a resistor. Three designs give values
// that cannot:
//   * an attenuation below the minimum loss makes one resistor negative (R1 or R2, RA or RB);
//   * the minimum-loss pad itself is an L network: one T series resistor is a rounding residue
//     of about 1e-10 ohm (of either sign) in place of zero, a wire;
//   * in the same Pi pad one shunt stands at the 9999999999.98-ohm limit in place of an open
//     circuit.
// A residue is told from a real value by its size: at most 1e-9 of the smaller of source and
// load (the residue of the 50-to-600-ohm pad is about 1e-10 ohm, while the smallest real series
// resistor, at 0.001 dB, is about 6e-5 of the port resistance).

#include <array>

#include "padtool/pad_network.hpp"

namespace padtool {

enum class ResistorCondition { kUsable, kNegative, kVanishing, kAtShuntLimit };

std::array<ResistorCondition, 3> resistor_conditions(const PadNetwork& network);

}  // namespace padtool
