#include "padtool/rf/chip_package.hpp"

namespace padtool {

namespace {

// Series inductance rises from a few tenths of a nanohenry for the 0.6 mm body of an 0201 to
// well over one for the 6.4 mm body of a 2512; the capacitance across the part, a few
// hundredths of a picofarad for the smallest, nears a tenth as the terminations grow. Ratings
// are the usual ones of standard thick-film parts at 70 degrees C.
constexpr ChipPackage kPackages[] = {
    {"0201", {0.3e-9L, 0.025e-12L}, 1.0L / 20.0L}, {"0402", {0.4e-9L, 0.035e-12L}, 1.0L / 16.0L},
    {"0603", {0.5e-9L, 0.05e-12L}, 1.0L / 10.0L},  {"0805", {0.7e-9L, 0.06e-12L}, 1.0L / 8.0L},
    {"1206", {1.0e-9L, 0.08e-12L}, 1.0L / 4.0L},   {"2512", {1.5e-9L, 0.1e-12L}, 1.0L},
    {kIdealPackage, {0.0L, 0.0L}, std::nullopt},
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
