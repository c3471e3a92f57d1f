// The page's one door to padtool's engine. The page computes nothing itself: a request (an object
// whose keys are padtool's long option names, plus "command") goes in, and what padtool would print
// and write for it comes out.
//
//   run(request) -> Promise of { status: 0, stdout: "...", files: { "<name>": "<text>", ... } }
//                             | { status: 2, error: "padtool: <reason>", option: "<name>" }
//
// request.format picks stdout's format (table, json, csv); request.touchstone and request.spice
// name files the engine writes, returned in `files` under the names padtool gives them.
//
// The engine is padtool's, compiled to WebAssembly (engine/padtool-engine.js, an ES module
// factory built by emscripten from engine/padtool_run.cpp, exporting
//   const char *padtool_run(const char *request_json)
// which runs one request as `padtool batch` reads it). It runs in a worker (engine-worker.js), so
// the page keeps taking keys during a long request; a newer request of the page supersedes one
// still running: the worker is ended and another started (supersede()).
//
// The page is served with the module and its .wasm as files. A page that holds them itself (one
// HTML file, opened from disk, may fetch nothing: padtool.html, made by web/single_file.py)
// carries the .wasm as base64 in an inert element #engine-wasm and the worker's code, bundled with
// the module into a classic script (a page opened from disk may start no module worker from a
// blob), as the text of #engine-worker. Where no worker can start, the engine runs on the
// page's own thread.

export class Superseded extends Error {
  constructor() {
    super('superseded by a newer request');
  }
}

function embedded(id) {
  return document.getElementById(id)?.textContent ?? null;
}

// The engine's bytes: fetched beside the page, or decoded from the page itself.
async function engineBytes() {
  const inline = embedded('engine-wasm');
  if (inline !== null) return Uint8Array.from(atob(inline.trim()), (c) => c.charCodeAt(0));
  const response = await fetch(new URL('../engine/padtool-engine.wasm', import.meta.url));
  if (!response.ok) throw new Error(`engine/padtool-engine.wasm: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// A new worker: from the file beside this one, or from the page's own copy of its code.
function workerMaker() {
  const inline = embedded('engine-worker');
  if (inline === null) return () => new Worker(new URL('./engine-worker.js', import.meta.url), { type: 'module' });
  const url = URL.createObjectURL(new Blob([inline], { type: 'text/javascript' }));
  return () => new Worker(url);
}

class WorkerEngine {
  constructor(makeWorker, wasmBinary) {
    this.kind = 'wasm';
    this.thread = 'worker';
    this.makeWorker = makeWorker;
    this.wasmBinary = wasmBinary;
    this.pending = new Map(); // id -> { resolve, reject }
    this.next = 0;
    this.busySince = null;
    this.onBusy = () => {};
  }

  // A worker with the engine started in it; resolves once it takes requests.
  start() {
    this.worker = this.makeWorker();
    const ready = new Promise((resolve, reject) => {
      this.worker.onmessage = ({ data }) => {
        if (data.ready) resolve();
        else if (data.failed) reject(new Error(data.failed));
        else this.settle(data.id, data.result);
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        reject(new Error(event.message || 'the engine\'s worker did not start'));
      };
    });
    this.worker.postMessage({ wasmBinary: this.wasmBinary });
    this.ready = ready;
    return ready;
  }

  settle(id, result) {
    const waiting = this.pending.get(id);
    this.pending.delete(id);
    if (this.pending.size === 0) this.busy(false);
    waiting?.resolve(result);
  }

  busy(now) {
    this.busySince = now ? (this.busySince ?? performance.now()) : null;
    this.onBusy(this.busySince);
  }

  async run(request) {
    await this.ready;
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.busy(true);
      this.worker.postMessage({ id, request });
    });
  }

  // Ends whatever is running: its callers get Superseded, and a fresh worker takes what follows.
  supersede() {
    if (this.pending.size === 0) return;
    this.worker.terminate();
    for (const { reject } of this.pending.values()) reject(new Superseded());
    this.pending.clear();
    this.busy(false);
    this.start().catch(() => {});
  }
}

// The engine on the page's own thread, where no worker may start: each request runs to its end
// before the page takes the next key, and a newer edit waits for it.
class ThreadEngine {
  constructor(call) {
    this.kind = 'wasm';
    this.thread = 'page';
    this.call = call;
    this.onBusy = () => {};
  }

  async run(request) {
    return JSON.parse(this.call(JSON.stringify(request)));
  }

  supersede() {}
}

export async function loadEngine() {
  const bytes = await engineBytes();
  const engine = new WorkerEngine(workerMaker(), bytes);
  try {
    await engine.start();
    return engine;
  } catch (error) {
    engine.worker?.terminate();
    console.info(`padtool's engine runs on the page's thread: ${error.message}`);
  }
  const { default: createEngine } = await import('../engine/padtool-engine.js');
  const module = await createEngine({ wasmBinary: bytes });
  return new ThreadEngine(module.cwrap('padtool_run', 'string', ['string']));
}

// The parsed JSON report of a request, or the engine's refusal (its text and the option it names).
export async function report(engine, request) {
  const result = await engine.run({ ...request, format: 'json' });
  if (result.status !== 0) return { error: result.error, option: result.option };
  return { report: JSON.parse(result.stdout), text: result.stdout };
}
