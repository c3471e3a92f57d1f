// The engine requests the page's state stands for, and padtool's command line for a request. No
// DOM here: the tests import this module under Node.js too.

import { TYPED_PADS } from './fields.js';
import { choicesOf } from './vocabulary.js';

// The state: every value as the text the user typed (the engine reads numbers such as 1k5, 2.2k,
// 10dB, so the page passes them on as they are), a switch as true or false, under padtool's option
// names; beside them `command`, `pad` (the further pads ticked) and `typed` ({ pad, values } while
// a pad holds typed resistors).

// The pads one adds to the T and Pi pads, in padtool's order.
export function furtherPads(options) {
  return choicesOf(options.get('pad')).filter((pad) => !(pad in TYPED_PADS) && pad !== 'all');
}

function trimmed(text) {
  return typeof text === 'string' ? text.trim() : text;
}

function given(value) {
  return value === true || typeof value === 'number' || Array.isArray(value) || (typeof value === 'string' && value !== '');
}

// The options the page sets by its own rule rather than as typed: the pads, the side an L pad
// matches (only with an L pad), the typed network. The files' own options go with their downloads.
const OWN = new Set(['pad', 'match', ...Object.keys(TYPED_PADS)]);
function ownRule(option) {
  return OWN.has(option.name) || option.group === 'files';
}

// A request of `command`: every option of the vocabulary that applies to it, in padtool's order,
// from `own` where given there and otherwise as typed.
function requestOf(command, state, options, own = {}) {
  const request = { command };
  for (const [name, option] of options) {
    if (!option.commands.includes(command)) continue;
    const value = name in own ? own[name] : ownRule(option) ? undefined : trimmed(state[name]);
    if (given(value)) request[name] = value;
  }
  return request;
}

// The Touchstone file's own options: they shape that file alone, so they go with its download
// and not with the requests the page shows.
export function touchstoneOptions(state, options) {
  const chosen = {};
  for (const [name, option] of options) {
    if (option.group !== 'files' || option.kind === 'file') continue;
    const value = trimmed(state[name]);
    if (given(value)) chosen[name] = value;
  }
  return chosen;
}

// The requests that the page shows, each with the role it plays:
//   design   - both pads (and any further ones) designed for the attenuation
//   analysis - the pad whose resistors were typed, analysed as it stands
//   redesign - the other pads, designed for the analysed attenuation (needs the analysis first)
export function requestsFor(state, options) {
  if (state.command === 'splitter') return [{ role: 'splitter', request: requestOf('splitter', state, options) }];
  const pads = (first) => [...first, ...furtherPads(options).filter((pad) => state.pad.includes(pad))];
  const match = state.pad.includes('l') ? trimmed(state.match) : undefined;
  if (state.typed) {
    const typed = TYPED_PADS[state.typed.pad];
    const analysis = requestOf('analyse', state, options, { [typed.key]: state.typed.values.map(trimmed) });
    const redesign = (loss) => requestOf('design', state, options, { loss, pad: pads([typed.other]), match });
    return [
      { role: 'analysis', pad: typed.key, request: analysis },
      { role: 'redesign', pad: typed.other, requestFor: redesign },
    ];
  }
  const pad = state.pad.length > 0 ? pads(['t', 'pi']) : undefined;
  return [{ role: 'design', request: requestOf('design', state, options, { pad, match }) }];
}

// padtool's command line for a request: each key its long option, a list joined by commas, a
// switch on its own.
export function argv(request) {
  const args = [request.command];
  for (const [key, value] of Object.entries(request)) {
    if (key === 'command') continue;
    if (value === true) args.push(`--${key}`);
    else args.push(`--${key}`, Array.isArray(value) ? value.join(',') : String(value));
  }
  return args;
}

// A word of a command line as a POSIX shell reads it back.
export function shellWord(word) {
  return /^[A-Za-z0-9_.,:=+%\/-]+$/.test(word) ? word : `'${word.replaceAll("'", "'\\''")}'`;
}
