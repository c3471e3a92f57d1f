#include "control/program.hpp"

#include "analysis/network_analysis.hpp"
#include "console/windows.hpp"
#include "control/command_keys.hpp"
#include "control/help_lines.hpp"
#include "design/pad_design.hpp"
#include "entry/value_entry.hpp"
#include "screen/fixed_texts.hpp"
#include "screen/results_display.hpp"
#include "state/value_limits.hpp"

namespace padcalc {

namespace {

// The step of keys 9 and 0. It stands inside the expression DB1 - 0.03, which is evaluated in
// extended precision, so it keeps its extended value; only the result is rounded as it is
// stored in DB1. A step held as a stored real (0.0299999999999993605) would move some results by
// a unit in the last place, and below the minimum loss, where the power shares are
// ill-conditioned, by a thousand percent.
constexpr Extended kDbStep = 0.03_ext;

}  // namespace

int Program::run() {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

void Program::body() {
  for (;;) {
    INTRODUCTION();
    start_design();
    while (pass()) {
    }
  }
}

void Program::INTRODUCTION() {
  padcalc::INTRODUCTION(console_);  // the page, ending with its key prompt on row 25
  do {
    state_.CHOICE = Console::upcase(static_cast<char>(console_.READKEY()));
  } while (!is_one_of(state_.CHOICE, kIntroductionKeys));
  if (state_.CHOICE == 'Q')
    QUITPROGRAM();
}

void Program::QUITPROGRAM() {
  console_.WINDOW(1, 1, ScreenBuffer::kColumns, ScreenBuffer::kRows);
  console_.TEXTBACKGROUND(BLACK);
  console_.TEXTCOLOR(LIGHTGRAY);
  console_.CLRSCR();
  console_.end_program(0);
}

void Program::start_design() {
  INPUTWINDOW(console_);
  MESSAGEWINDOW(console_);
  OUTPUTSCREENTEXT(console_);
  ENTERRG(console_, state_);
  ENTERRL(console_, state_);
  ENTERDB1(console_, state_);
}

bool Program::pass() {
  clamp_attenuation();
  recompute();
  COMPUTEPOWERT(state_);
  COMPUTEPOWERPI(state_);
  show_pass_results();
  carry_out(wait_command_key());
  return state_.CHOICE != 'I';
}

void Program::clamp_attenuation() {
  state_.DB1 = padcalc::clamp_attenuation(state_.DB1);
}

// The attenuation taken over from an analysed network is not clamped in this pass: the pad is
// redesigned for what the typed network really does, even above 80 dB.
void Program::recompute() {
  if (is_one_of(state_.CHOICE, kTNetworkKeys)) {
    COMPUTETDECIBELS(state_);
    state_.DB1 = state_.DB2;
    COMPUTEPIRESISTORS(state_);
  } else if (is_one_of(state_.CHOICE, kPiNetworkKeys)) {
    COMPUTEPIDECIBELS(state_);
    state_.DB1 = state_.DB3;
    COMPUTETRESISTORS(state_);
  } else {
    COMPUTEPIRESISTORS(state_);
    COMPUTETRESISTORS(state_);
  }
}

void Program::show_pass_results() {
  OUTPUTSCREENTEXT(console_);
  DISPLAYRESISTORVALUES(console_, state_);
  W3(console_);
  console_.GOTOXY(31, 4);
  console_.write_real(state_.DB1, 9, 3);
  W23(console_);
  console_.write(kHelpLine1);
  W24(console_);
  console_.write(kHelpLine2);
  W25(console_);
  console_.write(kHelpLine3);
}

char Program::wait_command_key() {
  do {
    state_.CHOICE = Console::upcase(static_cast<char>(console_.READKEY()));
  } while (!is_one_of(state_.CHOICE, kCommandKeys));
  return state_.CHOICE;
}

void Program::carry_out(char key) {
  switch (key) {
    case '1':
      ENTERR1(console_, state_);
      break;
    case '2':
      ENTERR2(console_, state_);
      break;
    case '3':
      ENTERR3(console_, state_);
      break;
    case 'A':
      ENTERRA(console_, state_);
      break;
    case 'B':
      ENTERRB(console_, state_);
      break;
    case 'C':
      ENTERRC(console_, state_);
      break;
    case '9':
      state_.DB1 = state_.DB1 - kDbStep;
      break;
    case '0':
      state_.DB1 = state_.DB1 + kDbStep;
      break;
    case 'G':
      state_.DB1 = state_.DBMINLOSS;
      break;
    case 'S':
      ENTERRG(console_, state_);
      break;
    case 'L':
      ENTERRL(console_, state_);
      break;
    case 'D':
      ENTERDB1(console_, state_);
      break;
    case 'Q':
      QUITPROGRAM();
    default:
      break;  // 4 to 8 only trigger a pass; I leaves the loop of passes
  }
}

}  // namespace padcalc
