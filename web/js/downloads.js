// The files padtool writes for a request, made by the engine when asked for and handed to the
// browser as downloads: the JSON and CSV reports, the SPICE netlist and the Touchstone files.

import { el } from './dom.js';

// Each download: what the button says, the request's additions, and where the text comes from.
export const DOWNLOADS = [
  { label: 'JSON', add: (name) => ({ format: 'json' }), stdout: (name) => `${name}.json`, type: 'application/json' },
  { label: 'CSV', add: (name) => ({ format: 'csv' }), stdout: (name) => `${name}.csv`, type: 'text/csv' },
  { label: 'SPICE', add: (name) => ({ spice: `${name}.cir` }), type: 'text/plain' },
  { label: 'Touchstone', add: (name) => ({ touchstone: `${name}.s2p` }), needs: 'freq', type: 'text/plain' },
];

function save(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = el('a', { href: url, download: name, hidden: true });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The files of one download of a request: [{ name, text }] or the engine's reason.
export function filesOf(engine, download, request, name) {
  const result = engine.run({ ...request, ...download.add(name) });
  if (result.status !== 0) return { error: result.error };
  if (download.stdout) return { files: [{ name: download.stdout(name), text: result.stdout }] };
  return { files: Object.entries(result.files ?? {}).map(([file, text]) => ({ name: file, text })) };
}

export function downloadButtons(engine, role, request, onError) {
  const name = `padcalc-${role}`;
  const buttons = DOWNLOADS.filter((d) => !d.needs || request[d.needs]).map((download) => {
    const button = el('button', { type: 'button', 'data-download': download.label.toLowerCase(), 'data-role': role },
      `${download.label}`);
    button.addEventListener('click', () => {
      const made = filesOf(engine, download, request, name);
      if (made.error) onError(made.error);
      else for (const file of made.files) save(file.name, file.text, download.type);
    });
    return button;
  });
  return el('div', { class: 'buttons', role: 'group', 'aria-label': `Files of the ${role}` }, buttons);
}
