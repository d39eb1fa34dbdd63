// The game in headless Chromium on a phone-sized screen, against the page served on 127.0.0.1 (scripts/test-web
// builds, serves and runs this). Usage: node test-web.mjs URL SHOTS_FOLDER
// Checks: no console error on any load; what is transferred before the first frame; a touch starts the game;
// a word traced with touch events is accepted (the score changes) and its definition file is fetched once;
// a setting survives a reload; the game opens offline once loaded. Screenshots of the board, a trace, a definition
// and the result dialog go to SHOTS_FOLDER. The time to the first frame is measured by bench/web/first-load.mjs.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [url, shots] = process.argv.slice(2);
if (!url || !shots) {
  console.error('usage: node test-web.mjs URL SHOTS_FOLDER');
  process.exit(2);
}
fs.mkdirSync(shots, {recursive: true});
const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
// The goal for the first load (see README).
const maxTransferBytes = 8 * 1024 * 1024;

const failures = [];
const consoleErrors = [];
const gameWarnings = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(page, predicate, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const info = await inspect(page);
    if (info && predicate(info)) return info;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

async function inspect(page) {
  return page.evaluate(() =>
    typeof Module !== 'undefined' && Module._vorkal_inspect
      ? JSON.parse(Module.UTF8ToString(Module._vorkal_inspect()))
      : null);
}

// The first active object whose path ends with `suffix`, in the scene dump.
function find(info, suffix) {
  const stack = [...info.scene.objects].reverse();
  while (stack.length) {
    const object = stack.pop();
    if (object.activeInHierarchy && (object.path === suffix || object.path.endsWith('/' + suffix))) return object;
    for (const child of [...(object.children || [])].reverse()) stack.push(child);
  }
  return null;
}

function labelOf(object) {
  if (!object) return null;
  if (object.text !== undefined) return object.text;
  for (const child of object.children || []) {
    const text = labelOf(child);
    if (text !== null) return text;
  }
  return null;
}

// Engine pixels (origin bottom left) to the page's CSS pixels.
function toPage(info, [x, y]) {
  return {x: (x * info.cssWidth) / info.pixelWidth, y: ((info.pixelHeight - y) * info.cssHeight) / info.pixelHeight};
}

function centreOf(info, object) {
  const [x, y, w, h] = object.rect;
  return toPage(info, [x + w / 2, y + h / 2]);
}

async function tapObject(page, info, suffix) {
  const object = find(info, suffix);
  if (!object) throw new Error(`no active ${suffix} on the screen`);
  const at = centreOf(info, object);
  await page.touchscreen.tap(at.x, at.y);
}

async function open(browser, {offline = false} = {}) {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: await browser.userAgent()});
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
    // The game's own warnings (a missing file, a bad setting) are faults here too.
    if (message.type() === 'warn' && /^WARN/.test(message.text())) gameWarnings.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(error.message));
  if (offline) await page.setOfflineMode(true);
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction('window.vorkalFirstFrameMs !== undefined', {timeout: 20000});
  return page;
}

async function firstLoadFigures(page) {
  return page.evaluate(() => {
    const before = performance.getEntriesByType('resource').filter((e) => e.responseEnd <= window.vorkalFirstFrameMs);
    const navigation = performance.getEntriesByType('navigation')[0];
    const bytes = before.reduce((sum, e) => sum + e.transferSize, navigation ? navigation.transferSize : 0);
    return {firstFrameMs: window.vorkalFirstFrameMs, bytes, files: before.length + 1};
  });
}

// From the main menu to the board, by a touch on PLAY.
async function play(page, info) {
  await tapObject(page, info, 'ButtonPlay');
  info = await waitFor(page, (i) => find(i, 'UIButtonTouchOnStart'), 'the board');
  await sleep(300);
  return info;
}

async function waitForStoreFlushed(page) {
  await page.waitForFunction('!Module.vorkalStoreBusy()', {timeout: 10000});
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorkal-web-'));
const browser = await puppeteer.launch({
  executablePath: process.env.VORKAL_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--enable-unsafe-swiftshader', '--no-first-run', ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});

try {
  // First visit: figures, board, touch to start, a traced word.
  let page = await open(browser);
  const figures = await firstLoadFigures(page);
  check(figures.bytes <= maxTransferBytes, `at most 8 MB transferred before the first frame ` +
        `(${(figures.bytes / 1024 / 1024).toFixed(2)} MB in ${figures.files} files)`);

  const page0 = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    return {title: document.title, icon: Boolean(document.querySelector('link[rel=icon]')), manifest};
  });
  check(page0.title === 'Vorkal' && page0.icon, 'the page has its title and icon');
  check(page0.manifest.display === 'fullscreen' && page0.manifest.orientation === 'portrait' &&
        page0.manifest.icons.length > 0, 'the manifest asks for full screen in portrait, with icons');

  let info = await waitFor(page, (i) => find(i, 'ButtonPlay'), 'the main menu');
  check(info.cssWidth === phone.width && info.cssHeight === phone.height, 'the canvas fills the screen');
  await sleep(300);
  await page.screenshot({path: path.join(shots, 'menu.png')});
  info = await play(page, info);
  await page.screenshot({path: path.join(shots, 'board.png')});

  await tapObject(page, info, 'UIButtonTouchOnStart');
  info = await waitFor(page, (i) => !find(i, 'UITextTouchOnStart') && i.word, 'the game to start');
  check(true, 'a touch starts the game');

  const scoreBefore = labelOf(find(info, 'ImageScore/UITextScore'));
  const points = info.word.points.map((p) => toPage(info, p));
  await page.touchscreen.touchStart(points[0].x, points[0].y);
  for (let i = 1; i < points.length; ++i) {
    // A few steps between dice, as a finger moves.
    for (let step = 1; step <= 4; ++step) {
      const x = points[i - 1].x + ((points[i].x - points[i - 1].x) * step) / 4;
      const y = points[i - 1].y + ((points[i].y - points[i - 1].y) * step) / 4;
      await page.touchscreen.touchMove(x, y);
      await sleep(16);
    }
  }
  await sleep(200);
  await page.screenshot({path: path.join(shots, 'trace.png')});
  await page.touchscreen.touchEnd();
  info = await waitFor(page, (i) => labelOf(find(i, 'ImageScore/UITextScore')) !== scoreBefore, 'the score');
  check(true, `the traced word ${info.word.word} is accepted (score ${scoreBefore} -> ` +
              `${labelOf(find(info, 'ImageScore/UITextScore'))})`);

  // Definitions: the found word's file is fetched once, when first needed; opening the word's definition
  // again reads the copy the page keeps.
  const definitionFiles = () => page.evaluate(() =>
    performance.getEntriesByType('resource').filter((e) => e.name.includes('/dic_')).map((e) => e.name));
  await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => e.name.includes('/dic_')),
                             {timeout: 10000});
  info = await inspect(page);
  const wordList = find(info, 'ScrollViewWordsFound/WordsFound');
  const wordButton = wordList ? (wordList.children || []).find((c) => c.activeInHierarchy) : null;
  check(Boolean(wordButton), 'the found word is listed');
  if (!wordButton) throw new Error('no found word to open');
  const wordAt = centreOf(info, wordButton);
  await page.touchscreen.tap(wordAt.x, wordAt.y);
  info = await waitFor(page, (i) => {
    const text = labelOf(find(i, 'DlgDefinition/ScrollViewDefinition'));
    return text !== null && text !== '...';
  }, 'the definition dialog');
  await sleep(300);
  await page.screenshot({path: path.join(shots, 'definition.png')});
  // The browser's Escape is the back key: it closes the definition.
  await page.keyboard.press('Escape');
  info = await waitFor(page, (i) => !find(i, 'DlgDefinition'), 'Escape to close the definition dialog');
  check(true, 'Escape closes the definition');
  check((await definitionFiles()).length === 1, 'one definition file fetched for the word, once');

  // A setting: the sorting of found words, changed in the pause dialog.
  await tapObject(page, info, 'UIButtonPause');
  info = await waitFor(page, (i) => find(i, 'ButtonSortingMethod'), 'the pause dialog');
  const sortingBefore = labelOf(find(info, 'ButtonSortingMethod'));
  await tapObject(page, info, 'ButtonSortingMethod');
  info = await waitFor(page, (i) => labelOf(find(i, 'ButtonSortingMethod')) !== sortingBefore, 'a new sorting');
  const sorting = labelOf(find(info, 'ButtonSortingMethod'));
  await waitForStoreFlushed(page);

  // The result dialog: stop the game from the pause dialog.
  await tapObject(page, info, 'ButtonStop');
  info = await waitFor(page, (i) => find(i, 'DlgResult'), 'the result dialog');
  await sleep(500);
  await page.screenshot({path: path.join(shots, 'result.png')});
  check(true, 'stopping the game shows the result dialog');

  // Reload: the setting is read back from the page's storage.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction('window.vorkalFirstFrameMs !== undefined', {timeout: 20000});
  info = await play(page, await waitFor(page, (i) => find(i, 'ButtonPlay'), 'the main menu after the reload'));
  await tapObject(page, info, 'UIButtonTouchOnStart');
  info = await waitFor(page, (i) => !find(i, 'UITextTouchOnStart') && i.word, 'the game to start again');

  // The mouse traces as a finger does.
  const mouseScore = labelOf(find(info, 'ImageScore/UITextScore'));
  const mousePoints = info.word.points.map((p) => toPage(info, p));
  await page.mouse.move(mousePoints[0].x, mousePoints[0].y);
  await page.mouse.down();
  for (const point of mousePoints.slice(1)) await page.mouse.move(point.x, point.y, {steps: 4});
  await page.mouse.up();
  info = await waitFor(page, (i) => labelOf(find(i, 'ImageScore/UITextScore')) !== mouseScore, 'the mouse trace');
  check(true, `the word ${info.word.word} traced with the mouse is accepted`);

  await tapObject(page, info, 'UIButtonPause');
  info = await waitFor(page, (i) => find(i, 'ButtonSortingMethod'), 'the pause dialog after the reload');
  check(labelOf(find(info, 'ButtonSortingMethod')) === sorting, `the sorting "${sorting}" survives a reload`);

  // Another dictionary, chosen on the settings page: its files are fetched when it comes into force, and
  // the next board plays it.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction('window.vorkalFirstFrameMs !== undefined', {timeout: 20000});
  info = await waitFor(page, (i) => find(i, 'ButtonSettings'), 'the main menu');
  info = await waitFor(page, (i) => i.scene.scene === 'MainMenu' && labelOf(find(i, 'UITextDictionaryInForce')),
                       'the dictionary in force on the main menu');
  const dictionaryBefore = labelOf(find(info, 'UITextDictionaryInForce'));
  await tapObject(page, info, 'ButtonSettings');
  info = await waitFor(page, (i) => find(i, 'DropdownDictionary'), 'the settings page');
  await sleep(500);
  info = await inspect(page);
  await tapObject(page, info, 'DropdownDictionary');
  info = await waitFor(page, (i) => find(i, 'Item 1'), 'the dictionaries');
  await tapObject(page, info, 'Item 1');
  await page.keyboard.press('Escape');
  const dictionaryOf = (i) => (i.scene.scene === 'MainMenu' ? labelOf(find(i, 'UITextDictionaryInForce')) : null);
  info = await waitFor(page, (i) => dictionaryOf(i) && dictionaryOf(i) !== dictionaryBefore,
                       'the main menu with the new dictionary');
  const dictionary = dictionaryOf(info);
  info = await play(page, info);
  await tapObject(page, info, 'UIButtonTouchOnStart');
  info = await waitFor(page, (i) => !find(i, 'UITextTouchOnStart') && i.word, 'a game in the new dictionary');
  const sowpodsFiles = await page.evaluate(() =>
    performance.getEntriesByType('resource').filter((e) => e.name.includes('/grids-en-sowpods/')).length);
  check(sowpodsFiles > 0, `${dictionary}: its grids are fetched when it comes into force (${sowpodsFiles} files)`);
  const sowpodsScore = labelOf(find(info, 'ImageScore/UITextScore'));
  const sowpodsPoints = info.word.points.map((p) => toPage(info, p));
  await page.mouse.move(sowpodsPoints[0].x, sowpodsPoints[0].y);
  await page.mouse.down();
  for (const point of sowpodsPoints.slice(1)) await page.mouse.move(point.x, point.y, {steps: 4});
  await page.mouse.up();
  await waitFor(page, (i) => labelOf(find(i, 'ImageScore/UITextScore')) !== sowpodsScore, 'the score');
  check(true, `a ${dictionary} board takes the word ${info.word.word}`);

  // Offline: once the service worker holds the game, it opens with no network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.close();
  page = await open(browser, {offline: true});
  info = await waitFor(page, (i) => find(i, 'ButtonPlay'), 'the main menu offline');
  await play(page, info);
  check(true, 'the game opens offline');
  await page.close();
} catch (error) {
  failures.push(error.message);
  console.log(`FAIL ${error.message}`);
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}

check(consoleErrors.length === 0, `no console error${consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''}`);
check(gameWarnings.length === 0, `no warning from the game${gameWarnings.length ? ': ' + gameWarnings.join(' | ') : ''}`);
if (failures.length) {
  console.log(`test-web: ${failures.length} failed`);
  process.exit(1);
}
console.log(`test-web: all passed; screenshots in ${shots}`);
