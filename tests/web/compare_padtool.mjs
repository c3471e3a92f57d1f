// Runs each request of a table through the native padtool and through the WebAssembly padtool
// under Node.js, and requires the same bytes on standard output and standard error and the same
// exit status. Usage: node compare_padtool.mjs NATIVE_PADTOOL WASM_PADTOOL_JS REQUESTS_FILE
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";

const [native, wasm, table] = process.argv.slice(2);
if (!native || !wasm || !table) {
  console.error("usage: node compare_padtool.mjs NATIVE_PADTOOL WASM_PADTOOL_JS REQUESTS_FILE");
  process.exit(2);
}

const requests = readFileSync(table, "utf8")
  .split("\n")
  .map((line) => line.trim())
  .filter((line) => line !== "" && !line.startsWith("#"))
  .map((line) => line.split(/\s+/));

function run(command, args) {
  const r = spawnSync(command, args, { maxBuffer: 64 << 20, timeout: 120000 });
  if (r.error) throw r.error;
  return { stdout: r.stdout, stderr: r.stderr, status: r.status, signal: r.signal };
}

// The first line where two texts differ, for the report.
function firstDifference(a, b) {
  const la = a.toString().split("\n");
  const lb = b.toString().split("\n");
  for (let i = 0; i < Math.max(la.length, lb.length); ++i)
    if (la[i] !== lb[i])
      return `line ${i + 1}:\n    native: ${la[i] ?? "(none)"}\n    wasm:   ${lb[i] ?? "(none)"}`;
  return "(equal text)";
}

let passed = 0;
let failed = 0;
for (const args of requests) {
  const want = run(native, args);
  const got = run(process.execPath, [wasm, ...args]);
  const faults = [];
  if (want.signal || got.signal) faults.push(`ended by signal: native ${want.signal}, wasm ${got.signal}`);
  if (want.status !== got.status) faults.push(`exit status: native ${want.status}, wasm ${got.status}`);
  for (const stream of ["stdout", "stderr"])
    if (!want[stream].equals(got[stream]))
      faults.push(`${stream} differs at ${firstDifference(want[stream], got[stream])}`);
  if (want.status !== 0 && want.status !== 2) faults.push(`native exit status ${want.status}`);
  if (faults.length === 0) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: padtool ${args.join(" ")}\n  ${faults.join("\n  ")}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
