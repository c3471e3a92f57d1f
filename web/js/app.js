// The page's controller: starts the engine, builds the form from padtool's vocabulary, and on
// every edit has the flow ask the engine, the results show its answers and the address follow.
// The keys a person presses outside a text field are here too.

import { loadEngine } from './engine.js';
import { loadVocabulary } from './vocabulary.js';
import { touchstoneOptions, furtherPads } from './request.js';
import { stateToQuery, queryToState } from './keys.js';
import { FORMATS } from './dom.js';
import { Form } from './form.js';
import { Flow, clearMessages, placeRefusal, showProgress } from './flow.js';
import { Results } from './results.js';

const $ = (id) => document.getElementById(id);

// An attenuation as the page shows it (three decimals) and as a field then holds it: "6.002".
function shownLoss(db) {
  return String(Number(FORMATS.db(db)));
}

class Page {
  constructor(engine, options) {
    this.engine = engine;
    this.options = options;
    this.typed = null; // { pad: 't'|'pi', values: [text] } while a pad holds typed resistors
    this.loss = null; // the attenuation the pads were last designed for
    this.form = new Form($('form'), options);
    this.flow = new Flow(engine, options);
    this.results = new Results((padKey, index) => this.typeResistor(padKey, index));
  }

  state() {
    return { ...this.form.read(), typed: this.typed };
  }

  // Typing one resistor: the pad as it now stands is analysed and the other redesigned for it.
  typeResistor(padKey, index) {
    const values = this.results.typedValues(padKey, this.typed);
    values[index] = $(`r-${this.results.names(padKey)[index]}`).value;
    this.typed = { pad: padKey, values };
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

  // Shows the form's design; a newer edit supersedes this one while the engine still works on it.
  update() {
    return this.flow.latest((stale) => this.show(stale));
  }

  async show(stale) {
    const state = this.state();
    const answers = await this.flow.answers(state, stale);
    // The typed network's attenuation becomes the current one, as in the calculator.
    const analysed = answers.shown.find((s) => s.role === 'analysis')?.report.attenuation_db;
    if (analysed !== undefined && document.activeElement !== $('loss')) $('loss').value = shownLoss(analysed);
    clearMessages();
    placeRefusal(answers.refusal);
    this.form.showCommand(state.command);
    this.loss = this.results.render(state, this.typed, answers, touchstoneOptions(state, this.options), this.engine, placeRefusal);
    // The address follows once typing pauses: browsers throttle a page that rewrites its address
    // on every keystroke.
    const address = `?${stateToQuery(state, this.form.defaults)}${location.hash}`;
    $('link').href = new URL(address, location.href).href;
    clearTimeout(this.addressTimer);
    this.addressTimer = setTimeout(() => history.replaceState(null, '', address), 250);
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
    const state = queryToState(location.search, this.form.defaults, furtherPads(this.options));
    this.form.write(state);
    this.typed = state.typed;
    this.results.showTyped(this.typed);
    document.addEventListener('input', (event) => {
      if (!event.target.form || event.target.form !== $('form')) return;
      // New start data: both pads are designed afresh, as after S, L or D.
      if (['source', 'load', 'loss'].includes(event.target.name)) this.typed = null;
      this.update();
    });
    $('form').addEventListener('submit', (event) => event.preventDefault());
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

async function main() {
  const status = $('engine-status');
  let engine;
  let options;
  try {
    engine = await loadEngine();
    options = await loadVocabulary(engine);
  } catch (error) {
    status.textContent = `The engine could not start: ${error.message}`;
    return;
  }
  status.textContent = 'padtool engine: WebAssembly, running in this page.';
  status.dataset.engine = engine.kind;
  status.dataset.thread = engine.thread;
  showProgress(engine);
  await new Page(engine, options).start();
  performance.mark('padcalc-first-result');
  document.body.dataset.ready = 'true';
}

main();
