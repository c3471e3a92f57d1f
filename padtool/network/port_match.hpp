#pragma once
// How well a port resistance matches the resistance it should show: reflection coefficient,
// return loss and VSWR.
//
//   |G| = |Z - Z0| / (Z + Z0),   return loss = -20 log10 |G| dB,   VSWR = (1 + |G|) / (1 - |G|)
//
// Worked examples (Z0 = 50 ohms): Z = 75 gives |G| = 0.2, 13.98 dB, VSWR 1.5; Z = 48.98154679
// (the 10 dB pad with R3 = 33) gives |G| = 0.010288, 39.75 dB, VSWR 1.0208.
//
// A perfect match has no finite return loss. The figure is capped at kReturnLossCeilingDb, far
// beyond anything a stored-real pad can resolve (its resistors carry about 12 significant
// digits, so a designed pad reaches 200 to 250 dB); the cap keeps every reported number finite.
// Above kPerfectMatchDb a return loss is no measurable figure but the residue of the
// arithmetic: 100 dB is |G| = 1e-5, a 50-ohm port within 0.001 ohm, closer than the tightest
// resistor tolerance (0.01 %) holds a part, and far beyond what a network analyser resolves
// (60 dB at best). Reports write such a figure as a perfect match, and a designed port that
// reaches it counts as matched.
// VSWR has no value when |G| reaches 1, which only a negative port resistance gives.

#include <optional>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

inline constexpr Extended kReturnLossCeilingDb = 300.0_ext;
inline constexpr Extended kPerfectMatchDb = 100.0_ext;

/// True for a return loss that is a perfect match rather than a figure (above).
inline bool is_perfect_match(Extended return_loss_db) {
  return return_loss_db >= kPerfectMatchDb;
}

struct PortMatch {
  Extended resistance;      // ohms seen at the port
  Extended reflection;      // |G|
  Extended return_loss_db;  // at most kReturnLossCeilingDb
  std::optional<Extended> vswr;
};

/// Match of `resistance` against the reference `reference` (both ohms, reference > 0).
PortMatch port_match(Extended resistance, Extended reference);

/// Return loss alone, for the inner loops of the searches.
Extended return_loss_db(Extended resistance, Extended reference);

/// |G| alone, as port_match gives it: no logarithm, for a search that ranks by it first.
Extended reflection(Extended resistance, Extended reference);

}  // namespace padtool
