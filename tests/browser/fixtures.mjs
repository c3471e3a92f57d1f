// Development fixtures for the page while the WebAssembly engine is not built: the native
// padtool's output for every request the browser tests and the benchmark make.
//   node fixtures.mjs PADTOOL OUT.json

import { writeFileSync } from 'node:fs';
import { canonical } from '../../web/js/engine.js';
import { DEFAULT_STATE, requestsFor } from '../../web/js/request.js';
import { DESIGNS, BAD_INPUT, BAD_INPUT_BASE, NUMBER_FORMS, BENCH } from './cases.mjs';
import { requestsOf, stateOf, variantsOf, runPadtool } from './states.mjs';

const [padtool, out] = process.argv.slice(2);
const table = {};
const add = (request) => {
  const key = canonical(request);
  if (!(key in table)) table[key] = runPadtool(padtool, request);
};
const addShown = (shown) => {
  for (const { role, request } of shown) {
    add({ ...request, format: 'json' });
    for (const variant of variantsOf(role, request)) add(variant);
  }
};

const designs = [
  ...DESIGNS,
  ...DESIGNS.filter((d) => d.typed).map((d) => ({ ...d, typed: undefined })),
  { fields: {} }, // the page as it opens
  { fields: BAD_INPUT_BASE },
  ...BENCH.flatMap((b) => b.losses.map((loss) => ({ fields: { ...b.fields, loss } }))),
  { fields: { loss: '19.97' } }, { fields: { loss: '20.03' } }, { fields: { loss: 'min' } },
  ...NUMBER_FORMS.map(({ field, text }) => ({ fields: { ...BAD_INPUT_BASE, [field]: text } })),
];
for (const design of designs) {
  try {
    addShown(requestsOf(padtool, design));
  } catch {
    for (const step of requestsFor(stateOf(design))) if (step.request) add({ ...step.request, format: 'json' });
  }
}
for (const bad of BAD_INPUT) {
  const design = bad.message === 't'
    ? { fields: BAD_INPUT_BASE, typed: { [bad.field]: bad.text } }
    : { fields: { ...BAD_INPUT_BASE, [bad.field]: bad.text } };
  try {
    addShown(requestsOf(padtool, design));
  } catch {
    // The refused request itself, with the resistors the page would send for a typed one.
    if (design.typed) {
      const base = requestsOf(padtool, { fields: BAD_INPUT_BASE });
      const t = base[0].report.designs[0].pads[0].resistors.map((r) => JSON.stringify(r.ohms));
      t[0] = bad.text;
      add({ ...requestsFor({ ...DEFAULT_STATE, ...BAD_INPUT_BASE, typed: { pad: 't', values: t } })[0].request, format: 'json' });
    } else {
      for (const step of requestsFor(stateOf(design))) if (step.request) add({ ...step.request, format: 'json' });
    }
  }
}
writeFileSync(out, JSON.stringify(table));
console.log(`${Object.keys(table).length} fixtures in ${out}`);
