#include "padtool/rf/nodal_scattering.hpp"

namespace padtool {

NodalLayout nodal_layout(int nodes, std::span<const std::array<int, 2>> wires) {
  std::array<int, kMostNodes> root{};
  for (int n = 0; n < nodes; ++n)
    root[n] = n;
  const auto find = [&root](int n) {
    while (root[n] != n)
      n = root[n];
    return n;
  };
  for (const auto& [from, to] : wires) {
    const int x = find(from), y = find(to);
    // The smaller number stays the root, so the common line (0) remains its group's root.
    root[x < y ? y : x] = x < y ? x : y;
  }
  NodalLayout layout;
  std::array<int, kMostNodes> of_root{};
  of_root.fill(-1);
  for (int n = 0; n < nodes; ++n) {
    const int r = find(n);
    if (r == 0) {
      layout.row[n] = -1;
      continue;
    }
    if (of_root[r] < 0)
      of_root[r] = layout.count++;
    layout.row[n] = of_root[r];
  }
  return layout;
}

}  // namespace padtool
