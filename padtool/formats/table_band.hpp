#pragma once
// The table's block of a pad built for a band (band_figures.cpp): a line of what the band is
// held to, a row per build (best, the next few, the plain build) with each resistor's parts and
// size, how far its band reaches on target and how far it stays flat about its own DC value,
// its DC attenuation error and return loss and its parts, a line of the limit that ends the
// best build's band, and a line of how far the band grew over the plain build.

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_table_band(const Figure& band, std::ostream& out);

}  // namespace padtool
