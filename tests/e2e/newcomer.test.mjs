// What a new player runs into in the first minutes: leaving without saving, settings that must
// survive a restart in either city, a chat line with a semicolon, health that comes back on the
// page, the list of who is in the chat room, and pages that fit the window on the screens
// players use.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, navigatePane, paneFrame, startGame, waitForBox,
  waitForPaneText, withGame,
} from './support/game.mjs';

async function menu(page, title, action) {
  await page.locator('#menubar .menu-title', { hasText: title }).click();
  await page.locator(`#menubar .item[data-action="${action}"]`).click();
}

async function enter(page, name) {
  await createCharacter(page, name);
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
}

async function login(page, name) {
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#vhod-name').fill(name);
  await page.locator('#win-vhod .pic-button.enter').click();
  await page.locator('#win-vhod').waitFor({ state: 'hidden' });
}

function makeSave(dir, name, ...args) {
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, name, ...args],
    { env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
}

test('leaving a game never saved asks first, and "Нет" keeps the game', () => withGame(async ({ page, process: child }) => {
  await enter(page, 'Забывчивый');
  const ways = [
    () => paneFrame(page, 'wb1').locator('input[value="Выход"]').click(),
    () => menu(page, 'Файл', 'vihod'),
  ];
  for (const leave of ways) {
    await leave();
    const box = await waitForBox(page);
    assert.equal(box.kind, 'yesno');
    assert.equal(box.title, 'Зарвик');
    assert.equal(box.text, 'Выйти из игры? Несохранённые изменения будут потеряны.');
    await answerBox(page, 'Нет');
    await page.locator('#box').waitFor({ state: 'hidden' });
  }
  // Still playing: the program runs and the strip and the square are there.
  assert.equal(child.exitCode, null);
  await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}));

test('a game just saved is left at once', () => withGame(async ({ page, exited }) => {
  await enter(page, 'Аккуратный');
  await menu(page, 'Файл', 'Save');
  await waitForBox(page);
  await answerBox(page, 'ОК');
  await paneFrame(page, 'wb1').locator('input[value="Выход"]').click();
  const end = await exited;
  assert.equal(end.code, 0);
}));

test('a character saved in CapitalCity keeps its settings through a restart', async () => {
  const first = await startGame();
  const dir = first.dir;
  try {
    const { page } = first;
    await enter(page, 'Столичный');
    await menu(page, 'Разное', 'Nastoyki');
    await page.locator('#win-nastr').waitFor({ state: 'visible' });
    await page.locator('#win-nastr input[data-box="avtosohr"]').check();
    await page.locator('#win-nastr input[data-box="autorun"]').check();
    await page.locator('#win-nastr button.default').click();
    await page.locator('#win-nastr').waitFor({ state: 'hidden' });
    await navigatePane(page, 'wb', 'capmainper');
    await waitForPaneText(page, 'wb', 'Дворцовая площадь');
    await menu(page, 'Файл', 'Save');
    await waitForBox(page);
    await answerBox(page, 'ОК');
  } finally {
    await first.stop({ keepFolder: true });
  }
  const second = await startGame({ dir });
  try {
    const { page } = second;
    await login(page, 'Столичный');
    await waitForPaneText(page, 'wb', 'Дворцовая площадь');
    await menu(page, 'Разное', 'Nastoyki');
    await page.locator('#win-nastr').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#win-nastr input[data-box="avtosohr"]').isChecked(), true);
    assert.equal(await page.locator('#win-nastr input[data-box="autorun"]').isChecked(), true);
    assert.equal(await page.locator('#win-nastr input[data-box="sohrmin"]').isChecked(), false);
    await page.locator('#win-nastr button.default').click();
    await page.locator('#win-nastr').waitFor({ state: 'hidden' });
    assert.equal(fs.readFileSync(path.join(dir, 'settings.set'), 'latin1'), 'checked=1-2-0');
    // With auto-save ticked, leaving saves and asks nothing.
    await paneFrame(page, 'wb1').locator('input[value="Выход"]').click();
    assert.equal((await second.exited).code, 0);
  } finally {
    await second.stop();
  }
});

test('a chat line with semicolons arrives whole', () => withGame(async ({ page }) => {
  await enter(page, 'Точка');
  const line = paneFrame(page, 'wb1').locator('#chatline');
  await line.fill('раз; два; три %3B 100%');
  await line.press('Enter');
  const chat = await waitForPaneText(page, 'wb2', 'раз; два');
  assert.match(chat, /\[Точка\] раз; два; три %3B 100%/);
}));

test('the health bar of an 18-health character fills as the next page shows it', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Раненый', 'hp=2');
  await login(page, 'Раненый');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  const shown = () => mainFrame(page).evaluate(() => ({
    now: Number(document.getElementById('HP11').textContent),
    all: Number(document.getElementById('HP12').textContent),
    bar: document.getElementById('HP1').width,
  }));
  const start = await shown();
  assert.equal(start.all, 18);
  assert.ok(start.now <= 3, `starts at ${start.now}`);
  // 0.18 a second: the whole number moves on within a few seconds.
  await page.waitForFunction(
    (from) => Number(document.getElementById('wb').contentDocument.getElementById('HP11').textContent) >= from + 2,
    start.now, { timeout: 20000 });
  const later = await shown();
  assert.ok(later.bar > start.bar, `the bar grew from ${start.bar} to ${later.bar}`);
  // The next page shows what the engine holds: the same whole number, or the next one.
  await navigatePane(page, 'wb', 'strasch');
  await waitForPaneText(page, 'wb', 'Страшная улица');
  const next = await shown();
  assert.ok(next.now >= later.now && next.now <= later.now + 1, `${later.now} then ${next.now}`);
}));

test('the room list shows who is in the chat and a name clicked fills the strip', () => withGame(async ({ page }) => {
  await enter(page, 'Новичок');
  const room = paneFrame(page, 'wb3');
  await waitForPaneText(page, 'wb3', 'Новичок');
  const names = await room.locator('.nick').allTextContents();
  assert.equal(names[0], 'Новичок');
  assert.ok(names.length >= 13, `${names.length} on the list`);
  assert.match(await room.locator('.head').textContent(), new RegExp(`В чате: ${names.length}`));
  // Some wear a clan badge, and every badge picture is there.
  const badges = await room.locator('.badge img').evaluateAll((imgs) => imgs.map((i) => i.naturalWidth));
  assert.ok(badges.length > 0 && badges.every((w) => w > 0), `badges ${badges}`);

  const strip = paneFrame(page, 'wb1').locator('#chatline');
  await strip.fill('привет');
  await room.locator('.nick').nth(3).click();
  assert.equal(await strip.inputValue(), `to [${names[3]}] привет`);
  await room.locator('.nick').nth(4).click();
  assert.equal(await strip.inputValue(), `to [${names[4]}] привет`);
}));

test('the game\'s name in the welcome line opens the game\'s own help page', () => withGame(async ({ page, context }) => {
  await enter(page, 'Читатель');
  const opened = context.waitForEvent('page');
  await paneFrame(page, 'wb2').locator('a', { hasText: 'Ристград' }).click();
  const help = await opened;
  await help.waitForLoadState();
  assert.equal(new URL(help.url()).pathname, '/help.htm');
  assert.match(await help.evaluate(() => document.body.innerText), /Об игре/);
}));

// Every location page of both cities at the two window sizes players use: the page fits the
// main pane (no scrollbar either way) and the chat keeps at least ten lines.
const PLACES = {
  0: ['main', 'glavn', 'strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz'],
  1: ['maincap', 'glavncap', 'straschcap', 'parkcap', 'nutrmcap', 'nutrscap', 'nutrbcap', 'vokzcap'],
};

// Sends the main pane to a command from the shell, which stays while the pane navigates.
async function go(page, command) {
  await page.evaluate((c) => { document.getElementById('wb').contentWindow.location.href = '/p/wb/' + c; }, command);
}

test('every location page fits the main pane at 1280x800 and 1024x700', () => withGame(async ({ page }) => {
  await enter(page, 'Землемер');
  for (const [width, height] of [[1280, 800], [1024, 700]]) {
    await page.setViewportSize({ width, height });
    for (const city of [0, 1]) {
      await go(page, city === 1 ? 'capmainper' : 'demmainper');
      await waitForPaneText(page, 'wb', city === 1 ? 'CapitalCity' : 'DedodaZoze');
      for (const place of PLACES[city]) {
        await page.evaluate(() => { document.getElementById('wb').contentDocument.body.dataset.left = '1'; });
        await go(page, place);
        await page.waitForFunction(() => {
          const d = document.getElementById('wb').contentDocument;
          return d && d.readyState === 'complete' && d.body && !d.body.dataset.left
            && d.querySelector('.place') && [...d.images].every((i) => i.complete);
        });
        const m = await mainFrame(page).evaluate(() => {
          const s = document.scrollingElement;
          return { sh: s.scrollHeight, ih: innerHeight, sw: s.scrollWidth, iw: innerWidth };
        });
        const where = `${place} at ${width}x${height}`;
        assert.ok(m.sh <= m.ih, `${where}: ${m.sh} high in ${m.ih}`);
        assert.ok(m.sw <= m.iw, `${where}: ${m.sw} wide in ${m.iw}`);
      }
    }
    const chat = await paneFrame(page, 'wb2').evaluate(() => {
      const style = getComputedStyle(document.body);
      return { height: innerHeight, line: parseFloat(style.lineHeight) };
    });
    assert.ok(chat.height >= 10 * chat.line, `${width}x${height}: the chat is ${chat.height} px for lines of ${chat.line} px`);
  }
}));
