// The browser edition's codec under node, without a browser: the worker
// script and the WebAssembly module are taken out of velsor.html as the page
// holds them, and the worker runs in a context of its own, as in a browser.
//
//   node tests/web/binding_test.mjs build/web/velsor.html

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {webcrypto} from 'node:crypto';
import vm from 'node:vm';

const page = readFileSync(process.argv[2], 'utf8');

function block(id) {
  const match = page.match(new RegExp(`<script [^>]*id="${id}">([\\s\\S]*?)</script>`));
  assert.ok(match, `velsor.html has no block ${id}`);
  return match[1];
}

// The worker in a context of its own: its messages come back through answer().
function startWorker() {
  const waiting = new Map();
  const progress = [];
  let onReady;
  const scope = {
    importScripts() {},  // what a worker has: Emscripten's glue looks for it
    location: {href: 'blob:null/velsor-worker'},
    WebAssembly, TextEncoder, TextDecoder, console, setTimeout, clearTimeout,
    crypto: webcrypto,
    postMessage(message) {
      const m = structuredClone(message);  // as a browser hands it over, in this context's types
      if (m.op === 'ready' || m.op === 'failed') return onReady(m);
      if (m.progress !== undefined) return progress.push(m.progress);
      waiting.get(m.id)(m);
      waiting.delete(m.id);
    },
  };
  scope.self = scope;
  vm.createContext(scope);
  vm.runInContext(block('velsor-worker'), scope, {filename: 'velsor-worker.js'});
  let nextId = 1;
  const worker = {
    progress,
    call(op, args = {}) {
      return new Promise((resolve) => {
        const id = nextId++;
        waiting.set(id, resolve);
        scope.onmessage({data: Object.assign({id, op}, args)});
      });
    },
  };
  const module = new WebAssembly.Module(Buffer.from(block('velsor-wasm').trim(), 'base64'));
  return new Promise((resolve) => {
    onReady = (m) => {
      assert.equal(m.op, 'ready', m.error);
      worker.catalogue = m.catalogue;
      resolve(worker);
    };
    scope.onmessage({data: {op: 'start', module}});
  });
}

const worker = await startWorker();
const cipherIndex = (name) => worker.catalogue.ciphers.findIndex((c) => c.name === name);
const hashIndex = (name) => worker.catalogue.hashes.findIndex((h) => h.name === name);

async function encrypt(cipher, hash, text, passphrase, random) {
  return worker.call('encrypt', {cipher: cipherIndex(cipher), hash: hashIndex(hash), text, passphrase, random});
}
async function decrypt(cipher, hash, hex, passphrase) {
  return worker.call('decrypt', {cipher: cipherIndex(cipher), hash: hashIndex(hash), hex, passphrase});
}

// Salt 00 01 .. 07, then IV 10 11 .. 1F, as the C++ codec tests fix them.
const kFixedRandom = Uint8Array.from({length: 24}, (_, i) => (i < 8 ? i : 0x10 + (i - 8)));

const tests = [];
const test = (name, body) => tests.push({name, body});

test('the catalogue lists the window\'s ciphers and hashes in its order, with ids and sizes', () => {
  // The algorithms table of the README: ids and sizes are part of the format.
  assert.deepEqual(worker.catalogue.ciphers.map((c) => [c.name, c.id, c.maxKeyBits, c.blockBits]), [
    ['3DES', 24, 192, 64], ['Blowfish', 5, 448, 64], ['Cast128', 7, 128, 64], ['DES', 23, 64, 64],
    ['Ice', 20, 64, 64], ['Ice2', 22, 128, 64], ['RC2', 1, 1024, 64], ['RC4', 19, 2048, 0],
    ['Rijndael', 9, 256, 128], ['Serpent', 26, 256, 128], ['Tea', 25, 128, 64], ['Thin Ice', 21, 64, 64],
    ['Twofish', 6, 256, 128],
  ]);
  assert.deepEqual(worker.catalogue.hashes.map((h) => [h.name, h.id, h.digestBits]), [
    ['Haval (256bit, 5 passes)', 14, 256], ['MD4', 17, 128], ['MD5', 16, 128], ['RipeMD-128', 27, 128],
    ['RipeMD-160', 10, 160], ['SHA1', 2, 160], ['SHA256', 28, 256], ['SHA384', 29, 384], ['SHA512', 30, 512],
    ['Tiger', 18, 192],
  ]);
  const keyBits = (c, h) => worker.catalogue.keyBits[cipherIndex(c)][hashIndex(h)];
  assert.equal(keyBits('Rijndael', 'SHA256'), 256);
  assert.equal(keyBits('Rijndael', 'MD5'), 128);
  assert.equal(keyBits('RC4', 'SHA512'), 512);
  assert.equal(keyBits('DES', 'Tiger'), 64);
  assert.equal(keyBits('Blowfish', 'SHA384'), 384);
});

test('every component passes its known-answer test in WebAssembly', async () => {
  const {result} = await worker.call('selfTest');
  assert.equal(result.length, 23);
  for (const r of result) assert.ok(r.ok, `${r.name} failed its self-test`);
});

test('known messages encrypt to the exact hex with a fixed salt and IV, and decrypt', async () => {
  // The vectors of tests/message/message_codec_test.cpp, computed with OpenSSL.
  const twoLines = 'Hello, world!\r\nLine 2';
  const cases = [
    ['RC4', 'MD5', 'abc', '01000302050407067C0173BA0050'],
    ['RC4', 'MD5', twoLines,
     '01000302050407067C2873BD005F2E2AEBA53C3D5B85871199641E47CB8698DE7EA04E5A5752E99028D8A93D3669033A1442'],
    ['Rijndael', 'SHA1', 'abc', '0100030205040706111013121514171619181B1A1D1C1F1E9DAFE0F78DD8'],
    ['Rijndael', 'SHA1', twoLines,
     '0100030205040706111013121514171619181B1A1D1C1F1EDE26BD03F7C43A6F8E295177E7CB898B251D4C2FBEBE726B1D199606' +
         'CC4D09D7320995ED9FC8F6EC566B'],
  ];
  for (const [cipher, hash, text, hex] of cases) {
    const made = await encrypt(cipher, hash, text, 'pass', kFixedRandom);
    assert.equal(made.error, undefined);
    assert.equal(made.result.hex, hex, `${cipher}/${hash} ${JSON.stringify(text)}`);
    const read = await decrypt(cipher, hash, hex, 'pass');
    assert.equal(read.result.text, text);
    assert.equal(read.result.looksLikeText, true);
    // As mail leaves it: lowercase, wrapped, spaced, with blanks around.
    const mailed = '\r\n ' + hex.toLowerCase().replace(/(.{8})/g, '$1 ').replace(/(.{27})/g, '$1\n') + ' \n';
    assert.equal((await decrypt(cipher, hash, mailed, 'pass')).result.text, text);
  }
});

test('refusals carry the codec\'s own words', async () => {
  const cases = [
    ['Rijndael', 'SHA1', '0100030205040706G1', 'pass', "Not a hex text: 'G' at position 17"],
    ['RC4', 'MD5', '01000302050407067C0173BA005', 'pass',
     'The hex text has 27 digits; a message has a multiple of 4: is part of it missing?'],
    ['Blowfish', 'SHA256', '000102030405060708090A0B', 'pass',
     'Not a message for Blowfish: the hex text holds 12 bytes, a message needs at least 18'],
    ['RC4', 'MD5', ' \n ', 'pass', 'The hex text is empty'],
  ];
  for (const [cipher, hash, hex, passphrase, error] of cases) {
    assert.equal((await decrypt(cipher, hash, hex, passphrase)).error, error);
  }
  assert.equal((await encrypt('RC4', 'MD5', 'abc', 'caf\u00E9 \u5BC6', kFixedRandom)).error,
               "The passphrase holds '\u5BC6' (position 6), which the message format cannot represent; use " +
                   'characters of Windows-1252 (Latin letters, digits, punctuation)');
  // Decryption takes such a passphrase: the character counts as "?", as other writers hash it.
  const made = await encrypt('RC4', 'MD5', 'abc', 'pass?', kFixedRandom);
  assert.equal((await decrypt('RC4', 'MD5', made.result.hex, 'pass\u4E00')).result.text, 'abc');
});

test('a wrong passphrase gives the not-text hint; U+0000 cuts what is shown', async () => {
  const letter = 'Dear friend, the meeting moves to Thursday at noon; bring the papers. ';
  const made = await encrypt('Twofish', 'Tiger', letter, 'right', kFixedRandom);
  const wrong = await decrypt('Twofish', 'Tiger', made.result.hex, 'wrong');
  assert.equal(wrong.result.looksLikeText, false);

  const withNul = await encrypt('Serpent', 'SHA512', 'ab\r\n\0cd', 'pass', kFixedRandom);
  const cut = (await decrypt('Serpent', 'SHA512', withNul.result.hex, 'pass')).result;
  assert.deepEqual([cut.text, cut.characters, cut.cut], ['ab\r\n', 3, true]);
});

test('exact code units survive both ways: lone surrogates, a BOM, lone CR', async () => {
  for (const text of ['\uD800x\uDC00', '\uFEFFbom first', 'a\rb\nc\r\n', 'pair \uD83D\uDE00 end']) {
    const made = await encrypt('Ice2', 'RipeMD-160', text, 'pass', kFixedRandom);
    const read = (await decrypt('Ice2', 'RipeMD-160', made.result.hex, 'pass')).result;
    assert.equal(read.text, text);
    assert.equal(read.text.length, text.length);
  }
  // Characters as the status line counts them: a pair is one, so is CR LF.
  assert.equal((await encrypt('Tea', 'MD4', 'a\r\nb\uD83D\uDE00', 'pass', kFixedRandom)).result.characters, 3 + 1);
  assert.equal((await worker.call('count', {text: 'x\r\n\uD83D\uDE00\r'})).result, 4);
});

test('a hex text is told from other texts as Decrypt reads it', async () => {
  for (const [text, hex] of [['0100 0302\n0504 0706', true], ['abcd EF01', true], ['hello', false],
                             ['010203', false], ['', false]]) {
    assert.equal((await worker.call('holdsHex', {text})).result, hex, JSON.stringify(text));
  }
});

test('a text of two chunks reports progress and round-trips', async () => {
  const units = 5 << 20;  // 10 MiB of message bytes: more than one 8 MiB chunk
  const text = 'Velsor \u00E9\uD83D\uDE00\r\n'.repeat(units / 12).padEnd(units, '.');
  worker.progress.length = 0;
  const made = await encrypt('Blowfish', 'SHA256', text, 'pass', kFixedRandom);
  assert.equal(made.result.hex.length, 2 * (8 + 8 + 2 * units));
  assert.ok(worker.progress.length > 10, `${worker.progress.length} progress reports`);
  assert.deepEqual(worker.progress, [...worker.progress].sort((a, b) => a - b));
  assert.equal(worker.progress.at(-1), 100);
  worker.progress.length = 0;
  const read = await decrypt('Blowfish', 'SHA256', made.result.hex, 'pass');
  assert.ok(read.result.text === text, 'the decrypted text differs');
  assert.ok(worker.progress.length > 10);
});

let failed = 0;
for (const {name, body} of tests) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (e) {
    ++failed;
    console.log(`FAILED: ${name}\n${e.stack}`);
  }
}
console.log(`${tests.length - failed} of ${tests.length} passed`);
process.exit(failed === 0 ? 0 : 1);
