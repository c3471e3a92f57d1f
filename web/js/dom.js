// Building the page's elements. Text always goes in as text (textContent), never as markup.

const SVG_NS = 'http://www.w3.org/2000/svg';

function build(node, attrs, children) {
  for (const [name, value] of Object.entries(attrs ?? {})) {
    if (value === undefined || value === null || value === false) continue;
    node.setAttribute(name, value === true ? '' : String(value));
  }
  for (const child of children.flat(Infinity)) {
    if (child === undefined || child === null || child === false) continue;
    node.append(typeof child === 'string' ? document.createTextNode(child) : child);
  }
  return node;
}

export function el(tag, attrs, ...children) {
  return build(document.createElement(tag), attrs, children);
}

export function svg(tag, attrs, ...children) {
  return build(document.createElementNS(SVG_NS, tag), attrs, children);
}

// What a number looks like on the page. The full value stays in data-value.
function fixed(value, digits) {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '—';
  const text = value.toFixed(digits);
  return /^-0(\.0*)?$/.test(text) ? text.slice(1) : text;
}

// Four significant digits with a prefix, as padtool's table writes watts, hertz, henries and
// farads: "487.8 mW", "2.512 GHz", "0.050 pF" (no prefix below pico, none above giga).
const PREFIXES = ['p', 'n', 'u', 'm', '', 'k', 'M', 'G'];
function engineering(value, unit) {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '—';
  if (value === 0) return `0 ${unit}`;
  const exponent = Number(value.toExponential(3).split('e')[1]);
  const group = Math.min(Math.max(exponent >= 0 ? Math.trunc(exponent / 3) : -Math.trunc((2 - exponent) / 3), -4), 3);
  const decimals = Math.min(Math.max(3 - (exponent - 3 * group), 0), 3);
  const scaled = group < 0 ? value * 10 ** (-3 * group) : value / 10 ** (3 * group);
  return `${fixed(scaled, decimals)} ${PREFIXES[group + 4]}${unit}`;
}

export const FORMATS = {
  ohms: (v) => fixed(v, 2),
  share: (v) => `${fixed(v, 0)}%`,
  db: (v) => fixed(v, 3),
  // A difference, with its sign: "+0.012", "-0.040"; none on a zero.
  signed: (v) => { const t = fixed(v, 3); return /[1-9]/.test(t) && !t.startsWith('-') ? `+${t}` : t; },
  // A perfect match has no return loss: JSON null, which padtool's table writes "perfect".
  rl: (v) => (v === null ? 'perfect' : fixed(v, 2)),
  vswr: (v) => fixed(v, 3),
  percent: (v) => `${fixed(v, 1)} %`,
  watts: (v) => engineering(v, 'W'),
  dbm: (v) => `${fixed(v, 2)} dBm`,
  hz: (v) => engineering(v, 'Hz'),
  henry: (v) => engineering(v, 'H'),
  farad: (v) => engineering(v, 'F'),
  count: (v) => fixed(v, 0),
  // A setting as typed, up to six significant digits: "0.5", "20".
  setting: (v) => (typeof v === 'number' && Number.isFinite(v) ? String(Number(v.toPrecision(6))) : '—'),
  text: (v) => (typeof v === 'string' ? v : '—'),
  flag: (v) => (v === true ? 'yes' : v === false ? 'no' : '—'),
  // A limit's check, in padtool's words: over the limit or within it.
  check: (v) => (v === true ? 'OVER' : v === false ? 'ok' : '—'),
};

// A figure of a report: shown rounded, with its padtool name, its full value and where it sits
// in the report (data-path, for tests and users' scripts).
// `shown` replaces the formatted value where the page says a value in words.
export function figure(value, format, name, path, tag = 'span', shown = undefined) {
  return el(tag, {
    class: 'fig',
    'data-figure': name,
    'data-value': typeof value === 'string' ? value : JSON.stringify(value ?? null),
    'data-path': path,
  }, shown ?? FORMATS[format](value));
}

export function svgFigure(value, format, name, path, attrs, tag = 'text') {
  return svg(tag, {
    ...attrs,
    'data-figure': name,
    'data-value': typeof value === 'string' ? value : JSON.stringify(value ?? null),
    'data-path': path,
  }, FORMATS[format](value));
}
