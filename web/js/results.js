// The results: the summary, the T and Pi cards (whose resistors one may type), a card for each
// further pad, and the files of each request shown, laid out from the engine's reports.

import { el, figure, FORMATS } from './dom.js';
import { padBody, padTitle, padTitleOfKey, summary } from './render.js';
import { downloadButtons } from './downloads.js';
import { argv, shellWord } from './request.js';
import { TYPED_PADS } from './fields.js';
import { plainReason } from './flow.js';

const $ = (id) => document.getElementById(id);

function withoutOption(text, prefix) {
  return text.startsWith(prefix) ? text.slice(prefix.length) : text;
}

export class Results {
  // `onType(padKey, index)`: a resistor of a typed pad was edited.
  constructor(onType) {
    this.shown = {}; // the last report of each pad key shown in the T and Pi cards
    const cards = Object.values(TYPED_PADS).map((pad) => {
      const inputs = pad.names.map((name, i) => {
        const id = `r-${name}`;
        const key = pad.key === 't' ? String(i + 1) : 'ABC'[i];
        const input = el('input', {
          id, inputmode: 'decimal', spellcheck: 'false', autocomplete: 'off',
          'aria-keyshortcuts': key, 'aria-describedby': `${pad.key}-msg`,
        });
        input.addEventListener('input', () => onType(pad.key, i));
        return el('div', { class: 'field small' },
          el('label', { for: id }, el('span', { class: 'key', 'aria-hidden': 'true' }, key), ` ${name}, Ω`), input);
      });
      return el('article', { class: 'card', id: `card-${pad.key}`, 'data-pad': pad.key, 'aria-labelledby': `${pad.key}-h` },
        el('h2', { id: `${pad.key}-h` }, padTitle(pad.topology), ' ', el('span', { class: 'how' })),
        el('div', { class: 'typed-inputs', role: 'group', 'aria-label': `${padTitle(pad.topology)} resistors` }, inputs),
        el('p', { class: 'msg', id: `${pad.key}-msg`, 'aria-live': 'polite' }),
        el('div', { class: 'body' }));
    });
    $('results').append(
      el('section', { id: 'summary', 'aria-label': 'Summary' }),
      el('div', { class: 'pads' }, cards, el('div', { id: 'extra-cards', class: 'extra' })),
      el('div', { id: 'requests', hidden: true }));
  }

  names(padKey) {
    return TYPED_PADS[padKey].names;
  }

  // A restored typed pad's values in its card, at the precision the cards show: the pad's other
  // resistors come in the address at their full value (86.4152360856533), which the page that
  // typed showed as 86.42. The request keeps the full value.
  showTyped(typed) {
    if (!typed) return;
    TYPED_PADS[typed.pad].names.forEach((name, i) => {
      const text = typed.values[i].trim();
      const exact = text !== '' && String(Number(text)) === text && /\.\d{3,}/.test(text);
      $(`r-${name}`).value = exact ? FORMATS.ohms(Number(text)) : typed.values[i];
    });
  }

  // The typed pad's values as the cards show them: those shown, the typed ones where typed.
  typedValues(padKey, typed) {
    return TYPED_PADS[padKey].names.map((name, i) => {
      if (typed?.pad === padKey) return typed.values[i];
      const r = this.shown[padKey]?.resistors?.[i];
      return r && typeof r.ohms === 'number' ? JSON.stringify(r.ohms) : $(`r-${name}`).value;
    });
  }

  // Shows the answers; returns the attenuation the pads were designed for (null if none).
  // `touchstone`: the Touchstone file's own options; `onRefusal(refusal)` places a download's.
  render(state, typed, { shown, refused }, touchstone, engine, onRefusal) {
    const splitter = state.command === 'splitter';
    for (const key of Object.keys(TYPED_PADS)) $(`card-${key}`).hidden = splitter;

    // Which report and path holds each pad.
    const pads = []; // { key, pad, path, how }
    for (const { role, report: r } of shown) {
      if (r.network) {
        pads.push({ key: typed.pad, pad: r.network, path: `${role}:network`, how: 'as typed' });
        continue;
      }
      (r.designs?.[0]?.pads ?? []).forEach((pad, i) => {
        const key = pad.topology === 'T' ? 't' : pad.topology === 'Pi' ? 'pi' : null;
        pads.push({ key, pad, path: `${role}:designs.0.pads.${i}`, how: 'as designed' });
      });
    }

    const first = shown[0]?.report;
    const loss = first ? (first.attenuation_db ?? first.designs?.[0]?.loss_db ?? null) : null;
    $('summary').replaceChildren(...(first ? summary(first, shown[0].role,
      shown[1] ? [el('dt', null, `${padTitle(TYPED_PADS[TYPED_PADS[typed.pad].other].topology)} designed for`),
        el('dd', null, figure(shown[1].report.designs[0].loss_db, 'db', 'loss_db', `${shown[1].role}:designs.0.loss_db`), ' dB')] : null) : []));
    $('summary').hidden = !first;

    for (const pad of Object.values(TYPED_PADS)) {
      const card = $(`card-${pad.key}`);
      const found = pads.find((p) => p.key === pad.key);
      // A refused request leaves the last pad's values in place, as the calculator's record does.
      if (found) this.shown[pad.key] = found.pad;
      card.querySelector('.how').textContent = found ? found.how : '';
      card.querySelector('.body').replaceChildren(...(found ? padBody(found.pad, found.path, found.how) : []));
      card.classList.toggle('typed', typed?.pad === pad.key);
      pad.names.forEach((name, i) => {
        const input = $(`r-${name}`);
        const r = found?.pad.resistors[i];
        if (r) {
          input.dataset.figure = name;
          input.dataset.value = JSON.stringify(r.ohms);
          input.dataset.path = `${found.path}.resistors.${i}.ohms`;
        } else {
          delete input.dataset.figure;
          delete input.dataset.value;
          delete input.dataset.path;
        }
        const typedHere = typed?.pad === pad.key;
        if (r && !typedHere && document.activeElement !== input) input.value = FORMATS.ohms(r.ohms);
      });
    }

    $('extra-cards').replaceChildren(
      ...pads.filter((p) => p.key === null).map((p) =>
        el('article', { class: 'card', 'data-topology': p.pad.topology },
          el('h2', null, padTitle(p.pad.topology), ' ', el('span', { class: 'how' }, p.how)),
          padBody(p.pad, p.path, p.how))),
      // A pad that cannot be built for these terminations says why, in its own place.
      ...Object.entries(refused).map(([pad, reason]) =>
        el('article', { class: 'card refused', 'data-pad': pad },
          el('h2', null, padTitleOfKey(pad)),
          el('p', { class: 'msg', id: `${pad}-msg` }, withoutOption(plainReason(reason), `--pad ${pad}: `)))));

    for (const { report: r } of shown) {
      for (const pad of r.designs?.[0]?.pads ?? []) {
        for (const note of pad.notes ?? []) {
          const below = /lies below the minimum loss.*$/.exec(note);
          if (below && !$('loss-msg').textContent) {
            $('loss-msg').textContent = note.replace(/^[^:]*: /, '');
            $('loss-msg').classList.add('warn');
          }
        }
      }
    }

    $('requests').replaceChildren(...shown.map(({ role, request }) =>
      el('span', { 'data-role': role, 'data-request': JSON.stringify(request) })));
    $('download-list').replaceChildren(...shown.map(({ role, request, report: r }) => el('div', { class: 'download' },
      el('p', { class: 'command' }, el('code', null, ['padtool', ...argv(request)].map(shellWord).join(' '))),
      downloadButtons(engine, role, request, r, touchstone, (error, option) => onRefusal({ error, option })))));
    return loss;
  }
}
