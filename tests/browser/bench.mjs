// The page's figures in the browser (a benchmark, not a test): time from navigation to the first
// complete result, time from a keystroke to updated figures, and the page's bytes.
//   node tests/browser/bench.mjs [BUILD_DIR/web]     (build it first: scripts/web.sh --no-serve)

import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { BENCH } from './cases.mjs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const ROOT = process.argv[2] ?? 'build/web';
const LOADS = 10;
const KEYSTROKES = 100;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];

const server = await serve(ROOT);
const browser = await launch();
try {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  // Navigation to the first complete result, from a cold cache each time.
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const first = async (url) => {
    const times = [];
    for (let i = 0; i < LOADS; i += 1) {
      await page.goto(url);
      await page.waitForSelector('body[data-ready]');
      times.push(await page.evaluate(() => performance.getEntriesByName('padcalc-first-result')[0].startTime));
    }
    return times;
  };
  // The page in one file, opened from the disk (its engine embedded as base64).
  const oneFile = await first(pathToFileURL(resolve(join(ROOT, 'padtool.html'))).href);
  const firsts = await first(server.url);
  const engine = await page.locator('#engine-status').getAttribute('data-engine');
  const bytes = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.map((e) => ({ name: new URL(e.name).pathname, size: e.decodedBodySize }));
  });
  const page_ = bytes;

  console.log(`engine: ${engine}`);
  console.log(`navigation to first complete result: median ${median(firsts).toFixed(1)} ms over ${LOADS} cold loads (max ${Math.max(...firsts).toFixed(1)} ms)`);
  console.log(`the one-file page from the disk: median ${median(oneFile).toFixed(1)} ms over ${LOADS} loads (max ${Math.max(...oneFile).toFixed(1)} ms)`);
  console.log(`page bytes before compression: ${page_.reduce((s, b) => s + b.size, 0)} in ${page_.length} files`);
  for (const b of page_) console.log(`  ${String(b.size).padStart(8)}  ${b.name}`);

  // A keystroke: the attenuation field changes and the page redraws every figure; the time runs
  // from the input event to the end of layout.
  for (const bench of BENCH) {
    // The address holds the fields under padtool's option names.
    await page.goto(`${server.url}?${new URLSearchParams({ ...bench.fields, loss: bench.losses[0] })}`);
    await page.waitForSelector('body[data-ready]');
    const times = await page.evaluate(async ({ losses, count }) => {
      const field = document.getElementById('loss');
      const done = () => new Promise((resolve) => {
        const check = () => (document.body.dataset.busy ? requestAnimationFrame(check) : resolve());
        check();
      });
      const out = [];
      for (let i = 0; i < count; i += 1) {
        const start = performance.now();
        field.value = losses[(i + 1) % losses.length];
        field.dispatchEvent(new Event('input', { bubbles: true }));
        await done(); // the engine's answer, in its worker, drawn
        void document.body.offsetHeight; // style and layout of the new figures
        out.push(performance.now() - start);
      }
      return { out, general: document.getElementById('general-msg').textContent };
    }, { losses: bench.losses, count: KEYSTROKES });
    if (times.general) throw new Error(`${bench.name}: ${times.general}`);
    console.log(`keystroke to updated figures, ${bench.name}: median ${median(times.out).toFixed(2)} ms, 95th percentile ${quantile(times.out, 0.95).toFixed(2)} ms over ${KEYSTROKES}`);
  }
  if (errors.length) throw new Error(errors.join('\n'));
} finally {
  await browser.close();
  await server.close();
}
