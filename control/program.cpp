/*
 * Drives the calculator. run turns the ProgramEnd that ends the program into its exit status. body
 * loops forever through the introduction page, the three start values and the passes. Each pass
 * recomputes from the key chosen in the pass before and only then waits for the next key. CHOICE
 * carries that key from one pass to the next.
 */
#include "control/program.hpp"

#include "analysis/network_analysis.hpp"
#include "console/windows.hpp"
#include "control/help_lines.hpp"
#include "control/key_actions.hpp"
#include "design/pad_design.hpp"
#include "entry/entry_fields.hpp"
#include "entry/entry_sequence.hpp"
#include "entry/value_entry.hpp"
#include "screen/fixed_texts.hpp"
#include "screen/results_display.hpp"
#include "state/command_keys.hpp"
#include "state/value_limits.hpp"

namespace padcalc {

int Program::run() {
  // body never returns, so a ProgramEnd is the only way out of run, and its status becomes the
  // exit code.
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
  if (state_.CHOICE == kQuitKey)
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
  // Right after start_design CHOICE still holds E from the introduction page, which is neither a T
  // nor a Pi key. The first pass therefore designs both pads before the power shares use them.
  clamp_attenuation();
  recompute();
  COMPUTEPOWERT(state_);
  COMPUTEPOWERPI(state_);
  show_pass_results();
  carry_out(wait_command_key());
  return state_.CHOICE != kIntroductionKey;
}

void Program::clamp_attenuation() {
  state_.DB1 = padcalc::clamp_attenuation(state_.DB1);
}

// The attenuation taken over from an analysed network is not clamped in this pass: the pad is
// redesigned for what the typed network really does, even above 80 dB.
void Program::recompute() {
  // CHOICE is the key of the previous pass: after key 2 the typed T network is analysed, its
  // attenuation DB2 becomes DB1, and the Pi pad is redesigned for it.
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
  echo_value(console_, state_, entry_field(EntryFieldId::DB1));
  W23(console_);
  console_.write(kHelpLine1);
  W24(console_);
  console_.write(kHelpLine2);
  W25(console_);
  console_.write(kHelpLine3);
}

char Program::wait_command_key() {
  // Keys without a row in the key table are read and dropped until an accepted one comes.
  do {
    state_.CHOICE = Console::upcase(static_cast<char>(console_.READKEY()));
  } while (!find_key_action(state_.CHOICE));
  return state_.CHOICE;
}

void Program::carry_out(char key) {
  if (const KeyAction* action = find_key_action(key); action && action->act)
    action->act(*this);
}

}  // namespace padcalc
