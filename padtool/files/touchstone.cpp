/*
 * Renders a NetworkSweep as Touchstone text in a string stream. touchstone_text chooses the
 * version, writes the comment lines and the option line, adds version 2.0's keywords when needed,
 * and then writes each frequency point with write_point. marked_path is unrelated to the text and
 * only builds the file name for one of several pads.
 */
#include "padtool/files/touchstone.hpp"

#include <sstream>

#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

std::string number(Extended value) {
  return significant(value, 15);
}

// Each newline-separated piece becomes its own "! " line, so "a\nb" gives two lines. A trailing
// newline ends the loop without writing an empty line, and an empty comment writes nothing.
void write_comment(std::ostringstream& file, std::string_view comment) {
  while (!comment.empty()) {
    const std::size_t end = comment.find('\n');
    file << "! " << comment.substr(0, end) << "\n";
    comment.remove_prefix(end == std::string_view::npos ? comment.size() : end + 1);
  }
}

void write_value(std::ostringstream& file, const Complex& s) {
  file << " " << number(s.real()) << " " << number(s.imag());
}

void write_point(std::ostringstream& file, const NetworkSweep& sweep, std::size_t p) {
  file << number(sweep.hz[p]);
  if (sweep.ports == 2) {
    for (const auto& [k, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
      write_value(file, sweep.at(p, k, j));
    file << "\n";
    return;
  }
  for (int k = 0; k < sweep.ports; ++k) {
    for (int j = 0; j < sweep.ports; ++j) {
      // Breaks a row after every fourth value, so a six-port row puts S_k1 to S_k4 on one line and
      // S_k5, S_k6 on the next.
      if (j > 0 && j % 4 == 0)
        file << "\n";
      write_value(file, sweep.at(p, k, j));
    }
    file << "\n";
  }
}

}  // namespace

// Compares resistances exactly, so nearly equal values still count as different. A sweep with no
// ports gives true.
bool all_referred_to(const NetworkSweep& sweep, Extended ohms) {
  for (const NodalPort& port : sweep.references)
    if (port.reference_ohms != ohms)
      return false;
  return true;
}

std::string touchstone_text(const NetworkSweep& sweep, std::string_view comment,
                            TouchstoneVersion version) {
  std::ostringstream file;
  // Calling front() requires the sweep to have at least one port.
  const bool one_reference = all_referred_to(sweep, sweep.references.front().reference_ohms);
  const bool version_2 = version == TouchstoneVersion::kTwo ||
                         (version == TouchstoneVersion::kPlainest && !one_reference);
  if (version_2)
    file << "[Version] 2.0\n";
  write_comment(file, comment);
  // The first port's resistance is always written here; in version 2.0, [Reference] then gives
  // every port its own.
  file << "# Hz S RI R " << number(sweep.references.front().reference_ohms) << "\n";
  if (version_2) {
    file << "[Number of Ports] " << sweep.ports << "\n";
    if (sweep.ports == 2)
      file << "[Two-Port Data Order] 21_12\n";
    file << "[Number of Frequencies] " << sweep.hz.size() << "\n";
    // The values on a line of their own, as the keyword allows: some readers take the
    // keyword's own line for one more word than it has.
    file << "[Reference]\n";
    for (const NodalPort& port : sweep.references)
      file << (&port == &sweep.references.front() ? "" : " ") << number(port.reference_ohms);
    file << "\n[Network Data]\n";
  }
  for (std::size_t p = 0; p < sweep.hz.size(); ++p)
    write_point(file, sweep, p);
  if (version_2)
    file << "[End]\n";
  return file.str();
}

std::string marked_path(std::string_view path, std::string_view mark) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
  // For example, "out/pad.s2p" with "-t" has slash 3, name 4 and dot 7, giving "out/pad-t.s2p".
  // For "dir.v/pad", the dot at 3 lies before the name at 6, so the result is "dir.v/pad-t".
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name ("dir/.s2p") marks a hidden file, not an extension.
  if (dot == std::string_view::npos || dot <= name)
    return std::string(path) + std::string(mark);
  return std::string(path.substr(0, dot)) + std::string(mark) + std::string(path.substr(dot));
}

}  // namespace padtool
