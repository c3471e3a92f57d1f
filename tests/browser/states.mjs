// What the page should ask the engine for a design of cases.mjs, worked out the way the page does
// it (the same request module) with the native padtool standing in for the engine.

import { DEFAULT_STATE, TYPED_PADS, requestsFor } from '../../web/js/request.js';
import { padtoolJson, runPadtool } from './padtool.mjs';

export function stateOf(design) {
  return { ...DEFAULT_STATE, ...design.fields, pads: design.pads ?? [], typed: null };
}

function typedPadOf(typed) {
  const name = Object.keys(typed)[0];
  return Object.values(TYPED_PADS).find((pad) => pad.names.includes(name));
}

// The requests a design stands for, each with its role and padtool's report of it. A typed
// resistor takes the other resistors of its pad as designed (their full values).
export function requestsOf(padtool, design) {
  let state = stateOf(design);
  if (design.typed) {
    const pad = typedPadOf(design.typed);
    const [first] = resolve(padtool, state);
    const shown = first.report.designs[0].pads.find((p) => p.topology === pad.topology);
    const values = pad.names.map((name, i) => design.typed[name] ?? JSON.stringify(shown.resistors[i].ohms));
    state = { ...state, typed: { pad: pad.key, values } };
  }
  return resolve(padtool, state);
}

function resolve(padtool, state) {
  const shown = [];
  for (const step of requestsFor(state)) {
    const request = step.requestFor ? step.requestFor(shown[0].report.attenuation_db) : step.request;
    shown.push({ role: step.role, request, report: padtoolJson(padtool, request) });
  }
  return shown;
}

export { runPadtool };
