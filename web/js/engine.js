// The page's one door to padtool's engine. The page computes nothing itself: a request (an object
// whose keys are padtool's long option names, plus "command") goes in, and what padtool would print
// and write for it comes out.
//
//   run(request) -> { status: 0, stdout: "...", files: { "<name>": "<text>", ... } }
//                 | { status: 2, error: "padtool: --source: 'abc' is not a number" }
//
// request.format picks stdout's format (table, json, csv); request.touchstone and request.spice
// name files the engine writes, returned in `files` under the names padtool gives them.
//
// Two back ends share that interface. The WebAssembly engine (engine/padtool-engine.js, built by
// emscripten as an ES module factory from engine/padtool_run.cpp) exports
//   const char *padtool_run(const char *request_json)
// which runs padtool's engine on the request (the object above as JSON, as `padtool batch` reads
// it) and returns the result above as JSON; the string stays valid until the next call. The page
// fetches engine/padtool-engine.wasm itself and hands the bytes to the factory: a module with the
// .wasm inside it (-sSINGLE_FILE) would fetch a data: address, which the page's policy refuses.
// Until that build exists, a development build feeds the page fixtures made by running the native
// padtool on a fixed list of requests; any other request is answered with a development note.

// A request's canonical text: keys sorted, so that equal requests have equal keys in a map.
export function canonical(request) {
  const sorted = {};
  for (const key of Object.keys(request).sort()) sorted[key] = request[key];
  return JSON.stringify(sorted);
}

class WasmEngine {
  constructor(module) {
    this.kind = 'wasm';
    this.call = module.cwrap('padtool_run', 'string', ['string']);
  }
  run(request) {
    return JSON.parse(this.call(JSON.stringify(request)));
  }
}

class FixtureEngine {
  constructor(table) {
    this.kind = 'fixtures';
    this.table = new Map(Object.entries(table));
  }
  run(request) {
    const found = this.table.get(canonical(request));
    if (found) return found;
    return {
      status: 2,
      error: 'padtool: (development build without the WebAssembly engine) no fixture for this request',
      missing: true,
    };
  }
}

async function fetchJson(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response.json();
}

export async function loadEngine(base = new URL('../', import.meta.url)) {
  const config = await fetchJson(new URL('engine-config.json', base));
  if (config.engine === 'wasm') {
    const [{ default: factory }, response] = await Promise.all([
      import(new URL(config.module, base).href), fetch(new URL(config.wasm, base)),
    ]);
    if (!response.ok) throw new Error(`${config.wasm}: ${response.status}`);
    const wasmBinary = new Uint8Array(await response.arrayBuffer());
    return new WasmEngine(await factory({ wasmBinary }));
  }
  return new FixtureEngine(await fetchJson(new URL(config.fixtures, base)));
}

// The parsed JSON report of a request, or the engine's one-line reason.
export function report(engine, request) {
  const result = engine.run({ ...request, format: 'json' });
  if (result.status !== 0) return { error: result.error, missing: result.missing === true };
  return { report: JSON.parse(result.stdout), text: result.stdout };
}
