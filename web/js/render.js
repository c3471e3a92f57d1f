// The figures of padtool's JSON report laid out on the page. Every figure is an element that
// carries its padtool name, its full value and its place in the report (see dom.js `figure`).
// Nothing is computed here: values are only rounded for show.

import { el, figure, FORMATS } from './dom.js';
import { schematic, canDraw } from './schematic.js';
import { responsePlot } from './plot.js';

const TOPOLOGY_TITLES = {
  T: 'T pad', Pi: 'Pi pad', 'Bridged-T': 'Bridged-T pad', H: 'H pad', O: 'O pad', L: 'L pad',
  Splitter: 'Splitter',
};
export function padTitle(topology) {
  return TOPOLOGY_TITLES[topology] ?? `${topology} pad`;
}

// The title of a pad by padtool's key ("bridged-t" -> "Bridged-T pad").
export function padTitleOfKey(key) {
  return padTitle(Object.keys(TOPOLOGY_TITLES).find((topology) => topology.toLowerCase() === key) ?? key);
}

function metricLabel(key) {
  const out = /^return_loss_out(\d*)_db$/.exec(key);
  if (out) return `return loss out${out[1] ? ` ${out[1]}` : ''}, dB`;
  return { attenuation_db: 'attenuation, dB', return_loss_in_db: 'return loss in, dB' }[key] ?? key;
}

function portLabel(key) {
  if (key === 'input') return 'input';
  if (key === 'output') return 'output';
  return `output ${key.slice('output'.length)}`;
}

function portKeys(pad) {
  return Object.keys(pad).filter((k) => /^(input|output\d*)$/.test(k));
}

function row(...cells) {
  return el('tr', null, cells);
}

function th(text, attrs) {
  return el('th', { scope: 'col', ...attrs }, text);
}

// The resistors with their shares, the standard parts beside them and the watts each takes. Each
// cell carries its column's heading (data-label), which a narrow screen shows beside the value
// in place of the table's head row.
function resistorTable(pad, path) {
  const std = pad.standard;
  const power = pad.power;
  const head = ['resistor', 'Ω', 'share'];
  if (std) head.push(std.series, `${std.series} share`);
  if (power) head.push('watts', 'rating');
  const cell = (column, attrs, ...content) => el('td', { ...attrs, 'data-label': head[column] }, content);
  const rows = pad.resistors.map((r, i) => {
    const rp = `${path}.resistors.${i}`;
    const cells = [
      el('th', { scope: 'row' }, r.name),
      cell(1, { class: 'num' }, figure(r.ohms, 'ohms', r.name, `${rp}.ohms`)),
      cell(2, { class: 'num' }, figure(r.share_percent, 'share', `${r.name}.share_percent`, `${rp}.share_percent`)),
    ];
    if (std) {
      const s = std.resistors[i];
      const sp = `${path}.standard.resistors.${i}`;
      // A standard part is shown by its label, as padtool's table shows it ("1.8", "910+91").
      cells.push(
        cell(3, { class: 'num' }, figure(s.label, 'text', `standard.${s.name}.label`, `${sp}.label`)),
        cell(4, { class: 'num' }, figure(s.share_percent, 'share', `standard.${s.name}.share_percent`, `${sp}.share_percent`)));
    }
    if (power) {
      const w = power.resistors[i];
      const wp = `${path}.power.resistors.${i}`;
      const at = std ? 5 : 3;
      cells.push(
        cell(at, { class: 'num' }, figure(w.watts, 'watts', `power.${w.name}.watts`, `${wp}.watts`)),
        pad.rating
          ? cell(at + 1, { class: w.over_rating ? 'over' : '' }, figure(w.over_rating, 'check', `power.${w.name}.over_rating`, `${wp}.over_rating`))
          : el('td', { class: 'empty' }));
    }
    return row(cells);
  });
  const load = [el('th', { scope: 'row' }, 'load'), el('td', { class: 'empty' }),
    cell(2, { class: 'num' }, figure(pad.load_share_percent, 'share', 'load_share_percent', `${path}.load_share_percent`))];
  if (std) {
    load.push(el('td', { class: 'empty' }), cell(4, { class: 'num' },
      figure(std.load_share_percent, 'share', 'standard.load_share_percent', `${path}.standard.load_share_percent`)));
  }
  if (power) {
    load.push(cell(std ? 5 : 3, { class: 'num' }, figure(power.load_watts, 'watts', 'power.load_watts', `${path}.power.load_watts`)), el('td', { class: 'empty' }));
  }
  return el('table', { class: 'figures resistors' },
    el('caption', { class: 'visually-hidden' }, 'Resistors and their share of the input power'),
    el('thead', null, row(head.map((text, i) => th(text, i > 0 && text !== 'rating' ? { class: 'num' } : undefined)))),
    el('tbody', null, rows, row(load)));
}

// Each port's resistance, return loss and VSWR, and with standard values theirs beside. As in the
// resistors' table, each cell carries its column's heading for a narrow screen (data-label).
function ports(pad, path) {
  const std = pad.standard;
  const head = [th('port'), th('Ω', { class: 'num' }), th('return loss dB', { class: 'num' }), th('VSWR', { class: 'num' })];
  if (std) head.push(th(`${std.series} Ω`, { class: 'num' }), th('return loss dB', { class: 'num' }), th('VSWR', { class: 'num' }));
  const rows = portKeys(pad).map((key) => {
    const cells = [el('th', { scope: 'row' }, portLabel(key))];
    for (const [set, prefix, name, label] of [[pad, path, '', ''], ...(std ? [[std, `${path}.standard`, 'standard.', `${std.series} `]] : [])]) {
      const p = set[key];
      cells.push(
        el('td', { class: 'num', 'data-label': `${label}Ω` }, figure(p.ohms, 'ohms', `${name}${key}.ohms`, `${prefix}.${key}.ohms`)),
        el('td', { class: 'num', 'data-label': `${label}return loss dB` }, figure(p.return_loss_db, 'rl', `${name}${key}.return_loss_db`, `${prefix}.${key}.return_loss_db`)),
        el('td', { class: 'num', 'data-label': `${label}VSWR` }, figure(p.vswr, 'vswr', `${name}${key}.vswr`, `${prefix}.${key}.vswr`)));
    }
    return row(cells);
  });
  return el('table', { class: 'figures ports' },
    el('caption', { class: 'visually-hidden' }, 'Port resistances, return loss and VSWR'),
    el('thead', null, row(head)), el('tbody', null, rows));
}

function item(label, ...figures) {
  return [el('dt', null, label), el('dd', null, figures)];
}

function facts(pad, path, how) {
  const list = [...item('attenuation', figure(pad.attenuation_db, 'db', 'attenuation_db', `${path}.attenuation_db`), ` dB ${how}`)];
  const std = pad.standard;
  if (std) {
    list.push(...item(`with ${std.series} values`,
      figure(std.attenuation_db, 'db', 'standard.attenuation_db', `${path}.standard.attenuation_db`), ' dB (error ',
      figure(std.attenuation_error_db, 'signed', 'standard.attenuation_error_db', `${path}.standard.attenuation_error_db`), ' dB)'));
  }
  if ('isolation_db' in pad) {
    list.push(...item('isolation', figure(pad.isolation_db, 'db', 'isolation_db', `${path}.isolation_db`), ' dB'));
    if (std) list.push(...item(`isolation with ${std.series} values`, figure(std.isolation_db, 'db', 'standard.isolation_db', `${path}.standard.isolation_db`), ' dB'));
  }
  if (pad.power) {
    list.push(...item('input power',
      figure(pad.power.input_watts, 'watts', 'power.input_watts', `${path}.power.input_watts`), ' (',
      figure(pad.power.input_dbm, 'dbm', 'power.input_dbm', `${path}.power.input_dbm`), ')'));
  }
  if (pad.rating) {
    const r = pad.rating;
    list.push(...item('rating per resistor', figure(r.rating_watts, 'watts', 'rating.rating_watts', `${path}.rating.rating_watts`)));
    list.push(...item('largest input',
      figure(r.max_input_watts, 'watts', 'rating.max_input_watts', `${path}.rating.max_input_watts`), ' (',
      figure(r.max_input_dbm, 'dbm', 'rating.max_input_dbm', `${path}.rating.max_input_dbm`), '), set by ',
      figure(r.limited_by, 'text', 'rating.limited_by', `${path}.rating.limited_by`)));
  }
  return el('dl', { class: 'facts' }, list);
}

function tolerance(t, path) {
  const corners = Object.entries(t.corners).map(([key, range]) => row(
    el('th', { scope: 'row' }, metricLabel(key)),
    el('td', { class: 'num' }, figure(range.low, 'db', `tolerance.corners.${key}.low`, `${path}.corners.${key}.low`)),
    el('td', { class: 'num' }, figure(range.high, 'db', `tolerance.corners.${key}.high`, `${path}.corners.${key}.high`))));
  const mc = t.monte_carlo;
  const metrics = Object.keys(mc).filter((k) => Array.isArray(mc[k]) && k !== 'percentiles');
  const spread = metrics.map((key) => row(el('th', { scope: 'row' }, metricLabel(key)),
    mc[key].map((v, i) => el('td', { class: 'num' }, figure(v, 'db', `tolerance.monte_carlo.${key}`, `${path}.monte_carlo.${key}.${i}`)))));
  return el('div', { class: 'tolerance' },
    el('h4', null, 'Tolerance ', figure(t.percent, 'percent', 'tolerance.percent', `${path}.percent`)),
    el('table', { class: 'figures' },
      el('caption', null, 'Worst case over the corners'),
      el('thead', null, row(th(''), th('low', { class: 'num' }), th('high', { class: 'num' }))),
      el('tbody', null, corners)),
    el('table', { class: 'figures' },
      el('caption', null, 'Monte Carlo, ',
        figure(mc.trials, 'count', 'tolerance.monte_carlo.trials', `${path}.monte_carlo.trials`), ' trials, seed ',
        figure(mc.seed, 'count', 'tolerance.monte_carlo.seed', `${path}.monte_carlo.seed`), ', ',
        figure(mc.distribution, 'text', 'tolerance.monte_carlo.distribution', `${path}.monte_carlo.distribution`), ' within the tolerance'),
      el('thead', null, row(th('percentile'),
        mc.percentiles.map((p, i) => el('th', { scope: 'col', class: 'num' }, figure(p, 'count', 'tolerance.monte_carlo.percentiles', `${path}.monte_carlo.percentiles.${i}`))))),
      el('tbody', null, spread)));
}

// The limit that ends a flat band, in padtool's words (its table's "set by ..." after a band).
const BAND_ENDS = {
  attenuation: 'set by the attenuation',
  return_loss_in: 'set by the input return loss',
  return_loss_out: 'set by the output return loss',
};

// One flat band as padtool's table says it: "within 0.5 dB, return losses above 20 dB: up to
// 2.556 GHz, set by the input return loss".
function band(r, path, i) {
  const p = (key) => `${path}.${key}.${i}`;
  const first = r.frequency_hz[0];
  const upTo = r.flat_up_to_hz[i];
  let reach;
  if (upTo === null) reach = ['not even at ', FORMATS.hz(first)];
  else if (r.flat_whole_sweep[i]) reach = ['the whole sweep, to ', figure(upTo, 'hz', 'frequency_response.flat_up_to_hz', p('flat_up_to_hz'))];
  else reach = ['up to ', figure(upTo, 'hz', 'frequency_response.flat_up_to_hz', p('flat_up_to_hz'))];
  const end = r.flat_ended_by[i];
  return el('li', { class: 'band', 'data-band': i },
    'within ', figure(r.flat_within_db[i], 'setting', 'frequency_response.flat_within_db', p('flat_within_db')),
    ' dB, return losses above ', figure(r.return_loss_limit_db, 'setting', 'frequency_response.return_loss_limit_db', `${path}.return_loss_limit_db`),
    ' dB: ', reach,
    end ? [', ', figure(end, 'text', 'frequency_response.flat_ended_by', p('flat_ended_by'), 'span', BAND_ENDS[end] ?? end)] : null);
}

// The width a plot is shown at: the window's, less the page's and the card's margins.
function plotWidth() {
  return document.documentElement.clientWidth - 64;
}

function response(r, path, title) {
  const worst = Object.keys(r).filter((key) => /^worst_return_loss_.+_db$/.test(key)).map((key) => {
    const port = key.slice('worst_return_loss_'.length, -'_db'.length);
    const hz = key.replace(/_db$/, '_hz');
    return [port, ' ', figure(r[key], 'rl', `frequency_response.${key}`, `${path}.${key}`), ' dB at ',
      figure(r[hz], 'hz', `frequency_response.${hz}`, `${path}.${hz}`)];
  });
  const list = [
    ...item('parts', figure(r.package, 'text', 'frequency_response.package', `${path}.package`), ': L ',
      figure(r.series_henry, 'henry', 'frequency_response.series_henry', `${path}.series_henry`), ', C ',
      figure(r.parallel_farad, 'farad', 'frequency_response.parallel_farad', `${path}.parallel_farad`)),
    ...item('points', figure(r.points, 'count', 'frequency_response.points', `${path}.points`), ', ',
      figure(r.spacing, 'text', 'frequency_response.spacing', `${path}.spacing`)),
    ...item('attenuation at DC', figure(r.dc_attenuation_db, 'db', 'frequency_response.dc_attenuation_db', `${path}.dc_attenuation_db`), ' dB'),
    ...item('largest departure', figure(r.largest_departure_db, 'db', 'frequency_response.largest_departure_db', `${path}.largest_departure_db`), ' dB at ',
      figure(r.largest_departure_hz, 'hz', 'frequency_response.largest_departure_hz', `${path}.largest_departure_hz`)),
    ...item('worst return loss', worst.map((w, i) => [i > 0 ? ', ' : '', w])),
  ];
  return el('div', { class: 'response' }, el('h4', null, 'Frequency response'),
    responsePlot(r, `${title} response`, plotWidth()), el('dl', { class: 'facts' }, list),
    el('ul', { class: 'bands', 'aria-label': 'Flat bands' }, (r.flat_within_db ?? []).map((_, i) => band(r, path, i))));
}

// The body of one pad's card: its drawing, its figures, its notes.
export function padBody(pad, path, how) {
  const title = padTitle(pad.topology);
  const notes = pad.notes ?? [];
  return [
    canDraw(pad.topology) ? schematic(pad, path, title) : null,
    resistorTable(pad, path),
    facts(pad, path, how),
    ports(pad, path),
    pad.tolerance ? tolerance(pad.tolerance, `${path}.tolerance`) : null,
    pad.frequency_response ? response(pad.frequency_response, `${path}.frequency_response`, title) : null,
    notes.length > 0
      ? el('ul', { class: 'notes' }, notes.map((n, i) => el('li', null, figure(n, 'text', 'notes', `${path}.notes.${i}`))))
      : null,
  ].filter(Boolean);
}

// The run's own figures: the terminations, the minimum and mismatch losses, the design loss.
export function summary(report, role, extra) {
  const p = (key) => `${role}:${key}`;
  const list = [];
  if (report.command === 'splitter') {
    list.push(...item('ports', figure(report.source_ohms, 'ohms', 'source_ohms', p('source_ohms')), ' Ω, ',
      figure(report.ways, 'count', 'ways', p('ways')), ' outputs'));
  } else {
    list.push(...item('source', figure(report.source_ohms, 'ohms', 'source_ohms', p('source_ohms')), ' Ω'));
    list.push(...item('load', figure(report.load_ohms, 'ohms', 'load_ohms', p('load_ohms')), ' Ω'));
    list.push(...item('minimum loss', figure(report.minimum_loss_db, 'db', 'minimum_loss_db', p('minimum_loss_db')), ' dB'));
    list.push(...item('mismatch loss of a direct connection', figure(report.mismatch_loss_db, 'db', 'mismatch_loss_db', p('mismatch_loss_db')), ' dB'));
  }
  if ('attenuation_db' in report) {
    list.push(...item('attenuation of the typed network', figure(report.attenuation_db, 'db', 'attenuation_db', p('attenuation_db')), ' dB'));
  }
  const designs = report.designs ?? [];
  if (designs.length > 0) {
    list.push(...item(report.command === 'splitter' ? 'loss to each output' : 'designed for',
      figure(designs[0].loss_db, 'db', 'loss_db', p('designs.0.loss_db')), ' dB'));
  }
  if (extra) list.push(...extra);
  const notes = [];
  if (report.minimum_loss_pad) {
    notes.push(el('p', { class: 'note', 'data-figure': 'minimum_loss_pad', 'data-value': 'true', 'data-path': p('minimum_loss_pad') },
      'The values apply to the minimum loss matching pad between source and load.'));
  }
  if (designs.length > 1) {
    notes.push(el('p', { class: 'note' }, `A sweep of ${designs.length} designs: the first is shown; the JSON and CSV files hold them all.`));
  }
  return [el('dl', { class: 'facts summary' }, list), ...notes];
}

