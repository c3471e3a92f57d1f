// The frequency response drawn as SVG: attenuation above, both return losses below, against a
// logarithmic frequency axis. Only drawing happens here; every value plotted is the report's.

import { svg, FORMATS } from './dom.js';

const X0 = 64;
const X1 = 620;
const PANELS = {
  attenuation: { top: 24, bottom: 176 },
  returnLoss: { top: 236, bottom: 388 },
};
const RETURN_LOSS_CEILING = 100; // dB; a matched ideal pad's hundreds of dB would flatten the rest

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

function xScale(low, high) {
  const span = Math.log10(high / low) || 1;
  return (f) => X0 + ((Math.log10(f / low)) / span) * (X1 - X0);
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

function axes(panel, range, y, xticks, x, title) {
  const items = [svg('rect', { class: 'frame', x: X0, y: panel.top, width: X1 - X0, height: panel.bottom - panel.top })];
  for (const t of range.ticks) {
    items.push(svg('line', { class: 'grid', x1: X0, x2: X1, y1: y(t), y2: y(t) }));
    items.push(svg('text', { class: 'tick', x: X0 - 6, y: y(t) + 4, 'text-anchor': 'end' }, String(t)));
  }
  for (const f of xticks) {
    items.push(svg('line', { class: 'grid', x1: x(f), x2: x(f), y1: panel.top, y2: panel.bottom }));
    items.push(svg('text', { class: 'tick', x: x(f), y: panel.bottom + 15, 'text-anchor': 'middle' }, FORMATS.hz(f).replace(/\.?0+ /, ' ')));
  }
  items.push(svg('text', { class: 'axis-title', x: X0, y: panel.top - 8 }, title));
  return items;
}

export function responsePlot(response, label) {
  const f = response.frequency_hz;
  const low = f[0];
  const high = f[f.length - 1];
  const x = xScale(low, high);
  const xticks = logTicks(low, high);

  const att = response.attenuation_db;
  const attRange = linearTicks(Math.min(...att), Math.max(...att));
  const yA = yScale(PANELS.attenuation, attRange);

  const rin = response.return_loss_in_db;
  const rout = response.return_loss_out_db;
  const rlHigh = Math.min(Math.max(...rin, ...rout), RETURN_LOSS_CEILING);
  const rlRange = linearTicks(Math.max(0, Math.min(...rin, ...rout)), rlHigh);
  const yR = yScale(PANELS.returnLoss, rlRange);

  return svg('svg', { class: 'plot', viewBox: '0 0 640 420', role: 'img', 'aria-label': `${label}: attenuation and return losses from ${FORMATS.hz(low)} to ${FORMATS.hz(high)}` },
    axes(PANELS.attenuation, attRange, yA, xticks, x, 'Attenuation, dB'),
    line('att', f, att, x, yA),
    axes(PANELS.returnLoss, rlRange, yR, xticks, x, `Return loss, dB (in solid, out dashed${rlHigh === RETURN_LOSS_CEILING ? `; cut at ${RETURN_LOSS_CEILING} dB` : ''})`),
    line('rl-in', f, rin, x, yR),
    line('rl-out', f, rout, x, yR),
    svg('text', { class: 'axis-title', x: X1, y: 414, 'text-anchor': 'end' }, 'Frequency'));
}
