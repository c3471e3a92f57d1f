#pragma once
// What a search for a band (band_search.hpp) may build from: the chip sizes of --package, each
// with its parasitics (the size's typical ones, or those --parasitics gives in their place),
// the first being the size of the plain build it is compared with; and whether the best build
// may take a capacitor of compensation (--compensate).

#include <string>
#include <vector>

#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

struct BandPackage {
  std::string name;  // "0402"
  Parasitics parasitics;
  int size = 0;  // its place in the table of sizes, smallest first: a larger part runs cooler
};

struct BandOptions {
  std::vector<BandPackage> packages;  // at least one; the first is the plain build's
  bool compensate = false;            // --compensate: the best build may take one capacitor
};

}  // namespace padtool
