// Browser figures of the game, measured in one run with Debian's chromium against the real
// program, each from the pane's own navigation timing (navigation start to the end of the
// load event):
//   - the floor: the main pane navigating to the empty page `blank`;
//   - a click on a location link, to the loaded location page (pictures included);
//   - the inventory page of a character owning 999 items;
//   - the battle page of a beginners' fight, drawn again by its "Обновить" button;
//   - a new line in a chat of 5,000 lines: from the request that adds it to its event reaching
//     the chat pane's page, to the line in the page, and to the next frame drawn after it;
//   - the memory of the tab while the chat grows, and the pictures, styles and scripts a page
//     seen before asks the program for (none expected);
//   - with RISTGRAD_DEB naming the Debian package: its size, and the time from unpacking it into
//     a scratch folder to the first page of the game in the (already running) browser.
//
//   RISTGRAD_BINARY=build/release/ristgrad RISTGRAD_GAME_STAGE=build/release/game \
//   RISTGRAD_MAKE_SAVE=build/debug/tests/make_save node bench/browser/panes.mjs
//
// Playwright comes from tests/e2e (npm ci there first). Not run by ./run-tests.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import {
  copyGameFolder, launchBrowser, login, mainFrame, newContext, paneFrame, serverRequests,
  startGame, waitForShell,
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

// From unpacking the package to its first page: unpacked with dpkg-deb as a package manager
// would, the program started from an unrelated folder with an empty per-user data folder (so it
// puts its shipped files there first), the shell loaded and the login window shown.
async function installToFirstPage(deb) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ristgrad-bench-deb-'));
  const browser = await launchBrowser();
  try {
    const page = await (await newContext(browser)).newPage();
    await page.goto('about:blank');
    const t0 = performance.now();
    execFileSync('dpkg-deb', ['-x', deb, path.join(scratch, 'root')]);
    const unpacked = performance.now();
    fs.mkdirSync(path.join(scratch, 'elsewhere'));
    const child = spawn(path.join(scratch, 'root', 'usr', 'games', 'ristgrad'), ['--no-browser', '--port', '0'], {
      cwd: path.join(scratch, 'elsewhere'),
      env: { ...process.env, XDG_DATA_HOME: path.join(scratch, 'data'), HOME: path.join(scratch, 'home') },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    const exited = new Promise((resolve) => child.once('exit', resolve));
    try {
      const address = await new Promise((resolve) => {
        readline.createInterface({ input: child.stdout }).once('line', (l) => resolve(l.trim()));
      });
      const serving = performance.now();
      await page.goto(address);
      await waitForShell(page);
      await page.locator('#win-vhod').waitFor({ state: 'visible' });
      const shown = performance.now();
      return { unpack: unpacked - t0, start: serving - unpacked, shell: shown - serving, total: shown - t0 };
    } finally {
      child.kill('SIGTERM');
      await exited;
    }
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// How long the program takes from a request that adds a chat line to writing the line's append
// event, seen by a plain client on the loopback: the part of a new line's way that is the
// program's own. It takes the event channel over from the tab, so it runs last.
async function appendEventDelays(page, count) {
  const shell = new URL(page.url());
  const cookie = (await page.context().cookies()).map((c) => `${c.name}=${c.value}`).join('; ');
  const headers = { Host: shell.host, Cookie: cookie, 'Sec-Fetch-Site': 'same-origin' };
  const ask = (pathName, extra = {}) => http.request({
    host: '127.0.0.1', port: Number(shell.port), path: pathName, headers: { ...headers, ...extra },
  });
  let waiting = null;
  const stream = ask('/events', { Accept: 'text/event-stream' });
  const opened = new Promise((resolve, reject) => {
    stream.once('error', reject);
    stream.once('response', (res) => {
      let buffer = '';
      res.setEncoding('utf8');
      res.on('data', (chunk) => {
        buffer += chunk;
        for (let end; (end = buffer.indexOf('\n\n')) >= 0; buffer = buffer.slice(end + 2)) {
          const data = buffer.slice(0, end).split('\n').filter((l) => l.startsWith('data:'))
            .map((l) => l.slice(5).trim()).join('\n');
          if (waiting && data.includes('"append"') && data.includes(waiting.mark)) waiting.resolve(performance.now());
        }
      });
      resolve(res);
    });
  });
  stream.end();
  const res = await opened;
  const delays = [];
  try {
    for (let i = 0; i < count; ++i) {
      const mark = `сырой ${i}`;
      const seen = new Promise((resolve) => { waiting = { mark, resolve }; });
      const t0 = performance.now();
      ask('/p/wb1/addmess=' + encodeURIComponent(mark) + ';').on('response', (r) => r.resume()).end();
      delays.push((await seen) - t0);
    }
  } finally {
    res.destroy();
    stream.destroy();
  }
  return delays;
}

const deb = process.env.RISTGRAD_DEB;
const installs = [];
if (deb) for (let i = 0; i < 5; ++i) installs.push(await installToFirstPage(deb));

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
  await login(page, 'Сундук');
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.querySelector('.place h1');
  });
  await timedNavigation(page, goTo('glavn'));

  // Locations, each reached from the square and the square from each; the first round warms.
  const places = ['strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz'];
  const back = { strasch: 'glavn', nutrm: 'glavn', nutrs: 'glavn', nutrb: 'glavn', vokz: 'glavn' };
  const location = [];
  const byPlace = {};
  const pictures = {};
  const floor = [];
  let fetchedAgain = null;
  for (let round = 0; round <= ROUNDS; ++round) {
    if (round === 2) requests.reset();
    for (const p of places) {
      const there = await timedNavigation(page, clickLink(p));
      pictures[p] = await mainFrame(page).evaluate(() => document.images.length);
      const home = await timedNavigation(page, clickLink(back[p]));
      pictures.glavn = await mainFrame(page).evaluate(() => document.images.length);
      const empty = await timedNavigation(page, goTo('blank'));
      await timedNavigation(page, goTo('glavn'));
      if (round > 0) {
        location.push(there, home);
        floor.push(empty);
        (byPlace[p] ||= []).push(there);
        (byPlace.glavn ||= []).push(home);
      }
    }
    if (round === 2) {
      // The main pane's pages only: a chat line may show a picture for the first time meanwhile.
      fetchedAgain = requests.urls('/p/wb/').filter((u) => !new URL(u).pathname.startsWith('/p/'));
    }
  }

  const inventory = [];
  for (let i = 0; i <= 5; ++i) {
    const t = await timedNavigation(page, goTo('invent=1;'));
    if (i > 0) inventory.push(t);
    await timedNavigation(page, goTo('glavn'));
  }

  // The battle page: a beginners' fight started from the battle hall, then its "Обновить" button
  // (which draws the battle page again) clicked while the fight goes on.
  const clickText = (selector, text) => (frame) => frame.locator(selector, { hasText: text }).first().click();
  await timedNavigation(page, clickText('a', 'Бойцовский зал'));
  await timedNavigation(page, clickText('a', 'Бои новичков'));
  await timedNavigation(page, (frame) => frame.locator('input[value="Начать бой"]').click());
  const battle = [];
  for (let i = 0; i <= ROUNDS; ++i) {
    if (!(await mainFrame(page).locator('input[value="Обновить"]').count())) break;
    const t = await timedNavigation(page, (frame) => frame.locator('input[value="Обновить"]').click());
    if (i > 0) battle.push(t);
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
  const loadsWhileGrowing = chatLoads;
  const programDelays = await appendEventDelays(page, 40);

  console.log(`rounds: ${ROUNDS}`);
  console.log(`floor (main pane to "blank"):      ${summary(floor)}`);
  console.log(`location page after a click:       ${summary(location)}`);
  console.log(`ratio of the medians:              ${(median(location) / median(floor)).toFixed(2)}`);
  for (const [p, xs] of Object.entries(byPlace)) {
    console.log(`  ${p.padEnd(8)} (${pictures[p]} picture elements): median ${median(xs).toFixed(1)} ms, ` +
      `${(median(xs) / median(floor)).toFixed(2)} × the floor`);
  }
  console.log(`pictures/styles/scripts asked for on pages seen before: ${fetchedAgain === null
    ? 'not counted (the count is taken in round 2: BENCH_ROUNDS must be 2 or more)'
    : fetchedAgain.length + (fetchedAgain.length ? ' ' + fetchedAgain.join(' ') : '')}`);
  console.log(`inventory of ${madeWith} items:         ${summary(inventory)}`);
  console.log(`battle page after "Обновить":     ${battle.length ? summary(battle) : 'the battle was over at once'}`);
  console.log(`chat of ${CHAT_LINES} lines: page ${chatBytes} characters, filled in ${filled} ms`);
  console.log(`new line, request to its event handed to the page: ${summary(toHanded)}`);
  console.log(`new line, request to its event written (plain client): ${summary(programDelays)}`);
  console.log(`new line, event handed to line in the page: ${summary(handedToDom)}`);
  console.log(`new line, request to line in the page: ${summary(toDom)}`);
  console.log(`new line, request to the next frame:   ${summary(toFrame)}`);
  console.log(`tab heap after GC: ${(heap0 / 1e6).toFixed(2)} MB at ${CHAT_LINES + 1} lines, ` +
    `${(heap1 / 1e6).toFixed(2)} MB after 40 more, ${(heap2 / 1e6).toFixed(2)} MB after 400 more; ` +
    `chat page loads meanwhile: ${loadsWhileGrowing}`);
  if (deb) {
    console.log(`package ${path.basename(deb)}: ${fs.statSync(deb).size} bytes`);
    const part = (k) => summary(installs.map((r) => r[k]));
    console.log(`install to first page: ${part('total')}`);
    console.log(`  unpacking: ${part('unpack')}; start to the printed address: ${part('start')}; ` +
      `shell and login window: ${part('shell')}`);
  }
} finally {
  await game.stop();
  fs.rmSync(folder.dir, { recursive: true, force: true });
}
