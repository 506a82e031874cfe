// Plays the page's folder (web/page-files.js) in headless Chromium as a phone would: starts
// that fail and say why, the welcome and the evaluation, the game list, six games to their ends,
// a reload that keeps the store, two copies of the page and the one that owns the store, the
// screen kept awake, a phone held sideways, the offline start from the page's own copy, and
// what the server sends. Drives Debian's chromium over its DevTools pipe. Prints the figures
// and "N passed, N failed"; the exit status is the verdict.
//   node web/smoke.js PAGE_DIR OUT_DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { serve } = require('./serve.js');

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node web/smoke.js PAGE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// Played after the evaluation, each to its end; Pulsame's frames are counted.
const GAMES = ['Pulsame', 'DeMenorAMayor', 'IgualQueTu', 'Encuentrame', 'Stop', 'Iguales'];
// Buttons that move a screen on, tapped whenever one is shown.
const ONWARD = ['botonJugarComoJugar', 'botonJugar', 'botonContinuarMaestro',
                'botonContinuarFinal', 'botonContinuar'];

// A plain request to the server: status, headers and body length.
function fetchRaw(base, address, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(new URL(address, base), { headers }, (res) => {
      let length = 0;
      let body = '';
      res.on('data', (d) => {
        length += d.length;
        if (body.length < 4000) body += d.toString('latin1');
      });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, length, body }));
    }).on('error', reject);
  });
}

// --- A DevTools client over the pipe (fds 3 and 4, messages ended by NUL).
class Browser {
  constructor(language) {
    this.language = language;
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quivela-smoke-'));
    this.proc = childProcess.spawn(
      CHROMIUM,
      [
        '--headless', '--remote-debugging-pipe', '--no-sandbox', '--enable-unsafe-swiftshader',
        '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-extensions',
        '--user-data-dir=' + this.profile, 'about:blank',
      ],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.stderr = '';
    this.proc.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = '';
    this.proc.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => this.proc.on('exit', resolve));
  }
  receive(m) {
    if (m.id && this.waiting.has(m.id)) {
      const { resolve, reject, method } = this.waiting.get(m.id);
      this.waiting.delete(m.id);
      if (m.error) reject(new Error(method + ': ' + m.error.message));
      else resolve(m.result);
      return;
    }
    for (const listen of this.listeners) listen(m);
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      setTimeout(() => {
        if (this.waiting.delete(id)) reject(new Error(method + ': no answer in 60 s'));
      }, 60000);
    });
  }
  async close() {
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.proc.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.session = sessionId;
    this.errors = [];
    this.logs = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.exceptionThrown')
        this.errors.push(m.params.exceptionDetails.exception?.description ||
                         m.params.exceptionDetails.text);
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.logs.push(m.params.type + ': ' + text);
        if (m.params.type === 'error') this.errors.push(text);
      }
      if (m.method === 'Page.javascriptDialogOpening') {
        this.errors.push('dialog: ' + m.params.message);
        this.send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
      }
    });
  }
  static async open(browser) {
    // A window each: a tab behind another gets no animation frames.
    const { targetId } =
      await browser.send('Target.createTarget', { url: 'about:blank', newWindow: true });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    page.targetId = targetId;
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    // The browser's language, which the page and the game follow.
    await page.send('Network.setUserAgentOverride', {
      userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile', acceptLanguage: browser.language });
    // The failures are tried on the network itself, not on the page's offline copy.
    if (browser.bypassOfflineCopy) {
      await page.send('Network.enable');
      await page.send('Network.setBypassServiceWorker', { bypass: true });
    }
    return page;
  }
  send(method, params) {
    return this.browser.send(method, params, this.session);
  }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate',
                              { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error('eval ' + expression + ': ' + r.exceptionDetails.text);
    return r.result.value;
  }
  async screen(width, height, scale, mobile) {
    await this.send('Emulation.setDeviceMetricsOverride',
                    { width, height, deviceScaleFactor: scale, mobile });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }
  async until(what, check, seconds = 15) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await sleep(50);
    }
  }
  // The page's own hooks (engine/web/PageLoop.cpp).
  scene() {
    return this.eval("Module.ccall('quivela_scene', 'string', ['number'], [Module.quivelaPage])");
  }
  // A shown node's centre in page CSS pixels, or null.
  async node(name) {
    return this.eval(`(function () {
      var at = Module.ccall('quivela_node', 'string', ['number', 'string'],
                            [Module.quivelaPage, ${JSON.stringify(name)}]);
      if (!at) return null;
      var box = Module.canvas.getBoundingClientRect();
      var xy = at.split(' ').map(Number);
      return { x: box.left + xy[0], y: box.top + xy[1], inside: xy[0] >= 0 &&
               xy[0] <= box.width && xy[1] >= 0 && xy[1] <= box.height };
    })()`);
  }
  async touch(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(40);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  async tap(name) {
    const at = await this.until(name + ' shown', () => this.node(name));
    if (!at.inside) throw new Error(name + ' is outside the canvas');
    await this.touch(at.x, at.y);
  }
  async load(url) {
    await this.send('Page.navigate', { url });
    return this.firstFrame();
  }
  // The page's notice: its text, or null while none is shown.
  notice() {
    return this.eval(`(function () { var n = document.getElementById('notice');
      return n && !n.hidden ? n.querySelector('p').textContent : null; })()`);
  }
  async pressNotice() {
    const at = await this.eval(`(function () {
      var b = document.querySelector('#notice button').getBoundingClientRect();
      return [b.left + b.width / 2, b.top + b.height / 2]; })()`);
    await this.touch(at[0], at[1]);
  }
  call(name, type, args) {
    const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
    return this.eval(`Module.ccall(${JSON.stringify(name)}, ${JSON.stringify(type)},
      ['number'].concat(${JSON.stringify(types)}),
      [Module.quivelaPage].concat(${JSON.stringify(args)}))`);
  }
  setting(key) {
    return this.call('quivela_setting', 'number', [key, -1]);
  }
  async canvasBox() {
    return this.eval('(function () { var b = Module.canvas.getBoundingClientRect();' +
                     ' return [b.left, b.top, b.width, b.height]; })()');
  }
  async reload() {
    await this.send('Page.reload', { ignoreCache: true });
    return this.firstFrame();
  }
  async firstFrame() {
    await sleep(100);
    return this.until('the first frame',
                      () => this.eval("typeof Module === 'object' && Module.firstFrameMs"), 30);
  }
  async shot(name) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(path.join(outDir, name), Buffer.from(data, 'base64'));
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// --- The checks.
const results = [];
async function check(what, body) {
  const start = Date.now();
  try {
    await body();
    results.push({ what, ok: true });
    console.log(`ok   ${what} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ what, ok: false });
    console.log(`FAIL ${what}: ${e.message}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

async function shownNow(page, names) {
  const out = {};
  for (const n of names) out[n] = !!(await page.node(n));
  return out;
}

// Plays the running screens as a finger would (the buttons that move on when shown, random
// touches on the board otherwise) until `done` says so or the time is up.
async function playUntil(page, done, seconds, seed) {
  const end = Date.now() + seconds * 1000;
  const box = await page.canvasBox();
  while (!(await done())) {
    if (Date.now() > end) return false;
    let tapped = false;
    for (const name of ONWARD) {
      const at = await page.node(name);
      if (at && at.inside) {
        await page.touch(at.x, at.y);
        tapped = true;
        break;
      }
    }
    if (!tapped) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      const fx = 0.12 + 0.76 * ((seed % 1000) / 1000);
      const fy = 0.28 + 0.6 * (((seed >> 10) % 1000) / 1000);
      await page.touch(box[0] + fx * box[2], box[1] + fy * box[3]);
    }
    await sleep(tapped ? 600 : 350);
  }
  return true;
}

function mib(bytes) {
  return (bytes / 1048576).toFixed(1) + ' MiB';
}

// The download, gzip-packed as the folder holds it.
function packedSizes() {
  let raw = 0;
  let gzip = 0;
  const rows = [];
  for (const name of ['index.html', 'page.js', 'quivela.js', 'quivela.wasm', 'quivela.data']) {
    const bytes = fs.statSync(path.join(pageDir, name)).size;
    const packed = fs.statSync(path.join(pageDir, name + '.gz')).size;
    raw += bytes;
    gzip += packed;
    rows.push(`${name} ${bytes} raw, ${packed} gzip`);
  }
  return { raw, gzip, rows };
}

// PNG width and height from its header.
function pngSize(file) {
  const b = fs.readFileSync(file);
  return b.slice(1, 4).toString() === 'PNG' ? [b.readUInt32BE(16), b.readUInt32BE(20)] : null;
}

async function failuresAndTheServer(base) {
  // An English browser: the page speaks English unless the address asks otherwise.
  const browser = new Browser('en-US');
  browser.bypassOfflineCopy = true;
  try {
    const page = await Page.open(browser);
    await page.screen(360, 640, 3, true);

    await check('the server sends the game at / and only the page\'s files, packed', async () => {
      const root = await fetchRaw(base, '/', { 'Accept-Encoding': 'gzip' });
      expect(root.status === 200 && root.headers['content-encoding'] === 'gzip' &&
             /html/.test(root.headers['content-type']), 'the bare address: ' + root.status);
      for (const bad of ['/deps-prefix', '/font-licences/', '/../CMakeCache.txt',
                         '/quivela.wasm.gz', '/%2e%2e/app/quivela.html', '/sw.js/'])
        expect((await fetchRaw(base, bad)).status === 404, bad + ' is served');
      const wasm = await fetchRaw(base, '/quivela.wasm', { 'Accept-Encoding': 'gzip, br' });
      expect(wasm.headers['content-type'] === 'application/wasm' &&
             wasm.headers['content-encoding'] === 'gzip' &&
             wasm.length === fs.statSync(path.join(pageDir, 'quivela.wasm.gz')).size,
             'wasm sent as ' + JSON.stringify(wasm.headers));
      const plain = await fetchRaw(base, '/quivela.data');
      expect(!plain.headers['content-encoding'] &&
             plain.length === fs.statSync(path.join(pageDir, 'quivela.data')).size,
             'a client without gzip got ' + plain.length);
    });

    await check('installable: manifest, icons 192 and 512, favicon, touch icon', async () => {
      const manifest = JSON.parse((await fetchRaw(base, '/manifest.webmanifest')).body);
      expect(manifest.orientation === 'portrait' && manifest.short_name && manifest.theme_color &&
             manifest.background_color, 'manifest ' + JSON.stringify(manifest));
      for (const [name, size] of [['icon-192.png', 192], ['icon-512.png', 512],
                                  ['apple-touch-icon.png', 180]]) {
        const wh = pngSize(path.join(pageDir, name));
        expect(wh && wh[0] === size && wh[1] === size, name + ' is ' + wh);
        expect((await fetchRaw(base, '/' + name)).status === 200, name + ' not served');
      }
      const linked = await fetchRaw(base, '/');
      for (const href of ['manifest.webmanifest', 'favicon.svg', 'apple-touch-icon.png'])
        expect(linked.body.includes(`href="${href}"`), 'the page does not link ' + href);
    });

    for (const [option, name] of [['scene=Nope', 'scene=Nope'], ['seed=abc', 'seed=abc'],
                                  ['lang=xx', 'lang=xx']]) {
      await check(`?${option}: the page says why, in English, with a button to try again`,
                  async () => {
        await page.send('Page.navigate', { url: base + '?' + option });
        const text = await page.until('the notice', () => page.notice(), 30);
        await sleep(500);  // the runtime's last status must not overwrite it
        expect((await page.notice()) === text, 'the notice changed');
        expect(text.includes(name) && /address/.test(text), 'notice: ' + text);
        const state = await page.eval(`[document.documentElement.lang,
          document.getElementById('loading').hidden, document.body.innerText.includes('usage')]`);
        expect(state[0] === 'en' && state[1] && !state[2], 'page ' + state);
      });
    }

    await check('trying again leaves the refused option out', async () => {
      await page.pressNotice();
      await page.firstFrame();
      const address = await page.eval('location.search');
      expect(!/lang=/.test(address), 'address ' + address);
      expect((await page.scene()) === 'InicioBienvenida', 'scene ' + (await page.scene()));
    });

    await page.send('Page.navigate', { url: 'about:blank' });  // no copy holds the store
    for (const file of ['quivela.wasm', 'quivela.data']) {
      await check(`a failed download of ${file} is said, with a button to try again`, async () => {
        const other = await Page.open(browser);
        await other.screen(360, 640, 3, true);
        await other.send('Network.enable');
        await other.send('Network.setBlockedURLs', { urls: ['*' + file + '*'] });
        await other.send('Page.navigate', { url: base + '?lang=es' });
        const text = await other.until('the notice', () => other.notice(), 30);
        expect(/descargar/.test(text), 'notice: ' + text);
        await other.send('Network.setBlockedURLs', { urls: [] });
        await other.pressNotice();
        await other.firstFrame();
        await browser.send('Target.closeTarget', { targetId: other.targetId });
      });
    }

    await check('without Web Locks, a second copy waits and can take over', async () => {
      const noLocks =
        "Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });";
      const pages = [];
      for (let i = 0; i < 2; i++) {
        const p = await Page.open(browser);
        await p.screen(360, 640, 3, true);
        await p.send('Page.addScriptToEvaluateOnNewDocument', { source: noLocks });
        pages.push(p);
      }
      await pages[0].load(base + '?lang=es').catch((e) => {
        const said = pages[0].errors.concat(pages[0].logs).slice(-5);
        throw new Error(e.message + ': ' + said.join(' / '));
      });
      await pages[1].send('Page.navigate', { url: base + '?lang=es' });
      const text = await pages[1].until('the notice', () => pages[1].notice(), 30);
      expect(/otra ventana/.test(text), 'second copy: ' + text);
      await pages[1].pressNotice();
      await pages[1].firstFrame();
      const first = await pages[0].until('the first copy told', () => pages[0].notice(), 10);
      expect(/ya no se guarda/.test(first), 'first copy: ' + first);
      expect(await pages[1].eval('quivela.ownsStore() && !quivela.failed()'), 'not the owner');
    });
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serve(pageDir);
  const port = server.address().port;
  const base = `http://127.0.0.1:${port}/`;
  const figures = [];
  await failuresAndTheServer(base);

  const browser = new Browser('es-ES');
  let page;
  let second;
  const welcomePanels = ['panelTerminosYCondiciones', 'panelElijeDif', 'panelExplicacionPrueba'];
  try {
    await browser.send('Browser.grantPermissions',
                       { origin: base.slice(0, -1), permissions: ['wakeLockScreen'] });
    page = await Page.open(browser);
    await page.screen(360, 640, 3, true);
    await page.send('Network.enable');
    let served = 0;
    browser.listeners.push((m) => {
      if (m.sessionId === page.session && m.method === 'Network.loadingFinished')
        served += m.params.encodedDataLength;
    });
    // Taps must come as touches only: a mouse event after a touch would tap twice.
    const countMice = `document.addEventListener('mousedown', function () {
      window.quivelaMice = (window.quivelaMice || 0) + 1; }, true);`;
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: countMice });
    // Addresses and shared text stay in the page: what would have left it is recorded.
    const keepInside = `window.quivelaOut = [];
      window.open = function (url) { window.quivelaOut.push('open ' + url); return null; };
      navigator.share = function (data) {
        window.quivelaOut.push('share ' + data.text); return Promise.resolve(); };`;
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: keepInside });

    await check('the welcome shows on a first start, in the page\'s language', async () => {
      const ms = await page.load(base + '?seed=7');
      figures.push(`first frame on a fresh profile: ${Math.round(ms)} ms after the navigation`);
      figures.push(`download as served: ${(served / 1e6).toFixed(2)} MB`);
      expect((await page.scene()) === 'InicioBienvenida', 'scene ' + (await page.scene()));
      await page.until('the terms panel', () => page.node('panelTerminosYCondiciones'));
      const state = await page.eval('[Module.canvas.width, Module.canvas.height, ' +
        'document.getElementById("loading").hidden, document.documentElement.lang]');
      expect(state[0] === 1080 && state[1] === 1920, 'canvas ' + state);
      expect(state[2] === true, 'the loading line is still shown');
      expect(state[3] === 'es', 'html lang ' + state[3]);
      await page.shot('welcome.png');
      await page.tap('botonEnlaceTerminos');
      await page.until('the terms page opened', () => page.eval('window.quivelaOut.length > 0'));
      const out = await page.eval('window.quivelaOut');
      expect(out.length === 1 && /^open https:\/\/\S+terminos$/.test(out[0]), 'opened ' + out);
    });

    await check('the screen is kept awake while the page is shown', async () => {
      await page.until('the wake lock', () => page.eval('quivela.awake()'), 5);
      const hide = (state) => page.eval(`(function () {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: function () {
          return '${state}'; } });
        document.dispatchEvent(new Event('visibilitychange')); })()`);
      await hide('hidden');
      await page.until('the wake lock released',
                       async () => !(await page.eval('quivela.awake()')), 5);
      await hide('visible');
      await page.until('the wake lock again', () => page.eval('quivela.awake()'), 5);
    });

    await check('terms, then the mode choice: each tap once, sound on', async () => {
      await page.tap('botonAceptarTerminos');
      await page.until('the mode choice', () => page.node('panelElijeDif'));
      await sleep(300);
      const shown = await shownNow(page, welcomePanels);
      expect(!shown.panelTerminosYCondiciones && !shown.panelExplicacionPrueba,
             'panels ' + JSON.stringify(shown));
      await page.tap('opcionRelax');
      await page.until('the evaluation offer', () => page.node('panelExplicacionPrueba'));
      expect((await page.eval('window.quivelaMice || 0')) === 0, 'mouse events came with the taps');
      const audio = await page.eval('Module.SDL2 && Module.SDL2.audioContext ? ' +
                                    'Module.SDL2.audioContext.state : "none"');
      expect(audio === 'running', 'sound after the first touches: ' + audio);
    });

    await check('the evaluation played to its end goes home', async () => {
      await page.tap('botonEmpezarPrueba');
      const home = async () => (await page.scene()) === 'InicioGeneral';
      expect(await playUntil(page, home, 420, 11), 'still in ' + (await page.scene()));
      await sleep(500);
      await page.shot('home.png');
      const memory = await page.eval('Module.quivelaMemory()');
      figures.push(`wasm memory after the evaluation: ${mib(memory)}`);
    });

    await check('the game list shares', async () => {
      await page.tap('botonTodosLosJuegos');
      await page.until('the game list', async () => (await page.scene()) === 'TodosLosJuegos');
      const before = await page.eval('window.quivelaOut.length');
      await page.tap('botonCompartir');
      await page.until('the share sheet', () => page.eval(`window.quivelaOut.length > ${before}`));
      const shared = (await page.eval('window.quivelaOut'))[before];
      expect(/^share \S/.test(shared), 'shared: ' + shared);
    });

    let ended = 0;
    for (const game of GAMES) {
      await check(`${game} played to its end`, async () => {
        await page.call('quivela_open', 'null', [game]);
        await page.until(game, async () => (await page.scene()) === game);
        await sleep(300);
        await page.tap('botonJugar');
        await sleep(500);
        if (await page.node('panelComoJugar')) await page.tap('botonJugarComoJugar');
        await page.until('play', () => page.node('panelJuego'), 20);
        await sleep(4000);  // the countdown
        if (game === 'Pulsame') {
          const frames = await page.call('quivela_frames', 'number', []);
          const t0 = Date.now();
          await playUntil(page, async () => Date.now() - t0 > 5000, 6, 5);
          const fps = ((await page.call('quivela_frames', 'number', [])) - frames) /
                      ((Date.now() - t0) / 1000);
          figures.push(`frames drawn per second in Pulsame while played: ${fps.toFixed(1)}`);
        }
        await page.shot(game + '.png');
        const over = async () => (await page.node('panelFinal')) || (await page.scene()) !== game;
        expect(await playUntil(page, over, 150, 7), 'no final panel after 150 s');
        ended++;
        await sleep(2000);
        if (await page.node('botonContinuarFinal')) await page.tap('botonContinuarFinal');
        await page.until('out of the game', async () => (await page.scene()) !== game, 20);
      });
    }
    figures.push(`wasm memory after the evaluation and ${ended} games: ${
      mib(await page.eval('Module.quivelaMemory()'))}`);

    await check('a reload keeps the store', async () => {
      await page.until('the store copied out', () => page.eval('Module.quivelaSyncStore.idle()'));
      figures.push(`store copies to IndexedDB in the first run: ${
        await page.eval('Module.quivelaStoreCopies')}`);
      const times = (await page.call('quivela_step_times', 'string', [])).split(' | ');
      figures.push(`page steps in play (count median p95 max ms): ${times[0]}`);
      figures.push(`scene changes (count median p95 max ms): ${times[1]}`);
      const ms = await page.reload();
      figures.push(`first frame after a reload: ${Math.round(ms)} ms`);
      await sleep(300);
      expect((await page.scene()) === 'InicioGeneral', 'scene ' + (await page.scene()));
    });

    await check('a second copy waits; taking over keeps the first copy\'s writes', async () => {
      await page.tap('botonOpciones');
      await page.tap('sonidoOff');
      await page.until('the mute written',
                       async () => (await page.setting('SonidoActivado')) === 0);
      second = await Page.open(browser);
      await second.screen(360, 640, 3, true);
      await second.send('Page.navigate', { url: base });
      const text = await second.until('the notice', () => second.notice(), 30);
      expect(/otra ventana/.test(text), 'second copy: ' + text);
      expect(await second.eval('typeof Module.quivelaPage === "undefined"'), 'the game started');
      await second.pressNotice();
      await second.firstFrame();
      expect((await second.setting('SonidoActivado')) === 0, 'the mute was lost');
      const told = await page.until('the first copy told', () => page.notice(), 10);
      expect(/ya no se guarda/.test(told), 'first copy: ' + told);
      const copies = await page.eval('Module.quivelaStoreCopies');
      await page.eval('Module.quivelaSyncStore()');
      await sleep(300);
      expect((await page.eval('Module.quivelaStoreCopies')) === copies, 'the first copy wrote');
      await second.tap('botonOpciones');
      await second.tap('sonidoOn');
      await second.until('the sound written',
                         async () => (await second.setting('SonidoActivado')) === 1);
      await second.until('copied out', () => second.eval('Module.quivelaSyncStore.idle()'));
      await second.reload();
      expect((await second.setting('SonidoActivado')) === 1, 'the second copy\'s write was lost');
    });

    await check('a phone held sideways is asked to turn; a tablet is not', async () => {
      await second.screen(640, 360, 3, true);
      const turned = 'document.getElementById("turn").hidden';
      await second.until('the turn notice', () => second.eval('!' + turned), 5);
      await second.shot('sideways.png');
      await second.screen(1024, 768, 2, true);
      await second.until('no turn notice', () => second.eval(turned), 5);
    });

    await check('on a landscape page, after the back key, a tap lands on its button', async () => {
      await second.screen(1024, 600, 1, false);
      await second.until('the canvas resized', () => second.eval('Module.canvas.height === 600'));
      const box = await second.canvasBox();
      expect(box[2] <= Math.ceil((box[3] * 3) / 4) + 1, 'canvas wider than 3:4: ' + box);
      expect(Math.abs(box[0] + box[2] / 2 - 512) <= 1, 'canvas not centred: ' + box);
      await sleep(500);
      await second.shot('landscape.png');
      // The back key cannot leave a page: it must not stop the game either.
      for (const type of ['rawKeyDown', 'keyUp'])
        await second.send('Input.dispatchKeyEvent',
                          { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
      await sleep(300);
      await second.tap('botonTodosLosJuegos');
      await second.until('the game list', async () => (await second.scene()) === 'TodosLosJuegos');
    });

    await check('after one visit the page starts offline from its own copy', async () => {
      await page.send('Page.navigate', { url: 'about:blank' });  // the store is left free
      await second.until('the offline copy', () => second.eval(
        `navigator.serviceWorker.ready.then(function () {
           return caches.has('quivela-' + quivela.build); })`), 30);
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      const offline = await Page.open(browser);
      await offline.screen(360, 640, 3, true);
      await second.send('Page.navigate', { url: 'about:blank' });
      const ms = await offline.load(base);
      figures.push(`first frame offline, from the page's own copy: ${Math.round(ms)} ms`);
      expect((await offline.scene()) === 'InicioBienvenida' ||
             (await offline.scene()) === 'InicioGeneral', 'scene ' + (await offline.scene()));
    });

    await check('no script errors', async () => {
      const errors = page.errors.concat(second.errors);
      expect(errors.length === 0, errors.slice(0, 5).join(' / '));
    });
  } catch (e) {
    results.push({ what: 'the run', ok: false });
    console.log('FAIL the run: ' + e.message);
  } finally {
    if (page) fs.writeFileSync(path.join(outDir, 'console.log'), page.logs.join('\n') + '\n');
    await browser.close();
    server.close();
  }
  const size = packedSizes();
  figures.push(...size.rows);
  const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
  figures.push(`download: ${mb(size.raw)} raw, ${mb(size.gzip)} gzip`);
  fs.writeFileSync(path.join(outDir, 'figures.txt'), figures.join('\n') + '\n');
  for (const f of figures) console.log('figure: ' + f);
  const passed = results.filter((r) => r.ok).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main();
