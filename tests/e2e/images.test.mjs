// Every page a new character can reach, opened in a real browser: the login and creation
// windows, the settings, about, damage and experience windows, the location pages of both
// cities, the inventory and raising pages with their tabs, the chat pane and the strip, the
// documents the game opens in tabs, and every page their links lead to. The walk fails on a
// picture that did not load (an <img> without a picture or with an error event, a CSS picture
// that does not load), on any 404 from the game and on a page whose command ended in an error.
//
// The walk grows by itself: the links of each page it shows are collected and followed, except
// those that change the game instead of showing a page (see STATE_CHANGING). A command the game
// does not know yet keeps the pane's page (204); it is listed in the log, not failed.
//
// RISTGRAD_SHOTS=<dir> saves a PNG of each page into that folder, numbered in walk order.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, createCharacter, menu, paneFrame, startGame, waitForShell,
} from './support/game.mjs';

const SHOTS = process.env.RISTGRAD_SHOTS ? path.resolve(process.env.RISTGRAD_SHOTS) : null;

// The places of each city and the character's own pages there; the links of these pages bring
// in the rest.
const DEDODAZOZE = [
  'main', 'glavn', 'strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz',
  'invent=1;', 'invent=2;', 'invent=3;', 'invent=4;', 'riseParams',
];
const CAPITAL = [
  'maincap', 'glavncap', 'straschcap', 'parkcap', 'nutrmcap', 'nutrscap', 'nutrbcap', 'vokzcap',
  'inventcap', 'riseParamscap',
];

// Links the walk collects but never follows: travel, the save files, leaving, taking everything
// off, the inventory's and the raising page's own actions, chat lines and the chatter switch.
const STATE_CHANGING = new Set([
  'capmain', 'capmainper', 'demmain', 'demmainper',
  'save', 'savecap', 'load', 'loadcap', 'loadpl', 'close', 'closecap', 'exit', 'vihod',
  'sniat', 'addmess', 'poslatsms', 'clear', 'kukuper',
]);
const STATE_CHANGING_FAMILY = /^(putOn|layOff|use|drop|sort|rise(Stat|WeapSkill|Magic|osob))/;
// A trade word names a shop's own page when the link is bare and a deal when it carries
// arguments (the item, the amount).
const DEAL = /buy|sell|drop|kup|prod/i;
// A growing game must still end its walk.
const MAX_PAGES = 250;

function commandName(command) {
  const eq = command.indexOf('=');
  return eq < 0 ? command : command.slice(0, eq);
}

function followable(command) {
  const name = commandName(command);
  if (!name || name.includes('/')) return false;  // the pane's view or a file of the game folder
  if (STATE_CHANGING.has(name) || STATE_CHANGING_FAMILY.test(name)) return false;
  return !(command.includes('=') && DEAL.test(name));
}

// Runs in every document before its own scripts: remembers the pictures that fired "error".
function recordPictureErrors() {
  window.__walkPictureErrors = [];
  window.addEventListener('error', (e) => {
    const t = e.target;
    if (t && (t.tagName === 'IMG' || (t.tagName === 'INPUT' && t.type === 'image')))
      window.__walkPictureErrors.push(t.currentSrc || t.src || t.getAttribute('src') || '(no src)');
  }, true);
}

// Runs in a document: every picture it shows or could show that has no picture. The CSS
// pictures are those of the elements' computed styles and of every rule of the page's own
// style sheets (a hidden element or a :hover rule fetches nothing until it applies); each is
// loaded once more as an Image to see that it decodes.
async function brokenPictures() {
  const broken = [];
  const note = (url, how) => {
    if (!broken.some((b) => b.url === url && b.how === how)) broken.push({ url, how });
  };
  const settled = (img) => (img.complete ? null : new Promise((resolve) => {
    img.addEventListener('load', resolve, { once: true });
    img.addEventListener('error', resolve, { once: true });
    setTimeout(resolve, 5000);
  }));
  const pictures = [...document.images, ...document.querySelectorAll('input[type=image]')];
  await Promise.all(pictures.map(settled));
  for (const img of pictures) {
    if (!img.getAttribute('src')) note(img.outerHTML.slice(0, 120), '<img> without src');
    else if (img.tagName === 'INPUT') continue;  // no natural size; its error event counts
    else if (!img.complete) note(img.currentSrc || img.src, '<img> still loading after 5 s');
    else if (img.naturalWidth === 0) note(img.currentSrc || img.src, '<img> naturalWidth 0');
  }
  for (const url of window.__walkPictureErrors || []) note(url, '<img> error event');

  const PROPS = ['background-image', 'list-style-image', 'border-image-source', 'content',
    'mask-image', 'cursor'];
  const cssUrls = new Map();
  const collect = (value, base, where) => {
    for (const m of String(value).matchAll(/url\(\s*(["']?)(.*?)\1\s*\)/g)) {
      if (!m[2] || m[2].startsWith('data:')) continue;
      try {
        const url = new URL(m[2], base).href;
        if (!cssUrls.has(url)) cssUrls.set(url, where);
      } catch (_) {
        note(m[2], `CSS picture with a bad URL (${where})`);
      }
    }
  };
  for (const el of document.querySelectorAll('*')) {
    for (const pseudo of [null, '::before', '::after']) {
      const style = getComputedStyle(el, pseudo);
      for (const p of PROPS) {
        const v = style.getPropertyValue(p);
        if (v.includes('url(')) collect(v, document.baseURI, `style of <${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}>`);
      }
    }
  }
  const walkRules = (rules, base, where) => {
    for (const rule of rules) {
      if (rule.style && rule.selectorText !== undefined) {
        for (const p of PROPS) {
          const v = rule.style.getPropertyValue(p);
          if (v.includes('url(')) collect(v, base, `${where} ${rule.selectorText}`);
        }
      }
      if (rule.cssRules) walkRules(rule.cssRules, base, where);
    }
  };
  for (const sheet of document.styleSheets) {
    let rules;
    try {
      rules = sheet.cssRules;
    } catch (_) {
      continue;  // another origin's sheet: the 404 watch covers it
    }
    walkRules(rules, sheet.href || document.baseURI, sheet.href ? new URL(sheet.href).pathname : '<style>');
  }
  await Promise.all([...cssUrls].map(([url, where]) => new Promise((resolve) => {
    const probe = new Image();
    const timer = setTimeout(() => { note(url, `CSS picture still loading after 5 s (${where})`); resolve(); }, 5000);
    probe.onload = () => { clearTimeout(timer); resolve(); };
    probe.onerror = () => { clearTimeout(timer); note(url, `CSS picture did not load (${where})`); resolve(); };
    probe.src = url;
  })));
  return broken;
}

// The commands a pane's page links to; the host has already turned "about:" into "/p/wb/".
function linkedCommands() {
  const found = new Set();
  for (const m of document.documentElement.outerHTML.matchAll(/\/p\/wb\/([^"'\s<>\\]*)/g))
    found.add(m[1]);
  return [...found];
}

function shotName(label) {
  return label.replace(/[^\p{L}\p{N}=_-]+/gu, '_').replace(/_+$/, '') || 'page';
}

// A pane has finished loading a document (with content, unless `empty` is allowed).
async function paneLoaded(page, name, { empty = false } = {}) {
  await page.waitForFunction(([n, e]) => {
    const f = document.getElementById(n);
    const d = f && f.contentDocument;
    return d && d.readyState === 'complete' && d.body && (e || d.body.innerHTML.trim().length > 0);
  }, [name, empty]);
}

// One walk through the game: what it saw, what it found.
function newWalk(game, page) {
  const walk = {
    game,
    page,
    current: 'start',
    active: true,
    shots: 0,
    findings: [],
    pages: [],        // commands that showed a page
    kept: [],         // commands the game does not know yet (the pane kept its page)
    skipped: new Set(),
    boxes: [],
    visited: new Set(),
    checkedTabs: new Set([page]),
  };
  walk.find = (how, url) => walk.findings.push({ page: walk.current, how, url });
  return walk;
}

function watchNetwork(walk, context) {
  const { origin } = walk.game;
  const where = (request) => {
    try {
      const frame = request.frame();
      if (frame.page() !== walk.page) return 'tab';
      return frame.name() || 'shell';
    } catch (_) {
      return '?';
    }
  };
  context.on('response', (r) => {
    if (!walk.active || r.status() !== 404 || !r.url().startsWith(origin + '/')) return;
    walk.find(`HTTP 404 (${where(r.request())}, ${r.request().resourceType()})`, r.url());
  });
  context.on('requestfailed', (r) => {
    if (!walk.active || !r.url().startsWith(origin + '/')) return;
    if (!['image', 'stylesheet', 'script', 'font'].includes(r.resourceType())) return;
    const error = r.failure()?.errorText || '';
    if (error.includes('ERR_ABORTED')) return;  // a page left before its picture came
    walk.find(`request failed: ${error} (${where(r)})`, r.url());
  });
}

async function shoot(walk, label, target = walk.page, options = {}) {
  if (!SHOTS) return;
  walk.shots += 1;
  const file = path.join(SHOTS, `${String(walk.shots).padStart(2, '0')}-${shotName(label)}.png`);
  await target.screenshot({ path: file, ...options });
}

// Runs `fn` in the document a frame or tab shows; a pane redrawn meanwhile (the chat gets a
// line) is looked at again.
async function inDocument(target, fn) {
  for (let attempt = 0; ; attempt += 1) {
    try {
      return await target.evaluate(fn);
    } catch (e) {
      if (attempt >= 4 || !/context was destroyed|navigat|detached/i.test(e.message)) throw e;
      await target.waitForLoadState('load');
    }
  }
}

async function checkDocument(walk, label, target) {
  for (const b of await inDocument(target, brokenPictures)) walk.findings.push({ page: label, how: b.how, url: b.url });
}

// One line per picture or file that failed, with how it failed and on which pages; the game
// folder's own path (a temporary copy) is shown as <game>.
function findingLines(walk) {
  const { origin, dir } = walk.game;
  const byUrl = new Map();
  for (const f of walk.findings) {
    let url = f.url.startsWith(origin) ? f.url.slice(origin.length) : f.url;
    try { url = decodeURI(url); } catch (_) { /* shown as it came */ }
    url = url.split(dir).join('<game>');
    if (!byUrl.has(url)) byUrl.set(url, { hows: new Set(), pages: new Set() });
    byUrl.get(url).hows.add(f.how);
    byUrl.get(url).pages.add(f.page);
  }
  return [...byUrl].map(([url, { hows, pages }]) => `${url}: ${[...hows].join('; ')}; on ${[...pages].join(', ')}`);
}

// Answers the boxes the game shows: "Нет" to a question, "ОК" otherwise. A box of the
// router's own (a command that threw) means the page is broken.
async function answerBoxes(walk) {
  const { page } = walk;
  let answered = 0;
  while (await page.locator('#box').isVisible()) {
    const text = await page.locator('#box-text').textContent();
    const kind = await page.locator('#box').getAttribute('class');
    walk.boxes.push(`${walk.current}: ${text}`);
    if (text.startsWith('Команда не выполнена')) walk.find('the command ended in an error box', text);
    await answerBox(page, kind.includes('yesno') ? 'Нет' : 'ОК');
    await page.waitForFunction((t) => {
      const box = document.getElementById('box');
      return box.hidden || document.getElementById('box-text').textContent !== t;
    }, text);
    answered += 1;
  }
  return answered;
}

// Opens a command in the main pane as its link would. Returns 'page' when the pane shows a
// page, 'kept' when it kept the one it had.
async function open(walk, command) {
  const { page, game } = walk;
  const frame = paneFrame(page, 'wb');
  await answerBoxes(walk);  // one the previous command showed late
  walk.current = command;
  // The page shown now is marked, so that a page that comes later can be told from it.
  await inDocument(frame, () => { window.__walkBefore = true; });
  const sent = Date.now();
  let response = null;
  try {
    response = await frame.goto(`${game.origin}/p/wb/${command}`, { timeout: 15000 });
  } catch (e) {
    // A 204 (the pane keeps its page) ends the navigation as "aborted".
    if (!/ERR_ABORTED/.test(e.message)) throw e;
  }
  if (!response) {
    // The command is unknown, or it waits for a box: the host answers 204 as soon as a box is
    // shown, and the page the command ends with, if any, comes later through the event
    // stream. The box's event leaves the program before the 204, so a short look finds it.
    await page.locator('#box').waitFor({ state: 'visible', timeout: 250 }).catch(() => {});
    if (!(await page.locator('#box').isVisible())) {
      // An unknown command is answered at once. One the game thread was still working on when
      // the host stopped waiting (about 1.5 s, on a busy machine) sends its page later.
      if (Date.now() - sent < 1000) return 'kept';
      const late = await page.waitForFunction(() => {
        const w = document.getElementById('wb').contentWindow;
        return !!w && !w.__walkBefore && w.document.readyState === 'complete';
      }, null, { timeout: 15000 }).then(() => true, () => false);
      if (!late) return 'kept';
      await answerBoxes(walk);
      return 'page';
    }
    const navigated = page.waitForEvent('framenavigated', { predicate: (f) => f === frame, timeout: 3000 })
      .then(() => true, () => false);
    await answerBoxes(walk);
    if (!(await navigated)) return 'kept';
    await frame.waitForLoadState('load');
    return 'page';
  }
  if (response.status() !== 200) {
    walk.find(`the pane's page answered ${response.status()}`, response.url());
    return 'kept';
  }
  // A command that redirects (the sheet back to the inventory, the train to the square) is
  // named with the page it ended on.
  const last = response.request().redirectedFrom();
  const prefix = `${game.origin}/p/wb/`;
  if (last && last.url().startsWith(prefix)) {
    const shown = decodeURIComponent(last.url().slice(prefix.length));
    if (shown !== command) walk.current = `${command} → ${shown}`;
  }
  await answerBoxes(walk);
  return 'page';
}

// Checks the page the main pane shows, with each of its own tabs, and returns its links.
async function checkPane(walk, label) {
  const { page } = walk;
  const frame = paneFrame(page, 'wb');
  await checkDocument(walk, label, frame);
  await shoot(walk, label);
  // Tabs drawn by the page itself (setlevel shows one part and hides the others); the one
  // already shown is clicked too but not photographed twice.
  const tabs = await inDocument(frame, () => [...document.querySelectorAll('[onclick*="setlevel"]')]
    .map((el) => (/setlevel\s*\(\s*["']([^"']+)/.exec(el.getAttribute('onclick')) || [])[1])
    .filter(Boolean)
    .map((id) => {
      const part = document.getElementById(id);
      return { id, shown: !!part && getComputedStyle(part).display !== 'none' };
    }));
  for (const { id, shown } of tabs) {
    await frame.locator(`[onclick*="setlevel"][onclick*="'${id}'"], [onclick*="setlevel"][onclick*='"${id}"']`).first().click();
    await frame.waitForFunction((part) => {
      const el = document.getElementById(part);
      return !el || getComputedStyle(el).display !== 'none';
    }, id);
    await checkDocument(walk, `${label} ${id}`, frame);
    if (!shown) await shoot(walk, `${label}-${id}`);
  }
  return inDocument(frame, linkedCommands);
}

// Visits the seeds and every page their links reach.
async function walkFrom(walk, seeds) {
  const queue = [...seeds];
  while (queue.length) {
    const command = queue.shift();
    if (walk.visited.has(command)) continue;
    if (walk.visited.size >= MAX_PAGES) {
      walk.find('the walk stopped at its page limit', command);
      return;
    }
    walk.visited.add(command);
    if ((await open(walk, command)) === 'kept') {
      walk.kept.push(command);
      continue;
    }
    walk.pages.push(command);
    for (const link of await checkPane(walk, walk.current)) {
      if (walk.visited.has(link)) continue;
      if (followable(link)) queue.push(link);
      else if (commandName(link) && !commandName(link).includes('/')) walk.skipped.add(link);
    }
  }
}

// The tabs the game opened (the character sheet, the help and bonus pages).
async function checkTabs(walk) {
  for (const tab of walk.page.context().pages()) {
    if (walk.checkedTabs.has(tab)) continue;
    walk.checkedTabs.add(tab);
    await tab.waitForLoadState('load');
    const label = `tab ${decodeURI(new URL(tab.url()).pathname)}`;
    walk.current = label;
    await checkDocument(walk, label, tab);
    await shoot(walk, label, tab, { fullPage: true });
    await tab.close();
  }
}

async function checkShellWindow(walk, label, selector) {
  walk.current = label;
  await walk.page.locator(selector).waitFor({ state: 'visible' });
  await checkDocument(walk, label, walk.page);
  await shoot(walk, label);
}

async function checkSidePanes(walk, when) {
  const { page } = walk;
  walk.current = `side panes ${when}`;
  for (const [name, label] of [['wb2', 'chat'], ['wb1', 'strip'], ['wb3', 'right pane']]) {
    await paneLoaded(page, name, { empty: name === 'wb3' });
    await checkDocument(walk, `${label} (${when})`, paneFrame(page, name));
  }
  await shoot(walk, `chat-${when}`, page.locator('#wb2'));
  await shoot(walk, `strip-${when}`, page.locator('#wb1'));
}

// The windows of the menus; the about box also gives the money for the train.
async function checkMenuWindows(walk) {
  const { page } = walk;
  for (const [title, action, selector, label] of [
    ['Разное', 'Nastoyki', '#win-nastr', 'settings'],
    ['Разное', 'tablurona', '#win-tableur', 'damage table'],
    ['Разное', 'tablopita', '#win-tableopit', 'experience table'],
  ]) {
    await menu(page, title, action);
    if (selector === '#win-tableopit')
      await page.waitForFunction(() => document.querySelectorAll('#exp-rows tr').length > 0);
    await checkShellWindow(walk, label, selector);
    await page.locator(`${selector} .buttons button`).click();
    await page.locator(selector).waitFor({ state: 'hidden' });
  }

  await menu(page, '?', 'about');
  await checkShellWindow(walk, 'about', '#win-about');
  // The about box's one-time gift of 10 кр. pays the train's 8.2 кр.
  walk.current = 'about: the S key';
  await page.keyboard.press('s');
  await page.locator('#box').waitFor({ state: 'visible' });
  await answerBoxes(walk);
  await page.locator('#win-about .buttons button').click();
  await page.locator('#win-about').waitFor({ state: 'hidden' });

  for (const [title, action] of [['Разное', 'bonusi'], ['?', 'help']]) {
    const opened = page.context().waitForEvent('page');
    await menu(page, title, action);
    await opened;
  }
  await checkTabs(walk);
}

test('every page of the game shows all its pictures', { timeout: 120000 }, async (t) => {
  const began = Date.now();
  if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });
  const game = await startGame({ open: false });
  const { context } = game;
  try {
    await context.addInitScript(recordPictureErrors);
    const page = await context.newPage();
    const walk = newWalk(game, page);
    watchNetwork(walk, context);
    await page.goto(game.url);
    await waitForShell(page);

    // The shell's windows before the character exists.
    await checkShellWindow(walk, 'login', '#win-vhod');
    await page.locator('#win-vhod .pic-button.new').click();
    await checkShellWindow(walk, 'creation', '#win-regpl');
    await page.locator('#win-regpl .pic-button.close').click();
    await page.locator('#win-regpl').waitFor({ state: 'hidden' });

    walk.current = 'creation';
    await createCharacter(page, 'Обходчик');
    await paneLoaded(page, 'wb');
    await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
    await answerBoxes(walk);
    await checkSidePanes(walk, 'start');
    await checkMenuWindows(walk);

    await walkFrom(walk, DEDODAZOZE);

    // The train to CapitalCity, as the station's ticket button goes.
    const travel = await open(walk, 'capmain');
    assert.equal(travel, 'page', `the train did not leave: ${walk.boxes.at(-1) ?? 'no page'}`);
    assert.ok(!walk.boxes.some((b) => b.startsWith('capmain')), `the train did not leave: ${walk.boxes.at(-1)}`);
    await walkFrom(walk, CAPITAL);

    await checkSidePanes(walk, 'end');
    await checkTabs(walk);
    walk.active = false;

    t.diagnostic(`pages shown (${walk.pages.length}): ${walk.pages.join(' ')}`);
    t.diagnostic(`not built yet, the pane kept its page (${walk.kept.length}): ${walk.kept.join(' ')}`);
    t.diagnostic(`links not followed, they change the game (${walk.skipped.size}): ${[...walk.skipped].join(' ')}`);
    if (walk.boxes.length) t.diagnostic(`boxes answered: ${walk.boxes.join(' | ')}`);
    if (SHOTS) t.diagnostic(`${walk.shots} screenshots in ${SHOTS}`);
    t.diagnostic(`walk took ${((Date.now() - began) / 1000).toFixed(1)} s`);
    const found = findingLines(walk);
    for (const seed of [...DEDODAZOZE, ...CAPITAL])
      if (!walk.pages.includes(seed)) found.push(`${seed}: the page was not shown`);
    for (const line of found) t.diagnostic(`FOUND ${line}`);
    assert.equal(found.length, 0, `pictures, files and pages that failed:\n${found.join('\n')}`);
  } finally {
    await game.stop();
  }
});
