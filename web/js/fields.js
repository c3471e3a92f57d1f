// How the page words the options it offers beyond the start data, and in which section each sits.
// What an option is (its kind, its choices, its default, the commands it applies to) is padtool's
// vocabulary's, which the engine gives (vocabulary.js); only the words a person reads are here.
// A new option on the page is a name in a section's list, and a row below when the vocabulary's
// own help and choices do not read well as a label.

// The sections of further options, in the order shown. `where`: the element the section goes in
// ('more', the sections under the results, or 'files', beside the downloads).
export const SECTIONS = [
  { id: 'sec-standard', title: 'Standard values', options: ['series', 'legs', 'prefer', 'min-return-loss'] },
  { id: 'sec-power', title: 'Power and ratings', options: ['power', 'rating'] },
  { id: 'sec-tolerance', title: 'Tolerance', options: ['tolerance', 'distribution', 'trials', 'seed'] },
  {
    id: 'sec-response', title: 'Frequency response',
    options: ['freq', 'points', 'linear', 'package', 'parasitics', 'flatness', 'return-loss-limit'],
  },
  { id: 'sec-topologies', title: 'Other pads', options: ['pad', 'match'], commands: ['design'] },
  { id: 'file-fields', where: 'files', options: ['touchstone-version', 'reference'] },
];

// Each option's words: its label, a placeholder, a hint, an inputmode, the label of the default
// (the empty choice, which leaves the option out of the request) and of each choice; `checks`
// makes a list of choices a box each, leaving out `without`.
export const FIELDS = {
  series: { label: 'Series', empty: 'exact values' },
  legs: { label: 'Parts per resistor', empty: 'one', choices: { 2: 'two, in series or in parallel' } },
  prefer: {
    label: 'Where no values give both, favour', empty: 'a balance of loss and match',
    choices: { loss: 'the attenuation', match: 'the match' },
  },
  'min-return-loss': { label: 'Lowest return loss of a port, dB', inputmode: 'decimal' },
  power: { label: 'Power into the pad (W, mW or dBm)', placeholder: '1W or 30dBm' },
  rating: { label: 'Rating of each resistor', placeholder: '0.25W' },
  tolerance: { label: 'Tolerance, %', placeholder: '5', inputmode: 'decimal' },
  distribution: {
    label: 'Each resistor drawn', empty: 'uniformly within the tolerance',
    choices: { normal: 'normally, the tolerance at 3 sigma' },
  },
  trials: { label: 'Monte Carlo trials', inputmode: 'numeric' },
  seed: { label: 'Seed', inputmode: 'numeric' },
  freq: { label: 'Sweep, START:STOP (Hz, kHz, MHz, GHz)', placeholder: '1MHz:6GHz' },
  points: { label: 'Points', inputmode: 'numeric' },
  linear: { label: 'Linear spacing' },
  package: { label: 'Chip resistor package', empty: 'ideal parts' },
  parasitics: { label: 'Measured parasitics', placeholder: 'L=0.5nH,C=0.05pF' },
  flatness: { label: 'Flat bands within, dB (one or more, by commas)' },
  'return-loss-limit': { label: 'Return loss kept in a flat band, dB', inputmode: 'decimal' },
  pad: {
    label: 'Further pads to design', checks: true, without: ['t', 'pi', 'all'],
    choices: { 'bridged-t': 'Bridged-T', h: 'H (balanced T)', o: 'O (balanced Pi)', l: 'L' },
  },
  match: { label: 'An L pad matches', empty: 'the source', choices: { load: 'the load' } },
  'touchstone-version': {
    label: 'Touchstone version', empty: '2.0 where the ports differ, else 1.1',
    choices: { 1: '1.1, which every reader takes', 2: '2.0, each port with its own reference' },
  },
  reference: { label: 'Reference of every port (1.1), Ω', placeholder: 'the source\'s', inputmode: 'decimal' },
};

// The pads a user types resistors into, and what the page calls each pad of the report.
export const TYPED_PADS = {
  t: { key: 't', topology: 'T', names: ['R1', 'R2', 'R3'], other: 'pi' },
  pi: { key: 'pi', topology: 'Pi', names: ['RA', 'RB', 'RC'], other: 't' },
};
