// The web build played in headless Chromium on a phone's screen (390×844 at 3 device pixels a
// point, touch) over a fast connection: the game reaches the mode choice (the time it took is
// printed), the internet check reads the page's own site and sees the page go offline, sound
// waits for the first touch and then plays (an effect logged for the tap, the music heard),
// a touch on Dress Up opens the editor with the doll and its item icons fetched on demand, a
// show is played to its vote, a reload finds what the first session stored, and the page logs
// no error and asks no other site on the way.
//   node web/smoke-test.mjs SITE_DIR [SHOTS_DIR] [--junit FILE]
// Uses the machine's Chromium (CHROMIUM, else chromium on PATH); never downloads a browser.
// SHOTS_DIR, when given, gets a screenshot of each screen; FILE, the result for scripts/test's summary.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serveSite } from './serve.mjs';

const args = process.argv.slice(2);
const junitAt = args.indexOf('--junit');
const junit = junitAt >= 0 ? args.splice(junitAt, 2)[1] : null;
const [site, shots] = args;
if (!site) {
  console.error('usage: node web/smoke-test.mjs SITE_DIR [SHOTS_DIR] [--junit FILE]');
  process.exit(2);
}
const STEP_TIMEOUT_MS = 90_000;  // a software-rendered WebGL on a loaded machine is slow
const DATA = '/data/pinafore';
// A fast phone connection: 50 Mbit/s down, 10 up, 20 ms there and back.
const FAST_CONNECTION = { offline: false, latency: 20, downloadThroughput: 50e6 / 8, uploadThroughput: 10e6 / 8 };
const MODE_CHOICE = 'Canvas/UIMain';
const DRESS_UP = 'Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp';
const FIRST_ITEM_ICON = 'Canvas/UIHome/DressUpPanels/StylePanel/Content/BtnItemLongSkirt_00001/Icon';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found: install the chromium package or set CHROMIUM');
}

// The preferences store's files as the page's file system holds them, as text: SQLite keeps
// a key's name as it is, in the database or its write-ahead log.
function storedText(page) {
  return page.evaluate((folder) => {
    let text = '';
    for (const name of ['prefs.sqlite', 'prefs.sqlite-wal']) {
      try {
        text += new TextDecoder('latin1').decode(FS.readFile(folder + '/' + name));
      } catch {
        // not written yet
      }
    }
    return text;
  }, DATA);
}

async function waitForKeys(page, keys, what) {
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  for (;;) {
    const text = await storedText(page).catch(() => '');
    const missing = keys.filter((k) => !text.includes(k));
    if (missing.length === 0) return;
    if (Date.now() > deadline) throw new Error(`${what}: the store never held ${missing.join(', ')}`);
    await page.waitForTimeout(250);
  }
}

// Where the game shows the object at `path` (reference point, 1080×1920), null while hidden.
function objectPoint(page, path) {
  return page.evaluate((p) => (typeof Module !== 'undefined' && Module.pinaforeObjectPoint && Module.calledRun
    ? Module.pinaforeObjectPoint(p) : null), path);
}

async function waitForObject(page, path, what, timeout = STEP_TIMEOUT_MS) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const point = await objectPoint(page, path);
    if (point) return point;
    if (Date.now() > deadline) throw new Error(`${what}: ${path} never showed`);
    await page.waitForTimeout(100);
  }
}

// A finger on the object, through the page's real touch input; the canvas is letterboxed 9:16.
async function touch(page, path, what) {
  await waitForObject(page, path, what, 10_000);
  await page.waitForTimeout(400);  // a popup's card grows in first
  const point = await waitForObject(page, path, what, 1000);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (box.width * point.x) / 1080, box.y + (box.height * point.y) / 1920);
}

// The console's lines from `from` on that contain `text`, waited for.
async function waitForLine(page, lines, from, text, what, timeout = 15_000) {
  const deadline = Date.now() + timeout;
  while (!lines.slice(from).some((l) => l.includes(text))) {
    if (Date.now() > deadline) throw new Error(`${what}: no "${text}" in the log`);
    await page.waitForTimeout(100);
  }
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, name) });
}

// The state of the page's audio (SDL's context) and the loudest sample of the game's output
// over the last few milliseconds (an analyser on SDL's output node).
function audio(page) {
  return page.evaluate(() => {
    const sdl = Module.SDL2;
    if (!sdl || !sdl.audioContext || !sdl.audio || !sdl.audio.scriptProcessorNode) return { state: 'none', peak: 0 };
    if (!window.pinaforeAnalyser) {
      window.pinaforeAnalyser = sdl.audioContext.createAnalyser();
      sdl.audio.scriptProcessorNode.connect(window.pinaforeAnalyser);
    }
    const samples = new Float32Array(window.pinaforeAnalyser.fftSize);
    window.pinaforeAnalyser.getFloatTimeDomainData(samples);
    return { state: sdl.audioContext.state, peak: samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0) };
  });
}

async function loudestOver(page, ms) {
  let peak = 0;
  for (const end = Date.now() + ms; Date.now() < end;) {
    peak = Math.max(peak, (await audio(page)).peak);
    await page.waitForTimeout(50);
  }
  return peak;
}

function writeJunit(file, didFail, reason, found) {
  const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
  const message = escape([reason, ...found].filter(Boolean).join('; '));
  writeFileSync(file, '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<testsuite name="web" tests="1" failures="${didFail ? 1 : 0}">\n` +
    '  <testcase classname="web" name="WebSmoke.APhoneSessionDressesUpAndKeepsItsSaves"' +
    (didFail ? `>\n    <failure message="${message}"/>\n  </testcase>\n` : '/>\n') + '</testsuite>\n');
}

if (shots) mkdirSync(shots, { recursive: true });
const problems = [];
const warnings = [];  // printed, not failed: a game's warning may be an expected situation
const server = await serveSite(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  // WebGL through the software rasteriser: a test machine has no GPU. No background traffic: the machine has no network.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
let failed = false;
let failure = '';
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  // Headless Chromium plays sound at once; a phone's browser keeps a page's sound off until a
  // gesture lets it on: the sound may start only while the end of a touch, a click or a key is
  // handled (not the start of a touch). The page is given the phone's rule. (The test's own
  // page.evaluate counts as a gesture for Chromium, so the events are watched here.)
  await context.addInitScript(() => {
    let gesture = false;
    for (const name of ['touchend', 'pointerup', 'mousedown', 'click', 'keydown']) {
      window.addEventListener(name, (e) => {
        if (!e.isTrusted) return;
        gesture = true;
        setTimeout(() => { gesture = false; }, 0);
      }, true);
    }
    const Browsers = window.AudioContext;
    window.AudioContext = class extends Browsers {
      constructor(...options) {
        super(...options);
        if (!gesture) super.suspend();
      }
      resume() {
        return gesture ? super.resume() : Promise.resolve();
      }
    };
  });
  const page = await context.newPage();
  const lines = [];
  const onDemand = [];
  page.on('console', (m) => {
    lines.push(m.text());
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    if (m.type() === 'warning') warnings.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('request', (r) => {
    if (!r.url().startsWith(origin + '/')) problems.push(`a request left the page's site: ${r.url()}`);
    if (r.url().startsWith(origin + '/assets/')) onDemand.push(r.url());
  });
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()} for ${r.url()}`); });
  const network = await context.newCDPSession(page);
  await network.send('Network.enable');
  await network.send('Network.emulateNetworkConditions', FAST_CONNECTION);

  await page.goto(origin + '/');
  await page.waitForFunction((path) => typeof Module !== 'undefined' && Module.calledRun &&
    Module.pinaforeObjectPoint(path) !== null, MODE_CHOICE, { timeout: STEP_TIMEOUT_MS, polling: 50 });
  const loaded = await page.evaluate(() => {
    const size = (name) => performance.getEntriesByType('resource').filter((e) => e.name.endsWith(name))
      .reduce((sum, e) => sum + e.encodedBodySize, 0);
    return { seconds: performance.now() / 1000, data: size('/pinafore.data'), wasm: size('/pinafore.wasm') };
  });
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`web smoke test: the mode choice ${loaded.seconds.toFixed(2)} s after navigation over 50 Mbit/s ` +
    `(assets ${mb(loaded.data)} MB, code ${mb(loaded.wasm)} MB as sent; ${onDemand.length} icons fetched on demand)`);
  await network.send('Network.emulateNetworkConditions', { ...FAST_CONNECTION, downloadThroughput: -1, uploadThroughput: -1, latency: 0 });
  await waitForKeys(page, ['TouchStep0'], 'mode choice');
  await waitForLine(page, lines, 0, 'InternetConnectionCheck: has internet connection', 'the internet check on its site');
  const before = await audio(page);
  if (before.state !== 'suspended') throw new Error(`before any touch the page's audio is "${before.state}", not waiting`);
  await page.waitForTimeout(800);
  await shot(page, 'web-01-mode-choice.png');

  // The first touch lets the sound out: the tap's effect, then the music.
  const atTouch = lines.length;
  await touch(page, DRESS_UP, 'Dress Up');
  await waitForKeys(page, ['TouchStep1', 'indexDressKey'], 'Dress Up');
  await waitForLine(page, lines, atTouch, 'Sound: tap', 'the touch on Dress Up');
  const after = await audio(page);
  if (after.state !== 'running') throw new Error(`after a touch the page's audio is "${after.state}", not playing`);
  const peak = await loudestOver(page, 1500);
  if (peak < 1e-3) throw new Error(`after a touch the game's sound stays silent (loudest sample ${peak})`);
  // The strip's icons come from the page's site as the editor asks for them.
  await waitForObject(page, FIRST_ITEM_ICON, 'the first item icon', 10_000);
  if (!onDemand.some((u) => u.includes('/assets/sprites/icons/dress/'))) throw new Error('no item icon was fetched on demand');
  await page.waitForTimeout(500);
  await shot(page, 'web-02-editor.png');

  // Offline, the internet check says so without asking anything.
  const atOffline = lines.length;
  await context.setOffline(true);
  await waitForLine(page, lines, atOffline, 'InternetConnectionCheck: no network', 'offline');
  await context.setOffline(false);

  // A show to its vote: out of the editor (it asks), the themes, the draw, the recommendation,
  // the show's dress-up, the submission.
  await touch(page, 'Canvas/UIHome/TopBar/BtnChooseMode', 'leaving the editor');
  await touch(page, 'Canvas/UIPopupHolder/PopupCloseConfirm/Card/BtnYes', 'the leave question');
  await touch(page, 'Canvas/UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow', 'Fashion Show');
  await waitForObject(page, 'Canvas/UISelectTheme/BtnStartTheme', 'the themes');
  await page.waitForTimeout(600);
  await shot(page, 'web-03-show-themes.png');
  await touch(page, 'Canvas/UISelectTheme/BtnStartTheme', 'the draw');
  await touch(page, 'Canvas/UIPopupHolder/PopupRecomment/Card/BtnStartShow', 'the recommendation');
  await waitForObject(page, 'Canvas/UIHome/SubmitBar/BtnSubmitShow', 'the show dress-up');
  await page.waitForTimeout(1200);
  await shot(page, 'web-04-show-dress-up.png');
  await touch(page, 'Canvas/UIHome/SubmitBar/BtnSubmitShow', 'submit');
  await touch(page, 'Canvas/UIPopupHolder/PopupSubmitConfirm/Card/BtnYes', 'the submit question');
  await waitForObject(page, 'Canvas/UIPopupHolder/PopupVoting', 'the vote');
  await page.waitForTimeout(3000);
  await shot(page, 'web-05-show-vote.png');

  await page.reload();
  await page.waitForFunction(() => typeof FS !== 'undefined' && FS.analyzePath('/data/pinafore').exists, null,
    { timeout: STEP_TIMEOUT_MS });
  await waitForKeys(page, ['TouchStep0', 'TouchStep1', 'indexDressKey'], 'after the reload');
  await waitForObject(page, MODE_CHOICE, 'the mode choice after the reload');
  await page.waitForTimeout(800);
  await shot(page, 'web-06-after-reload.png');
} catch (e) {
  failed = true;
  failure = e.message;
  console.error(`web smoke test: ${e.message}`);
} finally {
  await browser.close();
  server.close();
}
for (const w of new Set(warnings)) console.log(`web smoke test: console warning: ${w}`);
for (const p of problems) console.error(`web smoke test: ${p}`);
if (junit) writeJunit(junit, failed || problems.length > 0, failure, problems);
if (failed || problems.length > 0) {
  console.log('browser: 0 passed, 1 failed');
  process.exit(1);
}
console.log('browser: 1 passed, 0 failed');
