// Shopping in a real browser: a new character takes the about box's gift, buys in the state shop
// of DedodaZoze (one piece, then several through the count prompt) and finds the goods in the
// backpack; a saved character sells armour to the state and has the smith engrave a knife.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  answerBox, createCharacter, follow, login, mainFrame, makeSave, navigatePane, takeTheGift,
  waitForBox, waitForPaneText, withGame,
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

// The square a character logged in to stands on, by its city.
const SQUARES = { 0: 'Центральная площадь', 1: 'Дворцовая площадь' };

// The main pane's page once it is loaded with its pictures, after `before` (a mark of the page
// that was there) has gone.
async function settledPage(page) {
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.readyState === 'complete' && d.body && !d.body.dataset.old &&
      [...d.images].every((i) => i.complete);
  });
}
async function markOld(page) {
  await mainFrame(page).evaluate(() => { document.body.dataset.old = '1'; });
}

// A purchase from the last row of a long list, in a window of 1024x700: the page comes back at
// that row, which names the item and how many were bought. In the shops of both cities and the
// flower shop.
const SHOPS = [
  { city: '0', command: 'shop=1;1;', several: true },
  { city: '1', command: 'shopcap1', several: true },
  { city: '0', command: 'shopcv', several: false },
];
for (const { city, command, several } of SHOPS) {
  test(`a purchase in "${command}" is named on its row where the buyer looks`, () => withGame(async ({ page, dir }) => {
    await page.setViewportSize({ width: 1024, height: 700 });
    makeSave(dir, 'Покупатель', '--credits', '9000', '--city', city);
    await login(page, 'Покупатель');
    await waitForPaneText(page, 'wb', SQUARES[city]);
    await navigatePane(page, 'wb', command);
    await waitForPaneText(page, 'wb', 'купить');
    const frame = mainFrame(page);
    const rows = frame.locator('tr').filter({ has: frame.locator('a', { hasText: /^купить$/ }) });
    const last = rows.last();
    const name = await last.locator('td').nth(1).locator('a').first().textContent();
    const buy = async (how, count) => {
      await markOld(page);
      if (how === 'link') {
        await last.locator('a', { hasText: /^купить$/ }).click();
      } else {
        page.once('dialog', (d) => d.accept(String(count)));
        await last.locator('img[alt="Купить несколько штук"]').click();
      }
      await settledPage(page);
      const note = await mainFrame(page).evaluate(() => {
        const b = document.getElementById('bought');
        if (!b) return null;
        const r = b.getBoundingClientRect();
        return { text: b.textContent, top: r.top, bottom: r.bottom, height: innerHeight,
          scrolled: document.scrollingElement.scrollTop };
      });
      assert.ok(note, `no note after buying ${name}`);
      assert.equal(note.text, `Куплено: ${name}, ${count} шт.`);
      assert.ok(note.top >= 0 && note.bottom <= note.height, `the note is at ${note.top}..${note.bottom} of ${note.height}`);
      assert.ok(note.scrolled > 0, 'the page opened at its top');
    };
    await buy('link', 1);
    if (several) await buy('arrow', 3);
    // The next page of the shop is the plain list again.
    await markOld(page);
    await navigatePane(page, 'wb', command);
    await settledPage(page);
    assert.equal(await mainFrame(page).locator('#bought').count(), 0);
  }));
}

// Under the health bar the shops show the figure as every other page does, in both cities.
const FIGURED = [
  { city: '0', commands: ['shop=1;1;', 'shopcv', 'tradeSell', 'kuz'] },
  { city: '1', commands: ['shopcap1', 'shopcvcap', 'tradeSellcap', 'kuzcap'] },
];
for (const { city, commands } of FIGURED) {
  test(`the shops of city ${city} show the figure under the health bar`, () => withGame(async ({ page, dir }) => {
    makeSave(dir, 'Модник', '--city', city);
    await login(page, 'Модник');
    await waitForPaneText(page, 'wb', SQUARES[city]);
    for (const [width, height] of [[1280, 800], [1024, 700]]) {
      await page.setViewportSize({ width, height });
      for (const command of commands) {
        await markOld(page);
        await navigatePane(page, 'wb', command);
        await settledPage(page);
        const m = await mainFrame(page).evaluate(() => {
          const hp = document.querySelector('.figcol .hp').getBoundingClientRect();
          const fig = document.querySelector('.figcol .figure');
          const r = fig ? fig.getBoundingClientRect() : null;
          return { hpBottom: hp.bottom, top: r && r.top, height: r && r.height,
            pictures: fig ? fig.querySelectorAll('img').length : 0 };
        });
        const where = `${command} at ${width}x${height}`;
        assert.ok(m.height > 200, `${where}: the figure is ${m.height} high`);
        assert.ok(m.top - m.hpBottom < 8, `${where}: a gap of ${m.top - m.hpBottom} px under the health bar`);
        assert.ok(m.pictures > 10, `${where}: ${m.pictures} pictures`);
      }
    }
  }));
}

// The blacksmith's rows say which item each is and how worn, in both cities.
for (const city of ['0', '1']) {
  test(`the blacksmith of city ${city} names the items to repair with their durability`, () => withGame(async ({ page, dir }) => {
    makeSave(dir, 'Кузнечный', '--city', city, '--wear', '7', 'knife1', 'armor7');
    await login(page, 'Кузнечный');
    await waitForPaneText(page, 'wb', SQUARES[city]);
    await navigatePane(page, 'wb', city === '1' ? 'kuzcap' : 'kuz');
    const text = await waitForPaneText(page, 'wb', 'чинить за');
    for (const name of ['Нож Подмастерья']) {
      assert.match(text, new RegExp(`${name}\\s*Долговечность: 7/\\d+\\s*чинить за 0\\.7 кр\\.`));
    }
    const rows = await mainFrame(page).locator('a', { hasText: 'чинить за' }).count();
    assert.equal(rows, 3);  // the starting shirt, the knife and the armour
  }));
}
