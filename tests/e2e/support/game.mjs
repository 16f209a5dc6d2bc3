// Plays the game in Debian's chromium against the real ristgrad binary: a copy of the staged game
// folder in a temporary directory, the program started in it on an ephemeral port, the shell
// opened from the address it prints, and everything stopped and removed at the end.
//
//   const game = await startGame();
//   await createCharacter(game.page, 'Тестер');
//   const frame = mainFrame(game.page);
//   ...
//   await game.stop();
//
// RISTGRAD_BINARY and RISTGRAD_GAME_STAGE name the built program and the staged game folder.
// A Windows program (a name ending in ".exe") is run with Wine.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { chromium } from 'playwright-core';

const CHROMIUM_FLAGS = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} must name ${name === 'RISTGRAD_BINARY' ? 'the built ristgrad program' : 'the staged game folder'}`);
  return path.resolve(value);
}

// Debian's chromium, found on PATH.
export function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (_) { /* not here */ }
    }
  }
  throw new Error('chromium is not on PATH');
}

// Windows-1251, the code page of the game folder's files, for the texts of the test pages.
export function toCp1251(text) {
  const out = [];
  for (const ch of text) {
    const c = ch.codePointAt(0);
    if (c < 0x80) out.push(c);
    else if (c >= 0x410 && c <= 0x44f) out.push(c - 0x410 + 0xc0);
    else if (c === 0x401) out.push(0xa8);
    else if (c === 0x451) out.push(0xb8);
    else if (c === 0xab) out.push(0xab);
    else if (c === 0xbb) out.push(0xbb);
    else out.push(0x3f);
  }
  return Buffer.from(out);
}

// Small pages for the templates the game folder does not have yet; each says which page it is.
export const TEST_TEMPLATES = {
  'main.txt':
    '<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1251"></head>' +
    '<body style="background:#dedede;font:10pt Verdana"><h3 id="place">DedodaZoze</h3>#obraz#' +
    '<a id="to-station" href="about:vokz">Вокзал</a> <a href="about:strasch">Страшилки</a></body></html>',
  'vokz.txt':
    '<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1251"></head>' +
    '<body style="background:#dedede;font:10pt Verdana"><h3 id="place">Вокзал</h3>' +
    '<table id="timetable">#pereezd##goroda#</table><a href="about:main">Назад</a></body></html>',
};

// A copy of the staged game folder in a fresh temporary folder, or in a folder of the given
// name inside it.
export function copyGameFolder(folderName) {
  const stage = required('RISTGRAD_GAME_STAGE');
  let dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ristgrad-e2e-'));
  if (folderName) dir = path.join(dir, folderName);
  fs.cpSync(stage, dir, { recursive: true });
  const written = [];
  for (const [name, text] of Object.entries(TEST_TEMPLATES)) {
    const file = path.join(dir, name);
    if (fs.existsSync(file)) continue;
    fs.writeFileSync(file, toCp1251(text));
    written.push(name);
  }
  return { dir, written };
}

// With `opensBrowser` the program opens "the browser" itself (the one named by `env`'s PATH).
function startProgram(dir, args, { opensBrowser = false, env } = {}) {
  const binary = required('RISTGRAD_BINARY');
  const [command, first] = binary.endsWith('.exe') ? ['wine', [binary]] : [binary, []];
  const browser = opensBrowser ? [] : ['--no-browser'];
  const child = spawn(command, [...first, ...browser, '--port', '0', '--seed', '1', '--game-dir', dir, ...args], {
    cwd: dir,
    stdio: ['ignore', 'pipe', 'inherit'],
    env: env || process.env,
  });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the game printed no address')), 30000);
    child.once('error', (e) => { clearTimeout(timer); reject(e); });
    child.once('exit', (code) => { clearTimeout(timer); reject(new Error(`the game ended at start (${code})`)); });
    const lines = readline.createInterface({ input: child.stdout });
    lines.once('line', (line) => {
      clearTimeout(timer);
      child.removeAllListeners('exit');
      const url = new URL(line.trim());
      resolve({ child, url: url.href, origin: url.origin, port: Number(url.port), token: url.searchParams.get('t') });
    });
  });
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: CHROMIUM_FLAGS });
}
export function newContext(browser) {
  return browser.newContext({ viewport: { width: 1280, height: 900 }, locale: 'ru-RU' });
}

// Starts the program and opens the shell in a fresh browser. `args` are added to the command
// line; with `open: false` no tab is opened. With `dir` the program runs in that game folder
// (one a game before left with `stop({ keepFolder: true })`), as a restart does. `folderName`
// names a new game folder; a given `folder` (from copyGameFolder) is played in and kept, and a
// given `context` of a browser is used and left open, so that a second run can find what the
// browser kept of the first. `opensBrowser` and `env` are startProgram's.
export async function startGame({ args = [], open = true, dir: reuse = null, folderName, folder, context: given, opensBrowser, env } = {}) {
  const { dir, written } = folder || (reuse ? { dir: reuse, written: [] } : copyGameFolder(folderName));
  const removeDir = (keep) => {
    if (!folder && !keep) fs.rmSync(folderName ? path.dirname(dir) : dir, { recursive: true, force: true });
  };
  let program;
  try {
    program = await startProgram(dir, args, { opensBrowser, env });
  } catch (e) {
    removeDir();
    throw e;
  }
  const browser = given ? given.browser() : await launchBrowser();
  const context = given || await newContext(browser);
  const game = {
    dir,
    testTemplates: written,
    url: program.url,
    origin: program.origin,
    port: program.port,
    token: program.token,
    process: program.child,
    browser,
    context,
    page: null,
    exited: new Promise((resolve) => program.child.once('exit', (code, signal) => resolve({ code, signal }))),
    // Another tab of the same browser; the cookie of the first one lets it in.
    async openTab() {
      const page = await context.newPage();
      await page.goto(program.origin + '/');
      await waitForShell(page);
      return page;
    },
    async stop({ keepFolder = false } = {}) {
      if (given) await Promise.all(given.pages().map((p) => p.close().catch(() => {})));
      else await browser.close().catch(() => {});
      if (program.child.exitCode === null && program.child.signalCode === null) {
        program.child.kill('SIGTERM');
        const timer = setTimeout(() => program.child.kill('SIGKILL'), 10000);
        await game.exited;
        clearTimeout(timer);
      }
      removeDir(keepFolder);
    },
  };
  if (open) {
    game.page = await context.newPage();
    await game.page.goto(program.url);
    await waitForShell(game.page);
  }
  return game;
}

// The requests of a tab (its panes included) that reached the program, not the browser's
// cache: `urls()` since the last `reset()`, or `urls(document)` for those made by the documents
// whose path starts with `document` (such as "/p/wb/" for the main pane's pages).
export async function serverRequests(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  const sent = new Map();
  let fetched = [];
  cdp.on('Network.requestWillBeSent', (e) => sent.set(e.requestId, { url: e.request.url, document: e.documentURL }));
  cdp.on('Network.requestServedFromCache', (e) => sent.delete(e.requestId));
  cdp.on('Network.responseReceived', (e) => {
    const request = sent.get(e.requestId);
    if (request === undefined) return;
    const r = e.response;
    if (!r.fromDiskCache && !r.fromPrefetchCache && !r.fromServiceWorker) fetched.push(request);
  });
  const pathOf = (url) => { try { return new URL(url).pathname; } catch (_) { return ''; } };
  return {
    reset() { fetched = []; },
    urls(document) {
      return fetched.filter((r) => document === undefined || pathOf(r.document).startsWith(document))
        .map((r) => r.url);
    },
  };
}

// The shell has loaded and heard from the program.
export async function waitForShell(page) {
  await page.waitForFunction(() => document.title && document.querySelector('#menubar'));
}

// The frame of a pane: 'wb' (main), 'wb2' (chat), 'wb3' (right), 'wb1' (bottom strip).
export function paneFrame(page, name) {
  const frame = page.frame({ name });
  if (!frame) throw new Error(`no pane ${name}`);
  return frame;
}
export function mainFrame(page) {
  return paneFrame(page, 'wb');
}

// Waits until a pane shows a page whose text contains `text`.
export async function waitForPaneText(page, name, text, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    try {
      const body = await paneFrame(page, name).evaluate(() => document.body ? document.body.innerText : '');
      if (body.includes(text)) return body;
    } catch (_) { /* the frame is between two documents */ }
    if (Date.now() > deadline) throw new Error(`pane ${name} never showed "${text}"`);
    await page.waitForTimeout(50);
  }
}

// Navigates a pane as one of its page's links would ("about:vokz" -> "/p/wb/vokz"). It is done
// from the shell's page: the pane's own document may be on its way out (a page the program is
// still sending, or this very navigation), which would end the call without a word of whether
// the navigation started.
export async function navigatePane(page, name, command) {
  await page.evaluate(([pane, url]) => { document.getElementById(pane).contentWindow.location.href = url; },
    [name, `/p/${name}/${command.replace(/^about:/, '')}`]);
}

// The newest waiting box as the shell shows it.
export async function waitForBox(page, { text, timeout = 10000 } = {}) {
  const box = page.locator('#box');
  await box.waitFor({ state: 'visible', timeout });
  if (text !== undefined) {
    await page.waitForFunction((t) => document.getElementById('box-text').textContent === t, text, { timeout });
  }
  return {
    title: await page.locator('#box-title').textContent(),
    text: await page.locator('#box-text').textContent(),
    kind: (await box.getAttribute('class')).split(' ').find((c) => ['info', 'warning', 'yesno'].includes(c)),
  };
}

// Answers the shown box with one of its buttons: 'ОК', 'Да' or 'Нет'.
export async function answerBox(page, button = 'ОК') {
  const id = { 'ОК': '#box-ok', 'Да': '#box-yes', 'Нет': '#box-no' }[button];
  if (!id) throw new Error(`no box button ${button}`);
  await page.locator(id).click();
}

export async function waitForCaption(page, pattern, timeout = 10000) {
  await page.waitForFunction((src) => new RegExp(src).test(document.title), pattern.source, { timeout });
  return page.title();
}

// Creates a character through the creation window, as a person would: the login window's
// "new" picture, a click into the name field (which empties it), typing, the create picture.
export async function createCharacter(page, name) {
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#win-vhod .pic-button.new').click();
  const edit = page.locator('#regpl-name');
  await edit.waitFor({ state: 'visible' });
  await edit.click();
  await edit.pressSequentially(name);
  await page.locator('#win-regpl .pic-button.create').click();
  await page.locator('#win-vhod').waitFor({ state: 'hidden' });
  await page.locator('#win-regpl').waitFor({ state: 'hidden' });
}

// A saved character in the game folder `dir`, written by the game's own save code
// (RISTGRAD_MAKE_SAVE): `args` are the items it owns and the save maker's options.
export function makeSave(dir, name, ...args) {
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, name, ...args],
    { env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
}

// Logs a saved character in from the login window.
export async function login(page, name) {
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#vhod-name').fill(name);
  await page.locator('#win-vhod .pic-button.enter').click();
  await page.locator('#win-vhod').waitFor({ state: 'hidden' });
}

// Chooses an item of the shell's menu bar by its menu's title and its action.
export async function menu(page, title, action) {
  await page.locator('#menubar .menu-title', { hasText: title }).click();
  await page.locator(`#menubar .item[data-action="${action}"]`).click();
}

// The about box's one-time gift of 10 кр.: "s" pressed in it, the box that says so answered and
// returned, the about box closed.
export async function takeTheGift(page) {
  await menu(page, '?', 'about');
  await page.locator('#win-about').waitFor({ state: 'visible' });
  await page.keyboard.press('s');
  const box = await waitForBox(page);
  await answerBox(page, 'ОК');
  await page.locator('#win-about .buttons button').click();
  await page.locator('#win-about').waitFor({ state: 'hidden' });
  return box;
}

// The text of the main pane's page, once the pane has one.
export async function paneText(page) {
  for (;;) {
    try {
      return await mainFrame(page).evaluate(() => document.body.innerText);
    } catch (_) {
      await page.waitForTimeout(50);  // between two documents
    }
  }
}

// Clicks a link of the main pane's page by its text and waits for the next page to show
// `expected`; returns that page's text.
export async function follow(page, linkText, expected) {
  await mainFrame(page).locator('a', { hasText: linkText }).first().click();
  return waitForPaneText(page, 'wb', expected);
}

// Runs `fn` with a started game and always stops it.
export async function withGame(fn, options) {
  const game = await startGame(options);
  try {
    return await fn(game);
  } finally {
    await game.stop();
  }
}

// How many pixels of two screenshots of the same size differ by more than `tolerance` in a colour
// channel (the edges of scaled pictures may be rasterised a shade apart between two drawings of
// the same page). Decoded in a blank tab of the same browser.
export async function pixelsApart(context, a, b, tolerance = 16) {
  const tab = await context.newPage();
  try {
    return await tab.evaluate(async ([a, b, tolerance]) => {
      const load = (png) => new Promise((resolve, reject) => {
        const img = new Image();
        img.onload = () => resolve(img);
        img.onerror = reject;
        img.src = 'data:image/png;base64,' + png;
      });
      const pixels = (img) => {
        const canvas = document.createElement('canvas');
        canvas.width = img.width;
        canvas.height = img.height;
        const ctx = canvas.getContext('2d');
        ctx.drawImage(img, 0, 0);
        return ctx.getImageData(0, 0, img.width, img.height).data;
      };
      const [ia, ib] = await Promise.all([load(a), load(b)]);
      if (ia.width !== ib.width || ia.height !== ib.height) return Infinity;
      const [pa, pb] = [pixels(ia), pixels(ib)];
      let apart = 0;
      for (let i = 0; i < pa.length; i += 4) {
        if (Math.abs(pa[i] - pb[i]) > tolerance || Math.abs(pa[i + 1] - pb[i + 1]) > tolerance ||
            Math.abs(pa[i + 2] - pb[i + 2]) > tolerance) ++apart;
      }
      return apart;
    }, [a.toString('base64'), b.toString('base64'), tolerance]);
  } finally {
    await tab.close();
  }
}
