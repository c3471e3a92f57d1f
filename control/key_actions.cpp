#include "control/key_actions.hpp"

#include <array>

#include "control/program.hpp"
#include "entry/value_entry.hpp"
#include "state/command_keys.hpp"

namespace padcalc {

namespace {

// The step of keys 9 and 0. It stands inside the expression DB1 - 0.03, which is evaluated in
// extended precision, so it keeps its extended value; only the result is rounded as it is
// stored in DB1. A step held as a stored real (0.0299999999999993605) would move some results by
// a unit in the last place, and below the minimum loss, where the power shares are
// ill-conditioned, by a thousand percent.
constexpr Extended kDbStep = 0.03L;

// An entry of one typed value: its prompt, the number and its echo.
template <void (*Enter)(Console&, DESIGNSTATE&)>
void enter(Program& program) {
  Enter(program.console(), program.state());
}

constexpr std::array<KeyAction, 19> kKeyActions{{
    {.key = '1', .act = enter<ENTERR1>},
    {.key = '2', .act = enter<ENTERR2>},
    {.key = '3', .act = enter<ENTERR3>},
    {.key = 'A', .act = enter<ENTERRA>},
    {.key = 'B', .act = enter<ENTERRB>},
    {.key = 'C', .act = enter<ENTERRC>},
    {.key = '9', .act = [](Program& p) { p.state().DB1 = p.state().DB1 - kDbStep; }},
    {.key = '0', .act = [](Program& p) { p.state().DB1 = p.state().DB1 + kDbStep; }},
    {.key = kMinimumLossKey, .act = [](Program& p) { p.state().DB1 = p.state().DBMINLOSS; }},
    {.key = 'S', .act = enter<ENTERRG>},
    {.key = 'L', .act = enter<ENTERRL>},
    {.key = 'D', .act = enter<ENTERDB1>},
    {.key = kQuitKey, .act = [](Program& p) { p.QUITPROGRAM(); }},
    {.key = '4'},
    {.key = '5'},
    {.key = '6'},
    {.key = '7'},
    {.key = '8'},
    {.key = kIntroductionKey},
}};

}  // namespace

std::span<const KeyAction> key_actions() {
  return kKeyActions;
}

const KeyAction* find_key_action(char key) {
  for (const KeyAction& action : kKeyActions)
    if (action.key == key)
      return &action;
  return nullptr;
}

}  // namespace padcalc
