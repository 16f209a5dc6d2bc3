// A character in town, played in a real browser: walking from the DedodaZoze square to the
// station and taking the train to CapitalCity, putting on an item and seeing it on the figure,
// drinking an elixir and seeing its effect on the panel.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  createCharacter, follow, login, mainFrame, makeSave, navigatePane, newPageAfter, paneText,
  pixelsApart, pollUntil, takeTheGift, waitForPaneText, withGame,
} from './support/game.mjs';

// A new character, standing on the DedodaZoze square.
async function enterTown(page, name) {
  await createCharacter(page, name);
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}

test('a walk from the square to the station and the train to CapitalCity', () => withGame(async ({ page }) => {
  await enterTown(page, 'Путник');
  assert.match((await takeTheGift(page)).text, /ты получаешь 10 кр !$/);
  await follow(page, 'Страшная улица', 'Кривая улочка');
  const station = await follow(page, 'Вокзал', 'пункт');
  assert.match(station, /18:40/);
  assert.match(station, /CapitalCity/);
  // 10 кр. pay the fare: it is not shown in red.
  const red = await mainFrame(page).locator('font[color="red"]', { hasText: '8.2' }).count();
  assert.equal(red, 0);

  await mainFrame(page).locator('input[value="купить билет"]').click();
  const arrival = await waitForPaneText(page, 'wb', 'Дворцовая площадь');
  assert.match(arrival, /CapitalCity/);
  assert.match(arrival, /Деньги: 1\.8 кр\./);
  // The capital's own places are linked from its square.
  await follow(page, 'Городской парк', 'Тенистые аллеи');
}));

test('an item put on in the inventory shows on the figure', () => withGame(async ({ page }) => {
  await enterTown(page, 'Модник');
  await follow(page, 'Инвентарь', 'Рюкзак');
  const frame = mainFrame(page);
  // The backpack's rows are read from the page itself: a row out of view shows no text yet.
  const inBackpack = () => mainFrame(page).evaluate(() => [...document.querySelectorAll('table.backpack-list tr')]
    .some((row) => row.textContent.includes('Рубаха Новобранца')));
  assert.equal(await inBackpack(), true);
  assert.match(await frame.locator('img.s2').getAttribute('src'), /\/e2\.gif$/);
  await frame.locator('a', { hasText: 'надеть' }).first().click();
  // The shirt takes the armour place of the figure and can be taken off from there. (The page's
  // script gives the pictures their titles once the page has been read.)
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    const img = d && d.readyState === 'complete' && d.querySelector('img.s2');
    return img && /shirt1\.gif$/.test(img.getAttribute('src'));
  });
  const worn = mainFrame(page).locator('img.s2');
  assert.match(await worn.getAttribute('onclick'), /layOff=13;/);
  assert.match(await worn.getAttribute('title'), /Рубаха Новобранца/);
  assert.equal(await inBackpack(), false, 'no longer in the backpack');
  // Its health shows in the bar's maximum: 3 vinos give 18, the shirt 3 more.
  assert.equal(await mainFrame(page).locator('#HP12').textContent(), '21');

  await worn.click();
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    const img = d && d.querySelector('img.s2');
    return img && /\/e2\.gif$/.test(img.getAttribute('src'));
  });
}));

test('an elixir drunk from the inventory shows its effect on the panel', () => withGame(async ({ page, dir }) => {
  // A saved character that owns one "Игрушечный Монстр", written by the game's own save code.
  makeSave(dir, 'Алхимик', 'pot_base_0_ny_ele');
  await login(page, 'Алхимик');
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  await mainFrame(page).evaluate(() => { location.href = '/p/wb/invent=3;'; });
  await waitForPaneText(page, 'wb', 'Игрушечный Монстр');
  page.once('dialog', (d) => d.accept());
  // The page before had the panel too: only the page that comes after the drink is read.
  await newPageAfter(page, () => mainFrame(page).locator('a', { hasText: 'использовать' }).first().click(),
    { text: 'Характеристика' });
  for (const shown of [/сила\s+\+5/, /Игрушечный Монстр/, /Сила: 8/])
    await pollUntil(() => paneText(page), (text) => shown.test(text), { what: `the page showing ${shown}` });
}));

test('the character sheet opens in a tab of its own', () => withGame(async ({ page, context }) => {
  await enterTown(page, 'Анкетный');
  await follow(page, 'Инвентарь', 'Рюкзак');
  const opened = context.waitForEvent('page');
  await mainFrame(page).locator('input[value="Анкета"]').click();
  const sheet = await opened;
  await sheet.waitForLoadState();
  const text = await sheet.evaluate(() => document.body.innerText);
  assert.match(text, /Анкетный/);
  assert.match(text, /Сила: 3/);
  assert.match(text, /мф\. броня ног \(%\): 0/);
  // The main pane is back on the inventory page.
  await waitForPaneText(page, 'wb', 'Рюкзак');
}));

// The backpack is drawn as a column of rows that skip their layout while out of view, so that a
// full one opens quickly; it must look like the table it stands for, wherever the reader
// scrolls, and so must a tab with nothing in it.
test('a full backpack looks like its table, at the top, in the middle and when empty', () => withGame(async ({ page, dir }) => {
  const base = fs.readFileSync(path.join(dir, 'itemsBase.txt'), 'latin1').split(/\r?\n/)
    .filter((l) => l.startsWith('shortname=')).map((l) => l.slice(10))
    .filter((n) => /^(armor|axe|belt|boots|helmet|knife|shield|sword|ring|gloves|amulet|staff)\d/.test(n));
  // Gear only: the elixirs' tab stays empty.
  const owned = Array.from({ length: 150 }, (_, i) => base[(i * 7) % base.length]);
  makeSave(dir, 'Скопидом', ...owned);
  await login(page, 'Скопидом');
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  const pane = page.locator('#wb');
  const settle = () => mainFrame(page).evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  // Rows out of view are not laid out yet, so the same scroll offset may show other rows in the
  // two layouts: the row wanted is brought to the top of the pane in each.
  const showRow = (row) => mainFrame(page).evaluate((k) => {
    const rows = document.querySelectorAll('table.items tr');
    rows[Math.min(k, rows.length - 1)].scrollIntoView({ block: 'start' });
  }, row);
  // The pane as drawn, and the same pane with the backpack laid out as a plain table.
  async function asListAndAsTable(row) {
    await showRow(row);
    await settle();
    await showRow(row);
    const list = await pane.screenshot();
    await mainFrame(page).evaluate(() => {
      for (const t of document.querySelectorAll('table.backpack-list')) t.classList.remove('backpack-list');
    });
    await showRow(row);
    await settle();
    const table = await pane.screenshot();
    return { list, table };
  }
  for (const [tab, shows, row] of [[1, 'Рюкзак', 0], [1, 'Рюкзак', 75], [1, 'Рюкзак', 149], [3, 'ПУСТО', 0]]) {
    // The old document is marked, so that only the new one can satisfy the wait.
    await mainFrame(page).evaluate(() => { window.left = true; });
    await navigatePane(page, 'wb', `invent=${tab};`);
    await page.waitForFunction((text) => {
      const w = document.getElementById('wb').contentWindow;
      return w && !w.left && w.document.readyState === 'complete' && w.document.body.innerText.includes(text);
    }, shows);
    assert.equal(await mainFrame(page).locator('table.backpack-list').count(), 1);
    const { list, table } = await asListAndAsTable(row);
    assert.equal(await pixelsApart(page.context(), list, table), 0, `tab ${tab}, row ${row} at the top`);
  }
}));
