/*
 * Turns each part's condition into a one-line note. A negative part's note compares the loss asked
 * for with the minimum loss. A vanishing part's note says to put a wire in its place, and a part
 * at the shunt limit is left open. Usable parts get no note.
 */
#include "padtool/engine/condition_notes.hpp"

#include "design/shunt_limit.hpp"
#include "numeric/number_echo.hpp"

namespace padtool {

namespace {

std::string db_text(Extended db) {
  return padcalc::format_real(db, 0, 3) + " dB";
}

std::string note(const std::string& name, ResistorCondition condition, Real loss_db,
                 Real minimum_loss_db) {
  // kUsable falls through to an empty text, but condition_notes never asks for a note on a usable
  // part.
  switch (condition) {
    case ResistorCondition::kNegative:
      return name + " is negative: " + db_text(loss_db) + " lies below the minimum loss of " +
             db_text(minimum_loss_db) + "; design for that loss or more";
    case ResistorCondition::kVanishing:
      return name +
             " is zero but for rounding: build this minimum-loss pad as an L network with a "
             "wire in place of " +
             name;
    case ResistorCondition::kAtShuntLimit:
      return name + " stands at the " + padcalc::format_real(padcalc::kShuntReplacement, 0, 2) +
             "-ohm limit of the design: leave it out (open) in this minimum-loss pad";
    case ResistorCondition::kUsable:
      break;
  }
  return "";
}

}  // namespace

std::vector<std::string> condition_notes(const PadNetwork& pad,
                                         const std::vector<ResistorCondition>& conditions,
                                         Real loss_db, Real minimum_loss_db) {
  std::vector<std::string> notes;
  // conditions[i] belongs to topology part i, so the list must not be longer than the topology's
  // parts.
  for (std::size_t i = 0; i < conditions.size(); ++i)
    if (conditions[i] != ResistorCondition::kUsable)
      notes.push_back(
          note(std::string(pad.topology->parts[i].name), conditions[i], loss_db, minimum_loss_db));
  return notes;
}

}  // namespace padtool
