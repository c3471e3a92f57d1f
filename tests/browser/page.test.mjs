// padcalc's page in a real browser: designs typed as a user types them, every figure shown held
// against padtool's JSON for the same request, downloads against padtool's files, links, keys,
// bad input, the console, the layout and screenshots.
//   PADCALC_WEB_ROOT=build/web PADCALC_PADTOOL=build/padtool/padtool \
//   PADCALC_ARTEFACTS=build/web-artefacts node --test tests/browser/page.test.mjs

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { spawnSync } from 'node:child_process';
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { padtoolJson, runPadtool } from './padtool.mjs';
import { requestsOf } from './states.mjs';
import {
  DESIGNS, DOWNLOAD_DESIGNS, EVERY_VALUE, BAD_INPUT, BAD_INPUT_BASE, NUMBER_FORMS, WALK,
} from './cases.mjs';

const ROOT = process.env.PADCALC_WEB_ROOT ?? 'build/web';
const PADTOOL = process.env.PADCALC_PADTOOL ?? 'build/padtool/padtool';
const ARTEFACTS = process.env.PADCALC_ARTEFACTS ?? 'build/web-artefacts';
const BAD_WORDS = /\b(NaN|Infinity|undefined|null)\b/;

let server;
let browser;
before(async () => {
  server = await serve(ROOT);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh page, its console watched; the test fails on any error it logs.
async function open(t, query = '') {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  t.after(async () => {
    await page.close();
    assert.deepEqual(errors, [], 'the console logged errors');
  });
  await page.goto(`${server.url}${query ? `?${query}` : ''}`);
  await page.waitForSelector('body[data-ready]');
  await settled(page);
  return page;
}

// Once the engine has answered the last edit.
async function settled(page) {
  await page.waitForFunction(() => document.body.dataset.ready && !document.body.dataset.busy);
}

async function typeInto(page, id, text) {
  const field = page.locator(`#${id}`);
  const section = page.locator(`details:has(#${id})`);
  if (await section.count() > 0 && !(await section.evaluate((d) => d.open))) {
    await section.locator('summary').click();
  }
  if (await field.evaluate((f) => f.tagName === 'SELECT')) {
    await field.selectOption(text);
  } else {
    await field.click();
    await field.press('Control+a');
    if (text === '') await field.press('Delete');
    else await field.pressSequentially(text);
  }
  await settled(page);
}

// A design entered as a user enters it: mode, fields, switches, further pads, typed resistors.
async function typeDesign(page, design) {
  const { command, ...fields } = design.fields;
  if (command === 'splitter') await page.getByLabel('Resistive splitter').check();
  for (const [name, text] of Object.entries(fields)) await typeInto(page, name, text);
  for (const id of design.check ?? []) {
    const section = page.locator(`details:has(#${id})`);
    if (!(await section.evaluate((d) => d.open))) await section.locator('summary').click();
    await page.locator(`#${id}`).check();
    await settled(page);
  }
  for (const pad of design.pads ?? []) {
    await typeInto(page, 'match', fields.match ?? '');
    await page.locator(`input[name=pad][value="${pad}"]`).check();
    await settled(page);
  }
  for (const [name, text] of Object.entries(design.typed ?? {})) await typeInto(page, `r-${name}`, text);
}

// Every figure on the page and the requests it showed them for.
function readPage(page) {
  return page.evaluate(() => ({
    figures: [...document.querySelectorAll('[data-path]')].map((e) => ({
      figure: e.dataset.figure, value: e.dataset.value, path: e.dataset.path,
      text: e instanceof HTMLInputElement ? e.value : e.textContent,
    })),
    requests: [...document.querySelectorAll('#requests [data-role]')].map((e) => ({
      role: e.dataset.role, request: JSON.parse(e.dataset.request),
    })),
    text: document.body.innerText,
    general: document.getElementById('general-msg').textContent,
  }));
}

function at(report, path) {
  return path.split('.').reduce((node, key) => node?.[key], report);
}

// Each figure shown equals padtool's JSON for the request the page shows it for.
function assertFigures(shown, reports) {
  assert.ok(shown.figures.length > 0, 'no figures shown');
  for (const f of shown.figures) {
    const [role, path] = f.path.split(':');
    const expected = at(reports[role], path);
    assert.notEqual(expected, undefined, `${f.path} is not in padtool's report`);
    const value = typeof expected === 'string' ? f.value : JSON.parse(f.value);
    assert.deepEqual(value, expected, `${f.figure} at ${f.path}`);
    assert.doesNotMatch(f.text, BAD_WORDS, `${f.figure} reads ${f.text}`);
  }
  assert.doesNotMatch(shown.text, BAD_WORDS);
}

for (const design of DESIGNS) {
  test(`figures equal padtool's JSON: ${design.name}`, async (t) => {
    const page = await open(t);
    await typeDesign(page, design);
    const shown = await readPage(page);
    const expected = requestsOf(PADTOOL, design);
    assert.deepEqual(shown.requests, expected.map(({ role, request }) => ({ role, request })));
    assert.equal(shown.general, '');
    assertFigures(shown, Object.fromEntries(expected.map((e) => [e.role, e.report])));
    // Each resistor of each pad shows its value and its share.
    for (const { role, report } of expected) {
      const pads = report.network ? [report.network] : report.designs[0].pads;
      for (const pad of pads) {
        for (const r of pad.resistors) {
          assert.ok(shown.figures.some((f) => f.path.startsWith(`${role}:`) && f.figure === r.name), `${pad.topology} ${r.name} shown`);
        }
      }
    }
  });
}

// The files each shown request offers, written out by hand: a file per button, the Touchstone
// file one per pad with a response.
const DOWNLOADS = [
  { button: 'json', add: (role) => ({ format: 'json' }), stdout: (role) => `padcalc-${role}.json` },
  { button: 'csv', add: (role) => ({ format: 'csv' }), stdout: (role) => `padcalc-${role}.csv` },
  { button: 'spice', add: (role) => ({ spice: `padcalc-${role}.cir` }) },
];
const TOUCHSTONE = [
  { role: 'design', pad: 't', add: { pad: ['t'], touchstone: 'padcalc-design-t.s2p' } },
  { role: 'design', pad: 'pi', add: { pad: ['pi'], touchstone: 'padcalc-design-pi.s2p' } },
  // A four-way splitter has five ports.
  { role: 'splitter', pad: 'splitter', add: { touchstone: 'padcalc-splitter-splitter.s5p' } },
];

async function clickDownload(page, selector) {
  const saved = [];
  page.on('download', (d) => saved.push(d));
  const first = page.waitForEvent('download');
  await page.locator(selector).click();
  await first;
  await page.waitForTimeout(300);
  const got = {};
  for (const d of saved) got[d.suggestedFilename()] = readFileSync(await d.path(), 'utf8');
  page.removeAllListeners('download');
  return got;
}

test('downloads are the bytes padtool writes, one file a click', async (t) => {
  const page = await open(t);
  for (const design of DOWNLOAD_DESIGNS) {
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready]');
    await settled(page);
    await typeDesign(page, design);
    const shown = await readPage(page);
    assert.deepEqual(shown.requests, design.requests);
    for (const { role, request } of design.requests) {
      for (const d of DOWNLOADS) {
        const result = runPadtool(PADTOOL, { ...request, ...d.add(role) });
        const files = d.stdout ? { [d.stdout(role)]: result.stdout } : result.files;
        assert.deepEqual(await clickDownload(page, `button[data-role="${role}"][data-download="${d.button}"]`), files, `${d.button} of the ${role}`);
      }
      for (const ts of TOUCHSTONE.filter((x) => x.role === role)) {
        const result = runPadtool(PADTOOL, { ...request, ...ts.add });
        assert.equal(Object.keys(result.files).length, 1);
        assert.deepEqual(await clickDownload(page, `button[data-role="${role}"][data-download="touchstone"][data-pad="${ts.pad}"]`), result.files, `Touchstone of ${ts.pad}`);
      }
    }
  }
});

// Every command with every section filled, one at a time and all at once: the page shows a
// summary and the pads, logs nothing and says nothing is wrong.
for (const walk of WALK) {
  test(`every section of every command: ${walk.name}`, async (t) => {
    const page = await open(t);
    await typeDesign(page, walk);
    const shown = await readPage(page);
    assert.equal(shown.general, '', 'a message for the whole page');
    assert.doesNotMatch(shown.text, BAD_WORDS);
    assert.notEqual(await page.locator('#summary').textContent(), '', 'no summary');
    assert.ok(await page.locator('.card:not([hidden]) table.resistors').count() > 0, 'no pad shown');
    if (walk.fields.freq) assert.ok(await page.locator('svg.plot').count() > 0, 'no response plotted');
    // The next edit is still shown.
    const field = walk.fields.command === 'splitter' ? 'ways' : 'source';
    await typeInto(page, field, walk.fields.command === 'splitter' ? '4' : '75');
    const after = await readPage(page);
    assert.notDeepEqual(after.requests, shown.requests, 'an edit after it was ignored');
  });
}

// Every value of the form the page shows, as the page holds it.
function formValues(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('input[id], select[id]')]
    .filter((f) => !f.closest('[hidden]'))
    .map((f) => [f.id, f.type === 'checkbox' || f.type === 'radio' ? f.checked : f.value])
    .concat([...document.querySelectorAll('input[name=pad], input[name=command]')].map((f) => [`${f.name}=${f.value}`, f.checked]))));
}

// A link restores values the page would not have by itself: every one differs from its default.
for (const design of [EVERY_VALUE, { fields: { command: 'splitter', impedance: '75', ways: '5', series: 'E12', points: '31', freq: '1MHz:1GHz' } }]) {
  test(`a copied link restores the page: ${design.fields.command ?? 'design'}`, async (t) => {
    const fresh = await open(t);
    const defaults = await formValues(fresh);
    const page = await open(t);
    await typeDesign(page, design);
    const before = await readPage(page);
    assert.equal(before.general, '');
    const values = await formValues(page);
    for (const id of [...Object.keys(design.fields).filter((k) => k !== 'command'), ...(design.check ?? []), ...(design.pads ?? []).map((p) => `pad=${p}`), ...Object.keys(design.typed ?? {}).map((n) => `r-${n}`)]) {
      assert.notDeepEqual(values[id], defaults[id], `${id} is left at its default`);
    }
    const link = await page.locator('#link').getAttribute('href');
    const copy = await open(t, new URL(link).search.slice(1));
    const after = await readPage(copy);
    assert.deepEqual(after.requests, before.requests);
    assert.deepEqual(after.figures.map(({ path, value }) => ({ path, value })), before.figures.map(({ path, value }) => ({ path, value })));
    // A typed pad's other resistors are carried at their full value (the figures above hold
    // them), and shown at the screen's precision, as the page that typed showed them.
    assert.deepEqual(await formValues(copy), values);
  });
}

test('keys and buttons: the 0.03 dB steps, the minimum-loss pad, typing a resistor', async (t) => {
  const page = await open(t);
  const figureOf = async (path) => page.locator(`[data-path="${path}"]`).first().getAttribute('data-value');
  await page.locator('body').press('9');
  await settled(page);
  assert.equal(await page.locator('#loss').inputValue(), '19.97');
  assert.equal(await figureOf('design:designs.0.loss_db'), JSON.stringify(padtoolJson(PADTOOL, { command: 'design', source: '50', load: '600', loss: '19.97' }).designs[0].loss_db));
  await page.locator('body').press('0');
  await settled(page);
  await page.locator('body').press('0');
  await settled(page);
  assert.equal(await page.locator('#loss').inputValue(), '20.03');
  await page.getByRole('button', { name: /Minimum loss/ }).click();
  await settled(page);
  assert.equal(await page.locator('#loss').inputValue(), 'min');
  const min = padtoolJson(PADTOOL, { command: 'design', source: '50', load: '600', loss: 'min' });
  assert.equal(await figureOf('design:designs.0.loss_db'), JSON.stringify(min.designs[0].loss_db));
  assert.equal(await page.locator('[data-figure="minimum_loss_pad"]').count(), 1);
  await page.locator('body').press('g');
  await settled(page);
  await page.locator('body').press('2');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'r-R2');
  await page.keyboard.press('Escape');
  await page.locator('body').press('d');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'loss');
});

for (const bad of BAD_INPUT) {
  test(`bad input shows its message: ${bad.field} '${bad.text}'`, async (t) => {
    const page = await open(t);
    await typeDesign(page, { fields: BAD_INPUT_BASE });
    await typeInto(page, bad.field.startsWith('R') ? `r-${bad.field}` : bad.field, bad.text);
    const message = (await page.locator(`#${bad.message}-msg`).textContent()).trim();
    assert.notEqual(message, '', `no message beside ${bad.message}`);
    assert.equal(await page.locator('#general-msg').textContent(), '');
    const shown = await readPage(page);
    assert.doesNotMatch(shown.text, BAD_WORDS);
    // The message is padtool's own reason, for the same request.
    const request = bad.field.startsWith('R') ? null : { command: 'design', ...BAD_INPUT_BASE, [bad.field]: bad.text };
    if (request && request[bad.field] === '') delete request[bad.field];
    if (request) {
      const result = runPadtool(PADTOOL, { ...request, format: 'json' });
      assert.equal(result.status, 2);
      // The command line's pointer to its help is no part of the reason.
      const reason = result.error.replace(/ \(see padtool --help\)$/, '');
      assert.ok(reason.endsWith(message), `${message} is not padtool's ${result.error}`);
    }
  });
}

for (const form of NUMBER_FORMS) {
  test(`a number typed as '${form.text}' reads as padtool reads it`, async (t) => {
    const page = await open(t);
    await typeDesign(page, { fields: { ...BAD_INPUT_BASE, [form.field]: form.text } });
    const request = { command: 'design', ...BAD_INPUT_BASE, [form.field]: form.text };
    const result = runPadtool(PADTOOL, { ...request, format: 'json' });
    if (result.status === 0) {
      assertFigures(await readPage(page), { design: JSON.parse(result.stdout) });
    } else {
      assert.ok(result.error.endsWith((await page.locator(`#${form.field}-msg`).textContent()).trim()));
    }
  });
}

test('every control is labelled, the phone layout does not scroll sideways, text meets AA contrast', async (t) => {
  mkdirSync(ARTEFACTS, { recursive: true });
  const page = await open(t, 'load=50&loss=10&series=E12&tolerance=5&trials=2000&seed=7');
  for (const scheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme: scheme });
    for (const [width, height] of [[1280, 800], [390, 844], [360, 740]]) {
      await page.setViewportSize({ width, height });
      const check = await page.evaluate(() => {
        const unlabelled = [...document.querySelectorAll('input, select, button')]
          .filter((c) => !c.closest('[hidden]') && c.labels?.length === 0 && !c.getAttribute('aria-label') && !c.textContent.trim())
          .map((c) => c.id || c.name);
        const rgb = (text) => (text.match(/[\d.]+/g) ?? []).map(Number);
        const lum = ([r, g, b]) => {
          const f = (c) => { const s = c / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
          return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
        };
        const background = (e) => {
          for (let n = e; n; n = n.parentElement) {
            const c = rgb(getComputedStyle(n).backgroundColor);
            if (c.length === 3 || c[3] === 1) return c.slice(0, 3);
          }
          return rgb(getComputedStyle(document.documentElement).backgroundColor).slice(0, 3);
        };
        const low = [];
        for (const e of document.querySelectorAll('body *')) {
          if (e.closest('svg') || e.closest('[hidden]') || e.closest('.visually-hidden') || e.closest('.skip')) continue;
          if (![...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())) continue;
          if (e.getClientRects().length === 0) continue;
          const l1 = lum(rgb(getComputedStyle(e).color));
          const l2 = lum(background(e));
          const ratio = (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
          if (ratio < 4.5) low.push(`${e.tagName}.${e.className} "${e.textContent.trim().slice(0, 20)}" ${ratio.toFixed(2)}`);
        }
        return { unlabelled, low, overflow: document.documentElement.scrollWidth - window.innerWidth };
      });
      assert.deepEqual(check.unlabelled, [], 'controls without a label');
      assert.deepEqual(check.low, [], `text below 4.5:1 (${scheme})`);
      assert.ok(check.overflow <= 0, `${width} px wide: the page scrolls sideways by ${check.overflow} px`);
      if (height !== 740) await page.screenshot({ path: join(ARTEFACTS, `page-${width}x${height}-${scheme}.png`), fullPage: false });
    }
  }
});

test('everything is reachable from the keyboard', async (t) => {
  const page = await open(t);
  const reached = new Set();
  for (let i = 0; i < 80; i += 1) {
    await page.keyboard.press('Tab');
    reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim().slice(0, 20)));
  }
  for (const id of ['source', 'load', 'loss', 'r-R1', 'r-R3', 'r-RA', 'r-RC', 'step-up', 'minimum', 'link']) {
    assert.ok(reached.has(id), `${id} is not reached by Tab`);
  }
});

test('the page loads nothing but its own files, under a strict policy', async (t) => {
  const page = await open(t);
  assert.equal(await page.locator('#engine-status').getAttribute('data-engine'), 'wasm');
  const origins = new Set();
  page.on('request', (r) => origins.add(new URL(r.url()).origin));
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.deepEqual([...origins].filter((o) => o !== new URL(server.url).origin && o !== 'null'), []);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
  assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*|data:|https?:/);
  // Typed text never becomes markup.
  await typeInto(page, 'source', '<img src=x onerror=alert(1)>');
  assert.equal(await page.locator('img').count(), 0);
});

// What the user reads, held against padtool's own table for the same request.
function padtoolTable(request) {
  const result = runPadtool(PADTOOL, request);
  assert.equal(result.status, 0, result.error);
  return result.stdout;
}

test('each flat band reads as padtool writes it, with what ends it', async (t) => {
  const page = await open(t, 'load=50&loss=10&freq=1MHz%3A6GHz&package=0603');
  const table = padtoolTable({ command: 'design', source: '50', load: '50', loss: '10', freq: '1MHz:6GHz', package: '0603' });
  const lines = table.split('\n').filter((l) => l.startsWith('    within ')).map((l) => l.trim());
  const shown = await page.locator('#card-t li.band, #card-pi li.band').allTextContents();
  assert.deepEqual(shown, lines);
  assert.ok(await page.locator('svg.plot .limit').count() > 0, 'no limits on the plot');
});

test('the rating column says OVER or ok, as padtool does', async (t) => {
  const page = await open(t, 'load=75&loss=10&power=2W&rating=0.25W');
  const report = padtoolJson(PADTOOL, { command: 'design', source: '50', load: '75', loss: '10', power: '2W', rating: '0.25W' });
  const expected = report.designs[0].pads[0].power.resistors.map((r) => (r.over_rating ? 'OVER' : 'ok'));
  assert.deepEqual([...new Set(expected)].sort(), ['OVER', 'ok']);
  const shown = await page.locator('#card-t [data-figure$=".over_rating"]').allTextContents();
  assert.deepEqual(shown, expected);
});

test('a further pad that cannot be built says why, and the others stay', async (t) => {
  const page = await open(t, 'load=75&loss=10&pad=bridged-t');
  const refusal = runPadtool(PADTOOL, { command: 'design', source: '50', load: '75', loss: '10', pad: ['bridged-t'] });
  assert.equal(refusal.status, 2);
  assert.ok(refusal.error.includes((await page.locator('.card.refused[data-pad="bridged-t"] .msg').textContent()).trim()));
  for (const card of ['#card-t', '#card-pi']) assert.equal(await page.locator(`${card} table.resistors`).count(), 1, card);
  assert.notEqual(await page.locator('#summary').textContent(), '');
  assert.equal(await page.locator('#general-msg').textContent(), '');
});

test('a typed resistor: its refusal beside it alone, the attenuation at the screen\'s precision', async (t) => {
  const page = await open(t, 'load=50&loss=6');
  await typeInto(page, 'r-R1', 'abc');
  assert.equal((await page.locator('#t-msg').textContent()).trim(), "R1: 'abc' is not a resistance");
  assert.deepEqual(await page.locator('#card-t input[aria-invalid]').evaluateAll((es) => es.map((e) => e.id)), ['r-R1']);
  await typeInto(page, 'r-R1', '17');
  await page.locator('#redesign').click();
  await settled(page);
  assert.match(await page.locator('#loss').inputValue(), /^\d+(\.\d{1,3})?$/);
  assert.doesNotMatch(await page.locator('.download .command').first().textContent(), /\d\.\d{4,}/);
});

test('a perfect match reads "perfect"', async (t) => {
  const page = await open(t, 'source=75&load=75&loss=6');
  assert.match(await page.locator('#card-t table.ports').textContent(), /perfect/);
  assert.match(padtoolTable({ command: 'design', source: '75', load: '75', loss: '6' }), /perfect/);
});

test('a Touchstone file of version 1.1 with one reference, and its refusals beside their fields', async (t) => {
  const page = await open(t, 'load=75&loss=10&freq=1MHz%3A1GHz');
  await typeInto(page, 'touchstone-version', '1');
  await typeInto(page, 'reference', '75');
  // The file's options shape the file alone, not the report the page shows.
  const design = { command: 'design', source: '50', load: '75', loss: '10', freq: '1MHz:1GHz' };
  assert.deepEqual((await readPage(page)).requests, [{ role: 'design', request: design }]);
  const expected = runPadtool(PADTOOL, { ...design, pad: ['t'], 'touchstone-version': '1', reference: '75', touchstone: 'padcalc-design-t.s2p' });
  assert.equal(expected.status, 0, expected.error);
  const got = await clickDownload(page, 'button[data-role="design"][data-download="touchstone"][data-pad="t"]');
  assert.deepEqual(got, expected.files);
  assert.match(got['padcalc-design-t.s2p'], /^# Hz S RI R 75$/m);
  assert.doesNotMatch(got['padcalc-design-t.s2p'], /\[Version\]/);

  for (const [version, reference] of [['1', 'abc'], ['', '75']]) {
    await typeInto(page, 'touchstone-version', version);
    await typeInto(page, 'reference', reference);
    const refusal = runPadtool(PADTOOL, { ...design, pad: ['t'], ...(version ? { 'touchstone-version': version } : {}), reference, touchstone: 'x.s2p' });
    assert.equal(refusal.status, 2);
    const message = (await page.locator('#reference-msg').textContent()).trim();
    assert.notEqual(message, '', `no message beside the reference for version '${version}', '${reference}'`);
    assert.ok(refusal.error.endsWith(message), `${message} is not padtool's ${refusal.error}`);
    assert.equal(await page.locator('#general-msg').textContent(), '');
  }
});

// A phone, 390 px wide: every resistor's watts and rating in view with no sideways scrolling
// (the page's nor a card's), and the plot's text at a readable size.
test('on a phone the watts and ratings are in view and the plot reads at 11 px or more', async (t) => {
  const page = await browser.context.newPage();
  t.after(() => page.close());
  await page.setViewportSize({ width: 390, height: 844 });
  await page.goto(`${server.url}?load=75&loss=10&series=E24&power=2W&rating=0.25W&freq=1MHz%3A1GHz`);
  await page.waitForSelector('body[data-ready]');
  await settled(page);
  const check = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const cells = [...document.querySelectorAll('#card-t, #card-pi')].flatMap((card) => [
      ...card.querySelectorAll('table.resistors [data-figure$="watts"], table.resistors [data-figure$=".over_rating"]'),
    ]);
    const outOfView = cells.filter((c) => {
      const box = c.getBoundingClientRect();
      return box.width === 0 || box.left < 0 || box.right > width;
    }).map((c) => c.dataset.path);
    const scrolling = [...document.querySelectorAll('.card')].filter((c) => c.scrollWidth > c.clientWidth).map((c) => c.id);
    const ticks = [...document.querySelectorAll('svg.plot text.tick')].map((text) => {
      const plot = text.ownerSVGElement;
      const scale = plot.getBoundingClientRect().width / plot.viewBox.baseVal.width;
      return parseFloat(getComputedStyle(text).fontSize) * scale;
    });
    return { cells: cells.length, outOfView, scrolling, ticks, overflow: document.documentElement.scrollWidth - width };
  });
  // T and Pi: three resistors and the load's watts, three ratings each.
  assert.equal(check.cells, 14);
  assert.deepEqual(check.outOfView, [], 'watts or ratings out of view');
  assert.deepEqual(check.scrolling, [], 'cards that scroll sideways');
  assert.ok(check.overflow <= 0, `the page scrolls sideways by ${check.overflow} px`);
  assert.ok(check.ticks.length > 0, 'no tick labels');
  assert.ok(Math.min(...check.ticks) >= 11, `tick labels of ${Math.min(...check.ticks).toFixed(1)} px`);
});

// The page in one file, opened from the disk as a double-click opens it: its engine starts
// (embedded, under a policy that allows its scripts by their hashes) and designs a pad, in a
// worker started from a blob, or on the page's thread in a browser where no worker starts.
const ONE_FILE = [
  { thread: 'worker' },
  { thread: 'page', noWorker: () => { window.Worker = class { constructor() { throw new Error('no workers here'); } }; } },
];
for (const { thread, noWorker } of ONE_FILE) {
  test(`the one-file page opened from the disk designs a pad, the engine on the ${thread} thread`, async (t) => {
    const file = pathToFileURL(join(ROOT, 'padtool.html')).href;
    const page = await browser.context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    t.after(() => page.close());
    if (noWorker) await page.addInitScript(noWorker);
    const requests = new Set();
    page.on('request', (r) => requests.add(r.url()));
    await page.goto(`${file}?load=75&loss=10`);
    await page.waitForSelector('body[data-ready]', { timeout: 20000 });
    await settled(page);
    assert.equal(await page.locator('#engine-status').getAttribute('data-thread'), thread);
    await typeInto(page, 'loss', '12');
    const shown = await readPage(page);
    const expected = padtoolJson(PADTOOL, { command: 'design', source: '50', load: '75', loss: '12' });
    assertFigures(shown, { design: expected });
    assert.equal(await page.locator('#card-t table.resistors [data-figure="R1"]').textContent(), expected.designs[0].pads[0].resistors[0].ohms.toFixed(2));
    assert.deepEqual([...requests].filter((u) => !u.startsWith(file) && !u.startsWith('blob:')), [], 'the page fetched');
    assert.deepEqual(errors, []);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.match(policy, /script-src 'sha256-[^']+' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*|data:|https?:/);
    assert.equal(await page.locator('#open-hint').isVisible(), false);
  });
}

// The page's own files opened from the disk, where a browser runs no module: within two seconds
// the page says how to open it.
test('the served page opened from the disk says how to open it', async (t) => {
  const page = await browser.context.newPage();
  t.after(() => page.close());
  await page.goto(pathToFileURL(join(ROOT, 'index.html')).href);
  // The hint is the style's own: it shows 2 s after the page, whatever runs or does not. The test
  // checks that delay as the style states it, and that the hint then shows, not how long a busy
  // machine takes to get there.
  const delay = await page.locator('#open-hint').evaluate((hint) => getComputedStyle(hint).animationDelay);
  assert.ok(parseFloat(delay) <= 2, `the hint waits ${delay}`);
  await page.locator('#open-hint').waitFor({ state: 'visible', timeout: 15000 });
  assert.match(await page.locator('#open-hint').textContent(), /padtool\.html/);
});

// Every list of choices on the page is padtool's: each list offers the option's choices as padtool
// (batch) gives them, its first entry leaving the option at padtool's default, and the further
// pads' boxes are padtool's pads beside T and Pi.
test('the page offers each option\'s choices as padtool has them', async (t) => {
  const batch = spawnSync(resolve(PADTOOL), ['batch'], { input: '{"query":"options"}\n', encoding: 'utf8' });
  const options = new Map(JSON.parse(batch.stdout).vocabulary.options.map((o) => [o.name, o]));
  const page = await open(t);
  const lists = await page.evaluate(() => ({
    selects: [...document.querySelectorAll('select[name]')].map((s) => ({ name: s.name, values: [...s.options].map((o) => o.value) })),
    pads: [...document.querySelectorAll('input[name=pad]')].map((box) => box.value),
  }));
  assert.ok(lists.selects.length >= 5, 'the lists of choices are missing');
  for (const { name, values } of lists.selects) {
    const option = options.get(name);
    assert.ok(option?.faces.includes('page'), `${name} is no option padtool offers the page`);
    assert.equal(values[0], '', `${name}: the first entry is not padtool's default`);
    const offered = new Set(values.slice(1));
    const expected = new Set(option.choices.filter((c) => c !== option.default));
    assert.deepEqual(offered, expected, `${name}'s choices`);
  }
  assert.deepEqual(lists.pads, options.get('pad').choices.filter((p) => !['t', 'pi', 'all'].includes(p)));
});
