// The form: its further sections built from padtool's vocabulary (each option's control from its
// kind and choices, its words from fields.js), and the fields read into one state object and
// written back from one. What the state holds is described in request.js.

import { el } from './dom.js';
import { FIELDS, SECTIONS } from './fields.js';
import { choicesOf } from './vocabulary.js';
import { furtherPads } from './request.js';

const $ = (id) => document.getElementById(id);

function message(name) {
  return el('p', { class: 'msg', id: `${name}-msg`, 'aria-live': 'polite' });
}

// A list of choices, one box each (the further pads): the boxes share one message.
function boxes(option, words, choices) {
  return el('fieldset', { class: 'fields', id: `${option.name}-choice`, 'data-option': option.name },
    el('legend', { class: 'visually-hidden' }, words.label),
    choices.map((choice) => el('label', { class: 'check' },
      el('input', { form: 'form', type: 'checkbox', name: option.name, value: choice, 'data-list': true }),
      ` ${words.choices?.[choice] ?? choice}`)),
    message(option.name));
}

// A word from a set: the first choice leaves the option out (padtool's default), then the rest.
function select(option, words) {
  const choices = choicesOf(option).filter((choice) => choice !== option.default);
  return el('select', { form: 'form', id: option.name, name: option.name, 'aria-describedby': `${option.name}-msg` },
    el('option', { value: '' }, words.empty ?? `default${option.default ? ` (${option.default})` : ''}`),
    choices.map((choice) => el('option', { value: choice }, words.choices?.[choice] ?? choice)));
}

// One option's field: a box for a switch, a list for words from a set, text for the rest (the
// engine reads numbers with their units as typed).
function field(option, options) {
  const words = FIELDS[option.name] ?? {};
  const label = words.label ?? option.help;
  if (option.kind === 'flag') {
    return el('div', { class: 'field check', 'data-option': option.name },
      el('label', null, el('input', { form: 'form', type: 'checkbox', id: option.name, name: option.name }), ` ${label}`));
  }
  if (words.checks) return boxes(option, words, option.name === 'pad' ? furtherPads(options) : choicesOf(option));
  const control = option.choices.length > 0
    ? select(option, words)
    : el('input', {
      form: 'form', id: option.name, name: option.name, inputmode: words.inputmode, spellcheck: 'false',
      placeholder: words.placeholder ?? (option.default || undefined), 'aria-describedby': `${option.name}-msg`,
    });
  return el('div', { class: 'field', 'data-option': option.name },
    el('label', { for: option.name }, label), control, message(option.name));
}

// Whether an option is asked for in a mode of the page (a pad's design covers its analysis).
function appliesIn(option, command) {
  return command === 'splitter' ? option.commands.includes('splitter') : option.commands.some((c) => c !== 'splitter');
}

export class Form {
  // `options`: the vocabulary's rows the page may send (vocabulary.js).
  constructor(form, options) {
    this.form = form;
    this.options = options;
    this.sections = [];
    for (const section of SECTIONS) {
      const fields = section.options.filter((name) => options.has(name)).map((name) => field(options.get(name), options));
      if (!section.title) {
        $(section.id).replaceChildren(...fields);
        this.sections.push({ ...section, element: $(section.id) });
        continue;
      }
      const details = el('details', { id: section.id, class: 'section' },
        el('summary', null, section.title), el('div', { class: 'fields' }, fields));
      $('more').append(details);
      this.sections.push({ ...section, element: details });
    }
    this.defaults = this.read();
  }

  // The state the fields hold (without a typed pad, which the cards hold).
  read() {
    const state = {};
    for (const box of this.form.elements) if (box.dataset?.list !== undefined) state[box.name] = [];
    for (const field of this.form.elements) {
      if (!field.name) continue;
      if (field.type === 'radio') {
        if (field.checked) state[field.name] = field.value;
      } else if (field.dataset.list !== undefined) {
        if (field.checked) state[field.name].push(field.value);
      } else if (field.type === 'checkbox') state[field.name] = field.checked;
      else state[field.name] = field.value;
    }
    return state;
  }

  // The fields set from a state; a section holding a value other than its default opens.
  write(state) {
    for (const field of this.form.elements) {
      if (!field.name || !(field.name in state)) continue;
      const value = state[field.name];
      if (field.type === 'radio') field.checked = field.value === value;
      else if (field.dataset.list !== undefined) field.checked = value.includes(field.value);
      else if (field.type === 'checkbox') field.checked = value === true;
      else field.value = value;
    }
    for (const section of this.sections) {
      if (section.element.tagName !== 'DETAILS') continue;
      const changed = section.options.some((name) => JSON.stringify(state[name]) !== JSON.stringify(this.defaults[name]));
      if (changed) section.element.open = true;
    }
  }

  // Only the fields of options the chosen command takes are shown.
  showCommand(command) {
    const splitter = command === 'splitter';
    $('pad-fields').hidden = splitter;
    $('splitter-fields').hidden = !splitter;
    for (const section of this.sections) {
      let shown = 0;
      for (const node of section.element.querySelectorAll('[data-option]')) {
        node.hidden = !appliesIn(this.options.get(node.dataset.option), command);
        if (!node.hidden) shown += 1;
      }
      if (section.element.tagName === 'DETAILS') section.element.hidden = shown === 0;
    }
  }
}
