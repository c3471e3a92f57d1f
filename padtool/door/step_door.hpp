#pragma once
// The door's answer to a step attenuator (Command::kStep): its job read (request/step_job.hpp),
// its report computed (steps/step_run.hpp), its figures (figures/step_figures.hpp) written in
// the request's format, and the files it asked for.

#include "padtool/door/door.hpp"
#include "padtool/outputs/output_table.hpp"

namespace padtool {

Answer answer_step(const Request& request, const Output& format, bool json_on_one_line);

}  // namespace padtool
