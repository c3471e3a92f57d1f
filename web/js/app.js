// The page's controller: reads the form, asks the engine, shows the report, keeps the address.

import { loadEngine, report, Superseded } from './engine.js';
import {
  DEFAULT_STATE, TEXT_KEYS, TYPED_PADS, EXTRA_PADS, requestsFor, touchstoneOptions, argv, shellWord,
  stateToQuery, queryToState,
} from './request.js';
import { el, figure, FORMATS } from './dom.js';
import { padBody, padTitle, summary } from './render.js';
import { downloadButtons, downloadsOf } from './downloads.js';

const $ = (id) => document.getElementById(id);
const form = $('form');

// Which option of padtool's each message field answers for.
const OPTION_FIELDS = {
  pad: 'pad-msg', match: 'pad-msg', t: 't-msg', pi: 'pi-msg',
};
for (const key of TEXT_KEYS) OPTION_FIELDS[key] ??= `${key}-msg`;

// The sections a value of the state opens when a link restores it.
const SECTIONS = {
  'sec-standard': ['series', 'legs'],
  'sec-power': ['power', 'rating'],
  'sec-tolerance': ['tolerance', 'trials', 'seed'],
  'sec-response': ['freq', 'points', 'package', 'parasitics', 'linear'],
  'sec-topologies': ['pads', 'match'],
};

// An attenuation as the page shows it (three decimals) and as a field then holds it: "6.002".
function shownLoss(db) {
  return String(Number(FORMATS.db(db)));
}

// The engine's reason as the page says it: without the program's name, nor the command line's
// pointer to its help, which means nothing here.
function plainReason(error) {
  return error.replace(/^padtool: /, '').replace(/ \(see padtool --help\)$/, '');
}

function withoutOption(text, prefix) {
  return text.startsWith(prefix) ? text.slice(prefix.length) : text;
}

// The further pads' titles, by padtool's key.
const EXTRA_TITLES = { 'bridged-t': 'Bridged-T', h: 'H', o: 'O', l: 'L' };

class Page {
  constructor(engine) {
    this.engine = engine;
    this.typed = null; // { pad: 't'|'pi', values: [text] } while a pad holds typed resistors
    this.shown = {}; // the last report of each pad key shown in the T and Pi cards
    this.loss = null; // the attenuation the pads were last designed for
    this.generation = 0; // the number of the latest edit shown
    this.buildCards();
  }

  buildCards() {
    const cards = Object.values(TYPED_PADS).map((pad) => {
      const inputs = pad.names.map((name, i) => {
        const id = `r-${name}`;
        const key = pad.key === 't' ? String(i + 1) : 'ABC'[i];
        const input = el('input', {
          id, inputmode: 'decimal', spellcheck: 'false', autocomplete: 'off',
          'aria-keyshortcuts': key, 'aria-describedby': `${pad.key}-msg`,
        });
        input.addEventListener('input', () => this.typeResistor(pad.key, i));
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

  readForm() {
    const state = { ...DEFAULT_STATE };
    for (const key of TEXT_KEYS) {
      const field = form.elements[key];
      if (field instanceof RadioNodeList) state[key] = field.value;
      else if (field) state[key] = field.value;
    }
    state.linear = $('linear').checked;
    state.pads = [...document.querySelectorAll('input[name=pad]:checked')].map((box) => box.value);
    state.typed = this.typed;
    return state;
  }

  writeForm(state) {
    for (const key of TEXT_KEYS) {
      const field = form.elements[key];
      if (field instanceof RadioNodeList) field.value = state[key];
      else if (field) field.value = state[key];
    }
    $('linear').checked = state.linear;
    for (const box of document.querySelectorAll('input[name=pad]')) box.checked = state.pads.includes(box.value);
    this.typed = state.typed;
    for (const [section, keys] of Object.entries(SECTIONS)) {
      if (keys.some((k) => (Array.isArray(state[k]) ? state[k].length > 0 : state[k]))) $(section).open = true;
    }
    if (this.typed) {
      TYPED_PADS[this.typed.pad].names.forEach((name, i) => { $(`r-${name}`).value = this.typed.values[i]; });
    }
  }

  // Typing one resistor: the pad as it now stands is analysed and the other redesigned for it.
  typeResistor(padKey, index) {
    const pad = TYPED_PADS[padKey];
    if (!this.typed || this.typed.pad !== padKey) {
      const shown = this.shown[padKey];
      const values = pad.names.map((name, i) => {
        const r = shown?.resistors?.[i];
        return r && typeof r.ohms === 'number' ? JSON.stringify(r.ohms) : $(`r-${name}`).value;
      });
      this.typed = { pad: padKey, values };
    }
    this.typed = { ...this.typed, values: this.typed.values.toSpliced(index, 1, $(`r-${pad.names[index]}`).value) };
    this.update();
  }

  // Both pads designed for the attenuation as the page shows it.
  redesign() {
    if (this.typed && this.loss !== null) $('loss').value = shownLoss(this.loss);
    this.typed = null;
    this.update();
  }

  step(delta) {
    if (this.loss === null) return;
    $('loss').value = shownLoss(this.loss + delta);
    this.typed = null;
    this.update();
  }

  minimum() {
    $('loss').value = 'min';
    this.typed = null;
    this.update();
  }

  clearMessages() {
    for (const msg of document.querySelectorAll('.msg')) {
      msg.textContent = '';
      msg.classList.remove('warn');
    }
    for (const field of document.querySelectorAll('[aria-invalid]')) field.removeAttribute('aria-invalid');
  }

  // The engine's one-line reason, beside the field of the option it names ("" for the request as
  // a whole).
  showError(error, typedPad, option = '') {
    const text = plainReason(error);
    let id = option ? OPTION_FIELDS[option] : undefined;
    if (option && option in TYPED_PADS) id = `${typedPad ?? option}-msg`;
    const target = (id && $(id)) || $('general-msg');
    const prefix = `--${option}: `;
    target.textContent = target !== $('general-msg') && text.startsWith(prefix) ? text.slice(prefix.length) : text;
    const field = option && (form.elements[option] ?? null);
    if (field && !(field instanceof RadioNodeList)) field.setAttribute('aria-invalid', 'true');
    if (option in TYPED_PADS) {
      for (const input of $(`card-${option}`).querySelectorAll('input')) input.setAttribute('aria-invalid', 'true');
    }
  }



  // The further pads that cannot be built for this request, each with the engine's reason; the
  // request without them. A pad that cannot be built leaves the others shown.
  async withoutUnbuildable(request) {
    const refused = {};
    const extras = (request.pad ?? []).filter((pad) => EXTRA_PADS.includes(pad));
    for (const pad of extras) {
      const alone = await report(this.engine, { ...request, pad: [pad] });
      if (alone.error) refused[pad] = alone.error;
    }
    const pads = request.pad.filter((pad) => !(pad in refused));
    const rest = { ...request, pad: pads };
    if (pads.length === 2 && pads.includes('t') && pads.includes('pi')) delete rest.pad;
    return { refused, request: rest };
  }

  // Which of a typed pad's resistors the engine cannot take, each with its reason: each value is
  // tried as all three of the pad's resistors.
  async badResistors(request, padKey) {
    const pad = TYPED_PADS[padKey];
    const prefix = `padtool: --${padKey}: `;
    const bad = {};
    for (const [i, text] of request[padKey].entries()) {
      const probe = await report(this.engine, { ...request, [padKey]: [text, text, text] });
      if (!probe.error) continue;
      const reason = probe.error.startsWith(prefix) ? probe.error.slice(prefix.length) : probe.error;
      // A value out of range is named by the part's name; text that is no number, by its own.
      bad[pad.names[i]] = reason.startsWith(`${pad.names[0]} `)
        ? `${pad.names[i]}${reason.slice(pad.names[0].length)}`
        : `${pad.names[i]}: '${text}' is not a resistance`;
    }
    return bad;
  }

  // Shows the form's design. A newer edit supersedes this one while the engine still works on it.
  async update() {
    this.engine.supersede();
    const generation = ++this.generation;
    document.body.dataset.busy = 'true';
    try {
      await this.show(() => generation !== this.generation);
      delete document.body.dataset.busy;
    } catch (error) {
      if (error instanceof Superseded) return;
      delete document.body.dataset.busy;
      // A fault of the page itself: said as such, never as the engine's, and the next edit is
      // shown afresh.
      console.error(error);
      $('general-msg').textContent = `The page could not show this design (${error.message}); please report it.`;
    }
  }

  async show(stale) {
    const state = this.readForm();
    const ask = async (request) => {
      const answer = await report(this.engine, request);
      if (stale()) throw new Superseded();
      return answer;
    };
    const plan = requestsFor(state);
    const shown = []; // { role, request, report }
    let refused = {}; // further pads that cannot be built: { pad: reason }
    let refusal = null; // what the engine refused, shown once the last edit's messages are gone
    for (const step of plan) {
      let request = step.request;
      if (step.requestFor) {
        const analysis = shown.find((s) => s.role === 'analysis');
        if (!analysis) break;
        request = step.requestFor(analysis.report.attenuation_db);
      }
      let result = await ask(request);
      if (result.error && request.pad?.some((pad) => EXTRA_PADS.includes(pad))) {
        const fewer = await this.withoutUnbuildable(request);
        if (stale()) throw new Superseded();
        if (Object.keys(fewer.refused).length > 0) {
          refused = fewer.refused;
          request = fewer.request;
          result = await ask(request);
        }
      }
      if (result.error) {
        const bad = step.role === 'analysis' ? await this.badResistors(request, step.pad) : {};
        if (stale()) throw new Superseded();
        refusal = Object.keys(bad).length > 0
          ? () => this.showResistorErrors(step.pad, bad)
          : () => this.showError(result.error, step.pad, result.option);
        break;
      }
      shown.push({ role: step.role, request, report: result.report });
    }
    // The Touchstone file's options are held against the engine as they are typed: its first
    // Touchstone file is made (and dropped), and a refusal is shown beside its field.
    const touchstone = touchstoneOptions(state);
    if (!refusal && Object.keys(touchstone).length > 0) {
      const file = shown.flatMap((s) => downloadsOf(s.role, s.request, s.report, touchstone))
        .find((d) => d.id === 'touchstone');
      const result = file ? await ask(file.request) : null;
      if (result?.error) refusal = () => this.showError(result.error, undefined, result.option);
    }
    // The typed network's attenuation becomes the current one, as in the calculator.
    const analysed = shown.find((s) => s.role === 'analysis')?.report.attenuation_db;
    if (analysed !== undefined && document.activeElement !== $('loss')) $('loss').value = shownLoss(analysed);
    this.clearMessages();
    refusal?.();
    this.render(state, shown, refused);
    // The address follows once typing pauses: browsers throttle a page that rewrites its address
    // on every keystroke.
    const address = `?${stateToQuery(state)}${location.hash}`;
    $('link').href = new URL(address, location.href).href;
    clearTimeout(this.addressTimer);
    this.addressTimer = setTimeout(() => history.replaceState(null, '', address), 250);
  }

  // Each resistor the engine cannot take, marked, with its reason on the pad's card.
  showResistorErrors(padKey, bad) {
    $(`${padKey}-msg`).textContent = Object.values(bad).join('; ');
    for (const name of Object.keys(bad)) $(`r-${name}`).setAttribute('aria-invalid', 'true');
  }

  render(state, shown, refused) {
    const splitter = state.command === 'splitter';
    $('pad-fields').hidden = splitter;
    $('splitter-fields').hidden = !splitter;
    $('sec-topologies').hidden = splitter;
    for (const key of Object.keys(TYPED_PADS)) $(`card-${key}`).hidden = splitter;

    // Which report and path holds each pad.
    const pads = []; // { key, topology, pad, path, how }
    for (const { role, report: r } of shown) {
      if (r.network) {
        pads.push({ key: state.typed.pad, pad: r.network, path: `${role}:network`, how: 'as typed' });
        continue;
      }
      (r.designs?.[0]?.pads ?? []).forEach((pad, i) => {
        const key = pad.topology === 'T' ? 't' : pad.topology === 'Pi' ? 'pi' : null;
        pads.push({ key, pad, path: `${role}:designs.0.pads.${i}`, how: 'as designed' });
      });
    }

    const first = shown[0]?.report;
    this.loss = first ? (first.attenuation_db ?? first.designs?.[0]?.loss_db ?? null) : null;
    $('summary').replaceChildren(...(first ? summary(first, shown[0].role,
      shown[1] ? [el('dt', null, `${padTitle(TYPED_PADS[TYPED_PADS[state.typed.pad].other].topology)} designed for`),
        el('dd', null, figure(shown[1].report.designs[0].loss_db, 'db', 'loss_db', `${shown[1].role}:designs.0.loss_db`), ' dB')] : null) : []));
    $('summary').hidden = !first;

    for (const typed of Object.values(TYPED_PADS)) {
      const card = $(`card-${typed.key}`);
      const found = pads.find((p) => p.key === typed.key);
      // A refused request leaves the last pad's values in place, as the calculator's record does.
      if (found) this.shown[typed.key] = found.pad;
      card.querySelector('.how').textContent = found ? found.how : '';
      card.querySelector('.body').replaceChildren(...(found ? padBody(found.pad, found.path, found.how) : []));
      card.classList.toggle('typed', this.typed?.pad === typed.key);
      typed.names.forEach((name, i) => {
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
        const typedHere = this.typed?.pad === typed.key;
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
          el('h2', null, padTitle(EXTRA_TITLES[pad])),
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
      downloadButtons(this.engine, role, request, r, touchstoneOptions(state),
        (error, option) => this.showError(error, undefined, option)))));
  }

  onKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const target = event.target;
    const inField = target instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(target.type);
    if (inField || target instanceof HTMLSelectElement) {
      if (event.key === 'Escape') target.blur();
      if (target.id === 'loss' && (event.key === 'ArrowUp' || event.key === 'ArrowDown')) {
        event.preventDefault();
        this.step(event.key === 'ArrowUp' ? 0.03 : -0.03);
      }
      return;
    }
    const key = event.key.toUpperCase();
    const focus = { S: 'source', L: 'load', D: 'loss', 1: 'r-R1', 2: 'r-R2', 3: 'r-R3', A: 'r-RA', B: 'r-RB', C: 'r-RC' }[key];
    if (focus && !$(focus).closest('[hidden]')) {
      event.preventDefault();
      $(focus).focus();
      $(focus).select();
    } else if (key === '9') this.step(-0.03);
    else if (key === '0') this.step(0.03);
    else if (key === 'G') this.minimum();
    else if ('45678'.includes(key) && key.length === 1) this.redesign();
  }

  async start() {
    this.writeForm(queryToState(location.search));
    document.addEventListener('input', (event) => {
      if (!event.target.form || event.target.form !== form) return;
      // New start data: both pads are designed afresh, as after S, L or D.
      if (['source', 'load', 'loss'].includes(event.target.name)) this.typed = null;
      this.update();
    });
    form.addEventListener('submit', (event) => event.preventDefault());
    $('step-down').addEventListener('click', () => this.step(-0.03));
    $('step-up').addEventListener('click', () => this.step(0.03));
    $('minimum').addEventListener('click', () => this.minimum());
    $('redesign').addEventListener('click', () => this.redesign());
    document.addEventListener('keydown', (event) => this.onKey(event));
    // A plot is laid out for the width it is shown at.
    let width = document.documentElement.clientWidth;
    window.addEventListener('resize', () => {
      if (Math.abs(document.documentElement.clientWidth - width) < 40) return;
      width = document.documentElement.clientWidth;
      this.update();
    });
    await this.update();
  }
}

// Long work says so: after a moment, how long the engine has been at it.
function showProgress(engine) {
  const line = $('progress');
  let timer = null;
  engine.onBusy = (since) => {
    clearInterval(timer);
    line.hidden = true;
    if (since === null) return;
    timer = setInterval(() => {
      const seconds = (performance.now() - since) / 1000;
      if (seconds < 0.3) return;
      line.hidden = false;
      line.querySelector('span').textContent = `Working on it: ${seconds.toFixed(1)} s (a new edit starts afresh)`;
    }, 100);
  };
}

async function main() {
  const status = $('engine-status');
  let engine;
  try {
    engine = await loadEngine();
  } catch (error) {
    status.textContent = `The engine could not start: ${error.message}`;
    return;
  }
  status.textContent = 'padtool engine: WebAssembly, running in this page.';
  status.dataset.engine = engine.kind;
  showProgress(engine);
  await new Page(engine).start();
  performance.mark('padcalc-first-result');
  document.body.dataset.ready = 'true';
}

main();
