#include "padtool/rf/chip_package.hpp"

namespace padtool {

namespace {

// Series inductance rises from a few tenths of a nanohenry for the 0.6 mm body of an 0201 to
// well over one for the 6.4 mm body of a 2512; the capacitance across the part, a few
// hundredths of a picofarad for the smallest, nears a tenth as the terminations grow. Ratings
// are the usual ones of standard thick-film parts at 70 degrees C; thermal resistances as the
// header says.
constexpr ChipPackage kPackages[] = {
    {.name = "0201",
     .typical = {.series_henry = 0.3e-9L, .parallel_farad = 0.025e-12L},
     .rating_watts = 1.0L / 20.0L,
     .rth_kelvin_per_watt = kTypicalRatedRise / (1.0L / 20.0L)},
    {.name = "0402",
     .typical = {.series_henry = 0.4e-9L, .parallel_farad = 0.035e-12L},
     .rating_watts = 1.0L / 16.0L,
     .rth_kelvin_per_watt = 870.0L},
    {.name = "0603",
     .typical = {.series_henry = 0.5e-9L, .parallel_farad = 0.05e-12L},
     .rating_watts = 1.0L / 10.0L,
     .rth_kelvin_per_watt = 550.0L},
    {.name = "0805",
     .typical = {.series_henry = 0.7e-9L, .parallel_farad = 0.06e-12L},
     .rating_watts = 1.0L / 8.0L,
     .rth_kelvin_per_watt = 440.0L},
    {.name = "1206",
     .typical = {.series_henry = 1.0e-9L, .parallel_farad = 0.08e-12L},
     .rating_watts = 1.0L / 4.0L,
     .rth_kelvin_per_watt = 220.0L},
    {.name = "2512",
     .typical = {.series_henry = 1.5e-9L, .parallel_farad = 0.1e-12L},
     .rating_watts = 1.0L,
     .rth_kelvin_per_watt = kTypicalRatedRise / 1.0L},
    {.name = kIdealPackage,
     .typical = {.series_henry = 0.0L, .parallel_farad = 0.0L},
     .rating_watts = std::nullopt,
     .rth_kelvin_per_watt = std::nullopt},
};

}  // namespace

std::span<const ChipPackage> chip_packages() {
  return kPackages;
}

const ChipPackage* find_chip_package(std::string_view name) {
  for (const ChipPackage& package : kPackages)
    if (package.name == name)
      return &package;
  return nullptr;
}

std::string chip_package_names() {
  std::string names;
  for (const ChipPackage& package : kPackages)
    names += (names.empty() ? "" : ", ") + std::string(package.name);
  return names;
}

}  // namespace padtool
