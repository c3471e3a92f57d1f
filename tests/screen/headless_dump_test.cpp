// The screens as the headless mode prints them when its piped input ends: the introduction page,
// and the working screen after three start values typed on one line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "control/program.hpp"
#include "terminal/headless_device.hpp"

namespace padcalc {
namespace {

// Runs the program the way padcalc does with piped input, and returns what it prints.
std::string headless_run(const std::string& input) {
  // The whole input goes into the pipe before anything reads it, and the write end is closed at
  // once, so the program sees the script followed by end of input.
  int ends[2];
  if (pipe(ends) != 0)
    return "pipe failed";
  const bool written =
      write(ends[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(ends[1]);
  // The device prints into a temporary file, which is read back in full once the run is over.
  std::FILE* output = std::tmpfile();
  std::string printed;
  // If the write fell short or no temporary file could be made, nothing runs and the result is
  // empty.
  if (written && output != nullptr) {
    HeadlessDevice device(ends[0], output);
    // The program runs on the device's keys and hands back its end code together with its final
    // screen; status is whatever run returns.
    const int status = device.run([](ConsoleDevice& keys) {
      Program program(keys);
      const int end = program.run();
      return SessionEnd{end, program.console().screen()};
    });
    // The file position stands behind the printed text, so it has to go back to the start before
    // reading.
    std::rewind(output);
    for (int c; (c = std::fgetc(output)) != EOF;)
      printed.push_back(static_cast<char>(c));
    // A non-zero status is appended to the text, so an exact comparison fails and shows that
    // status.
    if (status != 0)
      printed += "\nstatus " + std::to_string(status);
  }
  // The file and the read end are closed on every path that got past the pipe.
  if (output != nullptr)
    std::fclose(output);
  close(ends[0]);
  return printed;
}

TEST(HeadlessDump, IntroductionPage) {
  // With no input, the first key wait, on the introduction page, meets end of input at once, so
  // the dump is that page.
  const std::string printed = headless_run("");
  // The banner is a single line naming the program; the rest is the page as it stands.
  const std::string banner = printed.substr(0, printed.find('\n'));
  EXPECT_NE(banner.find("padcalc"), std::string::npos);
  // The rest starts with the line end behind the banner, which the raw string's opening line break
  // stands for.
  EXPECT_EQ(printed.substr(banner.size()), R"(

                    RESISTIVE MATCHING-PADS & ATTENUATORS

For given source and load resistances and required attenuation this program
calculates the resistor values of T and Pi networks and minimum-loss pads.

After calculating exact resistor values for a network there is a facility to
insert values from the various resistor tolerance ranges. After each insert-
tion the network's changed attenuation is automatically re-calculated. The
facility allows attenuator in-circuit performance to be predicted.

If an attenuation less than the minimum allowed by the source and load is put
in the program then one of the resistors will have a negative value. The requ-
ired attenuation must then be increased to the minimum value or more. Minimum-
loss matching pads can be used to prevent reflections and echos originating at
mis-matched junctions of different transmission systems.

The program also computes the mismatch loss which occurs when source and load
are directly connected. It is relative to the maximum possible power in the
load when source and load are impedance matched using an ideal transformer.

Percent alongside resistors is % of input power dissipated in the resistor.

 E(nter data now)  or  Q(uit program) ....
)");
}

TEST(HeadlessDump, WorkingScreenAfterThreeStartValuesOnOneLine) {
  // E leaves the introduction page, and 50, 600 and 20, separated by spaces on one line, serve as
  // source, load and attenuation. The dump is the working screen at the next key wait, where input
  // ends.
  EXPECT_EQ(headless_run("E50 600 20\n"),
            R"(                                           After each change both T and Pi pads
 S. Source resistance, ohms ..     50.0    have correct R values to provide the
 L. Load resistance, ohms ....    600.0    re-calculated dB attenuation.
 D. Decibels attenuation .....   20.000
                                           * Percent of attenuator input power.

               T-MATCHING PAD                     Pi-MATCHING PAD

            16.02         577.13                       857.37
       o---$$$$$$----*----$$$$$$---o        o----*-----$$$$$$-----*----o
             R1      ▌      R2                   ▌       Rc       ▌
 From        32%     $      1%                   $        2%      $       To
 Source              $                           $                $       Load
 ----->            34.99                       51.98          1872.76     ---->
                     $ R3                        $ Ra             $ Rb
                     ▌ 66%                       ▌ 96%            ▌  0%
       o-------------*-------------o        o----*----------------*----o

        Mismatch loss with load directly connected to generator =  5.466 dB'
             Power loss with minimum loss matching pad inserted = 16.626 dB'
   dB' values are relative to maximum available power into a z-matched load.

 Hit keys 1,2,3 to change R1,R2,R3.       Hit keys A,B,C to change Ra,Rb,Rc.
 Vary decibels with keys 9,0       G(et resistor values for minimum loss pad).
 Hit keys S,L,D to change start data.    I(ntroduction),    Q(uit) ...
)");
}

}  // namespace
}  // namespace padcalc
