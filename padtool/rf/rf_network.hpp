#pragma once
// A pad as the frequency analysis sees it: nodes, the parts between them, and the ports, each
// with its real reference resistance. Every built part carries the network's parasitics, or its
// own (those of its size: a pad built for a band may mix sizes); a part that the built pad
// leaves out is a wire (its nodes joined) or an open (no branch at all), and neither has
// parasitics, since there is no part there to have them.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/rf/nodal_scattering.hpp"
#include "padtool/rf/part_model.hpp"

namespace padtool {

inline constexpr std::size_t kMostParts = 2 * kMostNodes;

enum class PartBuild { kPart, kWire, kOpen };

struct RfPart {
  int from = 0;
  int to = 0;
  Extended ohms = 0.0_ext;
  PartBuild build = PartBuild::kPart;
  std::optional<Parasitics> own{};  // a built part's own, in place of the network's
};

struct RfNetwork {
  int nodes = 1;              // node 0 is the common line
  std::vector<RfPart> parts;  // at most kMostParts
  std::vector<NodalPort> ports;
  Parasitics parasitics;  // of every built part without its own

  /// The parasitics of a built part.
  const Parasitics& of(const RfPart& part) const { return part.own ? *part.own : parasitics; }
};

/// A resistor built from two physical parts, each with the parasitics of a part: in series they
/// meet at a node of their own, in parallel both join the resistor's nodes.
struct PartPair {
  Extended first = 0.0_ext;
  Extended second = 0.0_ext;
  bool series = true;
};

/// A pad of the topology table as the frequency analysis sees it: its nodes, each part with its
/// value and how the pad is built there (part order; a part left out as a wire or an open has
/// no parasitics), every built part with `parasitics`, and each port referred to its
/// termination (the source resistance at the input, the load resistance at every other port).
/// `pairs`, when given (part order), names the resistors built from two parts.
RfNetwork rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                     const Parasitics& parasitics,
                     std::span<const std::optional<PartPair>> pairs = {});

/// The same with each resistor's own parasitics (part order; both parts of a pair have them).
RfNetwork rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                     std::span<const Parasitics> parasitics,
                     std::span<const std::optional<PartPair>> pairs = {});

/// The same written into `network`, whose storage is kept: a search over many builds makes
/// one network after another without allocating.
void rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                std::span<const Parasitics> parasitics,
                std::span<const std::optional<PartPair>> pairs, RfNetwork& network);

/// Solves one network at one frequency after another (above 0), laying out its nodes once.
class FrequencySolver {
 public:
  explicit FrequencySolver(const RfNetwork& network);

  /// Solves `network` from now on, in place of the last, keeping the storage.
  void lay_out(const RfNetwork& network);

  /// S at `hz` into out[k * ports + j]; `out` holds ports * ports values.
  void solve(Extended hz, std::span<Complex> out);

 private:
  // A built part as the sweep uses it, its values in double precision.
  struct Branch {
    int from, to;
    double ohms, henry, farad;
  };

  // Each built part of `network` as a branch.
  void take_branches(const RfNetwork& network);

  ScatteringSolver<Complex> solver_;
  std::array<Branch, kMostParts> branches_{};
  std::size_t branch_count_ = 0;
};

/// S at f = 0: the resistors alone, in the real arithmetic of the DC figures.
ScatteringMatrix<Extended> dc_scattering(const RfNetwork& network);

/// S at `hz` (above 0) with every built part's parasitics.
ScatteringMatrix<Complex> scattering_at(const RfNetwork& network, Extended hz);

/// `network` with each part's resistance multiplied by (1 + deviation[i]), one per part.
RfNetwork deviated_parts(const RfNetwork& network, std::span<const Extended> deviation);

}  // namespace padtool
