// Measures the browser build in headless chromium, and the desktop build beside it, in one run:
// the bytes a first visit transfers (compressed as served), the time from navigation to an
// interactive menu, and the frame time of a 10-against-10 battle in both builds.
//   node scripts/web-measure.mjs [--frames N] [--runs N]     (after ./web --build-only and ./play's build)
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from './web-serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..');
const args = process.argv.slice(2);
const option = (name, otherwise) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? Number(args[i + 1]) : otherwise;
};
const frames = option('--frames', 600);
const runs = option('--runs', 5);

const require = createRequire(path.join(repo, 'tests', 'web', 'package.json'));
const { chromium } = require('playwright-core');
const executablePath = process.env.TENFOLD_CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const server = await startServer({ root: path.join(repo, 'build-web'), port: 0, quiet: true });
const base = `http://127.0.0.1:${server.address().port}/`;

// A first visit: what crossed the wire, and how long until the menu takes taps.
const visits = [];
let transfer = null;
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForFunction(() => document.body.dataset.ready === '1' && window.tenfold.probe()?.targets.length > 0,
    null, { timeout: 60000, polling: 'raf' });
  visits.push(await page.evaluate(() => performance.now()));
  if (!transfer) {
    transfer = await page.evaluate(() => {
      const nav = performance.getEntriesByType('navigation')[0];
      const files = [{ name: 'index.html', bytes: nav.encodedBodySize, raw: nav.decodedBodySize }];
      for (const r of performance.getEntriesByType('resource'))
        files.push({ name: new URL(r.name).pathname.slice(1), bytes: r.encodedBodySize, raw: r.decodedBodySize });
      return files;
    });
  }
  await context.close();
}

// The battle: the same fight the desktop's --bench-frames times.
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const page = await context.newPage();
await page.goto(`${base}?bench=${frames}`);
await page.waitForFunction(() => window.tenfold.probe()?.bench, null, { timeout: 300000, polling: 500 });
const web = (await page.evaluate(() => window.tenfold.probe())).bench;
await context.close();
await browser.close();
server.close();

let desktop = '';
try {
  desktop = execFileSync(path.join(repo, 'build', 'tenfold'), ['--bench-frames', String(frames)], { encoding: 'utf8' }).trim();
} catch (err) {
  desktop = `(no desktop build: ${err.message.split('\n')[0]})`;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const total = transfer.reduce((s, f) => s + f.bytes, 0);
console.log('first visit, bytes transferred (compressed as served):');
for (const f of [...transfer].sort((a, b) => b.bytes - a.bytes))
  console.log(`  ${f.name.padEnd(28)} ${String(f.bytes).padStart(8)}  (${f.raw} uncompressed)`);
console.log(`  ${'total'.padEnd(28)} ${String(total).padStart(8)}  = ${(total / 1e6).toFixed(3)} MB`);
console.log(`navigation to interactive menu: median ${median(visits).toFixed(0)} ms over ${runs} visits ` +
  `(${visits.map((v) => v.toFixed(0)).join(', ')})`);
console.log(`browser battle ${web.heroes} against ${web.enemies} at ${web.width}x${web.height}, ${web.frames} frames: ` +
  `mean ${web.frame.mean.toFixed(3)} ms, p99 ${web.frame.p99.toFixed(3)} ms per frame (world, display list, canvas commands); ` +
  `with the canvas raster forced: mean ${web.withRaster.mean.toFixed(3)} ms, p99 ${web.withRaster.p99.toFixed(3)} ms` +
  (web.decided ? ' (the round was decided before the end)' : ''));
console.log(`desktop: ${desktop}`);
