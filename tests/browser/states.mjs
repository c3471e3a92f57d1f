// The requests of a design of cases.mjs as padtool answers them: the hand-written requests, with
// the figures only the engine knows (a typed pad's other resistors as designed, the analysed
// attenuation) filled in from the native padtool's answers, each with padtool's report.

import { DESIGNED, ANALYSED } from './cases.mjs';
import { padtoolJson, runPadtool } from './padtool.mjs';

const TYPED = { t: 'T', pi: 'Pi' };

// A request's markers replaced: DESIGNED(i) by resistor i of the typed pad as first designed (its
// full value, as the page keeps it), ANALYSED by the typed network's attenuation.
function filled(request, designed, analysed) {
  const out = {};
  for (const [key, value] of Object.entries(request)) {
    if (value === ANALYSED) out[key] = analysed;
    else if (key in TYPED && Array.isArray(value)) {
      out[key] = value.map((v) => {
        if (typeof v !== 'object') return v;
        const pad = designed.designs[0].pads.find((p) => p.topology === TYPED[key]);
        return JSON.stringify(pad.resistors[v.designed].ohms);
      });
    } else out[key] = value;
  }
  return out;
}

// [{ role, request, report }] for a design with hand-written requests.
export function requestsOf(padtool, design) {
  const designed = design.designed ? padtoolJson(padtool, design.designed) : null;
  const shown = [];
  for (const { role, request } of design.requests) {
    const analysed = shown.find((s) => s.role === 'analysis')?.report.attenuation_db;
    const complete = filled(request, designed, analysed);
    shown.push({ role, request: complete, report: padtoolJson(padtool, complete) });
  }
  return shown;
}

export { runPadtool };
