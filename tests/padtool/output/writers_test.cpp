// The writers walk named figures, not pads they know: a two-part L network defined here, as a
// new entry of the topology table would be and with no closed forms of its own, comes out in
// every format with its own parts and ports. And every format is driven the same way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <sstream>

#include "padtool/door/door.hpp"
#include "padtool/engine/build_report.hpp"
#include "padtool/outputs/output_table.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/request/design_losses.hpp"

namespace padtool {
namespace {

using nlohmann::json;

// Node indices are com 0, in 1 and out 2, the order of kNodes, so an index names its node.
enum : NodeIndex { kCom, kIn, kOut };
constexpr std::array<std::string_view, 3> kNodes{"com", "in", "out"};
// The last field of each part becomes its arm text in the table, as in "RS series, RP shunt out".
constexpr std::array<Part, 2> kParts{
    {{"RS", kIn, kOut, Arm::kSeries, "series"}, {"RP", kOut, kCom, Arm::kShunt, "shunt out"}}};
constexpr std::array<Port, 2> kPorts{{{"input", "in", kIn, kCom}, {"output", "out", kOut, kCom}}};
// The key "l" prefixes SPICE names such as l_pad and Xl_fwd; "L" prefixes the CSV columns and
// names the topology.
constexpr Topology kL{"L", "l", kNodes, kParts, kPorts};

// The textbook minimum-loss L pad from 75 to 50 ohms, with every option.
Report l_pad_report() {
  AnalyseJob job;
  // Minimum-loss L values from 75 to 50 ohms: RS = √(75 × 25) = 43.30 and RP = 50 × √(75/25) =
  // 86.60; the loss is 20·log10(√1.5 + √0.5) = 5.719 dB.
  job.network = {&kL, Real(75), Real(50), {Real(43.30127019_ext), Real(86.60254038_ext)}};
  job.options.power_watts = 1.0_ext;
  job.options.rating_watts = 0.25_ext;
  job.options.tolerance = 0.02_ext;
  // Power, rating, tolerance corners and a Monte Carlo of 500 trials are all switched on, so every
  // optional section is written.
  job.options.trials = 500;
  return build_report(job);
}

// What the output `name` of the output table writes: its standard output, or its one file.
std::string written(const Report& report, std::string_view name) {
  // The result of find_output is dereferenced without a check, so `name` must be in the output
  // table.
  const Output& output = *find_output(name);
  if (output.files)
    return output.files(report, "pad.cir")->front().text;
  std::ostringstream out;
  // Stream outputs build a writer on the string stream, and walk_report drives it.
  walk_report(report, *output.writer(out));
  return out.str();
}

TEST(NewTopology, JsonNamesItsPartsAndPorts) {
  const json doc = json::parse(written(l_pad_report(), "json"));
  EXPECT_NEAR(doc["attenuation_db"].get<double>(), 5.719475, 1e-6);
  const json& net = doc["network"];
  EXPECT_EQ(net["topology"], "L");
  ASSERT_EQ(net["resistors"].size(), 2u);
  EXPECT_EQ(net["resistors"][1]["name"], "RP");
  EXPECT_NEAR(net["input"]["ohms"].get<double>(), 75.0, 1e-6);
  EXPECT_NEAR(net["output"]["ohms"].get<double>(), 50.0, 1e-6);
  EXPECT_EQ(net["power"]["resistors"].size(), 2u);
  EXPECT_EQ(net["rating"]["limited_by"], "RS");
  EXPECT_TRUE(net["tolerance"]["corners"].contains("return_loss_out_db"));
  // The caption is a figure for the table only, so JSON leaves it out.
  EXPECT_FALSE(net.contains("caption"));  // figures for the table only stay out
}

TEST(NewTopology, CsvTableAndNetlistFollowTheEntry) {
  const Report report = l_pad_report();
  const std::string csv = written(report, "csv");
  const std::string header = csv.substr(0, csv.find('\n'));
  // Column names are the topology name followed by the part name, so they follow the entry and not
  // a fixed list.
  for (const char* column : {"L_RS_ohm", "L_RP_share_pct", "L_RP_watts", "L_RS_over_rating",
                             "L_tol_out_return_loss_db_high", "L_mc_in_return_loss_db_p99"})
    EXPECT_NE(header.find(column), std::string::npos) << column;
  // The L has two parts, so no column named after a third resistor may appear.
  EXPECT_EQ(header.find("R3"), std::string::npos);

  const std::string table = written(report, "table");
  // Two parts, each at its low or high tolerance, give 2^2 = 4 corners.
  for (const char* text : {"L network (RS series, RP shunt out)", "\n  RS ", "\n  RP ",
                           "worst case over the 4 corners", "input port  75.00 ohm"})
    EXPECT_NE(table.find(text), std::string::npos) << text << "\n" << table;

  const std::string deck = written(report, "spice");
  // The subcircuit is named from the topology key, and the part values carry more digits than the
  // values given.
  EXPECT_NE(deck.find(".subckt l_pad in out com\nRS in out 43.301270189"), std::string::npos)
      << deck;
  EXPECT_NE(deck.find("RP out com 86.602540379"), std::string::npos) << deck;
  EXPECT_NE(deck.find("Xl_fwd l_in l_out 0 l_pad"), std::string::npos) << deck;
}

// The columns of a fully optioned T pad, as spreadsheets and scripts read them.
TEST(CsvColumns, AreTheSameForEveryLineAndKeepTheirNames) {
  DesignJob job;
  job.source = Real(50);
  job.load = Real(600);
  // Losses of 19 and 20 dB in steps of 1 give two data lines after the header.
  job.loss = LossSweep{19, 20, 1};
  job.losses = design_losses(job.loss, job.source, job.load);
  job.topologies = {find_topology("t")};
  job.series = ESeries::kE96;
  job.options.power_watts = 1.0_ext;
  job.options.rating_watts = 0.25_ext;
  job.options.tolerance = 0.01_ext;
  job.options.trials = 100;
  const std::string csv = written(build_report(job), "csv");
  std::istringstream lines(csv);
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  const auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
  // Every line has as many fields as the header, even where a figure is empty.
  EXPECT_EQ(commas(first), commas(header));
  EXPECT_EQ(commas(second), commas(header));
  EXPECT_EQ(header,
            "source_ohm,load_ohm,loss_db,minimum_loss_db,mismatch_loss_db,T_R1_ohm,T_R2_ohm,"
            "T_R3_ohm,T_R1_share_pct,T_R2_share_pct,T_R3_share_pct,T_load_share_pct,"
            "T_attenuation_db,T_in_ohm,T_in_return_loss_db,T_in_vswr,T_out_ohm,"
            "T_out_return_loss_db,T_out_vswr,T_std_R1,T_std_R1_ohm,T_std_R2,T_std_R2_ohm,"
            "T_std_R3,T_std_R3_ohm,T_std_R1_share_pct,T_std_R2_share_pct,T_std_R3_share_pct,"
            "T_std_load_share_pct,T_std_attenuation_db,T_std_in_ohm,T_std_in_return_loss_db,"
            "T_std_in_vswr,T_std_out_ohm,T_std_out_return_loss_db,T_std_out_vswr,T_std_error_db,"
            "T_input_watts,T_R1_watts,T_R2_watts,T_R3_watts,T_load_watts,T_R1_over_rating,"
            "T_R2_over_rating,T_R3_over_rating,T_max_input_watts,T_tol_attenuation_db_low,"
            "T_tol_attenuation_db_high,T_tol_in_return_loss_db_low,T_tol_in_return_loss_db_high,"
            "T_tol_out_return_loss_db_low,T_tol_out_return_loss_db_high,T_mc_attenuation_db_p1,"
            "T_mc_attenuation_db_p5,T_mc_attenuation_db_p50,T_mc_attenuation_db_p95,"
            "T_mc_attenuation_db_p99,T_mc_in_return_loss_db_p1,T_mc_in_return_loss_db_p5,"
            "T_mc_in_return_loss_db_p50,T_mc_in_return_loss_db_p95,T_mc_in_return_loss_db_p99,"
            "T_mc_out_return_loss_db_p1,T_mc_out_return_loss_db_p5,T_mc_out_return_loss_db_p50,"
            "T_mc_out_return_loss_db_p95,T_mc_out_return_loss_db_p99,T_notes");
}

// Every format sees the same calls in the same order.
class Recorder : public ReportWriter {
 public:
  // Begins append "(" and ends append ")", and each pad adds its topology name, so the nesting of
  // the calls shows in one string.
  std::string calls;
  void begin_report(const Figure&, const Report&) override { calls += "report("; }
  void begin_step(const Figure&, const DesignStep&) override { calls += "step("; }
  void pad(const Figure& figures, const PadReport&) override {
    calls += std::get<std::string>(figures.value_of("topology")) + " ";
  }
  void end_step() override { calls += ")"; }
  void end_report() override { calls += ")"; }
};

TEST(ReportWalk, StepsAndPadsInOrder) {
  DesignJob job;
  job.source = Real(50);
  job.load = Real(50);
  job.loss = LossSweep{3, 4, 1};
  job.losses = design_losses(job.loss, job.source, job.load);
  job.topologies = {find_topology("t"), find_topology("pi")};
  Recorder recorder;
  walk_report(build_report(job), recorder);
  // Losses of 3 and 4 dB make two steps, each holding the T and then the Pi.
  EXPECT_EQ(recorder.calls, "report(step(T Pi )step(T Pi ))");
}

// The run's own figures, each under its one name, in every format: the JSON document opens
// with them, the CSV line with their columns (the step's attenuation after the terminations),
// and a design's steps are a list where a network analysed has its one network.
TEST(RunFigures, EveryFormatTakesThemByTheirNames) {
  struct Case {
    Request request;
    std::vector<std::string> json_keys;
    std::string csv_head;
  };
  Request design;
  design.command = Command::kDesign;
  design.source = "50";
  design.load = "75";
  design.loss = "10";
  design.series = "E24";
  Request analyse;
  analyse.command = Command::kAnalyse;
  analyse.source = "50";
  analyse.load = "75";
  analyse.network_values = {"20,30,40"};
  Request splitter;
  splitter.command = Command::kSplitter;
  splitter.impedance = "50";
  splitter.ways = "3";
  // Each CSV head contains these columns right after its own step column.
  const std::string losses = ",minimum_loss_db,mismatch_loss_db,";
  // A design and a splitter both step a loss and list their designs, while an analysis reports the
  // attenuation of its one network; a splitter adds its number of ways.
  const Case cases[] = {
      {design,
       {"command", "source_ohms", "load_ohms", "minimum_loss_db", "mismatch_loss_db",
        "minimum_loss_pad", "series", "designs"},
       "source_ohm,load_ohm,loss_db" + losses},
      {analyse,
       {"command", "source_ohms", "load_ohms", "minimum_loss_db", "mismatch_loss_db",
        "attenuation_db", "network"},
       "source_ohm,load_ohm,attenuation_db" + losses},
      {splitter,
       {"command", "source_ohms", "load_ohms", "minimum_loss_db", "mismatch_loss_db", "ways",
        "minimum_loss_pad", "designs"},
       "source_ohm,load_ohm,loss_db" + losses},
  };
  for (const Case& c : cases) {
    const Checked<Report> report = run_request(c.request);
    ASSERT_TRUE(report) << report.reason();
    // ordered_json keeps the keys in document order, so their order can be compared as well as
    // their names.
    const auto doc = nlohmann::ordered_json::parse(written(*report, "json"));
    std::vector<std::string> keys;
    for (const auto& item : doc.items())
      keys.push_back(item.key());
    EXPECT_EQ(keys, c.json_keys);
    EXPECT_EQ(doc["command"], command_name(c.request.command));
    // An rfind at position 0 that returns 0 means the CSV starts with the expected head.
    EXPECT_EQ(written(*report, "csv").rfind(c.csv_head, 0), 0u) << written(*report, "csv");
  }
}

}  // namespace
}  // namespace padtool
