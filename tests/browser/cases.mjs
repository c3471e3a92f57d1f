// The designs the browser tests type into the page, and the bad input they try. Each design is
// what a user enters: the fields by name (the page's fields carry padtool's option names), the
// further pads ticked, and the resistors typed into a pad.

// Figures only the engine knows, which the page carries on into its next request: a typed pad's
// other resistors as designed before (the resistor's index), the typed network's attenuation.
export const DESIGNED = (index) => ({ designed: index });
export const ANALYSED = { analysed: true };

// Each design with the requests the page must ask the engine for, written out by hand, each with
// the role it plays (design, analysis of a typed pad, redesign of the other pad, splitter). A
// typed design also names the design shown before the resistor was typed.
const D50_50_10 = { command: 'design', source: '50', load: '50', loss: '10' };
export const DESIGNS = [
  {
    name: 'T and Pi between unequal terminations', fields: { source: '50', load: '600', loss: '20' },
    requests: [{ role: 'design', request: { command: 'design', source: '50', load: '600', loss: '20' } }],
  },
  {
    name: 'equal terminations', fields: { source: '75', load: '75', loss: '6' },
    requests: [{ role: 'design', request: { command: 'design', source: '75', load: '75', loss: '6' } }],
  },
  {
    name: 'below the minimum loss', fields: { source: '50', load: '600', loss: '10' },
    requests: [{ role: 'design', request: { command: 'design', source: '50', load: '600', loss: '10' } }],
  },
  {
    name: 'the minimum-loss pad', fields: { source: '75', load: '50', loss: 'min' },
    requests: [{ role: 'design', request: { command: 'design', source: '75', load: '50', loss: 'min' } }],
  },
  {
    name: 'a typed T resistor redesigns the Pi pad', fields: { source: '50', load: '50', loss: '10' }, typed: { R1: '27' },
    designed: D50_50_10,
    requests: [
      { role: 'analysis', request: { command: 'analyse', source: '50', load: '50', t: ['27', DESIGNED(1), DESIGNED(2)] } },
      { role: 'redesign', request: { command: 'design', source: '50', load: '50', loss: ANALYSED, pad: ['pi'] } },
    ],
  },
  {
    name: 'a typed Pi resistor redesigns the T pad', fields: { source: '50', load: '600', loss: '20' }, typed: { RC: '820' },
    designed: { command: 'design', source: '50', load: '600', loss: '20' },
    requests: [
      { role: 'analysis', request: { command: 'analyse', source: '50', load: '600', pi: [DESIGNED(0), DESIGNED(1), '820'] } },
      { role: 'redesign', request: { command: 'design', source: '50', load: '600', loss: ANALYSED, pad: ['t'] } },
    ],
  },
  {
    name: 'standard values, two parts a leg', fields: { source: '50', load: '50', loss: '10', series: 'E24', legs: '2' },
    requests: [{ role: 'design', request: { ...D50_50_10, series: 'E24', legs: '2' } }],
  },
  {
    name: 'E96 values with power and a rating', fields: { source: '50', load: '75', loss: '10', series: 'E96', power: '2W', rating: '0.25W' },
    requests: [{ role: 'design', request: { command: 'design', source: '50', load: '75', loss: '10', series: 'E96', power: '2W', rating: '0.25W' } }],
  },
  {
    name: 'tolerance corners and a Monte Carlo spread', fields: { source: '50', load: '50', loss: '10', series: 'E12', tolerance: '5', trials: '2000', seed: '7' },
    requests: [{ role: 'design', request: { ...D50_50_10, series: 'E12', tolerance: '5', trials: '2000', seed: '7' } }],
  },
  {
    name: 'the response of E24 parts in 0603', fields: { source: '50', load: '50', loss: '20', series: 'E24', freq: '1MHz:6GHz', package: '0603' },
    requests: [{ role: 'design', request: { command: 'design', source: '50', load: '50', loss: '20', series: 'E24', freq: '1MHz:6GHz', package: '0603' } }],
  },
  {
    name: 'every further pad', fields: { source: '50', load: '50', loss: '10' }, pads: ['bridged-t', 'h', 'o', 'l'],
    requests: [{ role: 'design', request: { ...D50_50_10, pad: ['t', 'pi', 'bridged-t', 'h', 'o', 'l'] } }],
  },
  {
    name: 'an L pad matched at the load', fields: { source: '75', load: '50', loss: '8', match: 'load' }, pads: ['l'],
    requests: [{ role: 'design', request: { command: 'design', source: '75', load: '50', loss: '8', pad: ['t', 'pi', 'l'], match: 'load' } }],
  },
  {
    name: 'a four-way splitter', fields: { command: 'splitter', impedance: '50', ways: '4', series: 'E24', power: '30dBm' },
    requests: [{ role: 'splitter', request: { command: 'splitter', impedance: '50', ways: '4', series: 'E24', power: '30dBm' } }],
  },
];

// The designs whose files the download test fetches: a design with a response and a splitter
// with one.
export const DOWNLOAD_DESIGNS = [
  {
    fields: { source: '50', load: '50', loss: '20', series: 'E24', freq: '1MHz:3GHz', package: '0603' },
    requests: [{ role: 'design', request: { command: 'design', source: '50', load: '50', loss: '20', series: 'E24', freq: '1MHz:3GHz', package: '0603' } }],
  },
  {
    fields: { command: 'splitter', impedance: '50', ways: '4', series: 'E24', power: '30dBm', freq: '1MHz:3GHz' },
    requests: [{ role: 'splitter', request: { command: 'splitter', impedance: '50', ways: '4', series: 'E24', power: '30dBm', freq: '1MHz:3GHz' } }],
  },
];

// A design whose every value differs from the page's defaults, for the link test.
export const EVERY_VALUE = {
  fields: {
    source: '75', load: '300', loss: '12.5', series: 'E24', legs: '2', prefer: 'loss', 'min-return-loss': '12',
    power: '1W', rating: '0.5W', tolerance: '2', distribution: 'normal', trials: '300', seed: '9',
    freq: '10MHz:2GHz', points: '51', package: '0402', flatness: '0.25', 'return-loss-limit': '18',
    match: 'load', 'touchstone-version': '1', reference: '75',
  },
  pads: ['h', 'l'],
  typed: { RC: '470' },
  check: ['linear'],
};

// Each section's fields as a user fills them, for every command: one section at a time, then all.
const SECTIONS = {
  standard: { series: 'E24', legs: '2', prefer: 'match', 'min-return-loss': '20' },
  power: { power: '1W', rating: '0.25W' },
  tolerance: { tolerance: '5', distribution: 'normal', trials: '500', seed: '3' },
  response: { freq: '1MHz:3GHz', package: '0603', flatness: '0.2,1', 'return-loss-limit': '15' },
};
const COMMANDS = {
  design: { fields: { source: '50', load: '75', loss: '10' } },
  analyse: { fields: { source: '50', load: '75', loss: '10' }, typed: { R1: '33' } },
  splitter: { fields: { command: 'splitter', impedance: '50', ways: '3' } },
};
export const WALK = Object.entries(COMMANDS).flatMap(([command, base]) => {
  const sections = Object.entries(SECTIONS).map(([name, fields]) => ({ name, fields }));
  if (command !== 'splitter') sections.push({ name: 'other pads', fields: {}, pads: ['bridged-t', 'h', 'o', 'l'] });
  sections.push({ name: 'all sections', fields: Object.assign({}, ...Object.values(SECTIONS)), pads: command === 'splitter' ? [] : ['bridged-t', 'h', 'o', 'l'] });
  return sections.map((s) => ({
    name: `${command}, ${s.name}`, fields: { ...base.fields, ...s.fields }, pads: s.pads, typed: base.typed,
  }));
});

// Bad input: the field typed into, what is typed (over a good design), and the field whose
// message must appear.
export const BAD_INPUT = [
  { field: 'source', text: 'abc', message: 'source' },
  { field: 'source', text: '0.5', message: 'source' },
  { field: 'load', text: '', message: 'load' },
  { field: 'loss', text: '90', message: 'loss' },
  { field: 'loss', text: '1e400', message: 'loss' },
  { field: 'loss', text: '-', message: 'loss' },
  { field: 'power', text: 'x', message: 'power' },
  { field: 'tolerance', text: '-1', message: 'tolerance' },
  { field: 'freq', text: '1MHz:1kHz', message: 'freq' },
  { field: 'points', text: '50', message: 'points' },
  { field: 'legs', text: '2', message: 'legs' },
  { field: 'R1', text: 'abc', message: 't' },
];
export const BAD_INPUT_BASE = { source: '50', load: '50', loss: '10' };

// Forms of numbers a user may type; the page must show what padtool makes of each.
export const NUMBER_FORMS = [
  { field: 'source', text: '1k5' },
  { field: 'source', text: '2.2k' },
  { field: 'loss', text: '10dB' },
];

// The benchmark's keystrokes: each design is typed over and over with the attenuation changing
// between the two values.
export const BENCH = [
  { name: 'T and Pi', fields: { source: '50', load: '600' }, losses: ['20', '19.97'] },
  { name: '201-point response with E24 values', fields: { source: '50', load: '50', series: 'E24', freq: '1MHz:6GHz', package: '0603' }, losses: ['20', '19.97'] },
];
