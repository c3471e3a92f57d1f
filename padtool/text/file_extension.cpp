#include "padtool/text/file_extension.hpp"

#include <cctype>
#include <charconv>

namespace padtool {

std::string file_extension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name marks a hidden file, not an extension.
  if (dot == std::string_view::npos || dot <= name)
    return {};
  std::string extension(path.substr(dot + 1));
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::string touchstone_extension(std::size_t ports) {
  // Appended to rather than built from a literal: GCC 12 warns falsely (-Wrestrict) at -O3 on
  // a literal plus a string.
  std::string extension = "s";
  extension += std::to_string(ports);
  extension += 'p';
  return extension;
}

std::optional<std::size_t> touchstone_ports(std::string_view path) {
  const std::string extension = file_extension(path);
  if (extension.size() < 3 || extension.front() != 's' || extension.back() != 'p')
    return std::nullopt;
  const char* first = extension.data() + 1;
  const char* last = extension.data() + extension.size() - 1;
  std::size_t ports = 0;
  const auto [end, error] = std::from_chars(first, last, ports);
  if (error != std::errc{} || end != last || *first == '0')
    return std::nullopt;
  return ports;
}

}  // namespace padtool
