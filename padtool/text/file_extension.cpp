#include "padtool/text/file_extension.hpp"

#include <cctype>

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

}  // namespace padtool
