// The page's first load in headless Chromium on a phone-sized screen: time from navigation to the first
// drawn frame, and what was transferred (compressed) before it. Each cold run is a first visit (a fresh
// profile: no cache, no service worker); each warm run reloads that page (service worker and cache in use).
// Usage: node first-load.mjs URL [RUNS]   (scripts/test-web --bench serves the page and runs this)
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';

// puppeteer-core is one of the page's npm tools (web/package.json).
const puppeteer = createRequire(new URL('../../web/package.json', import.meta.url))('puppeteer-core');

const [url, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

async function firstFrame(page) {
  await page.waitForFunction('window.vorkalFirstFrameMs !== undefined', {timeout: 30000});
  return page.evaluate(() => {
    const before = performance.getEntriesByType('resource').filter((e) => e.responseEnd <= window.vorkalFirstFrameMs);
    const navigation = performance.getEntriesByType('navigation')[0];
    const bytes = before.reduce((sum, e) => sum + e.transferSize, navigation ? navigation.transferSize : 0);
    const mark = (name) => {
      const found = performance.getEntriesByName(name, 'mark')[0];
      return found ? found.startTime : NaN;
    };
    const wasm = performance.getEntriesByType('resource').find((e) => e.name.endsWith('.wasm'));
    return {ms: window.vorkalFirstFrameMs, bytes, phases: {
      code: wasm ? wasm.responseEnd : NaN, main: mark('vorkal-main'), window: mark('vorkal-window'),
      files: mark('vorkal-files'), frame: window.vorkalFirstFrameMs}};
  });
}

const cold = [];
const warm = [];
for (let run = 0; run < runs; ++run) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorkal-bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.VORKAL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--enable-unsafe-swiftshader', '--no-first-run', ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: phone, userAgent: await browser.userAgent()});
    await page.goto(url, {waitUntil: 'load'});
    cold.push(await firstFrame(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({waitUntil: 'load'});
    warm.push(await firstFrame(page));
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

function summary(name, figures) {
  const ms = figures.map((f) => f.ms).sort((a, b) => a - b);
  const median = ms[Math.floor(ms.length / 2)];
  const mb = Math.max(...figures.map((f) => f.bytes)) / 1024 / 1024;
  const phases = Object.keys(figures[0].phases).map((phase) => {
    const values = figures.map((f) => f.phases[phase]).sort((a, b) => a - b);
    return `${phase} ${values[Math.floor(values.length / 2)].toFixed(0)}`;
  });
  console.log(`${name}: medians in ms after navigation: ${phases.join(', ')}`);
  console.log(`${name}: first frame median ${median.toFixed(0)} ms (min ${ms[0].toFixed(0)}, max ` +
              `${ms[ms.length - 1].toFixed(0)}) over ${ms.length} runs; at most ${mb.toFixed(2)} MB transferred before it`);
}
summary('first visit', cold);
summary('reload', warm);
