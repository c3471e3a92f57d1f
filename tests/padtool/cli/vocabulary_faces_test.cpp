// The request vocabulary walked row by row: every option, on every face that offers it (the
// command line, `padtool batch`, the Python module's and the page's door), is refused with the
// same words for the same bad value and taken with a good one; a face that does not offer it
// refuses it. A sample below is what a test needs to know of an option beyond its row: a good
// value, a bad one, and the options it needs beside it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "padtool/door/door.hpp"
#include "padtool/request/option_table.hpp"
#include "padtool/request/request_json.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using json = nlohmann::json;
using padtool_test::run;

struct Sample {
  std::string good;
  std::string bad;                   // "": none can be given (a file name, a switch)
  std::vector<std::string> context;  // options it needs beside it, as "--name value" pairs
};

const std::vector<std::string> kSweep{"--freq", "1MHz:10MHz", "--points", "3"};

std::vector<std::string> with_sweep(std::vector<std::string> more) {
  more.insert(more.end(), kSweep.begin(), kSweep.end());
  return more;
}

// A measured 10 dB T, as diagnose reads it.
const std::string kMeasured =
    "# MHz S RI R 50\n1 0 0 0.316 0 0.316 0 0 0\n2 0 0 0.316 0 0.316 0 0 0\n"
    "3 0 0 0.316 0 0.316 0 0 0\n4 0 0 0.316 0 0.316 0 0 0\n";

const std::map<std::string, Sample>& samples() {
  static const std::map<std::string, Sample> kSamples{
      {"source", {"50", "abc", {}}},
      {"load", {"75", "1e13", {}}},
      {"t", {"27,24,36", "27,24", {}}},
      {"pi", {"100,100,68", "abc", {}}},
      {"bridged-t", {"50,50,15,160", "abc", {}}},
      {"h", {"14,14,14,14,36", "abc", {}}},
      {"o", {"100,100,34,34", "abc", {}}},
      {"l", {"10,100", "abc", {}}},
      {"l-load", {"10,100", "abc", {}}},
      {"impedance", {"50", "0.1", {}}},
      {"ways", {"3", "99", {}}},
      {"bits", {"1,2,4", "1,0", {}}},
      {"switch-ron", {"1.5", "-1", {}}},
      {"switch-coff", {"0.1pF", "x", {}}},
      {"loss", {"6", "100", {}}},
      {"series", {"E24", "E7", {}}},
      {"legs", {"2", "3", {"--series", "E24"}}},
      {"prefer", {"loss", "nonesuch", {"--series", "E24"}}},
      {"optimise",
       {"band",
        "nonesuch",
        {"--pad", "pi", "--series", "E12", "--package", "0603", "--freq", "10MHz:1GHz", "--points",
         "3"}}},
      {"compensate",
       {"",
        "",
        {"--pad", "pi", "--series", "E12", "--package", "0603", "--freq", "10MHz:1GHz", "--points",
         "3", "--optimise", "band"}}},
      {"pad", {"t,pi", "t,zz", {}}},
      {"match", {"load", "nonesuch", {}}},
      {"format", {"json", "xml", {}}},
      {"power", {"27dBm", "abc", {}}},
      {"rating", {"250mW", "abc", {}}},
      {"tolerance", {"5", "60", {"--trials", "20"}}},
      {"min-return-loss", {"20", "abc", {}}},
      {"check", {"", "", {}}},
      {"distribution", {"normal", "nonesuch", {"--tolerance", "5", "--trials", "20"}}},
      {"trials", {"20", "0", {"--tolerance", "5"}}},
      {"seed", {"3", "abc", {"--tolerance", "5", "--trials", "20"}}},
      {"ambient", {"85C", "2000", {"--rating", "0.25"}}},
      {"derating", {"70:155", "200:100", {"--rating", "0.25", "--ambient", "85"}}},
      {"rth", {"500", "abc", {"--rating", "0.25", "--ambient", "85"}}},
      {"duty", {"50", "0", {"--rating", "0.25", "--ambient", "85", "--power", "0.1"}}},
      {"reverse", {"", "", {"--rating", "0.25", "--ambient", "85", "--power", "0.1"}}},
      {"spice", {"pad.cir", "", {}}},
      {"touchstone", {"pad.s2p", "", kSweep}},
      {"plot", {"pad.svg", "pad.xyz", kSweep}},
      {"freq", {"1MHz:10MHz", "abc", {"--points", "3"}}},
      {"points", {"3", "1", {"--freq", "1MHz:10MHz"}}},
      {"linear", {"", "", kSweep}},
      {"package", {"0603", "9999", kSweep}},
      {"parasitics", {"L=1nH,C=0.1pF", "Q=1", kSweep}},
      {"flatness", {"0.2,0.4", "abc", kSweep}},
      {"return-loss-limit", {"15", "200", kSweep}},
      {"touchstone-version", {"1", "3", with_sweep({"--touchstone", "pad.s2p"})}},
      {"reference",
       {"50", "abc", with_sweep({"--touchstone", "pad.s2p", "--touchstone-version", "1"})}},
      {"frequencies", {"1e6,2e6", "abc", {}}},
      {"every-trial", {"", "", {"--tolerance", "5", "--trials", "20"}}},
      {"measurement", {kMeasured, "abc", {}}},
      {"fit-parasitics", {"L", "L,C", {}}},
  };
  return kSamples;
}

std::string_view command_of(const RequestOption& row) {
  return row.commands.design     ? "design"
         : row.commands.analyse  ? "analyse"
         : row.commands.splitter ? "splitter"
         : row.commands.step     ? "step"
                                 : "diagnose";
}

// The command line's arguments of a request: diagnose's measurement is a file it names
// (unless the measurement is the option tried, which the command line does not take).
std::vector<std::string> command_line(std::vector<std::string> args,
                                      const std::filesystem::path& folder,
                                      const RequestOption& row) {
  if (args.front() != "diagnose" || row.name == "measurement")
    return args;
  const auto given = std::find(args.begin(), args.end(), "--measurement");
  const std::filesystem::path file = folder / "measured.s2p";
  std::ofstream(file) << *(given + 1);
  args.erase(given, given + 2);
  args.insert(args.begin() + 1, file.string());
  return args;
}

// A request of the row's first command with `value` for the row's option (none: a switch
// given), as a command line's arguments. Its files go to a folder of their own.
std::vector<std::string> arguments(const RequestOption& row, const std::string& value,
                                   const std::filesystem::path& folder) {
  const std::string command(command_of(row));
  std::map<std::string, std::string> given;
  if (command == "design")
    given = {{"source", "50"}, {"load", "50"}, {"loss", "10"}};
  else if (command == "analyse")
    given = {{"source", "50"}, {"load", "50"}, {"t", "27,24,36"}};
  else if (command == "diagnose")
    given = {{"source", "50"}, {"load", "50"}, {"t", "26,26,35"}, {"measurement", kMeasured}};
  else if (command == "splitter")
    given = {{"impedance", "50"}, {"ways", "2"}};
  else
    given = {{"source", "50"}, {"load", "50"}, {"bits", "1,2"}};
  const Sample& sample = samples().at(row.name);
  for (std::size_t i = 0; i + 1 < sample.context.size(); i += 2)
    given[sample.context[i].substr(2)] = sample.context[i + 1];
  if (row.network != RequestOption::kNoNetwork)
    given.erase("t");
  given[row.name] = row.flag ? "" : value;
  std::vector<std::string> args{command};
  for (auto& [name, text] : given) {
    const RequestOption* option = find_request_option(name);
    if (option && option->file)
      text = (folder / text).string();
    args.push_back("--" + name);
    if (!text.empty())
      args.push_back(text);
  }
  return args;
}

// The same request as a JSON line: a switch true, or the text given for it.
std::string json_line(const std::vector<std::string>& args, const std::string& flag_value) {
  json request{{"command", args.front()}};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string name = args[i].substr(2);
    if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
      request[name] = args[++i];
    else if (flag_value.empty())
      request[name] = true;
    else
      request[name] = flag_value;
  }
  return request.dump();
}

class VocabularyFaces : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("padtool-vocabulary-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(VocabularyFaces, EveryOptionHasASample) {
  for (const RequestOption& row : request_options())
    EXPECT_TRUE(samples().contains(row.name)) << "--" << row.name << " has no sample here";
}

// A good value is taken on every face that offers the option, and refused as an unknown option
// (or, a file, as one the face does not write) on one that does not.
TEST_F(VocabularyFaces, AGoodValueIsTakenOnEveryFaceThatOffersIt) {
  for (const RequestOption& row : request_options()) {
    if (!samples().contains(row.name))
      continue;
    const std::vector<std::string> args = arguments(row, samples().at(row.name).good, folder_);
    const std::string line = json_line(args, "");
    SCOPED_TRACE(line);
    const padtool_test::Outcome cli = run(command_line(args, folder_, row));
    if (row.faces.cli)
      EXPECT_NE(cli.status, 2) << cli.err;
    else
      EXPECT_EQ(cli.err, "padtool: unknown option --" + row.name + "\n");
    const std::string batch = run({"batch"}, line + "\n").out;
    EXPECT_EQ(batch.rfind("{\"error\"", 0) == 0, !row.faces.batch) << batch;
    for (const auto& [face, offered] :
         {std::pair{kPythonFace, row.faces.python}, std::pair{kPageFace, row.faces.page}}) {
      const Answer answer = answer_text(line, face);
      EXPECT_EQ(answer.refusal.has_value(), !offered)
          << (answer.refusal ? answer.refusal->text : "");
    }
  }
}

// A bad value gets one refusal, in the same words, on every face that offers the option; the
// refusal names the option.
TEST_F(VocabularyFaces, ABadValueIsRefusedInTheSameWordsOnEveryFace) {
  for (const RequestOption& row : request_options()) {
    if (!samples().contains(row.name))
      continue;
    const Sample& sample = samples().at(row.name);
    if (sample.bad.empty() && !row.flag)
      continue;
    const std::vector<std::string> args = arguments(row, sample.bad, folder_);
    // A switch is bad only as JSON: a command line's switch has no value.
    const std::string line = json_line(args, row.flag ? "yes" : "");
    SCOPED_TRACE(line);
    // Each face's words, from every face that offers the option.
    std::vector<std::string> texts;
    if (row.faces.cli && !row.flag) {
      const padtool_test::Outcome cli = run(command_line(args, folder_, row));
      EXPECT_EQ(cli.status, 2);
      EXPECT_TRUE(cli.err.starts_with("padtool: ") && cli.err.ends_with("\n")) << cli.err;
      texts.push_back(cli.err.substr(9, cli.err.size() - 10));
    }
    if (row.faces.batch) {
      const json refused = json::parse(run({"batch"}, line + "\n").out);
      ASSERT_TRUE(refused.contains("error")) << refused;
      texts.push_back(refused["error"]);
    }
    for (const auto& [face, offered] :
         {std::pair{kPythonFace, row.faces.python}, std::pair{kPageFace, row.faces.page}}) {
      if (!offered)
        continue;
      const Answer answer = answer_text(line, face);
      ASSERT_TRUE(answer.refusal);
      EXPECT_EQ(answer.refusal->option, row.name);
      texts.push_back(answer.refusal->text);
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts.front().starts_with("--" + row.name)) << texts.front();
    for (const std::string& text : texts)
      EXPECT_EQ(text, texts.front());
  }
}

// A line nested deeper than any request is refused on its own line, and the next one runs.
TEST(BatchNesting, ADeeplyNestedLineIsRefusedAndTheNextRuns) {
  const std::string deep(100000, '[');
  const std::string closed = deep + std::string(100000, ']');
  const padtool_test::Outcome outcome =
      run({"batch"}, deep + "\n" + closed + "\n" +
                         R"({"command": "design", "source": 50, "load": 50, "loss": 10})" + "\n");
  std::istringstream lines(outcome.out);
  std::string line;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(json::parse(line), json({{"error", "bad JSON: lists and objects nested deeper than " +
                                                     std::to_string(kDeepestRequest)}}));
  }
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_FALSE(json::parse(line).contains("error")) << line;
  EXPECT_EQ(outcome.status, 2);
}

// A refusal that quotes what the user gave stays one line on every face, line breaks and all.
TEST(DoorRefusal, QuotedTextWithLineBreaksStaysOneLine) {
  for (const DoorFace& face : {kBatchFace, kPythonFace, kPageFace}) {
    const Answer answer = answer_text(
        R"({"command": "\nalyse", "source": 50, "load": 50, "pi": [100, 100, 68]})", face);
    ASSERT_TRUE(answer.refusal.has_value());
    EXPECT_EQ(answer.refusal->text,
              "unknown command ' alyse': use design, analyse, splitter, step or diagnose");
  }
}

// A typo of an option is reported as the unknown option it is, not as the option it missed.
TEST(CommandLine, AnUnknownOptionIsReportedBeforeAMissingOne) {
  const padtool_test::Outcome outcome = run({"design", "--source", "50", "--los", "6"});
  EXPECT_EQ(outcome.err, "padtool: unknown option --los\n");
  EXPECT_EQ(outcome.status, 2);
}

}  // namespace
}  // namespace padtool
