// The T, Pi and bridged-T pads drawn as schematics, each resistor with its value and its share of the input
// power. A topology is a row: its wires, its junctions and where each resistor sits.

import { svg, svgFigure, FORMATS } from './dom.js';

const TOP = 40;
const BOTTOM = 140;
const LEFT = 14;
const RIGHT = 286;
const HALF = 22; // half a resistor's length
const WIDTH = 8; // half its width

const DRAWINGS = {
  T: {
    resistors: [
      { name: 'R1', x: 82, y: TOP, along: 'h' },
      { name: 'R2', x: 218, y: TOP, along: 'h' },
      { name: 'R3', x: 150, y: 90, along: 'v', side: 'right' },
    ],
    wires: [
      [LEFT, TOP, 82 - HALF, TOP], [82 + HALF, TOP, 218 - HALF, TOP], [218 + HALF, TOP, RIGHT, TOP],
      [150, TOP, 150, 90 - HALF], [150, 90 + HALF, 150, BOTTOM], [LEFT, BOTTOM, RIGHT, BOTTOM],
    ],
    joints: [[150, TOP], [150, BOTTOM]],
  },
  'Bridged-T': {
    top: 62,
    resistors: [
      { name: 'R1', x: 92, y: 62, along: 'h' },
      { name: 'R2', x: 208, y: 62, along: 'h' },
      { name: 'R3', x: 150, y: 24, along: 'h' },
      { name: 'R4', x: 150, y: 101, along: 'v', side: 'right' },
    ],
    wires: [
      [LEFT, 62, 92 - HALF, 62], [92 + HALF, 62, 208 - HALF, 62], [208 + HALF, 62, RIGHT, 62],
      [44, 62, 44, 24], [44, 24, 150 - HALF, 24], [150 + HALF, 24, 256, 24], [256, 24, 256, 62],
      [150, 62, 150, 101 - HALF], [150, 101 + HALF, 150, BOTTOM], [LEFT, BOTTOM, RIGHT, BOTTOM],
    ],
    joints: [[44, 62], [256, 62], [150, 62], [150, BOTTOM]],
  },
  Pi: {
    resistors: [
      { name: 'RA', x: 62, y: 90, along: 'v', side: 'right' },
      { name: 'RB', x: 238, y: 90, along: 'v', side: 'left' },
      { name: 'RC', x: 150, y: TOP, along: 'h' },
    ],
    wires: [
      [LEFT, TOP, 150 - HALF, TOP], [150 + HALF, TOP, RIGHT, TOP],
      [62, TOP, 62, 90 - HALF], [62, 90 + HALF, 62, BOTTOM],
      [238, TOP, 238, 90 - HALF], [238, 90 + HALF, 238, BOTTOM], [LEFT, BOTTOM, RIGHT, BOTTOM],
    ],
    joints: [[62, TOP], [238, TOP], [62, BOTTOM], [238, BOTTOM]],
  },
};

export function canDraw(topology) {
  return topology in DRAWINGS;
}

function resistorShape(place) {
  const [w, h] = place.along === 'h' ? [HALF, WIDTH] : [WIDTH, HALF];
  return svg('rect', { class: 'part', x: place.x - w, y: place.y - h, width: 2 * w, height: 2 * h, rx: 1 });
}

function labels(place, resistor, path) {
  if (place.along === 'h') {
    return [
      svgFigure(resistor.ohms, 'ohms', resistor.name, `${path}.ohms`, { x: place.x, y: place.y - 14, class: 'value', 'text-anchor': 'middle' }),
      svg('text', { x: place.x, y: place.y + 24, class: 'name', 'text-anchor': 'middle' }, `${resistor.name} `,
        svgFigure(resistor.share_percent, 'share', `${resistor.name}.share_percent`, `${path}.share_percent`, {}, 'tspan')),
    ];
  }
  const right = place.side === 'right';
  const x = right ? place.x + 14 : place.x - 14;
  const anchor = right ? 'start' : 'end';
  return [
    svgFigure(resistor.ohms, 'ohms', resistor.name, `${path}.ohms`, { x, y: place.y - 3, class: 'value', 'text-anchor': anchor }),
    svg('text', { x, y: place.y + 13, class: 'name', 'text-anchor': anchor }, `${resistor.name} `,
      svgFigure(resistor.share_percent, 'share', `${resistor.name}.share_percent`, `${path}.share_percent`, {}, 'tspan')),
  ];
}

// The schematic of a pad of the report at `path` (its resistors at `${path}.resistors`).
export function schematic(pad, path, title) {
  const drawing = DRAWINGS[pad.topology];
  const top = drawing.top ?? TOP;
  const byName = new Map(pad.resistors.map((r, i) => [r.name, { r, i }]));
  const spoken = pad.resistors
    .map((r) => `${r.name} ${FORMATS.ohms(r.ohms)} ohms, ${FORMATS.share(r.share_percent)} of the input power`)
    .join('; ');
  const parts = [];
  for (const place of drawing.resistors) {
    const found = byName.get(place.name);
    if (!found) continue;
    parts.push(resistorShape(place), ...labels(place, found.r, `${path}.resistors.${found.i}`));
  }
  return svg('svg', { class: 'schematic', viewBox: '0 0 300 170', role: 'img', 'aria-label': `${title}: ${spoken}` },
    drawing.wires.map(([x1, y1, x2, y2]) => svg('line', { class: 'wire', x1, y1, x2, y2 })),
    drawing.joints.map(([cx, cy]) => svg('circle', { class: 'joint', cx, cy, r: 2.5 })),
    [[LEFT, top], [LEFT, BOTTOM], [RIGHT, top], [RIGHT, BOTTOM]].map(([cx, cy]) => svg('circle', { class: 'port', cx, cy, r: 3.5 })),
    svg('text', { x: LEFT, y: BOTTOM + 22, class: 'end' }, 'from source'),
    svg('text', { x: RIGHT, y: BOTTOM + 22, class: 'end', 'text-anchor': 'end' }, 'to load'),
    parts);
}
