// The files padtool writes for a request, made by the engine when asked for and handed to the
// browser as downloads: the JSON and CSV reports, the SPICE netlist, and a Touchstone file for
// each pad with a frequency response (one click, one file).

import { el } from './dom.js';

// padtool's key of a pad of the report ("T" -> "t", "Bridged-T" -> "bridged-t").
function padKey(pad) {
  return pad.topology.toLowerCase();
}

// The pads of a shown report: a typed network, or the first design's pads.
function padsOf(report) {
  return report.network ? [report.network] : (report.designs?.[0]?.pads ?? []);
}

// A response's ports: one return loss each (return_loss_in_db, return_loss_out_db, _out2_db...).
function portCount(response) {
  return Object.keys(response).filter((key) => /^return_loss_(in|out\d*)_db$/.test(key)).length;
}

// The request of one pad alone: a design of several pads asks for that one; other requests hold
// one pad already. An L pad keeps which side it matches.
function onePad(request, key, count) {
  if (count < 2 || request.command !== 'design') return { ...request };
  const alone = { ...request, pad: [key] };
  if (key !== 'l') delete alone.match;
  return alone;
}

// Each download of a shown request: { label, request, stdout (the file name when the report is
// standard output), type }. A Touchstone file takes its own options (its version, its reference).
export function downloadsOf(role, request, report, touchstone = {}) {
  const name = `padcalc-${role}`;
  const list = [
    { id: 'json', label: 'JSON', request: { ...request, format: 'json' }, stdout: `${name}.json`, type: 'application/json' },
    { id: 'csv', label: 'CSV', request: { ...request, format: 'csv' }, stdout: `${name}.csv`, type: 'text/csv' },
    { id: 'spice', label: 'SPICE', request: { ...request, spice: `${name}.cir` }, type: 'text/plain' },
  ];
  const pads = padsOf(report).filter((pad) => pad.frequency_response);
  for (const pad of pads) {
    const key = padKey(pad);
    list.push({
      id: 'touchstone', pad: key, label: pads.length > 1 ? `Touchstone, ${pad.topology}` : 'Touchstone',
      request: {
        ...onePad(request, key, padsOf(report).length), ...touchstone,
        touchstone: `${name}-${key}.s${portCount(pad.frequency_response)}p`,
      },
      type: 'text/plain',
    });
  }
  return list;
}

function save(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = el('a', { href: url, download: name, hidden: true });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The files of one download: [{ name, text }] or the engine's reason.
export async function filesOf(engine, download) {
  const result = await engine.run(download.request);
  if (result.status !== 0) return { error: result.error, option: result.option };
  if (download.stdout) return { files: [{ name: download.stdout, text: result.stdout }] };
  return { files: Object.entries(result.files ?? {}).map(([file, text]) => ({ name: file, text })) };
}

export function downloadButtons(engine, role, request, report, touchstone, onError) {
  const buttons = downloadsOf(role, request, report, touchstone).map((download) => {
    const button = el('button', { type: 'button', 'data-download': download.id, 'data-pad': download.pad, 'data-role': role },
      download.label);
    button.addEventListener('click', async () => {
      const made = await filesOf(engine, download);
      if (made.error) onError(made.error, made.option);
      else for (const file of made.files) save(file.name, file.text, download.type);
    });
    return button;
  });
  return el('div', { class: 'buttons', role: 'group', 'aria-label': `Files of the ${role}` }, buttons);
}
