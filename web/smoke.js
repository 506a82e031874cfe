// Plays the built page in headless Chromium as a phone would: welcome, mode choice, home, the
// game list, a game to its end, a reload that keeps the store, and a tap on a landscape page.
// Drives Debian's chromium over its DevTools pipe (no other package). Prints the figures and
// "N passed, N failed"; the exit status is the verdict.
//   node web/smoke.js APP_DIR OUT_DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [appDir, outDir] = process.argv.slice(2);
if (!appDir || !outDir) {
  console.error('usage: node web/smoke.js APP_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const GAMES = ['DeMenorAMayor', 'IgualQueTu', 'Encuentrame', 'Stop'];

// --- The page's files on a loopback port.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};
function serve() {
  const server = http.createServer((req, res) => {
    const name = path.basename(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const file = path.join(appDir, name);
    if (!TYPES[path.extname(name)] || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(name)], 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- A DevTools client over the pipe (fds 3 and 4, messages ended by NUL).
class Browser {
  constructor() {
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
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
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

function downloadSizes() {
  let raw = 0;
  let gzip = 0;
  const rows = [];
  for (const ext of ['html', 'js', 'wasm', 'data']) {
    const bytes = fs.readFileSync(path.join(appDir, 'quivela.' + ext));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    rows.push(`quivela.${ext} ${bytes.length} raw, ${packed} gzip`);
  }
  return { raw, gzip, rows };
}

async function main() {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/quivela.html`;
  const browser = new Browser();
  const figures = [];
  let page;
  const welcomePanels = ['panelTerminosYCondiciones', 'panelElijeDif', 'panelExplicacionPrueba'];
  try {
    page = await Page.open(browser);
    await page.screen(360, 640, 3, true);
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

    await check('the welcome shows on a first start', async () => {
      const ms = await page.load(base + '?seed=7');
      figures.push(`first frame: ${Math.round(ms)} ms after the navigation (loopback)`);
      expect((await page.scene()) === 'InicioBienvenida', 'scene ' + (await page.scene()));
      await page.until('the terms panel', () => page.node('panelTerminosYCondiciones'));
      const canvas = await page.eval(
        '[Module.canvas.width, Module.canvas.height, document.getElementById("loading").hidden]');
      expect(canvas[0] === 1080 && canvas[1] === 1920, 'canvas ' + canvas);
      expect(canvas[2] === true, 'the loading line is still shown');
      await page.shot('welcome.png');
      await page.tap('botonEnlaceTerminos');
      await page.until('the terms page opened', () => page.eval('window.quivelaOut.length > 0'));
      const out = await page.eval('window.quivelaOut');
      expect(out.length === 1 && /^open https:\/\/\S+terminos$/.test(out[0]), 'opened ' + out);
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

    await check('skipping the evaluation goes home', async () => {
      await page.tap('botonSaltarPrueba');
      await page.until('home', async () => (await page.scene()) === 'InicioGeneral');
      await sleep(500);
      await page.shot('home.png');
    });

    let game = null;
    await check('the game list shares and opens a game', async () => {
      await page.tap('botonTodosLosJuegos');
      await page.until('the game list', async () => (await page.scene()) === 'TodosLosJuegos');
      for (const g of GAMES) {
        const at = await page.until('boton' + g, () => page.node('boton' + g));
        if (at.inside) {
          game = g;
          break;
        }
      }
      expect(game, 'no game button inside the canvas');
      await page.tap('botonCompartir');
      await page.until('the share sheet', () => page.eval('window.quivelaOut.length > 1'));
      const shared = (await page.eval('window.quivelaOut'))[1];
      expect(/^share \S/.test(shared), 'shared: ' + shared);
      await page.tap('boton' + game);
      await page.until(game, async () => (await page.scene()) === game);
    });

    await check('a game played to its end', async () => {
      expect(game, 'no game open');
      await page.tap('botonJugar');
      await sleep(500);
      if (await page.node('panelComoJugar')) await page.tap('botonJugarComoJugar');
      await page.until('play', () => page.node('panelJuego'), 20);
      await sleep(4000);  // the countdown
      await page.shot('game.png');
      const box = await page.eval('(function () { var b = Module.canvas.getBoundingClientRect();' +
                                  ' return [b.left, b.top, b.width, b.height]; })()');
      let seed = 7;
      const end = Date.now() + 90000;
      while (!(await page.node('panelFinal'))) {
        expect(Date.now() < end, 'no final panel after 90 s');
        seed = (seed * 1103515245 + 12345) % 2147483648;
        const fx = 0.15 + 0.7 * ((seed % 1000) / 1000);
        const fy = 0.3 + 0.5 * (((seed >> 10) % 1000) / 1000);
        await page.touch(box[0] + fx * box[2], box[1] + fy * box[3]);
        await sleep(700);
      }
      await sleep(2500);
      await page.shot('final.png');
      await page.tap('botonContinuarFinal');
      await page.until('the game list again', async () => (await page.scene()) !== game);
      figures.push(`wasm memory after the game: ${
        ((await page.eval('Module.quivelaMemory()')) / 1048576).toFixed(1)} MiB`);
    });

    await check('a reload keeps the store', async () => {
      await page.until('the store copied out', () => page.eval('Module.quivelaSyncStore.idle()'));
      figures.push(`store copies to IndexedDB in the first run: ${
        await page.eval('Module.quivelaStoreCopies')}`);
      const times = (await page.eval(
        "Module.ccall('quivela_step_times', 'string', ['number'], [Module.quivelaPage])")).split(' | ');
      figures.push(`page steps in play (count median p95 max ms): ${times[0]}`);
      figures.push(`page steps that changed the scene (count median p95 max ms): ${times[1]}`);
      const ms = await page.reload();
      figures.push(`first frame after a reload: ${Math.round(ms)} ms`);
      await sleep(300);
      expect((await page.scene()) === 'InicioGeneral', 'scene ' + (await page.scene()));
    });

    await check('on a landscape page, after the back key, a tap lands on its button', async () => {
      await page.screen(1024, 600, 1, false);
      await page.until('the canvas resized', () => page.eval('Module.canvas.height === 600'));
      const box = await page.eval('(function () { var b = Module.canvas.getBoundingClientRect();' +
                                  ' return [b.left, b.width, b.height]; })()');
      expect(box[1] <= Math.ceil((box[2] * 3) / 4) + 1, 'canvas wider than 3:4: ' + box);
      expect(Math.abs(box[0] + box[1] / 2 - 512) <= 1, 'canvas not centred: ' + box);
      await sleep(500);
      await page.shot('landscape.png');
      // The back key cannot leave a page: it must not stop the game either.
      for (const type of ['rawKeyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent',
                        { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
      await sleep(300);
      await page.tap('botonTodosLosJuegos');
      await page.until('the game list', async () => (await page.scene()) === 'TodosLosJuegos');
    });

    await check('no script errors', async () => {
      expect(page.errors.length === 0, page.errors.slice(0, 5).join(' / '));
    });
  } catch (e) {
    results.push({ what: 'the run', ok: false });
    console.log('FAIL the run: ' + e.message);
  } finally {
    if (page) fs.writeFileSync(path.join(outDir, 'console.log'), page.logs.join('\n') + '\n');
    await browser.close();
    server.close();
  }
  const size = downloadSizes();
  figures.push(...size.rows);
  figures.push(`download: ${(size.raw / 1e6).toFixed(2)} MB raw, ${(size.gzip / 1e6).toFixed(2)} MB gzip`);
  fs.writeFileSync(path.join(outDir, 'figures.txt'), figures.join('\n') + '\n');
  for (const f of figures) console.log('figure: ' + f);
  const passed = results.filter((r) => r.ok).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main();
