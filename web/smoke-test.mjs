// The web build played in headless Chromium on a phone's screen (390×844, touch): the game
// reaches the mode choice, a touch on Dress Up opens the editor with the doll, a reload finds
// what the first session stored, and the page logs no error on the way.
//   node web/smoke-test.mjs SITE_DIR [SHOTS_DIR] [--junit FILE]
// Uses the machine's Chromium (CHROMIUM, else chromium on PATH); never downloads a browser.
// SHOTS_DIR, when given, gets a screenshot of each step; FILE, the result for scripts/test's summary.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serveSite } from './serve.mjs';

const args = process.argv.slice(2);
const junitAt = args.indexOf('--junit');
const junit = junitAt >= 0 ? args.splice(junitAt, 2)[1] : null;
const [site, shots] = args;
if (!site) {
  console.error('usage: node web/smoke-test.mjs SITE_DIR [SHOTS_DIR]');
  process.exit(2);
}
const STEP_TIMEOUT_MS = 90_000;  // a software-rendered WebGL on a loaded machine is slow
const DATA = '/data/pinafore';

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

// Reference-frame point (1080×1920) to the page's pixels: the canvas is letterboxed 9:16.
async function tapReference(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (box.width * x) / 1080, box.y + (box.height * y) / 1920);
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, name) });
}

function writeJunit(file, didFail, reason, found) {
  const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
  const message = escape([reason, ...found].filter(Boolean).join('; '));
  writeFileSync(file, '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<testsuite name="web" tests="1" failures="${didFail ? 1 : 0}">\n` +
    '  <testcase classname="web" name="WebSmoke.APhoneSessionDressesUpAndKeepsItsSaves"' +
    (didFail ? `>\n    <failure message="${message}"/>\n  </testcase>\n` : '/>\n') + '</testsuite>\n');
}

const problems = [];
const server = await serveSite(site, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  // WebGL through the software rasteriser: a test machine has no GPU. No background traffic:
  // the machine has no network.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
let failed = false;
let failure = '';
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  // The machine has no internet: the test answers for it, as a server that allows the page.
  await page.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) =>
    route.fulfill({ status: 204, headers: { 'Access-Control-Allow-Origin': '*' } }));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()} for ${r.url()}`); });

  const started = Date.now();
  await page.goto(address);
  // The mode choice writes the first tutorial step.
  await waitForKeys(page, ['TouchStep0'], 'mode choice');
  console.log(`web smoke test: the mode choice after ${((Date.now() - started) / 1000).toFixed(1)} s`);
  await page.waitForTimeout(1000);
  await shot(page, 'web-01-mode-choice.png');

  // The Dress Up card's middle; the editor marks the next tutorial step and the doll's slot.
  await tapReference(page, 540, 730);
  await waitForKeys(page, ['TouchStep1', 'indexDressKey'], 'Dress Up');
  await page.waitForTimeout(1000);
  await shot(page, 'web-02-editor.png');

  await page.reload();
  await page.waitForFunction(() => typeof FS !== 'undefined' && FS.analyzePath('/data/pinafore').exists, null,
    { timeout: STEP_TIMEOUT_MS });
  await waitForKeys(page, ['TouchStep0', 'TouchStep1', 'indexDressKey'], 'after the reload');
  await page.waitForTimeout(1000);
  await shot(page, 'web-03-after-reload.png');
} catch (e) {
  failed = true;
  failure = e.message;
  console.error(`web smoke test: ${e.message}`);
} finally {
  await browser.close();
  server.close();
}
for (const p of problems) console.error(`web smoke test: ${p}`);
if (junit) writeJunit(junit, failed || problems.length > 0, failure, problems);
if (failed || problems.length > 0) {
  console.log('browser: 0 passed, 1 failed');
  process.exit(1);
}
console.log('browser: 1 passed, 0 failed');
