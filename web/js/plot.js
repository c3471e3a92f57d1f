// The frequency response drawn as SVG: attenuation above, the return loss of every port below
// (a pad's input and output, a splitter's input and each output), against a logarithmic frequency
// axis. Only drawing happens here; every value plotted is the report's.

import { svg, FORMATS } from './dom.js';

// The plot is laid out in its own units at about the size it is shown (`width`, from a phone's
// 320 to 640), so that its text keeps the page's size instead of shrinking with the drawing.
const LEFT = 56;
const RIGHT_MARGIN = 16;
const PANELS = {
  attenuation: { top: 24, bottom: 176 },
  returnLoss: { top: 236, bottom: 388 },
};
const HEIGHT = 424;
const RETURN_LOSS_CEILING = 100; // dB; a matched ideal pad's hundreds of dB would flatten the rest

// The extremes of a sweep, which may be longer than a call's arguments may be.
function smallest(values) {
  return values.reduce((a, b) => (b < a ? b : a), Infinity);
}
function largest(values) {
  return values.reduce((a, b) => (b > a ? b : a), -Infinity);
}

function niceStep(span, count) {
  const raw = span / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  for (const m of [1, 2, 2.5, 5, 10]) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

function linearTicks(low, high) {
  if (!(high > low)) {
    const pad = Math.max(Math.abs(low) * 1e-3, 0.05);
    [low, high] = [low - pad, high + pad];
  }
  const step = niceStep(high - low, 4);
  const start = Math.floor(low / step) * step;
  const end = Math.ceil(high / step) * step;
  const ticks = [];
  for (let t = start; t <= end + step / 2; t += step) ticks.push(Number(t.toPrecision(12)));
  return { low: start, high: end, ticks };
}

function logTicks(low, high) {
  if (!(low > 0) || !(high > low)) return linearTicks(low, high).ticks.filter((f) => f >= low && f <= high);
  const ticks = [];
  const decades = Math.log10(high / low);
  const mantissas = decades > 2 ? [1] : decades > 0.7 ? [1, 2, 5] : [1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9];
  for (let e = Math.floor(Math.log10(low)); e <= Math.ceil(Math.log10(high)); e += 1) {
    for (const m of mantissas) {
      const f = m * 10 ** e;
      if (f >= low * (1 - 1e-9) && f <= high * (1 + 1e-9)) ticks.push(f);
    }
  }
  return ticks;
}

function xScale(low, high, x0, x1) {
  if (!(low > 0)) return (f) => x0 + ((f - low) / ((high - low) || 1)) * (x1 - x0);
  const span = Math.log10(high / low) || 1;
  return (f) => x0 + (Math.log10(f / low) / span) * (x1 - x0);
}

function yScale(panel, range) {
  return (v) => {
    const clipped = Math.min(Math.max(v, range.low), range.high);
    return panel.bottom - ((clipped - range.low) / (range.high - range.low)) * (panel.bottom - panel.top);
  };
}

function line(cls, xs, ys, x, y) {
  const points = xs.map((f, i) => `${x(f).toFixed(2)},${y(ys[i]).toFixed(2)}`).join(' ');
  return svg('polyline', { class: `trace ${cls}`, points });
}

// A frequency as a tick says it: "10 MHz", "2.5 GHz".
function tickHz(f) {
  return FORMATS.hz(f).replace(/\.?0+ /, ' ');
}

function axes(panel, range, y, xticks, x, title, [x0, x1]) {
  const items = [svg('rect', { class: 'frame', x: x0, y: panel.top, width: x1 - x0, height: panel.bottom - panel.top })];
  for (const t of range.ticks) {
    items.push(svg('line', { class: 'grid', x1: x0, x2: x1, y1: y(t), y2: y(t) }));
    items.push(svg('text', { class: 'tick', x: x0 - 6, y: y(t) + 4, 'text-anchor': 'end' }, String(t)));
  }
  // The ticks inside the sweep, and its two ends named with their frequencies.
  const inner = xticks.filter((f) => Math.abs(x(f) - x0) > 40 && Math.abs(x(f) - x1) > 40);
  for (const f of inner) {
    items.push(svg('line', { class: 'grid', x1: x(f), x2: x(f), y1: panel.top, y2: panel.bottom }));
    items.push(svg('text', { class: 'tick', x: x(f), y: panel.bottom + 15, 'text-anchor': 'middle' }, tickHz(f)));
  }
  items.push(svg('text', { class: 'tick end', x: x0, y: panel.bottom + 15, 'text-anchor': 'start' }, FORMATS.hz(x.low)));
  items.push(svg('text', { class: 'tick end', x: x1, y: panel.bottom + 15, 'text-anchor': 'end' }, FORMATS.hz(x.high)));
  items.push(svg('text', { class: 'axis-title', x: x0, y: panel.top - 8 }, title));
  return items;
}

// A limit across a panel: a dashed line with its value at the right.
function limitLine(y, value, label, [x0, x1]) {
  return [
    svg('line', { class: 'limit', x1: x0, x2: x1, y1: y(value), y2: y(value) }),
    svg('text', { class: 'limit-label', x: x1 - 4, y: y(value) - 4, 'text-anchor': 'end' }, label),
  ];
}

// The responses's flat bands: their attenuation limits (DC value ± each flatness) on the upper
// panel, the return loss limit on the lower, and where each band ends on both.
function bandMarks(r, x, yA, yR, ends) {
  const marks = [];
  const dc = r.dc_attenuation_db;
  const within = r.flat_within_db ?? [];
  if (Number.isFinite(dc)) {
    for (const w of within) {
      marks.push(...limitLine(yA, dc + w, `+${FORMATS.setting(w)} dB`, ends), ...limitLine(yA, dc - w, `−${FORMATS.setting(w)} dB`, ends));
    }
  }
  if (Number.isFinite(r.return_loss_limit_db)) {
    marks.push(...limitLine(yR, r.return_loss_limit_db, `${FORMATS.setting(r.return_loss_limit_db)} dB`, ends));
  }
  within.forEach((w, i) => {
    const edge = r.flat_up_to_hz?.[i];
    if (!Number.isFinite(edge) || r.flat_whole_sweep?.[i]) return;
    const at = x(edge);
    marks.push(svg('line', { class: 'band-edge', x1: at, x2: at, y1: PANELS.attenuation.top, y2: PANELS.returnLoss.bottom, 'data-band': i }));
    marks.push(svg('text', { class: 'band-label', x: at - 3, y: PANELS.attenuation.bottom - 6 - 14 * i, 'text-anchor': 'end' },
      `±${FORMATS.setting(w)} dB to ${tickHz(edge)}`));
  });
  return marks;
}

// `width`: the width the plot is shown at, in CSS pixels.
export function responsePlot(response, label, width = 640) {
  const w = Math.round(Math.min(Math.max(width, 320), 640));
  const ends = [LEFT, w - RIGHT_MARGIN];
  const f = response.frequency_hz;
  const low = f[0];
  const high = f[f.length - 1];
  const x = xScale(low, high, ...ends);
  x.low = low;
  x.high = high;
  const xticks = logTicks(low, high);

  // The attenuation panel holds the trace and the band's limits around the DC value.
  const att = response.attenuation_db;
  const dc = Number.isFinite(response.dc_attenuation_db) ? response.dc_attenuation_db : smallest(att);
  const widest = largest(response.flat_within_db ?? [0]);
  const attRange = linearTicks(Math.min(smallest(att), dc - widest), Math.max(largest(att), dc + widest));
  const yA = yScale(PANELS.attenuation, attRange);

  // The ports' return losses by name: return_loss_in_db, return_loss_out_db, return_loss_out2_db...
  const ports = Object.keys(response).filter((key) => /^return_loss_(in|out\d*)_db$/.test(key));
  // A perfect match has no return loss (null): it is drawn at the top of the panel.
  const losses = ports.map((key) => response[key].map((v) => (Number.isFinite(v) ? v : RETURN_LOSS_CEILING)));
  const all = losses.flat();
  const rlHigh = Math.min(Math.max(largest(all), response.return_loss_limit_db ?? 0), RETURN_LOSS_CEILING);
  const rlRange = linearTicks(Math.max(0, Math.min(smallest(all), response.return_loss_limit_db ?? Infinity)), rlHigh);
  const yR = yScale(PANELS.returnLoss, rlRange);
  const cut = rlHigh === RETURN_LOSS_CEILING ? `; cut at ${RETURN_LOSS_CEILING} dB` : '';

  return svg('svg', {
    class: 'plot', viewBox: `0 0 ${w} ${HEIGHT}`, width: w, role: 'img',
    'aria-label': `${label}: attenuation and return losses from ${FORMATS.hz(low)} to ${FORMATS.hz(high)}`,
  },
    axes(PANELS.attenuation, attRange, yA, xticks, x, 'Attenuation, dB', ends),
    line('att', f, att, x, yA),
    axes(PANELS.returnLoss, rlRange, yR, xticks, x, `Return loss, dB (in solid, out dashed${cut})`, ends),
    ports.map((key, i) => line(key === 'return_loss_in_db' ? 'rl-in' : 'rl-out', f, losses[i], x, yR)),
    bandMarks(response, x, yA, yR, ends),
    svg('text', { class: 'axis-title', x: ends[1], y: HEIGHT - 4, 'text-anchor': 'end' }, 'Frequency'));
}
