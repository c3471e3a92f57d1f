// The native padtool run on a request of the page (its keys padtool's long options): what it
// prints and the files it writes, in the shape of the page's engine results.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { argv } from '../../web/js/request.js';

export function runPadtool(padtool, request) {
  const folder = mkdtempSync(join(tmpdir(), 'padcalc-web-'));
  try {
    const run = spawnSync(resolve(padtool), argv(request), { cwd: folder, encoding: 'utf8' });
    if (run.error) throw run.error;
    if (run.status !== 0) return { status: run.status, error: run.stderr.trim() };
    const files = {};
    for (const name of readdirSync(folder).sort()) files[name] = readFileSync(join(folder, name), 'utf8');
    return { status: 0, stdout: run.stdout, files };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function padtoolJson(padtool, request) {
  const result = runPadtool(padtool, { ...request, format: 'json' });
  if (result.status !== 0) throw new Error(`padtool ${argv(request).join(' ')}: ${result.error}`);
  return JSON.parse(result.stdout);
}
