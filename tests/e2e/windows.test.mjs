// The Windows program, served under Wine and played in Debian's chromium: a character is created,
// fights a beginners' battle to its end, buys in the state shop and is saved; the save file is in
// the game folder under the character's Cyrillic name. FIFOs in the places of the files the game
// reads are reported, and the game plays on. RISTGRAD_WINDOWS_BINARY names
// build/windows/ristgrad.exe and RISTGRAD_WINDOWS_GAME its game folder; without them (no Windows
// build) the test is skipped.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, copyGameFolder, createCharacter, follow, mainFrame, menu, navigatePane, newPageAfter,
  paneText, takeTheGift, waitForBox, waitForPaneText, withGame,
} from './support/game.mjs';

const binary = process.env.RISTGRAD_WINDOWS_BINARY;
const skip = binary ? false : 'no Windows build (RISTGRAD_WINDOWS_BINARY is not set)';
if (binary) {
  process.env.RISTGRAD_BINARY = binary;
  process.env.RISTGRAD_GAME_STAGE = process.env.RISTGRAD_WINDOWS_GAME;
}

async function strike(page, i) {
  const frame = mainFrame(page);
  await frame.locator(`#a0_${(i % 5) + 1}`).click();
  await frame.locator(`#b_${((i + 1) % 5) + 1}`).click();
  await frame.locator(`#b_${((i + 3) % 5) + 1}`).click();
  await frame.evaluate(() => { window.__seen = true; });
  await frame.locator('#hitButton').click();
  for (let n = 0; n < 400; n++) {
    try {
      if (await mainFrame(page).evaluate(() => !window.__seen && document.readyState === 'complete')) return;
    } catch (_) { /* between two documents */ }
    await page.waitForTimeout(25);
  }
  throw new Error('the main pane never showed a new page');
}

test('the Windows program plays a battle, a purchase and a save under Wine', { skip, timeout: 240000 }, () => withGame(async ({ page, dir }) => {
  await createCharacter(page, 'Вася');
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  // A beginners' battle, fought to its end.
  await follow(page, 'Бойцовский зал', 'Бои новичков');
  await follow(page, 'Бои новичков', 'Подать заявку на бой');
  await mainFrame(page).locator('input[value="Начать бой"]').click();
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');
  for (let i = 0; i < 150 && !(await paneText(page)).includes('Бой окончен'); i++) await strike(page, i);
  assert.match(await paneText(page), /Бой окончен\. (Победа!|Поражение|Ничья)/);
  const logs = fs.readdirSync(path.join(dir, 'logs', 'Вася')).filter((f) => f.endsWith('.html'));
  assert.equal(logs.length, 1);
  await mainFrame(page).locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  // A horseshoe from the state shop, paid with the about box's gift.
  await takeTheGift(page);
  await follow(page, 'Государственный магазин', 'Ножи и кинжалы');
  await follow(page, 'Прочее', 'Подкова на Счастье');
  // The money of the shop's page before the purchase and of the page that comes after it.
  const money = (text) => /Деньги: ([^ ]+) кр\./.exec(text)?.[1];
  const before = money(await waitForPaneText(page, 'wb', 'Деньги:'));
  const after = await newPageAfter(page, () => mainFrame(page).locator('tr').filter({
    has: mainFrame(page).locator('img[src$="/horseshoe.gif"]'),
  }).locator('a', { hasText: 'купить' }).click(), { text: 'Деньги:' });
  assert.ok(before);
  assert.notEqual(money(after), before);
  await follow(page, 'Инвентарь', 'Рюкзак');
  await follow(page, 'Прочее', 'Подкова на Счастье');
  assert.equal(await mainFrame(page).locator('img[src$="/horseshoe.gif"]').count(), 1);

  // Saved under the character's own name.
  await menu(page, 'Файл', 'Save');
  await waitForBox(page, { text: 'Игра успешно сохранена в "Вася.rgsav" .' });
  await answerBox(page, 'ОК');
  const save = fs.readFileSync(path.join(dir, 'Вася.rgsav'));
  assert.ok(save.length > 0);
  assert.equal(fs.existsSync(path.join(dir, 'Вася.rgsav.tmp')), false);
}));

test('under Wine a FIFO in the place of a file the game reads is reported and the game goes on', { skip, timeout: 240000 }, async () => {
  const folder = copyGameFolder();
  try {
    execFileSync('mkfifo', [path.join(folder.dir, 'settings.set')]);
    fs.mkdirSync(path.join(folder.dir, 'logs', 'Вася'), { recursive: true });
    execFileSync('mkfifo', [path.join(folder.dir, 'logs', 'Вася', 'history.tsv')]);
    await withGame(async ({ page }) => {
      await createCharacter(page, 'Вася');
      // The square reads the settings: it is stopped, with the reason.
      await waitForBox(page, {
        text: 'Команда не выполнена: не удалось прочитать файл "settings.set": на его месте не ' +
          'обычный файл, а папка, устройство или канал',
      });
      await answerBox(page, 'ОК');
      await page.locator('#box').waitFor({ state: 'hidden' });
      await navigatePane(page, 'wb', 'moiboi');
      await waitForPaneText(page, 'wb', 'Файл истории не прочитан: на его месте не обычный файл');
    }, { folder });
  } finally {
    fs.rmSync(folder.dir, { recursive: true, force: true });
  }
});

test('under Wine bodies nested past what the shell sends are refused and the game answers on', { skip, timeout: 240000 }, () => withGame(async ({ page }) => {
  await createCharacter(page, 'Вася');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  // The largest body the host takes, nested 32,000 deep, forty times to each of the two POSTs.
  const statuses = await page.evaluate(async () => {
    const deep = '['.repeat(32000) + ']'.repeat(32000);
    const post = (path, body) => fetch(path, {
      method: 'POST', headers: { 'Content-Type': 'application/json' }, body,
    }).then((r) => r.status);
    const sent = [];
    for (let i = 0; i < 40; i++) {
      sent.push(post('/answer', `{"id":1,"value":${deep}}`));
      sent.push(post('/ui', `{"action":"test.nothing","x":${deep}}`));
    }
    return Promise.all(sent);
  });
  assert.deepEqual([...new Set(statuses)], [400]);
  await navigatePane(page, 'wb', 'vokz');
  await waitForPaneText(page, 'wb', 'CapitalCity');
}));
