// The page's state, the engine requests it stands for, its address, and padtool's command line for
// a request. No DOM here: the tests and the fixture maker import this module under Node.js too.

// Every value is kept as the text the user typed: the engine reads numbers (1k5, 2.2k, 10dB), so
// the page passes them on as they are.
export const TEXT_KEYS = [
  'command', 'source', 'load', 'loss', 'impedance', 'ways', 'series', 'legs', 'match', 'power',
  'rating', 'tolerance', 'trials', 'seed', 'freq', 'points', 'package', 'parasitics',
  'touchstone-version', 'reference',
];
export const DEFAULT_STATE = Object.freeze({
  command: 'design', source: '50', load: '600', loss: '20', impedance: '50', ways: '2',
  series: '', legs: '', match: '', power: '', rating: '', tolerance: '', trials: '', seed: '',
  freq: '', points: '', package: '', parasitics: '', 'touchstone-version': '', reference: '',
  linear: false, pads: [], typed: null,
});

// The pads whose resistors one types on the page, and the pads one adds to them.
export const TYPED_PADS = {
  t: { key: 't', topology: 'T', names: ['R1', 'R2', 'R3'], other: 'pi' },
  pi: { key: 'pi', topology: 'Pi', names: ['RA', 'RB', 'RC'], other: 't' },
};
export const EXTRA_PADS = ['bridged-t', 'h', 'o', 'l'];

// Options shared by every command, in padtool's order of help.
const PART_OPTIONS = ['series', 'legs'];
const RUN_OPTIONS = [
  'power', 'rating', 'tolerance', 'trials', 'seed', 'freq', 'points', 'linear', 'package',
  'parasitics',
];

function trimmed(text) {
  return typeof text === 'string' ? text.trim() : text;
}

function addOptions(request, state, names) {
  for (const name of names) {
    const value = name === 'linear' ? state.linear : trimmed(state[name]);
    if (value === true || (typeof value === 'string' && value !== '')) request[name] = value;
  }
  return request;
}

// The Touchstone file's own options: they shape that file alone, so they go with its download
// and not with the requests the page shows.
const TOUCHSTONE_OPTIONS = ['touchstone-version', 'reference'];
export function touchstoneOptions(state) {
  return addOptions({}, state, TOUCHSTONE_OPTIONS);
}

function padList(first, extras) {
  return [...first, ...EXTRA_PADS.filter((pad) => extras.includes(pad))];
}

// The requests that the page shows, each with the role it plays:
//   design   - both pads (and any further ones) designed for the attenuation
//   analysis - the pad whose resistors were typed, analysed as it stands
//   redesign - the other pads, designed for the analysed attenuation (needs the analysis first)
export function requestsFor(state) {
  if (state.command === 'splitter') {
    const request = addOptions({ command: 'splitter' }, state, ['impedance', 'ways']);
    return [{ role: 'splitter', request: addOptions(addOptions(request, state, PART_OPTIONS), state, RUN_OPTIONS) }];
  }
  const base = addOptions({}, state, ['source', 'load']);
  const wantsL = state.pads.includes('l');
  if (state.typed) {
    const typed = TYPED_PADS[state.typed.pad];
    const analysis = { command: 'analyse', ...base, [typed.key]: state.typed.values.map(trimmed) };
    const redesign = (loss) => {
      const request = { command: 'design', ...base, loss, pad: padList([typed.other], state.pads) };
      if (wantsL && state.match) request.match = state.match;
      return addOptions(addOptions(request, state, PART_OPTIONS), state, RUN_OPTIONS);
    };
    return [
      { role: 'analysis', pad: typed.key, request: addOptions(analysis, state, RUN_OPTIONS) },
      { role: 'redesign', pad: typed.other, requestFor: redesign },
    ];
  }
  const request = addOptions({ command: 'design', ...base }, state, ['loss']);
  if (state.pads.length > 0) request.pad = padList(['t', 'pi'], state.pads);
  if (wantsL && state.match) request.match = state.match;
  return [{ role: 'design', request: addOptions(addOptions(request, state, PART_OPTIONS), state, RUN_OPTIONS) }];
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

// The address holds the state under padtool's option names; defaults are left out.
export function stateToQuery(state) {
  const query = new URLSearchParams();
  for (const key of TEXT_KEYS) {
    if (state[key] !== DEFAULT_STATE[key]) query.set(key, state[key]);
  }
  if (state.linear) query.set('linear', '');
  if (state.pads.length > 0) query.set('pad', state.pads.join(','));
  if (state.typed) query.set(state.typed.pad, state.typed.values.join(','));
  return query.toString();
}

export function queryToState(text) {
  const query = new URLSearchParams(text);
  const state = { ...DEFAULT_STATE, pads: [] };
  for (const key of TEXT_KEYS) {
    if (query.has(key)) state[key] = query.get(key);
  }
  if (state.command !== 'splitter') state.command = 'design';
  state.linear = query.has('linear');
  if (query.has('pad')) state.pads = query.get('pad').split(',').filter((p) => EXTRA_PADS.includes(p));
  for (const key of Object.keys(TYPED_PADS)) {
    if (!query.has(key)) continue;
    const values = query.get(key).split(',');
    if (values.length === TYPED_PADS[key].names.length) state.typed = { pad: key, values };
  }
  return state;
}
