// A character in town, played in a real browser: walking from the DedodaZoze square to the
// station and taking the train to CapitalCity, putting on an item and seeing it on the figure,
// drinking an elixir and seeing its effect on the panel.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, waitForBox, waitForPaneText, withGame,
} from './support/game.mjs';

async function menu(page, title, action) {
  await page.locator('#menubar .menu-title', { hasText: title }).click();
  await page.locator(`#menubar .item[data-action="${action}"]`).click();
}

// A new character, standing on the DedodaZoze square.
async function enterTown(page, name) {
  await createCharacter(page, name);
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}

// The about box's one-time gift: 10 кр.
async function takeTheGift(page) {
  await menu(page, '?', 'about');
  await page.locator('#win-about').waitFor({ state: 'visible' });
  await page.keyboard.press('s');
  const box = await waitForBox(page);
  assert.match(box.text, /ты получаешь 10 кр !$/);
  await answerBox(page, 'ОК');
  await page.locator('#win-about .buttons button').click();
  await page.locator('#win-about').waitFor({ state: 'hidden' });
}

// Clicks a link of the main pane's page by its text and waits for the next page.
async function follow(page, linkText, expected) {
  await mainFrame(page).locator('a', { hasText: linkText }).first().click();
  return waitForPaneText(page, 'wb', expected);
}

async function paneText(page) {
  for (;;) {
    try {
      return await mainFrame(page).evaluate(() => document.body.innerText);
    } catch (_) {
      await page.waitForTimeout(50);  // between two documents
    }
  }
}

test('a walk from the square to the station and the train to CapitalCity', () => withGame(async ({ page }) => {
  await enterTown(page, 'Путник');
  await takeTheGift(page);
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
  assert.match(await frame.locator('img.s2').getAttribute('src'), /\/e2\.gif$/);
  await frame.locator('a', { hasText: 'надеть' }).first().click();
  // The shirt takes the armour place of the figure and can be taken off from there.
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    const img = d && d.querySelector('img.s2');
    return img && /shirt1\.gif$/.test(img.getAttribute('src'));
  });
  const worn = mainFrame(page).locator('img.s2');
  assert.match(await worn.getAttribute('onclick'), /layOff=13;/);
  assert.match(await worn.getAttribute('title'), /Рубаха Новобранца/);
  assert.ok(!(await paneText(page)).includes('Рубаха Новобранца'), 'no longer in the backpack');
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
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, 'Алхимик', 'pot_base_0_ny_ele'],
    { env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#vhod-name').fill('Алхимик');
  await page.locator('#win-vhod .pic-button.enter').click();
  await page.locator('#win-vhod').waitFor({ state: 'hidden' });
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  await mainFrame(page).evaluate(() => { location.href = '/p/wb/invent=3;'; });
  await waitForPaneText(page, 'wb', 'Игрушечный Монстр');
  page.once('dialog', (d) => d.accept());
  await mainFrame(page).locator('a', { hasText: 'использовать' }).first().click();
  const after = await waitForPaneText(page, 'wb', 'Характеристика');
  assert.match(after, /сила\s+\+5/);
  assert.match(after, /Игрушечный Монстр/);
  assert.match(after, /Сила: 8/);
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
