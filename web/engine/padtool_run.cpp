// padtool as the web page's engine: the arguments of one padtool command line in (a JSON array of
// strings), and what padtool prints and writes for them out, as JSON:
//   {"status": 0, "stdout": "...", "files": {"<name>": "<text>", ...}}
//   {"status": 2, "error": "padtool: --source: 'abc' is not a number"}
// It is padtool's own run, so the page shows the same digits and offers the same bytes as the
// command line. Each run writes its files in a fresh folder of the module's memory file system.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "padtool/cli/run.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

nlohmann::json run(const std::string& request) {
  const auto args = nlohmann::json::parse(request).get<std::vector<std::string>>();
  // The folder stays the working directory between runs (the file system refuses to remove it
  // then), so only what the last run wrote goes.
  const fs::path folder = fs::temp_directory_path() / "padtool-run";
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(folder))
    fs::remove_all(entry.path());
  fs::current_path(folder);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status = padtool::run_padtool(args, in, out, err);
  if (status != 0)
    return {{"status", status}, {"error", first_line(err.str())}};
  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(folder))
    written.push_back(entry.path());
  std::sort(written.begin(), written.end());
  nlohmann::json files = nlohmann::json::object();
  for (const auto& path : written)
    files[path.filename().string()] = read_whole(path);
  return {{"status", 0}, {"stdout", out.str()}, {"files", std::move(files)}};
}

}  // namespace

// The returned text stays valid until the next call.
extern "C" const char* padtool_run(const char* request) {
  static std::string result;
  try {
    result = run(request).dump();
  } catch (const std::exception& e) {
    result = nlohmann::json{{"status", 2}, {"error", std::string("padtool: ") + e.what()}}.dump();
  }
  return result.c_str();
}
