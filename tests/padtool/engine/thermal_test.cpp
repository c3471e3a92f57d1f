// The heat at the working temperature: each resistor's power both ways through a pad, the
// derating curve, the power balance, the film temperature, the package a hot resistor needs,
// and --check failing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "padtool/door/door.hpp"
#include "padtool/parts/thermal_rating.hpp"

namespace padtool {
namespace {

// The 50-ohm 10 dB Pi pad (RA shunt in, RB shunt out, RC series) with the heat options given.
Request ten_db_pi(std::string package, std::string power, std::string ambient) {
  Request r;
  r.source = "50";
  r.load = "50";
  r.loss = "10";
  r.pad = "pi";
  r.package = std::move(package);
  r.power = std::move(power);
  r.ambient = std::move(ambient);
  return r;
}

Report run(const Request& request) {
  const Checked<Report> report = run_request(request);
  EXPECT_TRUE(report) << report.reason();
  return *report;
}

// The one pad of a request for one.
PadReport only_pad(const Request& request) {
  return run(request).steps.front().pads.front();
}

double watts(const PadReport& pad, std::size_t part) {
  return static_cast<double>(*pad.thermal->resistors[part].watts);
}

// At 1 W the input shunt takes about 0.519 W, the series arm 0.329 W and the output shunt
// 0.052 W; power entering at the load makes the shunts trade places, and the largest input
// each way is set by the shunt at the driven end.
TEST(Heat, TheShuntsTradePlacesWhenThePadIsReversed) {
  Request request = ten_db_pi("0805", "1W", "25");
  const PadReport f = only_pad(request);
  EXPECT_NEAR(watts(f, 0), 0.519, 0.0005);
  EXPECT_NEAR(watts(f, 2), 0.329, 0.0005);
  EXPECT_NEAR(watts(f, 1), 0.052, 0.0005);
  request.reverse = true;
  const PadReport r = only_pad(request);
  EXPECT_NEAR(watts(r, 1), watts(f, 0), 1e-12);
  EXPECT_NEAR(watts(r, 0), watts(f, 1), 1e-12);
  EXPECT_NEAR(watts(r, 2), watts(f, 2), 1e-12);
  for (const PadThermal* t : {&*f.thermal, &*r.thermal}) {
    EXPECT_EQ(t->forward.limiting_resistor, 0u);
    EXPECT_EQ(t->reverse.limiting_resistor, 1u);
    EXPECT_NEAR(static_cast<double>(*t->forward.max_input_watts),
                static_cast<double>(*t->reverse.max_input_watts), 1e-12);
    // 1/8 W below the knee over the input shunt's share of 51.949 %.
    EXPECT_NEAR(static_cast<double>(*t->forward.max_input_watts), 0.125 / 0.51949385, 1e-7);
  }
}

struct DeratingCase {
  Extended rating, ambient, knee, max, expected;
};

TEST(Heat, TheRatingFallsInAStraightLineFromTheKneeToTheMaximum) {
  const DeratingCase cases[] = {
      {0.1_ext, 100, 70, 155, 0.1_ext * 55 / 85},  // the 0603 at 100 °C: 64.7 mW
      {0.1_ext, 70, 70, 155, 0.1_ext},             // at the knee, the full rating
      {0.1_ext, -40, 70, 155, 0.1_ext},            // below it too
      {1.0_ext, 155, 70, 155, 0.0_ext},            // nothing at the maximum
      {0.25_ext, 100, 25, 125, 0.25_ext * 25 / 100},
  };
  for (const DeratingCase& c : cases)
    EXPECT_NEAR(static_cast<double>(derated_watts(c.rating, c.ambient, {c.knee, c.max})),
                static_cast<double>(c.expected), 1e-15)
        << c.ambient << " on " << c.knee << ":" << c.max;
  // Through the engine, the 0603's usual tenth of a watt, in tenths of a milliwatt.
  EXPECT_NEAR(static_cast<double>(
                  only_pad(ten_db_pi("0603", "", "100")).thermal->resistors[0].derated_watts),
              0.0647, 0.00005);
}

// The input power is what the source sends towards the pad: a source of that available power
// behind the source resistance. Worked by hand for a mismatched T (20, 30, 40 ohms between 50
// and 75): 2 V behind 50 ohms makes 20 mW available and drives 2 / (50 + Rin) into R1, where
// Rin = 20 + 40 || 105. (The shares are the stored reals of the analysis: 1e-13 W.)
TEST(Heat, TheInputPowerIsWhatTheSourceMakesAvailable) {
  Request r;
  r.command = Command::kAnalyse;
  r.source = "50";
  r.load = "75";
  r.network_values = {"20,30,40"};
  r.power = "0.02";
  r.rating = "1";
  r.ambient = "25";
  const PadReport pad = only_pad(r);
  const Extended rin = 20.0_ext + 40.0_ext * 105.0_ext / 145.0_ext;
  const Extended i = 2.0_ext / (50.0_ext + rin);
  const Extended shunt_volts = i * (40.0_ext * 105.0_ext / 145.0_ext);
  EXPECT_NEAR(watts(pad, 0), static_cast<double>(i * i * 20.0_ext), 1e-13);
  EXPECT_NEAR(watts(pad, 2), static_cast<double>(shunt_volts * shunt_volts / 40.0_ext), 1e-13);
  const Extended load_amps = shunt_volts / 105.0_ext;
  EXPECT_NEAR(static_cast<double>(pad.thermal->budget->termination_watts),
              static_cast<double>(load_amps * load_amps * 75.0_ext), 1e-13);
}

// The resistors, the terminations and the reflection add up to the input power, either way
// through any pad, matched or not.
TEST(Heat, ThePowerAddsUpEitherWay) {
  std::vector<Request> requests;
  Request t;
  t.command = Command::kAnalyse;
  t.source = "50";
  t.load = "75";
  t.network_values = {"20,30,40"};
  requests.push_back(t);
  Request splitter;
  splitter.command = Command::kSplitter;
  splitter.impedance = "50";
  splitter.ways = "3";
  requests.push_back(splitter);
  Request bridged = ten_db_pi("", "", "");
  bridged.pad = "bridged-t,h,l";
  bridged.load = "50";
  bridged.series = "E12";
  requests.push_back(bridged);
  for (Request r : requests) {
    r.rating = "0.25";
    r.power = "3W";
    r.ambient = "60";
    r.duty = "40";
    for (const bool reverse : {false, true}) {
      r.reverse = reverse;
      const Report report = run(r);
      for (const PadReport& pad : report.steps.front().pads) {
        const HeatBudget& b = *pad.thermal->budget;
        Extended total = b.termination_watts + b.reflected_watts;
        for (const Extended w : b.resistor_watts)
          total += w;
        EXPECT_NEAR(static_cast<double>(total), 1.2, 1e-12)
            << pad.exact.topology->name << (reverse ? " reversed" : "");
        EXPECT_EQ(static_cast<double>(b.average_watts), 1.2);
      }
    }
  }
  // The mismatched T reflects some of it.
  t.rating = "1";
  t.power = "1";
  t.ambient = "25";
  EXPECT_GT(static_cast<double>(only_pad(t).thermal->budget->reflected_watts), 1e-5);
}

// The film runs at the ambient plus the power times the thermal resistance; a part may take
// its derated rating, and no more than brings the film to the maximum.
TEST(Heat, FilmTemperatureHeadroomAndTheHotterLimit) {
  Request r = ten_db_pi("0603", "100mW", "85");
  r.rth = "300";
  const PadReport pad = only_pad(r);
  const ResistorHeat& rc = pad.thermal->resistors[2];
  EXPECT_NEAR(static_cast<double>(*rc.film_c), 85 + watts(pad, 2) * 300, 1e-12);
  EXPECT_NEAR(static_cast<double>(rc.allowed_watts), 0.1 * 70 / 85, 1e-15);
  EXPECT_NEAR(static_cast<double>(*rc.headroom_watts), 0.1 * 70 / 85 - watts(pad, 2), 1e-15);
  EXPECT_FALSE(rc.over);
  r.rth = "2000";  // the film reaches 155 °C at 35 mW, before the derated 82 mW
  const PadReport hot = only_pad(r);
  EXPECT_NEAR(static_cast<double>(hot.thermal->resistors[0].allowed_watts), 0.035, 1e-15);
  EXPECT_TRUE(hot.thermal->resistors[0].over);  // 51.9 mW
}

// Pulsed, the average heats: a tenth of the power at 10 % duty, and a peak ten times higher.
TEST(Heat, TheAverageOfPulsedPowerSetsTheHeat) {
  Request r = ten_db_pi("1206", "2W", "70");
  const PadReport steady = only_pad(r);
  r.duty = "10%";
  const PadReport pulsed = only_pad(r);
  EXPECT_NEAR(watts(pulsed, 0), watts(steady, 0) / 10, 1e-15);
  EXPECT_NEAR(static_cast<double>(*pulsed.thermal->forward.max_input_watts),
              static_cast<double>(*steady.thermal->forward.max_input_watts) * 10, 1e-9);
}

// A leg of two parts is rated by the part that takes the more of its power.
TEST(Heat, ALegOfTwoPartsIsRatedByItsHotterPart) {
  Request r = ten_db_pi("0603", "100mW", "25");
  r.series = "E24";
  r.legs = "2";
  r.pad = "t";
  const PadReport pad = only_pad(r);
  bool two = false;
  for (std::size_t i = 0; i < pad.exact.resistors.size(); ++i) {
    const std::optional<Leg>& leg = pad.standard->values[i];
    if (!leg || !leg->second)
      continue;
    two = true;
    const Extended a = leg->first.ohms(), b = leg->second->ohms();
    EXPECT_NEAR(
        static_cast<double>(*pad.thermal->resistors[i].film_c),
        static_cast<double>(25 + *pad.thermal->resistors[i].watts * std::max(a, b) / (a + b) * 550),
        1e-12);
  }
  EXPECT_TRUE(two) << "the 10 dB T in E24 with two-part legs has a leg of two";
}

// A resistor that would not survive gets a note naming the smallest larger package that would,
// and fails --check with it; beyond any one chip package the note says so.
TEST(Heat, AResistorTooHotNamesThePackageThatSurvivesAndFailsTheCheck) {
  Request r = ten_db_pi("0805", "1W", "85");
  r.check = true;
  const PadReport pad = only_pad(r);
  const std::vector<std::string> notes{"RA needs 2512 at 85 \u00b0C",
                                       "RC needs 2512 at 85 \u00b0C"};
  EXPECT_EQ(pad.notes, notes);
  std::vector<std::size_t> hot;
  for (const CheckFailure& f : *pad.check)
    if (f.kind == CheckKind::kOverTemperature) {
      hot.push_back(f.index);
      EXPECT_EQ(f.package, std::optional<std::string_view>("2512"));
    }
  EXPECT_EQ(hot, (std::vector<std::size_t>{0, 2}));
  r.power = "0.15W";  // RA 77.9 mW, under the 0805's 102.9 mW at 85 °C
  EXPECT_TRUE(only_pad(r).check->empty());
  r.power = "2W";  // RA 1.04 W: more than a 2512's 824 mW there
  const PadReport hotter = only_pad(r);
  EXPECT_EQ(hotter.notes.front(),
            "RA takes 1.039 W at 85 \u00b0C, more than any one chip package: share it among "
            "parts or use a power resistor");
}

// The minimum-loss T from 75 to 50 ohms is an L network: its R2 is a wire whose rounding residue
// takes no heat.
TEST(Heat, AWireTakesNoHeat) {
  Request r = ten_db_pi("0603", "100mW", "85");
  r.source = "75";
  r.loss = "min";
  r.pad = "t";
  const PadReport pad = only_pad(r);
  EXPECT_EQ(watts(pad, 1), 0.0);
  EXPECT_EQ(static_cast<double>(*pad.thermal->resistors[1].film_c), 85.0);
}

// Without --ambient nothing of the heat is computed.
TEST(Heat, NothingWithoutAnAmbient) {
  const PadReport pad = only_pad(ten_db_pi("0805", "1W", ""));
  EXPECT_FALSE(pad.thermal.has_value());
  EXPECT_TRUE(pad.notes.empty());
}

}  // namespace
}  // namespace padtool
