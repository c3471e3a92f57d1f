// The flow of an edit: the requests its state stands for asked of the engine in turn (an
// analysis before the redesign that needs its attenuation), a newer edit superseding one the
// engine still works on, long work showing its progress, and a refusal placed beside the field of
// the option the engine names.

import { report, Superseded } from './engine.js';
import { requestsFor, touchstoneOptions, furtherPads } from './request.js';
import { TYPED_PADS } from './fields.js';
import { downloadsOf } from './downloads.js';

const $ = (id) => document.getElementById(id);

// The engine's reason as the page says it: without the program's name, nor the command line's
// pointer to its help, which means nothing here.
export function plainReason(error) {
  return error.replace(/^padtool: /, '').replace(/ \(see padtool --help\)$/, '');
}

export function clearMessages() {
  for (const msg of document.querySelectorAll('.msg')) {
    msg.textContent = '';
    msg.classList.remove('warn');
  }
  for (const field of document.querySelectorAll('[aria-invalid]')) field.removeAttribute('aria-invalid');
}

// A refusal on the page:
//   { error, option, pad }  - the engine's one-line reason, beside the field of the option it names
//                             (a typed pad's card for its resistors; the page's own line for "")
//   { pad, bad }            - each typed resistor the engine cannot take, marked, with its reason
export function placeRefusal(refusal) {
  if (!refusal) return;
  if (refusal.bad) {
    $(`${refusal.pad}-msg`).textContent = Object.values(refusal.bad).join('; ');
    for (const name of Object.keys(refusal.bad)) $(`r-${name}`).setAttribute('aria-invalid', 'true');
    return;
  }
  const { option = '' } = refusal;
  const text = plainReason(refusal.error);
  const id = option in TYPED_PADS ? `${refusal.pad ?? option}-msg` : `${option}-msg`;
  const target = (option && $(id)) || $('general-msg');
  const prefix = `--${option}: `;
  target.textContent = target !== $('general-msg') && text.startsWith(prefix) ? text.slice(prefix.length) : text;
  const field = option && ($('form').elements[option] ?? null);
  if (field && !(field instanceof RadioNodeList)) field.setAttribute('aria-invalid', 'true');
  if (option in TYPED_PADS) {
    for (const input of $(`card-${option}`).querySelectorAll('input')) input.setAttribute('aria-invalid', 'true');
  }
}

// Long work says so: after a moment, how long the engine has been at it.
export function showProgress(engine) {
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

export class Flow {
  // `options`: the vocabulary's rows the page may send (vocabulary.js).
  constructor(engine, options) {
    this.engine = engine;
    this.options = options;
    this.generation = 0; // the number of the latest edit
  }

  // Runs `show(stale)` for a new edit; a newer edit supersedes it while the engine still works on
  // it. A fault of the page itself is said as such, never as the engine's, and the next edit is
  // shown afresh.
  async latest(show) {
    this.engine.supersede();
    const generation = ++this.generation;
    document.body.dataset.busy = 'true';
    try {
      await show(() => generation !== this.generation);
      delete document.body.dataset.busy;
    } catch (error) {
      if (error instanceof Superseded) return;
      delete document.body.dataset.busy;
      console.error(error);
      $('general-msg').textContent = `The page could not show this design (${error.message}); please report it.`;
    }
  }

  // The further pads that cannot be built for this request, each with the engine's reason; the
  // request without them. A pad that cannot be built leaves the others shown.
  async withoutUnbuildable(request) {
    const refused = {};
    const further = furtherPads(this.options);
    for (const pad of (request.pad ?? []).filter((p) => further.includes(p))) {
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

  // The engine's answers to a state's requests: { shown: [{ role, request, report }], refused:
  // { pad: reason } for further pads that cannot be built, refusal: what placeRefusal shows }.
  // Throws Superseded once `stale()`.
  async answers(state, stale) {
    const ask = async (request) => {
      const answer = await report(this.engine, request);
      if (stale()) throw new Superseded();
      return answer;
    };
    const further = furtherPads(this.options);
    const shown = [];
    let refused = {};
    let refusal = null;
    for (const step of requestsFor(state, this.options)) {
      let request = step.request;
      if (step.requestFor) {
        const analysis = shown.find((s) => s.role === 'analysis');
        if (!analysis) break;
        request = step.requestFor(analysis.report.attenuation_db);
      }
      let result = await ask(request);
      if (result.error && request.pad?.some((pad) => further.includes(pad))) {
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
          ? { pad: step.pad, bad }
          : { error: result.error, pad: step.pad, option: result.option };
        break;
      }
      shown.push({ role: step.role, request, report: result.report });
    }
    // The Touchstone file's options are held against the engine as they are typed: its first
    // Touchstone file is made (and dropped), and a refusal is shown beside its field.
    const touchstone = touchstoneOptions(state, this.options);
    if (!refusal && Object.keys(touchstone).length > 0) {
      const file = shown.flatMap((s) => downloadsOf(s.role, s.request, s.report, touchstone))
        .find((d) => d.id === 'touchstone');
      const result = file ? await ask(file.request) : null;
      if (result?.error) refusal = { error: result.error, option: result.option };
    }
    return { shown, refused, refusal };
  }
}
