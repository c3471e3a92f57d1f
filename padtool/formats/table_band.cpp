/*
 * Writes the block for a pad built for a band. The first line reads the band group's members
 * through text(). A TextTable follows, headed by the best build's resistor names, with rows for
 * the best build, each computed next_k build and the plain build. Every row comes from build_row,
 * so each build figure must carry ohms, package and the values build_row reads. Lines on
 * compensation, the limit that ends the best band and the growth come last, each only when its
 * value is there.
 */
#include "padtool/formats/table_band.hpp"

#include <string>
#include <vector>

#include "numeric/number_echo.hpp"
#include "padtool/formats/table_form.hpp"
#include "padtool/formats/text_table.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// A missing member gives "none"; a present one is written from its first value in its own form.
std::string text(const Figure& group, std::string_view name) {
  const Figure* m = group.member(name);
  return m ? table_text(m->values.front(), m->form) : "none";
}

// How far a build's band reaches: "5.348 GHz", "whole sweep" or "none"; `stem` names the band,
// "on_target" or "flat".
std::string reach(const Figure& build, const std::string& stem) {
  // The whole-sweep flag wins over the frequency, so a band reaching the sweep's end reads "whole
  // sweep" rather than its last point; a false flag, or a value that is not a bool, falls through
  // to `<stem>_up_to_hz`.
  if (const auto* whole = std::get_if<bool>(&build.value_of(stem + "_whole_sweep"));
      whole && *whole)
    return "whole sweep";
  return text(build, stem + "_up_to_hz");
}

// The limit that ends a build's band on target, as the frequency response's summary names the
// limits of its flat bands.
std::string ending(const std::string& limit) {
  if (limit == "attenuation")
    return "set by the attenuation leaving the target";
  // Any limit other than "attenuation" and "return_loss_in" is named as the output return loss.
  return std::string("set by the ") + (limit == "return_loss_in" ? "input" : "output") +
         " return loss";
}

// A growth in percent to the digits it deserves: one decimal, as the band edges' four
// significant digits allow, and a growth too small for that said so.
std::string percent(Extended growth) {
  // For example, 0.03 gives "under 0.1%" because one decimal would print 0.0; zero and negative
  // growth are still formatted as numbers.
  if (growth > 0.0_ext && growth < 0.05_ext)
    return "under 0.1%";
  return padcalc::format_real(growth, 0, 1) + "%";
}

std::vector<std::string> build_row(std::string label, const Figure& build) {
  std::vector<std::string> row{std::move(label)};
  const Figure& values = *build.member("ohms");
  const Figure& sizes = *build.member("package");
  // One cell per resistor: its label and package size, or "-" for an empty label. The head comes
  // from the best build's parts, so every build must have the same number of parts for the columns
  // to line up.
  for (std::size_t i = 0; i < values.parts.size(); ++i) {
    const std::string size = table_text(sizes.values[i], Form::kPlain);
    row.push_back(values.labels[i].empty() ? "-" : values.labels[i] + " " + size);
  }
  row.push_back(reach(build, "on_target"));
  row.push_back(reach(build, "flat"));
  // A missing error gives "none"; a present one is signed with three decimals, such as +0.010.
  const auto error = number(build.value_of("attenuation_error_db"));
  row.push_back(error ? signed_fixed(*error, 3) : "none");
  row.push_back(table_text(build.value_of("return_loss_db"), Form::kReturnLoss, "dB"));
  row.push_back(text(build, "parts"));
  return row;
}

}  // namespace

void write_table_band(const Figure& band, std::ostream& out) {
  out << "  built for the band: the attenuation within " << text(band, "within_db") << " dB of "
      << text(band, "target_db") << " dB, return losses above "
      << text(band, "return_loss_limit_db") << " dB, to " << text(band, "stop_hz") << " ("
      << text(band, "probed") << " of " << text(band, "builds") << " builds swept)\n";
  const Figure& best = *band.member("best");
  TextTable table;
  std::vector<std::string> head{"build"};
  for (const Part& part : best.member("ohms")->parts)
    head.emplace_back(part.name);
  head.insert(head.end(), {"on target to", "flat to", "DC error dB", "DC return loss", "parts"});
  table.add_row(head);
  table.add_row(build_row("best", best));
  // The loop stops at the first k whose next_k is absent or not computed, so no later build is
  // shown after a gap.
  for (std::size_t k = 1;; ++k) {
    const Figure* next = band.member("next_" + std::to_string(k));
    if (!next || !next->computed)
      break;
    table.add_row(build_row("next " + std::to_string(k), *next));
  }
  table.add_row(build_row("plain", *band.member("plain")));
  out << table.render("    ");
  // When capacitor_across exists, a string value names the part the capacitor sits across; any
  // other value means no capacitor was found.
  if (const Figure* across = best.member("capacitor_across")) {
    if (const auto* part = std::get_if<std::string>(&across->values.front()))
      out << "  compensated: " << kCompensationName << " " << text(best, "capacitor_farad")
          << " across " << *part << "\n";
    else
      out << "  compensated: no capacitor widens the band\n";
  }
  // Written only when on_target_ended_by holds a string.
  if (const auto* limit = std::get_if<std::string>(&best.value_of("on_target_ended_by")))
    out << "  the best build's band ends at " << text(best, "on_target_up_to_hz") << ", "
        << ending(*limit) << "\n";
  out << "  the band grew by " << text(band, "growth_hz");
  // The percentage is added only when growth_percent is a number.
  if (const std::optional<Extended> growth = number(band.value_of("growth_percent")))
    out << " (" << percent(*growth) << ")";
  out << " over the plain build\n";
}

}  // namespace padtool
