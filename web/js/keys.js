// The page's address: its state under padtool's option names, so that a link gives the same
// design, and what a person reads from it is what padtool would take. Values left at the form's
// defaults are left out. No DOM here.
//   ?load=75&loss=12.5&series=E24&linear=&pad=h,l&pi=...      (a typed pad: its three values)

import { TYPED_PADS } from './fields.js';

export function stateToQuery(state, defaults) {
  const query = new URLSearchParams();
  for (const [key, value] of Object.entries(defaults)) {
    if (key === 'pad' || key === 'typed') continue;
    if (typeof value === 'boolean') {
      if (state[key]) query.set(key, '');
    } else if (state[key] !== value) query.set(key, state[key]);
  }
  if (state.pad.length > 0) query.set('pad', state.pad.join(','));
  if (state.typed) query.set(state.typed.pad, state.typed.values.join(','));
  return query.toString();
}

// `further`: the pads one may add (request.js furtherPads); an address names no other.
export function queryToState(text, defaults, further) {
  const query = new URLSearchParams(text);
  const state = { ...defaults, pad: [], typed: null };
  for (const [key, value] of Object.entries(defaults)) {
    if (key === 'pad' || key === 'typed') continue;
    if (typeof value === 'boolean') state[key] = query.has(key);
    else if (query.has(key)) state[key] = query.get(key);
  }
  if (state.command !== 'splitter') state.command = 'design';
  if (query.has('pad')) state.pad = query.get('pad').split(',').filter((p) => further.includes(p));
  for (const key of Object.keys(TYPED_PADS)) {
    if (!query.has(key)) continue;
    const values = query.get(key).split(',');
    if (values.length === TYPED_PADS[key].names.length) state.typed = { pad: key, values };
  }
  return state;
}
