#include "padtool/request/band_arguments.hpp"

#include "padtool/request/argument_checks.hpp"
#include "padtool/request/parasitics_text.hpp"
#include "padtool/request/rf_arguments.hpp"

namespace padtool {

std::optional<BandOptions> band_argument(const Request& t, const std::optional<RfOptions>& rf) {
  const std::vector<const ChipPackage*> packages = package_list(t.package);
  if (t.optimise.empty()) {
    if (t.compensate)
      throw BadArgument("--compensate needs --optimise band: it widens the band of its best build");
    if (packages.size() > 1)
      throw BadArgument("--package " + t.package +
                        ": a choice of sizes needs --optimise band to choose among them");
    return std::nullopt;
  }
  if (t.optimise != kOptimiseBand)
    throw BadArgument("--optimise: " + quoted(t.optimise) + " is not " + kOptimiseBand);
  if (!rf)
    throw BadArgument("--optimise band needs a sweep: --freq START:STOP");
  if (t.series.empty())
    throw BadArgument("--optimise band needs --series to choose values from");
  BandOptions band;
  band.compensate = t.compensate;
  const std::span<const ChipPackage> table = chip_packages();
  for (const ChipPackage* package : packages) {
    // What --parasitics gives (as measured, already checked with the first size) stands in for
    // the typical figure of every size alike; what it leaves out stays each size's own.
    Parasitics own = package->typical;
    if (const auto setting = read_parasitics(t.parasitics); rf->parasitics_given && setting)
      own = setting->applied_to(own);
    band.packages.push_back(
        {std::string(package->name), own, static_cast<int>(package - table.data())});
  }
  return band;
}

}  // namespace padtool
