// Drives the browser build in headless Chromium as a phone would: a 390x844 touch
// viewport, taps and swipes. Usage:
//   node browser_test.mjs --site build-web/site --native build/labirinto [--shots DIR] [--bench FILE [--bench-only]]
//   node browser_test.mjs --address http://127.0.0.1:8000/ ...   (a page already served, by ./web say)
// Prints one line per check and exits 1 when any fails. --bench also measures the
// page (download size, first frame, a 200-monster stage) and writes the figures.
import puppeteer from 'puppeteer-core';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
};
const site = path.resolve(option('--site', 'build-web/site'));
const native = path.resolve(option('--native', 'build/labirinto'));
const shots = option('--shots', '');
const benchFile = option('--bench', '');
const chromium = option('--chromium', '/usr/bin/chromium');
// With --bench-only, only the measurements run.
const benchOnly = argv.includes('--bench-only');
const given = option('--address', '');
if (shots) fs.mkdirSync(shots, { recursive: true });

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const LANDSCAPE = { ...PHONE, width: 844, height: 390, isLandscape: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const scenes = { splash: 0, stage: 1, tutorial: 3, story: 7, select: 8, menu: 10 };

let failures = 0;
async function check(label, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${label} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${label}: ${e && e.message ? e.message : e}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The page's own server, on a free port.
async function startServer() {
  const server = spawn('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'serve.py'),
                                   site, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server, address };
}

// A fresh profile (empty IndexedDB) with the phone's touch screen.
async function openPage(browser, address, { query = '', viewport = PHONE, prepare = null, context = null } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile' });
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(address + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
  return { ctx, page, problems };
}

const state = async (page) => JSON.parse(await page.evaluate(() => Module.labirintoState()));
async function waitForScene(page, wanted, seconds = 20) {
  const list = [].concat(wanted);
  const end = Date.now() + seconds * 1000;
  let s;
  while (Date.now() < end) {
    s = await state(page);
    if (list.includes(s.scene)) return s;
    await sleep(100);
  }
  throw new Error(`scene ${s && s.scene}, not ${list.join(' or ')}, after ${seconds} s`);
}

// From the splash to the menu, skipping the opening story with a tap.
async function toMenu(page) {
  const s = await waitForScene(page, [scenes.story, scenes.menu]);
  if (s.scene === scenes.story) {
    await sleep(500);
    await tap(page, 'btnPular');
    await waitForScene(page, scenes.menu);
  }
  await sleep(1500); // the menu's own entrance
}

// A button's centre in CSS pixels, by object name.
async function buttonCentre(page, name) {
  return page.evaluate((name) => {
    const ui = Module.labirintoButtons();
    const b = (ui.buttons || []).find((x) => x.name === name);
    if (!b) return null;
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left + (b.x + b.w / 2) * r.width / ui.width, y: r.top + (b.y + b.h / 2) * r.height / ui.height,
             names: ui.buttons.map((x) => x.name) };
  }, name);
}
async function tap(page, name) {
  const c = await buttonCentre(page, name);
  expect(c, `no button ${name} on screen`);
  await page.touchscreen.tap(c.x, c.y);
}
// A finger drawn across the screen over a few frames.
async function swipe(page, dx, dy) {
  const v = page.viewport();
  const x = v.width / 2, y = v.height / 2;
  await page.touchscreen.touchStart(x, y);
  for (let i = 1; i <= 4; i++) {
    await sleep(20);
    await page.touchscreen.touchMove(x + (dx * i) / 4, y + (dy * i) / 4);
  }
  await sleep(20);
  await page.touchscreen.touchEnd();
}
const heroCell = (s) => {
  const hero = s.stage && s.stage.board && s.stage.board.find((e) => e.kind === 'Player');
  return hero ? hero.cell.join(',') : null;
};
// Swipes each way in turn until the hero leaves its cell; the cell it reached.
async function swipeUntilMoved(page) {
  const start = heroCell(await state(page));
  expect(start, 'no hero on the board');
  for (const [dx, dy] of [[90, 0], [0, 90], [-90, 0], [0, -90]]) {
    await swipe(page, dx, dy);
    for (let t = 0; t < 10; t++) {
      await sleep(100);
      const now = heroCell(await state(page));
      if (now !== start) return { start, now };
    }
  }
  throw new Error(`the hero stayed at ${start} through four swipes`);
}

// Distinct colours of a screenshot, counted in the page (a blank canvas has one).
async function colours(page, file) {
  const png = await page.screenshot({ type: 'png' });
  if (file) fs.writeFileSync(file, png);
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}
const shot = (name) => (shots ? path.join(shots, name) : '');

const { server, address } = given ? { server: null, address: given.endsWith('/') ? given : given + '/' }
                                  : await startServer();
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--autoplay-policy=user-gesture-required', '--use-gl=angle', '--use-angle=swiftshader',
         '--enable-unsafe-swiftshader'],
});
const bench = {};
try {
  if (!benchOnly) await behaviour();
  if (benchFile) await measure();
} finally {
  await browser.close();
  if (server) server.kill();
}
console.log(failures ? `browser: ${failures} checks failed` : 'browser: all checks passed');
process.exit(failures ? 1 : 0);

async function behaviour() {
  let main;
  await check('the page loads on a 390x844 touch phone and draws its first frame', async () => {
    main = await openPage(browser, address);
    bench.firstFrameMs = await main.page.evaluate(() => window.labirintoFirstFrameAt);
    const meta = await main.page.evaluate(() => ({
      scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight,
      canvas: Module.canvas.getBoundingClientRect().toJSON(), w: innerWidth, h: innerHeight,
      manifest: !!document.querySelector('link[rel=manifest]') }));
    expect(meta.manifest, 'no manifest link');
    expect(meta.scrollW <= meta.w && meta.scrollH <= meta.h, `the page scrolls: ${JSON.stringify(meta)}`);
    expect(Math.round(meta.canvas.width) === meta.w && Math.round(meta.canvas.height) === meta.h,
           `the canvas does not fill the viewport: ${JSON.stringify(meta)}`);
  });
  if (!main) return;
  const { page } = main;

  await check('the splash and then the menu draw', async () => {
    const s = await state(page);
    expect(s.scene === scenes.splash || s.scene === scenes.menu, `first scene ${s.scene}`);
    const splash = await colours(page, shot('splash-portrait.png'));
    expect(splash > 8, `the splash is blank (${splash} colours)`);
    await toMenu(page);
    const menu = await colours(page, shot('menu-portrait.png'));
    expect(menu > 8, `the menu is blank (${menu} colours)`);
    expect(await buttonCentre(page, 'btnJogar'), 'the menu has no play button');
  });

  await check('sound held back by the browser waits for a touch, with a note asking for it', async () => {
    // Headless Chromium lets audio start at once; hold it back as a phone's browser does.
    await page.evaluate(async () => {
      const c = Module.SDL2.audioContext;
      await c.suspend();
      autoResumeAudioContext(c);
    });
    const look = () => page.evaluate(() => ({ state: Module.SDL2.audioContext.state,
                                             note: getComputedStyle(document.getElementById('sound')).display,
                                             text: document.getElementById('sound').textContent,
                                             wanted: Module.labirintoPageTexts().sound }));
    const held = await look();
    expect(held.state === 'suspended' && held.note !== 'none', `before the touch: ${JSON.stringify(held)}`);
    expect(held.wanted && held.text === held.wanted, `the note is not in the player's language: ${JSON.stringify(held)}`);
    await page.touchscreen.tap(4, 4); // the bar above the picture
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
    const after = await look();
    expect(after.note === 'none', `the note stays after the touch: ${JSON.stringify(after)}`);
  });

  await check('a tap on play starts a stage', async () => {
    await tap(page, 'btnJogar');
    const s = await waitForScene(page, [scenes.tutorial, scenes.stage]);
    for (let i = 0; i < 50 && !heroCell(await state(page)); i++) await sleep(100);
    expect(heroCell(await state(page)), `scene ${s.scene} has no hero`);
  });

  await check('a swipe moves the hero', async () => {
    await sleep(3500); // the stage's title card
    const { start, now } = await swipeUntilMoved(page);
    expect(start !== now, 'no move');
    await colours(page, shot('stage-portrait.png'));
  });

  await check('the save, the settings and the death log survive a reload', async () => {
    await page.waitForFunction(() => !Module.labirintoPersisting(), { timeout: 10000 });
    const files = () => page.evaluate(() => Object.fromEntries(FS.readdir('/data')
      .filter((n) => n !== '.' && n !== '..')
      .map((n) => [n, { mtime: FS.stat('/data/' + n).mtime.getTime(),
                        bytes: Array.from(FS.readFile('/data/' + n)).join(',') }])));
    const before = await files();
    expect(before['gamesave.vrk'] && before['settings.json'], `missing files: ${Object.keys(before)}`);
    const settingsBefore = (await state(page)).settings;
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
    const after = await files();
    for (const [name, f] of Object.entries(before)) {
      expect(after[name], `${name} is gone after the reload`);
      // The same time stamp: read back from IndexedDB, not written anew.
      expect(after[name].mtime === f.mtime && after[name].bytes === f.bytes, `${name} changed over the reload`);
    }
    expect(JSON.stringify((await state(page)).settings) === JSON.stringify(settingsBefore), 'the settings changed');
  });
  for (const p of main.problems) console.log(`     ${p}`);
  await check('no console error in the whole session', async () => {
    expect(main.problems.length === 0, `${main.problems.length} problems (listed above)`);
  });
  await main.ctx.close();

  await check('a stage pauses when the tab is hidden', async () => {
    const h = await openPage(browser, address, { query: '?arg=--scene&arg=1&arg=--stage&arg=1' });
    const { page } = h;
    await waitForScene(page, scenes.stage);
    await sleep(4000);
    expect(heroCell(await state(page)), 'no hero');
    await colours(page, shot('stage1-portrait.png'));
    expect((await state(page)).timeScale > 0, 'already paused');
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(300);
    const s = await state(page);
    expect(s.timeScale === 0, `time scale ${s.timeScale} with the tab hidden`);
    expect(h.problems.length === 0, h.problems.join('; '));
    await h.ctx.close();
  });

  await check('a hidden tab is silent and its sound comes back with it', async () => {
    const h = await openPage(browser, address);
    const { page } = h;
    await page.touchscreen.tap(4, 4);
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
                               Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
    const turn = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await turn(true);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', { timeout: 5000 });
    await turn(false);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
    expect(h.problems.length === 0, h.problems.join('; '));
    await h.ctx.close();
  });

  await check('held upright, a tap asks for the whole screen turned sideways', async () => {
    const u = await openPage(browser, address, {
      prepare: () => {
        window.labirintoAsked = [];
        const full = Element.prototype.requestFullscreen;
        Element.prototype.requestFullscreen = function (o) {
          window.labirintoAsked.push('fullscreen');
          return full ? full.call(this, o) : Promise.reject(new Error('none'));
        };
        if (screen.orientation) {
          screen.orientation.lock = (o) => {
            window.labirintoAsked.push('lock ' + o);
            return Promise.reject(new Error('not here'));
          };
        }
      } });
    await toMenu(u.page);
    await u.page.touchscreen.tap(4, 4);
    await sleep(500);
    const asked = await u.page.evaluate(() => window.labirintoAsked);
    expect(asked[0] === 'fullscreen', `asked for ${JSON.stringify(asked)}`);
    expect(asked.length === 1 || asked[1] === 'lock landscape', `asked for ${JSON.stringify(asked)}`);
    // Refused or not, the game goes on in its band.
    expect((await state(u.page)).scene === scenes.menu, 'the menu is gone');
    expect(u.problems.length === 0, u.problems.join('; '));
    await u.ctx.close();
  });

  await check('a returning player: a tap on play, one on the first start and a swipe play stage 1', async () => {
    const r = await openPage(browser, address);
    const { page } = r;
    await toMenu(page);
    // The tutorial is behind this player: the setting its exit writes, stored as the
    // game stores it, then the page opened again.
    await page.evaluate(() => {
      const f = '/data/settings.json';
      const s = FS.analyzePath(f).exists ? JSON.parse(FS.readFile(f, { encoding: 'utf8' })) : {};
      s.PassouTutorial = 1;
      FS.writeFile(f, JSON.stringify(s));
      Module.labirintoPersist();
    });
    await page.waitForFunction(() => !Module.labirintoPersisting(), { timeout: 10000 });
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
    await toMenu(page);
    await tap(page, 'btnJogar');
    await waitForScene(page, scenes.select);
    await sleep(500);
    await tap(page, 'btnComecar0');
    const s = await waitForScene(page, scenes.stage);
    expect(s.run.estagioAtual === 1, `stage ${s.run.estagioAtual}, not 1`);
    await sleep(3500); // the stage's title card
    const { start, now } = await swipeUntilMoved(page);
    expect(start !== now, 'no move');
    await colours(page, shot('stage1-played-portrait.png'));
    expect(r.problems.length === 0, r.problems.join('; '));
    await r.ctx.close();
  });

  await check('landscape: the menu and a stage draw across the whole width', async () => {
    const l = await openPage(browser, address, { viewport: LANDSCAPE, query: '?arg=--scene&arg=1&arg=--stage&arg=1' });
    await waitForScene(l.page, scenes.stage);
    await sleep(4000);
    expect(heroCell(await state(l.page)), 'no hero');
    const n = await colours(l.page, shot('stage-landscape.png'));
    expect(n > 8, `blank stage (${n} colours)`);
    await l.ctx.close();
    const m = await openPage(browser, address, { viewport: LANDSCAPE });
    await toMenu(m.page);
    expect((await colours(m.page, shot('menu-landscape.png'))) > 8, 'blank menu');
    expect(l.problems.length + m.problems.length === 0, [...l.problems, ...m.problems].join('; '));
    await m.ctx.close();
  });

  await check('a second tab says the game is open in another tab, in the player\'s language, and writes nothing', async () => {
    const texts = JSON.parse(fs.readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..',
                                                       'content', 'textos', 'comum.json'), 'utf8'));
    const a = await openPage(browser, address);
    await toMenu(a.page);
    // The player's language, Portuguese, stored as the game stores it.
    await a.page.evaluate(() => {
      const f = '/data/settings.json';
      const s = FS.analyzePath(f).exists ? JSON.parse(FS.readFile(f, { encoding: 'utf8' })) : {};
      s.Idioma = 0;
      FS.writeFile(f, JSON.stringify(s));
      Module.labirintoPersist();
    });
    await a.page.waitForFunction(() => !Module.labirintoPersisting(), { timeout: 10000 });
    const files = (page) => page.evaluate(() => JSON.stringify(FS.readdir('/data').filter((n) => n[0] !== '.')
      .map((n) => [n, FS.stat('/data/' + n).mtime.getTime(), Array.from(FS.readFile('/data/' + n)).join(',')])));
    const stored = await files(a.page);
    // The second tab: same profile, same storage.
    const b = await a.ctx.newPage();
    const problems = [];
    b.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    b.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    await b.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile' });
    await b.goto(address, { waitUntil: 'load' });
    await b.waitForFunction(() => window.labirintoRefused !== undefined, { timeout: 30000 });
    await sleep(500);
    const seen = await b.evaluate(() => ({
      line: window.labirintoRefused, text: document.getElementById('refused').textContent,
      shown: getComputedStyle(document.getElementById('refused')).display, started: window.labirintoFirstFrameAt,
      persisting: Module.labirintoPersisting() }));
    await colours(b, shot('second-tab-portrait.png'));
    expect(seen.line === texts.abertoEmOutraAba[0], `not the Portuguese line: ${JSON.stringify(seen)}`);
    expect(seen.shown !== 'none' && seen.text === seen.line, `the line is not on the page: ${JSON.stringify(seen)}`);
    expect(seen.started === undefined && !seen.persisting, `the second tab runs the game: ${JSON.stringify(seen)}`);
    expect((await files(b)) === stored, 'the second tab changed the data folder');
    expect((await state(a.page)).scene === scenes.menu, 'the first tab stopped');
    // Once the first tab is closed, the second one plays after a reload.
    await a.page.close();
    await b.reload({ waitUntil: 'load' });
    await b.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
    expect(await b.evaluate(() => window.labirintoRefused === undefined), 'still refused with the first tab closed');
    expect(problems.length + a.problems.length === 0, [...problems, ...a.problems].join('; '));
    await a.ctx.close();
  });

  await check('a recording made in the browser replays headless to the same end', async () => {
    const frames = 60 * 13;
    const r = await openPage(browser, address, {
      query: `?arg=--seed&arg=5&arg=--frames&arg=${frames}&arg=--record&arg=/tmp/rec.txt&arg=--dump-state&arg=/tmp/end.json` });
    await toMenu(r.page);
    await tap(r.page, 'btnJogar');
    await waitForScene(r.page, [scenes.tutorial, scenes.stage]);
    await sleep(3500);
    await swipeUntilMoved(r.page);
    await r.page.waitForFunction(() => window.labirintoStopped !== undefined, { timeout: 30000 });
    const code = await r.page.evaluate(() => window.labirintoStopped.code);
    expect(code === 0, `the page's run ended with ${code}`);
    const rec = await r.page.evaluate(() => FS.readFile('/tmp/rec.txt', { encoding: 'utf8' }));
    const webEnd = JSON.parse(await r.page.evaluate(() => FS.readFile('/tmp/end.json', { encoding: 'utf8' })));
    expect(heroCell(webEnd), 'the recording did not end in a stage');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'labirinto-web-'));
    try {
      fs.writeFileSync(path.join(dir, 'rec.txt'), rec);
      execFileSync(native, ['--headless', '--replay', path.join(dir, 'rec.txt'), '--data-dir', path.join(dir, 'data'),
                            '--dump-state', path.join(dir, 'end.json')],
                   { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' }, stdio: 'pipe' });
      const nativeEnd = JSON.parse(fs.readFileSync(path.join(dir, 'end.json'), 'utf8'));
      const a = JSON.stringify(webEnd), b = JSON.stringify(nativeEnd);
      expect(a === b, `the ends differ:\n  browser ${a.slice(0, 400)}\n  native  ${b.slice(0, 400)}`);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
    expect(r.problems.length === 0, r.problems.join('; '));
    await r.ctx.close();
  });

}

async function measure() {
  {
    await check('benchmark: download size, first frame, a stage with 200 monsters', async () => {
      for (const f of ['labirinto.wasm', 'labirinto.data', 'labirinto.js']) {
        const bytes = fs.readFileSync(path.join(site, f));
        bench[f] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
      }
      // A fresh profile's first visit, from navigation to the first drawn frame.
      const f = await openPage(browser, address);
      bench.firstFrameMs = await f.page.evaluate(() => window.labirintoFirstFrameAt);
      await f.ctx.close();
      // The crowded stage of bench/monsters_bench.cpp, laid over the content.
      const record = {
        nivel: 'B', nomePt: 'Bancada', nomeEn: 'Bench', nomeEs: 'Banco', antesDoBoss: false, largura: 41, altura: 41,
        qntdChavesChao: 4, qntdChavesInimigos: 0, quantidadeScaly: 0, quantidadeBalzur: 0, quantidadeGolem: 0,
        quantidadeSlime: 0, quantidadeSpherid: 100, quantidadeOvosSpherid: 100, quantidadeEspinho: 6,
        quantidadeTeia: 6, temBau: false, temCofre: false,
        armadilhas: ['Templates/Espinho', 'Templates/Teia', 'Templates/ArmadilhaParedeFalsa', 'Templates/PisoTutorial'],
        bauFase: 'Templates/Bau', cofre: 'Templates/Cofre',
        spritesChao: [0, 1, 2, 3, 4, 5].map((i) => `floor_cavern:${i}`),
        spritesParede: [...Array(16).keys()].map((i) => `wall_cavern:${i}`) };
      const b = await openPage(browser, address, {
        viewport: LANDSCAPE,
        query: '?arg=--content&arg=/bench&arg=--scene&arg=1&arg=--stage&arg=1&arg=--seed&arg=1',
        prepare: `window.labirintoPrepare = (FS) => { FS.mkdir('/bench'); FS.mkdir('/bench/Estagios');
                  FS.writeFile('/bench/Estagios/Estagio 1.json', ${JSON.stringify(JSON.stringify(record))}); };` });
      await waitForScene(b.page, scenes.stage);
      await sleep(4500);
      await b.page.evaluate(() => Module.labirintoFrameStats());
      await sleep(5000);
      const stats = await b.page.evaluate(() => Module.labirintoFrameStats());
      const s = await state(b.page);
      bench.crowded = { monsters: s.stage.board.filter((e) => e.exists && e.kind !== 'Player' && e.kind !== 'Porta').length,
                        frames: stats.frames, steps: stats.steps,
                        stepMs: stats.stepMs / Math.max(1, stats.steps), drawMs: stats.drawMs / Math.max(1, stats.frames) };
      await b.ctx.close();
      fs.writeFileSync(benchFile, JSON.stringify(bench, null, 2) + '\n');
      console.log(JSON.stringify(bench, null, 2));
    });
  }
}
