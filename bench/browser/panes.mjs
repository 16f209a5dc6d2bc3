// Browser figures of the game, measured in one run with Debian's chromium against the real
// program, each from the pane's own navigation timing (navigation start to the end of the
// load event):
//   - the floor: the main pane navigating to the empty page `blank`;
//   - a click on a location link, to the loaded location page (pictures included);
//   - the inventory page of a character owning 999 items;
//   - a new line in a chat of 5,000 lines: from the request that adds it to its event reaching
//     the chat pane's page, to the line in the page, and to the next frame drawn after it;
//   - the memory of the tab while the chat grows, and the pictures, styles and scripts a page
//     seen before asks the program for (none expected).
//
//   RISTGRAD_BINARY=build/release/ristgrad RISTGRAD_GAME_STAGE=build/release/game \
//   RISTGRAD_MAKE_SAVE=build/debug/tests/make_save node bench/browser/panes.mjs
//
// Playwright comes from tests/e2e (npm ci there first). Not run by ./run-tests.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  copyGameFolder, mainFrame, paneFrame, serverRequests, startGame,
} from '../../tests/e2e/support/game.mjs';

const ROUNDS = Number(process.env.BENCH_ROUNDS || 8);
const CHAT_LINES = Number(process.env.BENCH_CHAT_LINES || 5000);

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}
function summary(xs) {
  return `median ${median(xs).toFixed(1)} ms, min ${Math.min(...xs).toFixed(1)}, max ${Math.max(...xs).toFixed(1)} (n=${xs.length})`;
}

// Loads `url` in the main pane (as a link or a script of the page would) and returns the new
// document's own navigation time.
async function timedNavigation(page, start) {
  const frame = mainFrame(page);
  const marker = await frame.evaluate(() => { window.__old = true; return performance.timeOrigin; });
  await start(frame);
  await page.waitForFunction((old) => {
    const w = document.getElementById('wb').contentWindow;
    if (!w || w.__old || w.performance.timeOrigin === old) return false;
    const e = w.performance.getEntriesByType('navigation')[0];
    return e && e.loadEventEnd > 0;
  }, marker, { polling: 'raf' });
  return mainFrame(page).evaluate(() => {
    const e = performance.getEntriesByType('navigation')[0];
    return e.loadEventEnd - e.startTime;
  });
}
const clickLink = (command) => (frame) => frame.locator(`a[href="/p/wb/${command}"]`).first().click();
const goTo = (command) => (frame) => frame.evaluate((c) => { location.href = '/p/wb/' + c; }, command);

async function heapAfterGc(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  return (await cdp.send('Runtime.getHeapUsage')).usedSize;
}

const folder = copyGameFolder();
// A character owning 999 items: the item base's own pieces, over and over.
const items = fs.readFileSync(path.join(folder.dir, 'itemsBase.txt'), 'latin1')
  .split(/\r?\n/).filter((l) => l.startsWith('shortname=')).map((l) => l.slice(10)).slice(0, 40);
const owned = Array.from({ length: 999 }, (_, i) => items[i % items.length]);
let madeWith = owned.length;
for (;;) {
  try {
    execFileSync(process.env.RISTGRAD_MAKE_SAVE, [folder.dir, 'Сундук', ...owned.slice(0, madeWith)], { stdio: 'pipe' });
    break;
  } catch (e) {
    if (--madeWith < 900) throw e;  // the inventory holds fewer with its empty first entry
  }
}

const game = await startGame({ folder });
try {
  const { page } = game;
  page.on('crash', () => console.log('the tab crashed'));
  page.on('close', () => console.log('the tab closed'));
  const requests = await serverRequests(page);
  await page.locator('#vhod-name').fill('Сундук');
  await page.locator('#win-vhod .pic-button.enter').click();
  await page.locator('#win-vhod').waitFor({ state: 'hidden' });
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.querySelector('.place h1');
  });
  await timedNavigation(page, goTo('glavn'));

  // Locations, each reached from the square and the square from each; the first round warms.
  const places = ['strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz'];
  const back = { strasch: 'glavn', nutrm: 'glavn', nutrs: 'glavn', nutrb: 'glavn', vokz: 'glavn' };
  const location = [];
  const floor = [];
  let fetchedAgain = null;
  for (let round = 0; round <= ROUNDS; ++round) {
    if (round === 2) requests.reset();
    for (const p of places) {
      const there = await timedNavigation(page, clickLink(p));
      const home = await timedNavigation(page, clickLink(back[p]));
      const empty = await timedNavigation(page, goTo('blank'));
      await timedNavigation(page, goTo('glavn'));
      if (round > 0) location.push(there, home), floor.push(empty);
    }
    if (round === 2) {
      fetchedAgain = requests.urls().filter((u) => !new URL(u).pathname.startsWith('/p/'));
    }
  }

  const inventory = [];
  for (let i = 0; i <= 5; ++i) {
    const t = await timedNavigation(page, goTo('invent=1;'));
    if (i > 0) inventory.push(t);
    await timedNavigation(page, goTo('glavn'));
  }

  // A chat of 5,000 lines, added as the strip adds them.
  const cdp = await page.context().newCDPSession(page);
  const say = (text) => page.evaluate((t) => fetch('/p/wb1/addmess=' + encodeURIComponent(t) + ';',
    { redirect: 'manual', credentials: 'same-origin' }).then(() => {}), text);
  const chat = paneFrame(page, 'wb2');
  const filling = Date.now();
  await page.evaluate(async (n) => {
    for (let i = 0; i < n; ++i) {
      await fetch('/p/wb1/addmess=' + encodeURIComponent(`строка номер ${i} (b)чата(/b) to [Сундук] привет`) + ';',
        { redirect: 'manual', credentials: 'same-origin' });
    }
  }, CHAT_LINES);
  const filled = Date.now() - filling;
  await page.waitForFunction((n) => {
    const w = document.getElementById('wb2').contentWindow;
    return w.chatShown >= n && w.document.readyState === 'complete';
  }, CHAT_LINES, { timeout: 120000 });
  const chatBytes = await chat.evaluate(() => document.documentElement.outerHTML.length);
  await chat.evaluate(() => {
    // When the shell hands the page a new entry (as soon as its event arrives), when the entry
    // is in the page, and the next frame drawn after it.
    window.__seen = {};
    const grow = window.paneGrow;
    window.paneGrow = function (from, to, html) {
      const m = /метка (\d+)/.exec(html);
      if (m && !window.__seen[m[1]]) window.__seen[m[1]] = { handed: performance.timeOrigin + performance.now() };
      return grow(from, to, html);
    };
    new MutationObserver((records) => {
      for (const r of records) {
        for (const node of r.addedNodes) {
          const m = /метка (\d+)\s*$/.exec(node.textContent);
          const seen = m && window.__seen[m[1]];
          if (!seen || seen.dom) continue;
          seen.dom = performance.timeOrigin + performance.now();
          requestAnimationFrame(() => { seen.frame = performance.timeOrigin + performance.now(); });
        }
      }
    }).observe(document.getElementById('log'), { childList: true, subtree: true });
  });
  let chatLoads = 0;
  page.on('framenavigated', (f) => { if (f.name() === 'wb2') ++chatLoads; });
  const heap0 = await heapAfterGc(cdp);
  const toHanded = [];
  const toDom = [];
  const toFrame = [];
  const handedToDom = [];
  for (let i = 0; i < 40; ++i) {
    // The time is taken in the same task that sends the request.
    const sent = await page.evaluate((t) => {
      const at = performance.timeOrigin + performance.now();
      return fetch('/p/wb1/addmess=' + encodeURIComponent(t) + ';',
        { redirect: 'manual', credentials: 'same-origin' }).then(() => at);
    }, `метка ${i}`);
    await chat.waitForFunction((k) => window.__seen[k] && window.__seen[k].frame, String(i), { polling: 5 });
    const seen = await chat.evaluate((k) => window.__seen[k], String(i));
    toHanded.push(seen.handed - sent);
    toDom.push(seen.dom - sent);
    toFrame.push(seen.frame - sent);
    handedToDom.push(seen.dom - seen.handed);
  }
  const heap1 = await heapAfterGc(cdp);
  for (let i = 0; i < 400; ++i) await say(`ещё строка ${i}`);
  await chat.waitForFunction((n) => window.chatShown >= n, CHAT_LINES + 440 + 1);
  const heap2 = await heapAfterGc(cdp);

  console.log(`rounds: ${ROUNDS}`);
  console.log(`floor (main pane to "blank"):      ${summary(floor)}`);
  console.log(`location page after a click:       ${summary(location)}`);
  console.log(`ratio of the medians:              ${(median(location) / median(floor)).toFixed(2)}`);
  console.log(`pictures/styles/scripts asked for on pages seen before: ${fetchedAgain.length}${fetchedAgain.length ? ' ' + fetchedAgain.join(' ') : ''}`);
  console.log(`inventory of ${madeWith} items:         ${summary(inventory)}`);
  console.log(`chat of ${CHAT_LINES} lines: page ${chatBytes} characters, filled in ${filled} ms`);
  console.log(`new line, request to its event handed to the page: ${summary(toHanded)}`);
  console.log(`new line, event handed to line in the page: ${summary(handedToDom)}`);
  console.log(`new line, request to line in the page: ${summary(toDom)}`);
  console.log(`new line, request to the next frame:   ${summary(toFrame)}`);
  console.log(`tab heap after GC: ${(heap0 / 1e6).toFixed(2)} MB at ${CHAT_LINES + 1} lines, ` +
    `${(heap1 / 1e6).toFixed(2)} MB after 40 more, ${(heap2 / 1e6).toFixed(2)} MB after 400 more; ` +
    `chat page loads meanwhile: ${chatLoads}`);
} finally {
  await game.stop();
  fs.rmSync(folder.dir, { recursive: true, force: true });
}
