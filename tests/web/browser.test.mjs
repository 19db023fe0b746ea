// The browser build in a real browser: Debian's chromium driven by playwright-core. Serves
// build-web/, opens the game as a desktop window and as a phone, plays into the first battle
// and reloads to read the saved profile back. Any console error or unhandled rejection fails.
//   node --test tests/web        (run by ctest; skipped only when build-web/ was not built)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from '../../scripts/web-serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.env.TENFOLD_WEB_ROOT || path.join(here, '..', '..', 'build-web'));
const shots = path.join(root, 'screenshots');
const built = ['index.html', 'tenfold.js', 'tenfold.wasm', 'tenfold.data'].every((f) => existsSync(path.join(root, f)));
const skip = built ? false : `the web build is not built (no ${root}/tenfold.wasm): run ./web --build-only first`;

function findChromium() {
  if (process.env.TENFOLD_CHROMIUM) return process.env.TENFOLD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* try the next name */ }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium or set TENFOLD_CHROMIUM)');
}

let browser, server, base;

before(async () => {
  if (skip) return;
  const { chromium } = await import('playwright-core');
  browser = await chromium.launch({
    executablePath: findChromium(),
    // The machine has no network besides the page's server; keep the browser from calling out.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
  server = await startServer({ root, port: 0, quiet: true });
  base = `http://127.0.0.1:${server.address().port}/`;
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// A page that fails the test on any console error or unhandled rejection.
async function open(context, { expectErrors = false } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.problems = () => (expectErrors ? [] : problems);
  page.allProblems = problems;
  return page;
}

async function load(page, query = '') {
  const t0 = Date.now();
  await page.goto(base + query);
  await page.waitForFunction(() => document.body.dataset.ready === '1' && window.tenfold.probe()?.targets.length > 0,
    null, { timeout: 30000 });
  return Date.now() - t0;
}

const probe = (page) => page.evaluate(() => window.tenfold.probe());

// Windows slide in: the screen is settled when its buttons stay put.
async function settled(page, timeout = 10000) {
  const end = Date.now() + timeout;
  let last = JSON.stringify((await probe(page)).targets);
  for (;;) {
    await page.waitForTimeout(250);
    const p = await probe(page);
    const now = JSON.stringify(p.targets);
    if (now === last) return p;
    if (Date.now() > end) throw new Error('the screen does not settle');
    last = now;
  }
}

async function tap(page, t, touch) {
  if (touch) await page.touchscreen.tap(t.x, t.y);
  else await page.mouse.click(t.x, t.y);
}

// From the first screen into a running battle: read the notice, open the campaign when the
// menu asks for it, then press the start button on the placement field.
async function playIntoBattle(page, touch) {
  const end = Date.now() + 40000;
  while (Date.now() < end) {
    const p = await probe(page);
    if (p.fighting) return p;
    const start = p.placing && p.targets.find((t) => /\/StartBattle$/.test(t.path));
    const notice = p.privacy && p.targets.find((t) => /WindowPrivacy\/.*(Close|Accept)$/.test(t.path));
    // A first start asks for the player's name: type one, then confirm it.
    const nameOk = p.targets.find((t) => /WindowName\/.*NameOk$/.test(t.path));
    const nameField = !nameOk && p.targets.find((t) => /WindowName\/.*\/Input$/.test(t.path));
    const naming = nameOk || nameField;
    const campaign = !p.placing && !p.privacy && !naming && p.targets.find((t) => /BtnCampaign$/.test(t.path));
    const next = start || notice || nameOk || nameField || campaign;
    if (next) {
      await settled(page);  // tap what the player sees, not a window still sliding
      const again = (await probe(page)).targets.find((t) => t.path === next.path);
      if (again) await tap(page, again, touch);
      if (again && next === nameField) await page.keyboard.type('Aria');
    }
    await page.waitForTimeout(next ? 400 : 100);
  }
  const p = await probe(page);
  throw new Error(`the battle did not start; the screen has ${p.targets.map((t) => t.path).join(', ')}`);
}

// Every button the player can reach lies on the screen. A window's background takes every
// tap, so what lies under the topmost one is out of reach and not looked at.
function assertFits(p, viewport) {
  const covers = (t) => t.w >= viewport.width && t.h >= viewport.height;
  let from = 0;
  p.targets.forEach((t, i) => { if (covers(t)) from = i + 1; });
  for (const t of p.targets.slice(from)) {
    assert.ok(t.x - t.w / 2 >= -1 && t.x + t.w / 2 <= viewport.width + 1 && t.y - t.h / 2 >= -1 &&
      t.y + t.h / 2 <= viewport.height + 1, `${t.path} lies outside the ${viewport.width}x${viewport.height} screen`);
  }
}

const screens = [
  { name: 'desktop', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false },
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
];

for (const screen of screens) {
  test(`${screen.name} ${screen.viewport.width}x${screen.viewport.height}: the menu, then the first battle`, { skip }, async () => {
    const context = await browser.newContext({ ...screen, locale: 'en-GB' });
    const page = await open(context);
    const ms = await load(page);
    const menu = await settled(page);
    // Drawn at the screen's own pixel density: sharp on a phone.
    assert.equal(menu.width, screen.viewport.width * screen.deviceScaleFactor);
    assert.equal(menu.height, screen.viewport.height * screen.deviceScaleFactor);
    assertFits(menu, screen.viewport);
    await page.screenshot({ path: path.join(shots, `${screen.name}-menu.png`) });
    console.log(`# ${screen.name}: interactive menu ${ms} ms after navigation; smallest text ${menu.smallestTextCss.toFixed(1)} CSS px`);

    const fight = await playIntoBattle(page, screen.hasTouch);
    assert.ok(fight.fighting);
    await page.waitForTimeout(1000);
    assert.ok((await probe(page)).frames > fight.frames, 'frames go on during the battle');
    await page.screenshot({ path: path.join(shots, `${screen.name}-battle.png`) });
    assert.deepEqual(page.problems(), []);
    await context.close();
  });
}

test('the profile written on one page load is read back on the next', { skip }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'de-DE' });
  const page = await open(context);
  await load(page);
  await playIntoBattle(page, false);
  // Written as the game wrote it, before the page is left: nothing waits for an unload.
  const stored = await page.evaluate(() => ({ crystal: localStorage.getItem('tenfold/profile/AllCrystal'),
    squad: localStorage.getItem('tenfold/profile/CountSquad') }));
  assert.deepEqual(stored, { crystal: 'i102', squad: 'i1' });
  const before = await page.evaluate(() => window.tenfold.saved('AllCrystal'));
  assert.deepEqual(before, { has: true, int: 102, float: 0, text: '' });
  // A browser in German and no language chosen yet: the game speaks German.
  assert.equal((await page.evaluate(() => window.tenfold.saved('Language'))).text, 'German');

  // The tab goes to the background and comes back: the game hears of both at once.
  const hide = (state) => page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return window.tenfold.probe().hidden;
  }, state);
  assert.equal(await hide('hidden'), true);
  assert.equal(await hide('visible'), false);

  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === '1', null, { timeout: 30000 });
  assert.deepEqual(await page.evaluate(() => window.tenfold.saved('AllCrystal')), before);
  assert.equal((await page.evaluate(() => window.tenfold.saved('CountSquad'))).int, 1);
  assert.deepEqual(page.problems(), []);

  // A damaged value: the whole profile is kept aside, the player is told, a new game starts.
  await page.evaluate(() => localStorage.setItem('tenfold/profile/Level', 'not a value'));
  const errors = page.allProblems.length;
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === '1', null, { timeout: 30000 });
  const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tenfold/damaged-')));
  assert.ok(aside.some((k) => k.endsWith('/Level')) && aside.some((k) => k.endsWith('/AllCrystal')), aside.join(', '));
  assert.match(await page.locator('.toast').innerText(), /could not be read/);
  assert.match(page.allProblems.slice(errors).join('\n'), /damaged/);
  await context.close();
});

test('the clock never goes back before the latest time it kept, across a reload', { skip }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await open(context);
  await load(page);
  // Kept beside the profile in 100 ns ticks; a device clock behind it after a reload is not
  // believed: the game's time goes on from the kept one.
  const latest = await page.evaluate(() => localStorage.getItem('tenfold/clock/latest'));
  assert.match(latest ?? '', /^\d+$/);
  const ahead = (BigInt(latest) + 864000000000n * 400n).toString();  // 400 days on
  await page.close();  // leaving writes the latest time once more
  await context.addInitScript((v) => localStorage.setItem('tenfold/clock/latest', v), ahead);
  const again = await open(context);
  await load(again);
  const after = await again.evaluate(() => localStorage.getItem('tenfold/clock/latest'));
  assert.ok(BigInt(after) >= BigInt(ahead), `${after} < ${ahead}`);
  assert.deepEqual(again.problems(), []);
  await context.close();
});

test('a device clock set ahead before a load is brought back by the server\'s date', { skip }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const ahead = 30 * 86400000;  // the device clock runs 30 days ahead
  await context.addInitScript((ms) => { const real = Date.now; Date.now = () => real() + ms; }, ahead);
  const page = await open(context);
  await load(page);
  // The kept latest time (100 ns ticks since the year 1) follows the server's "Date" once
  // its answer is in, not the device clock.
  const epochTicks = 621355968000000000n;
  const near = (ticks) => {
    const now = BigInt(Date.now()) * 10000n + epochTicks;
    const off = ticks > now ? ticks - now : now - ticks;
    return off < 10n * 60n * 10000000n;
  };
  await page.waitForFunction(() => {
    const v = localStorage.getItem('tenfold/clock/latest');
    return v && BigInt(v) < BigInt(Date.now() - 86400000) * 10000n + 621355968000000000n;
  }, null, { timeout: 20000 });
  const latest = BigInt(await page.evaluate(() => localStorage.getItem('tenfold/clock/latest')));
  assert.ok(near(latest), `${latest} is not the server's time`);
  assert.deepEqual(page.problems(), []);
  await context.close();
});
