// Shopping in a real browser: a new character takes the about box's gift, buys in the state shop
// of DedodaZoze (one piece, then several through the count prompt) and finds the goods in the
// backpack; a saved character sells armour to the state and has the smith engrave a knife.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  answerBox, createCharacter, follow, login, mainFrame, makeSave, takeTheGift, waitForBox,
  waitForPaneText, withGame,
} from './support/game.mjs';

test('goods bought in the state shop are in the backpack', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Покупатель');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await takeTheGift(page);
  await follow(page, 'Государственный магазин', 'Ножи и кинжалы');
  await follow(page, 'Прочее', 'Подкова на Счастье');
  const row = () => mainFrame(page).locator('tr').filter({
    has: mainFrame(page).locator('img[src$="/horseshoe.gif"]'),
  });

  await row().locator('a', { hasText: 'купить' }).click();
  await waitForPaneText(page, 'wb', 'Деньги: 7 кр.');
  // The arrow beside the link asks for a count and buys that many.
  page.once('dialog', (d) => {
    assert.equal(d.type(), 'prompt');
    assert.match(d.message(), /Подкова на Счастье/);
    d.accept('2');
  });
  await row().locator('img[alt="Купить несколько штук"]').click();
  await waitForPaneText(page, 'wb', 'Деньги: 1 кр.');
  // One more is too dear now.
  await row().locator('a', { hasText: 'купить' }).click();
  const box = await waitForBox(page);
  assert.equal(box.text, "У вас не достаточно денег для покупки предмета 'Подкова на Счастье'!");
  await answerBox(page, 'ОК');
  await waitForPaneText(page, 'wb', 'Подкова на Счастье');

  await follow(page, 'Инвентарь', 'Рюкзак');
  await follow(page, 'Прочее', 'Подкова на Счастье');
  const owned = await mainFrame(page).locator('img[src$="/horseshoe.gif"]').count();
  assert.equal(owned, 3);
  const text = await mainFrame(page).evaluate(() => document.body.innerText);
  assert.match(text, /предметов: 4/);  // the starting shirt and the three horseshoes
}));

test('money from the state buys an engraving typed with spaces and markup', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Гравёр', 'knife1', 'armor7');
  await login(page, 'Гравёр');
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  await follow(page, 'Скупка', 'Продать за полцены');
  const armour = mainFrame(page).locator('tr').filter({
    has: mainFrame(page).locator('img[src$="/armor7.gif"]'),
  });
  await armour.locator('a', { hasText: 'Продать за полцены' }).click();
  await waitForPaneText(page, 'wb', 'Деньги: 35 кр.');

  await follow(page, 'Центральная площадь', 'Кузница');
  await follow(page, 'Кузница', 'Гравировка');
  await follow(page, 'Гравировка', 'Выгравировать надпись');
  page.once('dialog', (d) => d.accept('За Родину & <b>честь</b>'));
  await mainFrame(page).locator('a', { hasText: 'Выгравировать надпись' }).click();
  await waitForPaneText(page, 'wb', 'Деньги: 5 кр.');

  await follow(page, 'Инвентарь', 'Нож Подмастерья');
  const text = await waitForPaneText(page, 'wb', 'На клинке выгравирована надпись');
  // Typed markup stays text: the tags are shown, not applied.
  assert.match(text, /За Родину & <b>честь<\/b>/);
  assert.equal(await mainFrame(page).locator('b', { hasText: /^честь$/ }).count(), 0);
}));
