// Drives the browser build in headless Chromium as a phone would: a 390x844 touch
// viewport, taps and swipes. Usage:
//   node browser_test.mjs --site build-web/site --native build/labirinto [--shots DIR] [--bench FILE [--bench-only]]
//   node browser_test.mjs --address http://127.0.0.1:8000/ ...   (a page already served, by ./web say)
// Prints one line per check and exits 1 when any fails. --bench also measures the
// page (download size, first frame, a 200-monster stage, also with the CPU slowed
// four times as on a mid-range phone) and writes the figures.
//   --broken: the page's faults the checks must catch (browser/tests/broken.sh):
//     swipes reversed, the canvas half the screen wide, a game error logged and
//     saves lost on a close, laid in by a script before the page's own; with a
//     site built with -DLABIRINTO_BROKEN_PAGE=ON also a button drawn too small.
//   --results FILE: each check's outcome as JSON.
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
const broken = argv.includes('--broken');
const resultsFile = option('--results', '');
if (shots) fs.mkdirSync(shots, { recursive: true });
const here = path.dirname(new URL(import.meta.url).pathname);

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The phones and tablets the layout is held to, upright and sideways.
const VIEWPORTS = [[375, 667, 2], [390, 844, 3], [412, 915, 2.6], [844, 390, 3], [1024, 768, 2]].map(
  ([width, height, deviceScaleFactor]) => ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true,
                                             isLandscape: width > height }));
// A phone's smallest legible text and smallest button a thumb hits, CSS pixels.
const MIN_TEXT = 12, MIN_BUTTON = 44;
const LANDSCAPE = { ...PHONE, width: 844, height: 390, isLandscape: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const scenes = { splash: 0, stage: 1, tutorial: 3, story: 7, select: 8, menu: 10 };

let failures = 0;
const results = [];
// `covers` names the faults of the broken page this check is there to catch.
async function check(label, body, { covers = [] } = {}) {
  const started = Date.now();
  const took = () => `${((Date.now() - started) / 1000).toFixed(1)} s`;
  try {
    await body();
    console.log(`ok   ${label} (${took()})`);
    results.push({ label, status: 'ok', covers });
  } catch (e) {
    const why = e && e.message ? e.message : String(e);
    failures++;
    console.log(`FAIL ${label} (${took()}): ${why}`);
    results.push({ label, status: 'fail', covers, why });
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The page's own server, on a free port.
async function startServer() {
  const server = spawn('python3', [path.join(here, '..', 'serve.py'),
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

// A phone's browser keeps sound off until the player touches the page: every
// audio context starts held, and only a resume inside a real gesture lets it go.
// (Headless Chromium would let it play at once.)
function phoneAudioPolicy() {
  const Real = window.AudioContext || window.webkitAudioContext;
  if (!Real) return;
  const state = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'state').get;
  class Held extends Real {
    constructor(...a) {
      super(...a);
      this.labirintoHeld = true;
    }
    get state() { return this.labirintoHeld ? 'suspended' : state.call(this); }
    resume() {
      if (this.labirintoHeld && !(navigator.userActivation && navigator.userActivation.isActive))
        return new Promise(() => {}); // as a browser does: it waits for a gesture
      this.labirintoHeld = false;
      return super.resume();
    }
  }
  window.AudioContext = Held;
  if (window.webkitAudioContext) window.webkitAudioContext = Held;
}

// The faults of the broken page (--broken), laid in before the page's own script.
function brokenPage() {
  // Swipes reversed: every finger reported mirrored about where it came down.
  const starts = new Map();
  for (const axis of ['X', 'Y']) {
    for (const kind of ['client', 'page', 'screen']) {
      const name = kind + axis;
      const real = Object.getOwnPropertyDescriptor(Touch.prototype, name).get;
      Object.defineProperty(Touch.prototype, name, { configurable: true, get() {
        const v = real.call(this);
        const s = starts.get(this.identifier);
        return s && s[name] !== undefined ? 2 * s[name] - v : v;
      } });
      Touch.prototype['labirintoReal' + name] = real;
    }
  }
  window.addEventListener('touchstart', (e) => {
    for (const t of e.changedTouches) {
      const s = {};
      for (const n of ['clientX', 'clientY', 'pageX', 'pageY', 'screenX', 'screenY'])
        s[n] = Touch.prototype['labirintoReal' + n].call(t);
      starts.set(t.identifier, s);
    }
  }, true);
  // The canvas half the screen wide.
  document.addEventListener('DOMContentLoaded', () => {
    const style = document.createElement('style');
    style.textContent = '#canvas { width: 50vw !important; }';
    document.head.appendChild(style);
  });
  // Saves lost on a close: no journal, no last copy on leaving, and the copy to
  // IndexedDB late, as a slow phone would make it.
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) { if (!String(k).startsWith('labirinto')) setItem.call(this, k, v); };
  const listen = window.addEventListener;
  window.addEventListener = function (type, ...rest) {
    if (type === 'pagehide' || type === 'beforeunload' || type === 'unload') return;
    return listen.call(this, type, ...rest);
  };
  const late = setInterval(() => {
    if (!window.Module || !Module.labirintoPersist) return;
    clearInterval(late);
    const persist = Module.labirintoPersist;
    Module.labirintoPersist = () => setTimeout(persist, 400);
  }, 1);
  // A game error, on the channel the game's errors take.
  const logged = setInterval(() => {
    if (!window.labirintoFirstFrameAt) return;
    clearInterval(logged);
    console.warn('labirinto: the saved game could not be read: bad record (the broken page)');
  }, 50);
}

// What a page reports that a player would call broken: an error on any console
// channel, a line of the game's own log (its errors and warnings all start with
// "labirinto:"), an uncaught exception, a failed request. `allowed` lines are the
// ones a check provokes on purpose.
function watch(page, problems, allowed = []) {
  page.on('console', (m) => {
    const text = m.text();
    if (allowed.some((a) => text.includes(a))) return;
    if (m.type() === 'error' || /(^|\s)labirinto:/.test(text)) problems.push(`console.${m.type()}: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
}

async function newPhonePage(ctx, { viewport = PHONE, prepare = null, allowed = [] } = {}) {
  const page = await ctx.newPage();
  const problems = [];
  watch(page, problems, allowed);
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile' });
  await page.evaluateOnNewDocument(phoneAudioPolicy);
  if (broken) await page.evaluateOnNewDocument(brokenPage);
  if (prepare) await page.evaluateOnNewDocument(prepare);
  return { page, problems };
}

// A fresh profile (empty IndexedDB) with the phone's touch screen.
async function openPage(browser, address, { query = '', viewport = PHONE, prepare = null, context = null,
                                            allowed = [], started = true } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const { page, problems } = await newPhonePage(ctx, { viewport, prepare, allowed });
  await page.goto(address + query, { waitUntil: 'load' });
  if (started) await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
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
const heroAt = (s) => {
  const hero = s.stage && s.stage.board && s.stage.board.find((e) => e.kind === 'Player');
  return hero ? hero.cell : null;
};
const heroCell = (s) => {
  const c = heroAt(s);
  return c ? c.join(',') : null;
};
// The four swipes, and the cell each one moves the hero to (the board's y grows
// up the screen).
const SWIPES = [{ way: 'up', dx: 0, dy: -90, step: [0, 1] }, { way: 'right', dx: 90, dy: 0, step: [1, 0] },
                { way: 'down', dx: 0, dy: 90, step: [0, -1] }, { way: 'left', dx: -90, dy: 0, step: [-1, 0] }];
// Waits until the hero has stood on one cell for a moment (it runs on to the next
// wall after a swipe); that cell.
async function heroStill(page, seconds = 6) {
  const end = Date.now() + seconds * 1000;
  let last = null, since = Date.now();
  while (Date.now() < end) {
    const now = heroCell(await state(page));
    if (now !== last) { last = now; since = Date.now(); }
    else if (now && Date.now() - since >= 500) return now;
    await sleep(100);
  }
  throw new Error(`the hero did not stand still within ${seconds} s (at ${last})`);
}
// The stored settings as the game reads them.
const readSettings = (page) => page.evaluate(() => {
  const f = '/data/settings.json';
  return FS.analyzePath(f).exists ? JSON.parse(FS.readFile(f, { encoding: 'utf8' })) : {};
});
// Settings laid over the stored ones, written as the game writes them and copied to
// IndexedDB before going on.
async function storeSettings(page, change) {
  await page.evaluate((change) => {
    const f = '/data/settings.json';
    const s = FS.analyzePath(f).exists ? JSON.parse(FS.readFile(f, { encoding: 'utf8' })) : {};
    FS.writeFile(f, JSON.stringify({ ...s, ...change }));
    Module.labirintoPersist();
  }, change);
  await page.waitForFunction(() => !Module.labirintoPersisting(), { timeout: 10000 });
}
// A returning player: the tutorial is behind him.
const storeTutorialPassed = (page) => storeSettings(page, { PassouTutorial: 1 });
// Stage 1 started from the address, past its title card.
const STAGE1 = '?arg=--scene&arg=1&arg=--stage&arg=1';
async function freshStage(page) {
  await page.goto(address + STAGE1, { waitUntil: 'load' });
  await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 30000 });
  await waitForScene(page, scenes.stage);
  await sleep(4000); // the title card
}
// Swipes the hero along open corridors, each swipe towards an open cell (ways not
// yet tried first), and holds every swipe to its way: the first cell the hero
// steps to is the neighbour on that side. A swipe that moves nothing (something
// in the way) is tried again another way; `moves` swipes must move. A hero that a
// monster kills meanwhile is no fault of the steering: with `again` (which starts
// the stage anew) the count goes on on a fresh stage, twice at most.
async function steer(page, moves = 4, again = null) {
  const tried = [], stuck = [];
  let lives = again ? 2 : 0;
  // A fallen hero leaves the board a moment before the game-over screen comes.
  const fallen = async () => {
    for (let t = 0; lives > 0 && t < 50; t++) {
      const st = await state(page);
      if (st.scene !== scenes.stage) {
        lives--;
        await again();
        return true;
      }
      if (heroAt(st)) return false;
      await sleep(100);
    }
    return false;
  };
  for (let n = 0; tried.length < moves; n++) {
    expect(n < moves + 4, `only ${tried.length} of ${n} swipes moved the hero (${tried}; stuck: ${stuck.join(', ')})`);
    if (await fallen()) { n--; continue; }
    await heroStill(page);
    const s = await state(page);
    const at = heroAt(s);
    if (!at && (await fallen())) { n--; continue; }
    expect(at, 'no hero on the board');
    const grid = s.stage.grid;
    const open = (x, y) => grid && grid[x] !== undefined && grid[x][y] !== undefined && grid[x][y] !== 1;
    const ways = SWIPES.filter((w) => open(at[0] + w.step[0], at[1] + w.step[1]));
    expect(ways.length, `the hero at ${at} has no open side`);
    const fresh = ways.filter((x) => !stuck.includes(`${x.way} from ${at}`));
    const w = fresh.find((x) => !tried.includes(x.way)) || fresh[n % Math.max(1, fresh.length)] || ways[n % ways.length];
    const want = [at[0] + w.step[0], at[1] + w.step[1]].join(',');
    await swipe(page, w.dx, w.dy);
    let now = at.join(',');
    for (let t = 0; t < 20 && now === at.join(','); t++) {
      await sleep(100);
      now = heroCell(await state(page));
    }
    if (now === at.join(',')) {
      stuck.push(`${w.way} from ${at}`);
      continue;
    }
    if (!now && (await fallen())) { n--; continue; }
    expect(now === want, `a swipe ${w.way} from ${at} moved the hero to ${now}, not ${want}`);
    tried.push(w.way);
  }
  return tried;
}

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
if (resultsFile) fs.writeFileSync(resultsFile, JSON.stringify({ broken, results }, null, 2) + '\n');
console.log(failures ? `browser: ${failures} checks failed` : 'browser: all checks passed');
process.exit(failures ? 1 : 0);

async function behaviour() {
  let main;
  await check('the page loads on a 390x844 touch phone and draws its first frame', async () => {
    main = await openPage(browser, address);
    bench.firstFrameMs = await main.page.evaluate(() => window.labirintoFirstFrameAt);
    const manifest = await main.page.evaluate(() => !!document.querySelector('link[rel=manifest]'));
    expect(manifest, 'no manifest link');
    await canvasFills(main.page);
  }, { covers: ['canvas'] });
  if (!main) return;
  const { page } = main;

  await check('sound held back by the browser waits for a touch, with a note asking for it', async () => {
    // Nothing has touched the page yet: the browser holds the sound back.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, { timeout: 10000 });
    const look = () => page.evaluate(() => ({ state: Module.SDL2.audioContext.state,
                                             note: getComputedStyle(document.getElementById('sound')).display,
                                             text: document.getElementById('sound').textContent,
                                             wanted: Module.labirintoPageTexts().sound }));
    // The note follows the player's language within a moment of the game settling it.
    await page.waitForFunction(() => getComputedStyle(document.getElementById('sound')).display !== 'none' &&
                               document.getElementById('sound').textContent === Module.labirintoPageTexts().sound,
                               { timeout: 5000 }).catch(() => {});
    const held = await look();
    expect(held.state === 'suspended' && held.note !== 'none', `before the touch: ${JSON.stringify(held)}`);
    expect(held.wanted && held.text === held.wanted, `the note is not in the player's language: ${JSON.stringify(held)}`);
    await page.touchscreen.tap(4, 4); // the corner, clear of any button
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
    const after = await look();
    expect(after.note === 'none', `the note stays after the touch: ${JSON.stringify(after)}`);
  });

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

  await check('a tap on play starts a stage', async () => {
    await tap(page, 'btnJogar');
    const s = await waitForScene(page, [scenes.tutorial, scenes.stage]);
    for (let i = 0; i < 50 && !heroCell(await state(page)); i++) await sleep(100);
    expect(heroCell(await state(page)), `scene ${s.scene} has no hero`);
  });

  // The tutorial's lessons steer the hero their own way; the ways of a swipe are
  // held to in stage 1 below.
  await check('a swipe moves the hero in the tutorial', async () => {
    await sleep(3500); // the stage's title card
    await swipeUntilMoved(page); // throws when no swipe moves the hero
    await colours(page, shot('stage-portrait.png'));
  });

  await check('the save and the settings (and the death log, once there is one) survive a reload', async () => {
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
  await check('no error, of the page or the game, on any console channel in the whole session', async () => {
    expect(main.problems.length === 0, `${main.problems.length} problems (listed above)`);
  }, { covers: ['error'] });
  await main.ctx.close();

  {
    const h = await openPage(browser, address, { query: STAGE1 });
    const { page } = h;
    const again = () => freshStage(page);
    await check('in stage 1 each swipe moves the hero the way it was drawn', async () => {
      await waitForScene(page, scenes.stage);
      await sleep(4000); // the title card
      const tried = await steer(page, 4, again);
      expect(new Set(tried).size >= 3, `only ${tried} tried`);
      await colours(page, shot('stage1-portrait.png'));
    }, { covers: ['swipes'] });
    await check('a stage pauses when the tab is hidden', async () => {
      if ((await state(page)).scene !== scenes.stage) await again(); // the hero fell above
      await waitForScene(page, scenes.stage);
      expect(heroCell(await state(page)), 'no hero');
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
    }, { covers: ['error'] });
    await h.ctx.close();
  }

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
  }, { covers: ['error'] });

  await check('held upright, the game plays as it is held: a tap neither locks the screen sideways nor asks for it', async () => {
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
    expect(asked.length === 0, `asked for ${JSON.stringify(asked)}`);
    expect((await state(u.page)).scene === scenes.menu, 'the menu is gone');
    expect(u.problems.length === 0, u.problems.join('; '));
    await u.ctx.close();
  }, { covers: ['error'] });

  await check('a returning player: a tap on play, one on the first start and a swipe play stage 1', async () => {
    const r = await openPage(browser, address);
    const { page } = r;
    await toMenu(page);
    // The tutorial is behind this player: the setting its exit writes, stored as the
    // game stores it, then the page opened again.
    await storeTutorialPassed(page);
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
    await steer(page, 3, () => freshStage(page));
    await colours(page, shot('stage1-played-portrait.png'));
    expect(r.problems.length === 0, r.problems.join('; '));
    await r.ctx.close();
  }, { covers: ['swipes', 'error'] });

  await layoutChecks();

  await check('a second tab says the game is open in another tab, in the player\'s language, and writes nothing', async () => {
    const texts = JSON.parse(fs.readFileSync(path.join(here, '..', '..', 'content', 'textos', 'comum.json'), 'utf8'));
    const a = await openPage(browser, address);
    await toMenu(a.page);
    // The player's language, Portuguese, stored as the game stores it.
    await storeSettings(a.page, { Idioma: 0 });
    const files = (page) => page.evaluate(() => JSON.stringify(FS.readdir('/data').filter((n) => n[0] !== '.')
      .map((n) => [n, FS.stat('/data/' + n).mtime.getTime(), Array.from(FS.readFile('/data/' + n)).join(',')])));
    const stored = await files(a.page);
    // The second tab: same profile, same storage.
    const { page: b, problems } = await newPhonePage(a.ctx, { allowed: [texts.abertoEmOutraAba[0]] });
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
  }, { covers: ['error'] });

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
  }, { covers: ['error'] });

  await closeChecks();
  await pageChecks();
}

async function measure() {
  {
    await check('benchmark: download size, first frame, a stage with 200 monsters, also on a 4x slower CPU', async () => {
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
      expect(s.scene === scenes.stage, `scene ${s.scene}, not the stage`);
      bench.crowded = { monsters: s.stage.board.filter((e) => e.exists && e.kind !== 'Player' && e.kind !== 'Porta').length,
                        frames: stats.frames, steps: stats.steps,
                        stepMs: stats.stepMs / Math.max(1, stats.steps), drawMs: stats.drawMs / Math.max(1, stats.frames) };
      expect(bench.crowded.monsters === 200, `${bench.crowded.monsters} monsters, not 200`);
      expect(stats.frames > 0 && stats.steps > 0, `nothing ran: ${JSON.stringify(stats)}`);
      // A mid-range phone's budget: the page's CPU four times slower, 600 display
      // frames timed by the browser's own frame callback.
      const cdp = await b.page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await sleep(1000);
      await b.page.evaluate(() => Module.labirintoFrameStats());
      const times = await b.page.evaluate(() => new Promise((done) => {
        const t = [];
        const frame = (now) => { t.push(now); if (t.length <= 600) requestAnimationFrame(frame); else done(t); };
        requestAnimationFrame(frame);
      }));
      const slow = await b.page.evaluate(() => Module.labirintoFrameStats());
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      const gaps = times.slice(1).map((t, i) => t - times[i]);
      const r2 = (x) => Math.round(x * 100) / 100;
      bench.throttled4x = { frames: gaps.length, fps: r2((gaps.length * 1000) / (times[times.length - 1] - times[0])),
                            over20ms: gaps.filter((g) => g > 20).length, longestMs: r2(Math.max(...gaps)),
                            stepMs: r2(slow.stepMs / Math.max(1, slow.steps)), drawMs: r2(slow.drawMs / Math.max(1, slow.frames)) };
      expect(slow.frames > 0, 'no frame ran under the throttle');
      expect(b.problems.length === 0, b.problems.join('; '));
      await b.ctx.close();
      fs.writeFileSync(benchFile, JSON.stringify(bench, null, 2) + '\n');
      console.log(JSON.stringify(bench, null, 2));
    });
  }
}

// The canvas covers the viewport exactly, drawn at the device's resolution.
async function canvasFills(page) {
  const m = await page.evaluate(() => ({
    rect: Module.canvas.getBoundingClientRect().toJSON(), w: innerWidth, h: innerHeight, dpr: devicePixelRatio,
    px: [Module.canvas.width, Module.canvas.height] }));
  const near = (a, b, by) => Math.abs(a - b) <= by;
  expect(near(m.rect.left, 0, 0.5) && near(m.rect.top, 0, 0.5) && near(m.rect.width, m.w, 0.5) &&
         near(m.rect.height, m.h, 0.5), `the canvas does not fill the viewport: ${JSON.stringify(m)}`);
  expect(near(m.px[0], m.rect.width * m.dpr, 1.5) && near(m.px[1], m.rect.height * m.dpr, 1.5),
         `the canvas is not at the device's resolution: ${JSON.stringify(m)}`);
  return m;
}

// What the page drew, in CSS pixels: the world picture's share of the screen, the
// smallest text and the smallest button, with the ones under the minimums.
async function measureLayout(page, where) {
  await page.evaluate(() => Module.labirintoLayout()); // starts the record
  await sleep(150);
  const m = await page.evaluate(() => ({ layout: Module.labirintoLayout(), taps: Module.labirintoButtons(),
                                         rect: Module.canvas.getBoundingClientRect().toJSON() }));
  const L = m.layout;
  const k = m.rect.width / L.width; // CSS pixels per canvas pixel
  const p = L.picture;
  const visible = (d) => d.w > 0 && d.h > 0 && d.x < L.width && d.y < L.height && d.x + d.w > 0 && d.y + d.h > 0;
  const texts = L.drawn.filter((d) => !d.button && d.text && visible(d)).map((d) => ({ ...d, css: d.px * k }));
  const buttons = L.drawn.filter((d) => d.button && visible(d)).map((d) => ({ ...d, cssW: d.w * k, cssH: d.h * k }));
  const share = (Math.max(0, Math.min(p.x + p.w, L.width) - Math.max(p.x, 0)) *
                 Math.max(0, Math.min(p.y + p.h, L.height) - Math.max(p.y, 0))) / (L.width * L.height);
  const r1 = (x) => Math.round(x * 10) / 10;
  // A player aims at what is drawn: each button is drawn over the rect a tap on it reaches.
  const offTarget = [];
  for (const t of m.taps.buttons || []) {
    const d = buttons.find((b) => b.name === t.name);
    if (!d) continue;
    if (Math.max(Math.abs(d.x - t.x), Math.abs(d.y - t.y), Math.abs(d.w - t.w), Math.abs(d.h - t.h)) > 2)
      offTarget.push(`${t.name} drawn ${r1(d.w)}x${r1(d.h)} at ${r1(d.x)},${r1(d.y)}, tapped ${r1(t.w)}x${r1(t.h)} at ${r1(t.x)},${r1(t.y)}`);
  }
  return {
    offTarget,
    where, share, picture: p, canvas: [L.width, L.height],
    minText: texts.length ? r1(Math.min(...texts.map((t) => t.css))) : null,
    minButton: buttons.length ? [r1(Math.min(...buttons.map((b) => b.cssW))), r1(Math.min(...buttons.map((b) => b.cssH)))] : null,
    smallTexts: texts.filter((t) => t.css < MIN_TEXT).map((t) => `${t.name} "${t.text}" ${r1(t.css)} px`),
    smallButtons: buttons.filter((b) => b.cssW < MIN_BUTTON || b.cssH < MIN_BUTTON)
      .map((b) => `${b.name} ${r1(b.cssW)}x${r1(b.cssH)}`),
  };
}

async function layoutChecks() {
  const seen = [];
  const name = (v) => `${v.width}x${v.height}@${v.deviceScaleFactor}`;
  await check(`layout: on ${VIEWPORTS.map(name).join(', ')} the canvas fills the screen at its resolution, the ` +
              'menu and a stage draw their picture and every button where it is tapped', async () => {
    const wrong = [];
    await Promise.all(VIEWPORTS.map(async (v) => {
      const [st, mn] = await Promise.all([
        openPage(browser, address, { viewport: v, query: '?arg=--scene&arg=1&arg=--stage&arg=1' }),
        openPage(browser, address, { viewport: v, query: `?arg=--scene&arg=${scenes.menu}` })]);
      await waitForScene(st.page, scenes.stage);
      await waitForScene(mn.page, scenes.menu);
      await sleep(4000); // the stage's title card, the menu's entrance
      for (const [where, h] of [['stage', st], ['menu', mn]]) {
        try {
          await canvasFills(h.page);
        } catch (e) {
          wrong.push(`${name(v)} ${where}: ${e.message}`);
        }
        const m = await measureLayout(h.page, where);
        m.viewport = name(v);
        seen.push(m);
        const n = await colours(h.page, shot(`${where}-${name(v)}.png`));
        if (n <= 8) wrong.push(`${name(v)} ${where}: blank (${n} colours)`);
        if (m.offTarget.length) wrong.push(`${name(v)} ${where}: buttons not drawn where they are tapped: ${m.offTarget.join(', ')}`);
        if (m.share <= 0.2) wrong.push(`${name(v)} ${where}: the picture is ${Math.round(m.share * 100)} % of the screen`);
        if (h.problems.length) wrong.push(`${name(v)} ${where}: ${h.problems.join('; ')}`);
      }
      await st.ctx.close();
      await mn.ctx.close();
    }));
    const order = (m) => VIEWPORTS.map(name).indexOf(m.viewport) * 2 + (m.where === 'menu');
    seen.sort((a, b) => order(a) - order(b));
    for (const m of seen)
      console.log(`     ${m.viewport.padEnd(13)} ${m.where.padEnd(5)} picture ${String(Math.round(m.share * 100)).padStart(3)} %` +
                  `, smallest text ${m.minText} px, smallest button ${m.minButton ? m.minButton.join(' x ') : '-'} px`);
    expect(wrong.length === 0, wrong.join('; '));
  }, { covers: ['canvas', 'button', 'error'] });

  await check(`layout: on every viewport the picture fills the screen, text is at least ${MIN_TEXT} CSS px high and ` +
              `every button at least ${MIN_BUTTON} x ${MIN_BUTTON}`, async () => {
    expect(seen.length === VIEWPORTS.length * 2, 'the layout was not measured (see the check above)');
    const wrong = [];
    for (const m of seen) {
      const at = `${m.viewport} ${m.where}`;
      if (m.share < 0.95) wrong.push(`${at}: picture ${Math.round(m.share * 100)} %`);
      if (m.smallTexts.length) wrong.push(`${at}: text ${m.smallTexts.slice(0, 3).join(', ')}`);
      if (m.smallButtons.length) wrong.push(`${at}: buttons ${m.smallButtons.slice(0, 4).join(', ')}`);
    }
    expect(wrong.length === 0, `${wrong.length} screens: ${wrong.join('; ')}`);
  }, { covers: ['button'] });
}

// Closing the tab 0, 50, 100 and 200 ms after each kind of write, then opening the
// game again on the same profile: the change is there.
async function closeChecks() {
  const delays = [0, 50, 100, 200];
  const menu = `?arg=--scene&arg=${scenes.menu}`;
  const reopen = async (ctx) => {
    const h = await openPage(browser, address, { context: ctx, query: menu });
    await waitForScene(h.page, scenes.menu);
    await sleep(1500); // the menu's entrance
    return h;
  };
  // What each write is, and how to see it kept.
  const kinds = [
    { what: 'a language change', setup: null,
      act: async (page) => {
        const before = (await readSettings(page)).Idioma ?? -1;
        const want = (Math.max(0, before) + 1) % 3;
        await tap(page, 'btnConfiguracoes');
        await sleep(900);
        await tap(page, `btnIdioma${want}`);
        return want;
      },
      kept: async (page, want) => (await readSettings(page)).Idioma === want },
    { what: '"erase data"',
      setup: async (page) => {
        // Something to erase: a returning player's setting, stored as the game stores it.
        await storeTutorialPassed(page);
        await sleep(800); // a slow copy's time too: this is the setup, not the close under test
      },
      act: async (page) => {
        await tap(page, 'btnResetar');
        await sleep(900);
        await tap(page, 'btnSim');
        return null;
      },
      ready: async (page) => (await readSettings(page)).PassouTutorial === 1,
      kept: async (page) => !(await readSettings(page)).PassouTutorial },
  ];
  for (const kind of kinds) {
    await check(`${kind.what} is kept when the tab closes ${delays.join(', ')} ms after it`, async () => {
      const lost = await Promise.all(delays.map(async (ms) => {
        const ctx = await browser.createBrowserContext();
        try {
          let h = await reopen(ctx);
          if (kind.setup) {
            await kind.setup(h.page);
            await h.page.close();
            h = await reopen(ctx);
            expect(await kind.ready(h.page), `${ms} ms: what was to be erased was not stored`);
          }
          // The delay runs from the game's write (the frame that acted on the tap),
          // not from the tap: a tab closed before the game saw the tap holds no change.
          await h.page.evaluate(() => {
            window.labirintoWrites = 0;
            const write = Module.labirintoJournal;
            Module.labirintoJournal = function (...args) {
              window.labirintoWrites++;
              return write.apply(this, args);
            };
          });
          const want = await kind.act(h.page);
          await h.page.waitForFunction(() => window.labirintoWrites > 0, { timeout: 5000 });
          await sleep(ms);
          await h.page.close();
          const again = await reopen(ctx);
          const ok = await kind.kept(again.page, want);
          await again.page.close();
          return ok ? null : `${ms} ms`;
        } finally {
          await ctx.close();
        }
      }));
      const bad = lost.filter(Boolean);
      expect(bad.length === 0, `lost when closed ${bad.join(', ')} after it`);
    }, { covers: ['save'] });
  }
}

// The page itself: a refused address says why, the download shows its progress,
// and a second start works with the network off.
async function pageChecks() {
  await check('a refused address (?arg=--stage&arg=999) shows the game\'s message in #erro, not the loading note', async () => {
    const h = await openPage(browser, address, { query: '?arg=--stage&arg=999', started: false, allowed: ['labirinto: there is no stage 999'] });
    await h.page.waitForFunction(() => {
      const e = document.getElementById('erro');
      return e && getComputedStyle(e).display !== 'none' && e.textContent.trim() !== '';
    }, { timeout: 8000 }).catch(() => {});
    const seen = await h.page.evaluate(() => {
      const e = document.getElementById('erro'), c = document.getElementById('carregando');
      return { erro: e && e.textContent.trim(), shown: e && getComputedStyle(e).display !== 'none',
               role: e && e.getAttribute('role'),
               loading: c ? getComputedStyle(c).display !== 'none' && getComputedStyle(c).visibility !== 'hidden' : null };
    });
    expect(seen.erro && seen.shown && seen.role === 'alert', `no message in #erro: ${JSON.stringify(seen)}`);
    expect(seen.loading === false, `#carregando is still shown or missing: ${JSON.stringify(seen)}`);
    expect(h.problems.length === 0, h.problems.join('; '));
    await h.ctx.close();
  });

  await check('on a slow line the page shows its download in <progress id="progresso">, gone once the game draws', async () => {
    const ctx = await browser.createBrowserContext();
    const { page, problems } = await newPhonePage(ctx);
    await page.evaluateOnNewDocument(() => {
      window.labirintoSeenProgress = [];
      const look = () => {
        const p = document.getElementById('progresso');
        if (p && p.max > 0 && getComputedStyle(p).display !== 'none')
          window.labirintoSeenProgress.push(p.value / p.max);
        if (!window.labirintoFirstFrameAt) setTimeout(look, 50);
      };
      look();
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    // About a 4G phone's line: 8 Mbit/s, 40 ms.
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 40, downloadThroughput: 1e6, uploadThroughput: 4e5 });
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 60000 });
    const seen = await page.evaluate(() => ({ fractions: window.labirintoSeenProgress,
      tag: document.getElementById('progresso') && document.getElementById('progresso').tagName,
      after: document.getElementById('progresso') && getComputedStyle(document.getElementById('progresso')).display }));
    const between = seen.fractions.filter((f) => f > 0.05 && f < 0.95);
    expect(seen.tag === 'PROGRESS', `no <progress id="progresso">: ${JSON.stringify(seen.tag)}`);
    expect(between.length > 0, `the bar never stood between 5 % and 95 %: ${JSON.stringify(seen.fractions.slice(0, 20))}`);
    expect(seen.after === 'none', `the bar stays after the first frame (${seen.after})`);
    expect(problems.length === 0, problems.join('; '));
    await ctx.close();
  });

  await check('after one visit the game starts with the network off (service worker sw.js)', async () => {
    const h = await openPage(browser, address);
    const sw = await h.page.evaluate(() => navigator.serviceWorker ? Promise.race([
      navigator.serviceWorker.ready.then((r) => r.active && r.active.scriptURL),
      new Promise((r) => setTimeout(() => r(null), 5000))]) : null);
    expect(sw && /sw\.js$/.test(sw), `no service worker sw.js active: ${sw}`);
    await h.page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 5000 }).catch(() => {});
    await h.page.close();
    const off = await newPhonePage(h.ctx);
    await off.page.setOfflineMode(true);
    await off.page.goto(address, { waitUntil: 'load' }).catch((e) => off.problems.push(`navigation: ${e.message}`));
    await off.page.waitForFunction(() => window.labirintoFirstFrameAt !== undefined, { timeout: 20000 })
      .catch(() => { throw new Error(`no frame offline: ${off.problems.join('; ')}`); });
    await toMenu(off.page);
    expect(await buttonCentre(off.page, 'btnJogar'), 'offline, the menu has no play button');
    await h.ctx.close();
  });
}

