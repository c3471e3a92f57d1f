#pragma once
// The frequency response block of a pad in the table form, from its frequency_response group
// (response_figures.cpp): the parts, the sweep's summary and a short selection of its points
// (pad_response.hpp chooses them); JSON and CSV carry every point.
//
//   frequency response, 0603 parts (L 500.0 pH, C 50.00 fF), 201 points, 1.000 MHz to 6.000 GHz:
//     attenuation |S21| 10.000 dB at DC, largest departure -0.082 dB at 6.000 GHz
//     worst return loss: in 20.41 dB at 6.000 GHz, out 20.41 dB at 6.000 GHz
//     within 0.1 dB, return losses above 20 dB: up to 2.512 GHz
//     within 0.5 dB, return losses above 20 dB: the whole sweep, to 6.000 GHz
//        frequency  attenuation dB  phase deg  return loss in dB  ...
//        1.000 MHz          10.000      -0.03              74.12  ...

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_table_response(const Figure& response, std::ostream& out);

}  // namespace padtool
