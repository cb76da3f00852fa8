// The page's worker: runs Velsor's codec (the WebAssembly module) away from
// the page, so that the page stays responsive while a large text is encrypted
// or decrypted. It answers one request at a time, in the order they come:
//   {op: 'start', module}                      -> {op: 'ready', catalogue} or {op: 'failed', error}
//   {id, op: 'encrypt', cipher, hash, text, passphrase}  -> {id, result: {hex, characters}}
//   {id, op: 'decrypt', cipher, hash, hex, passphrase}   -> {id, result: {text, characters, cut, looksLikeText}}
//   {id, op: 'holdsHex', text}                 -> {id, result: true or false}
//   {id, op: 'count', text}                    -> {id, result: characters}
//   {id, op: 'selfTest'}                       -> {id, result: [{name, ok}, ...]}
// A refusal of the codec comes back as {id, error} with the codec's own words;
// while a run goes on, {id, progress} reports it in percent.
'use strict';

let core = null;  // the instantiated module
let running = 0;  // the id of the request being answered
let reported = -1;

const kText = 0;
const kPassphrase = 1;
const kRandom = 2;
// Salt (8 bytes) and IV (one block, 16 bytes at most).
const kRandomBytes = 24;

function heap() { return core.HEAPU8; }

// Room in the module's memory for a slot, or the reason there is none.
function input(slot, bytes) {
  const at = core._velsor_input(slot, bytes);
  if (at === 0 && bytes > 0) throw new Error('the browser gives the page too little memory for this text');
  return at;
}

// Writes the code units of a string into a slot as they are (UTF-16LE).
function putUnits(slot, text) {
  const at = input(slot, text.length * 2);
  const units = new Uint16Array(heap().buffer, at, text.length);
  for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
}

// Writes a string into a slot as UTF-8; an ASCII text takes one pass.
function putUtf8(slot, text) {
  const encoder = new TextEncoder();
  let room = text.length;
  for (;;) {
    const at = input(slot, room);
    const done = encoder.encodeInto(text, heap().subarray(at, at + room));
    if (done.read === text.length) {
      core._velsor_input_used(slot, done.written);
      return;
    }
    room = text.length * 3;
  }
}

function putBytes(slot, bytes) {
  const at = input(slot, bytes.length);
  heap().set(bytes, at);
}

function figures() {
  const at = core._velsor_figures() >> 2;
  const all = new Int32Array(heap().buffer);
  return {characters: all[at], unitsBeforeNul: all[at + 1], looksLikeText: all[at + 2] === 1};
}

function outputBytes() {
  const at = core._velsor_output();
  return heap().subarray(at, at + core._velsor_output_size());
}

// The code units of the result exactly: the decoder is fast but takes an
// unpaired surrogate for U+FFFD, so a result with one goes unit by unit.
function unitsToString(bytes, count, wellFormed) {
  const units = new Uint16Array(bytes.buffer, bytes.byteOffset, count);
  if (wellFormed) return new TextDecoder('utf-16le', {ignoreBOM: true}).decode(units);
  const parts = [];
  for (let i = 0; i < count; i += 8192) parts.push(String.fromCharCode.apply(null, units.subarray(i, i + 8192)));
  return parts.join('');
}

function fail() { return {error: core.UTF8ToString(core._velsor_error())}; }

function randomBytes(injected) {
  // Only the binding's test passes fixed bytes; the page never does.
  if (injected) return injected;
  return crypto.getRandomValues(new Uint8Array(kRandomBytes));
}

const operations = {
  encrypt(m) {
    putUnits(kText, m.text);
    putUnits(kPassphrase, m.passphrase);
    putBytes(kRandom, randomBytes(m.random));
    if (core._velsor_encrypt(m.cipher, m.hash) !== 0) return fail();
    const hex = new TextDecoder().decode(outputBytes());
    return {result: {hex, characters: figures().characters}};
  },
  decrypt(m) {
    putUtf8(kText, m.hex);
    putUnits(kPassphrase, m.passphrase);
    if (core._velsor_decrypt(m.cipher, m.hash) !== 0) return fail();
    const f = figures();
    const bytes = outputBytes();
    const text = unitsToString(bytes, f.unitsBeforeNul, f.looksLikeText);
    return {
      result: {
        text,
        characters: f.characters,
        cut: f.unitsBeforeNul < bytes.length / 2,  // the result holds U+0000
        looksLikeText: f.looksLikeText,
      },
    };
  },
  holdsHex(m) {
    putUtf8(kText, m.text);
    return {result: core._velsor_holds_hex_text() === 1};
  },
  count(m) {
    putUnits(kText, m.text);
    return {result: core._velsor_count_characters()};
  },
  selfTest() { return {result: JSON.parse(core.UTF8ToString(core._velsor_self_test()))}; },
};

function onProgress(done, total) {
  const percent = total > 0 ? Math.floor((100 * done) / total) : 100;
  if (percent === reported) return;
  reported = percent;
  self.postMessage({id: running, progress: percent});
}

async function start(module) {
  try {
    core = await createVelsorCore({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then((instance) => done(instance, module));
        return {};
      },
      onProgress,
    });
    const catalogue = JSON.parse(core.UTF8ToString(core._velsor_catalogue()));
    self.postMessage({op: 'ready', catalogue});
  } catch (e) {
    self.postMessage({op: 'failed', error: String(e)});
  }
}

self.onmessage = (event) => {
  const m = event.data;
  if (m.op === 'start') {
    start(m.module);
    return;
  }
  running = m.id;
  reported = -1;
  let answer;
  try {
    answer = operations[m.op](m);
  } catch (e) {
    // Not the codec's refusal: memory, or the module stopped. Named as the window names it.
    const action = m.op === 'decrypt' ? 'Decrypt' : 'Encrypt';
    answer = {error: `${action} failed: ${e && e.message ? e.message : e}`};
  }
  try {
    core._velsor_release();  // inputs and result wiped
  } catch (e) {
    // a module that stopped has nothing left to wipe
  }
  answer.id = m.id;
  self.postMessage(answer);
};
