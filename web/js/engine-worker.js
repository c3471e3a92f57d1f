// The engine's worker: padtool's engine (the WebAssembly module) runs here, off the page's thread,
// so that a long request (a sweep of 100,001 points, a million Monte Carlo trials) never stops
// the page from taking keys. One message in, one out:
//   { wasmBinary }                       -> { ready: true } | { failed: "<reason>" }
//   { id, request }                      -> { id, result }   (result as engine.js describes)
// The page ends a worker whose request a newer one supersedes and starts another.

import createEngine from '../engine/padtool-engine.js';

let call = null;

async function start(wasmBinary) {
  try {
    // The engine's bytes come with the message, so no file is looked for beside the module (a
    // worker started from a blob, in the page opened from disk, has no address to look beside).
    const module = await createEngine({ wasmBinary, locateFile: (name) => name });
    call = module.cwrap('padtool_run', 'string', ['string']);
    postMessage({ ready: true });
  } catch (error) {
    postMessage({ failed: String(error?.message ?? error) });
  }
}

onmessage = ({ data }) => {
  if (data.wasmBinary) {
    start(data.wasmBinary);
    return;
  }
  postMessage({ id: data.id, result: JSON.parse(call(JSON.stringify(data.request))) });
};
