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

function engineering(value, unit) {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '—';
  const size = Math.abs(value);
  const scales = [
    [1e9, 'G'], [1e6, 'M'], [1e3, 'k'], [1, ''], [1e-3, 'm'], [1e-6, 'µ'], [1e-9, 'n'], [1e-12, 'p'],
  ];
  for (const [scale, prefix] of scales) {
    if (size >= scale || scale === 1e-12) {
      return `${(value / scale).toPrecision(4)} ${prefix}${unit}`;
    }
  }
  return `${value} ${unit}`;
}

export const FORMATS = {
  ohms: (v) => fixed(v, 2),
  share: (v) => `${fixed(v, 0)}%`,
  db: (v) => fixed(v, 3),
  rl: (v) => fixed(v, 2),
  vswr: (v) => fixed(v, 3),
  percent: (v) => `${fixed(v, 1)} %`,
  watts: (v) => engineering(v, 'W'),
  dbm: (v) => `${fixed(v, 2)} dBm`,
  hz: (v) => engineering(v, 'Hz'),
  henry: (v) => engineering(v, 'H'),
  farad: (v) => engineering(v, 'F'),
  count: (v) => fixed(v, 0),
  text: (v) => (typeof v === 'string' ? v : '—'),
  flag: (v) => (v === true ? 'yes' : v === false ? 'no' : '—'),
};

// A figure of a report: shown rounded, with its padtool name, its full value and where it sits
// in the report (data-path, for tests and users' scripts).
export function figure(value, format, name, path, tag = 'span') {
  return el(tag, {
    class: 'fig',
    'data-figure': name,
    'data-value': typeof value === 'string' ? value : JSON.stringify(value ?? null),
    'data-path': path,
  }, FORMATS[format](value));
}

export function svgFigure(value, format, name, path, attrs, tag = 'text') {
  return svg(tag, {
    ...attrs,
    'data-figure': name,
    'data-value': typeof value === 'string' ? value : JSON.stringify(value ?? null),
    'data-path': path,
  }, FORMATS[format](value));
}
