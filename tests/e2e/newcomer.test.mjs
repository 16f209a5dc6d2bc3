// What a new player runs into in the first minutes: leaving without saving, settings that must
// survive a restart in either city, a chat line with a semicolon, health that comes back on the
// page, the list of who is in the chat room, and pages that fit the window on the screens
// players use.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, answerBoxWithKey, createCharacter, expectPoll, login, mainFrame, makeSave, menu,
  navigatePane, paneFrame, paneText, pollUntil, startGame, takeTheGift, waitForBox, waitForFocus,
  waitForPaneText, withGame,
} from './support/game.mjs';

async function enter(page, name) {
  await createCharacter(page, name);
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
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
    // The about box's gift pays the ticket.
    await takeTheGift(page);
    await navigatePane(page, 'wb', 'capmain');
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
  makeSave(dir, 'Раненый', '--hp', '2');
  await login(page, 'Раненый');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  // The pane may be drawn once more when a slow command's page arrives; read the settled page.
  const shown = async () => {
    for (let tries = 0; ; tries += 1) {
      try {
        return await mainFrame(page).evaluate(() => ({
          now: Number(document.getElementById('HP11').textContent),
          all: Number(document.getElementById('HP12').textContent),
          bar: document.getElementById('HP1').width,
        }));
      } catch (e) {
        if (tries > 100) throw e;
        await page.waitForTimeout(50);
      }
    }
  };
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
  // The simulated players come and go and the list is drawn again: what is compared is read
  // from one drawing of it.
  const list = await room.evaluate(() => ({
    names: [...document.querySelectorAll('.nick')].map((n) => n.textContent),
    head: document.querySelector('.head').textContent,
    badges: [...document.querySelectorAll('.badge img')].map((i) => i.naturalWidth),
  }));
  assert.equal(list.names[0], 'Новичок');
  assert.ok(list.names.length >= 13, `${list.names.length} on the list`);
  assert.match(list.head, new RegExp(`В чате: ${list.names.length}`));
  // Some wear a clan badge, and every badge picture is there.
  assert.ok(list.badges.length > 0 && list.badges.every((w) => w > 0), `badges ${list.badges}`);

  const strip = paneFrame(page, 'wb1').locator('#chatline');
  await strip.fill('привет');
  // The name clicked is the one the list showed at the click: a click that met a list drawn
  // anew meanwhile is made again.
  for (const n of [3, 4]) {
    const click = await pollUntil(async () => {
      await room.evaluate(() => { window.__drawing = true; });
      const name = await room.locator('.nick').nth(n).textContent();
      await room.locator('.nick').nth(n).click();
      const sameDrawing = await room.evaluate(() => window.__drawing === true);
      return { sameDrawing, name, line: await strip.inputValue() };
    }, (c) => c.sameDrawing, { what: `a click on the name ${n}` });
    assert.equal(click.line, `to [${click.name}] привет`);
  }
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
// The services without a long list fit as well.
const PLACES = {
  0: ['main', 'glavn', 'strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz',
    'bank', 'heal', 'kuz', 'clani', 'poedinki'],
  1: ['maincap', 'glavncap', 'straschcap', 'parkcap', 'nutrmcap', 'nutrscap', 'nutrbcap', 'vokzcap',
    'healcap', 'kuzcap', 'poedinkicap'],
};

// Sends the main pane to a command from the shell (which stays while the pane navigates) and
// waits for the new page of a place with all its pictures.
async function show(page, command) {
  await page.waitForFunction(() => document.getElementById('wb').contentDocument?.body);
  await page.evaluate((c) => {
    const pane = document.getElementById('wb');
    pane.contentDocument.body.dataset.left = '1';
    pane.contentWindow.location.href = '/p/wb/' + c;
  }, command);
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.readyState === 'complete' && d.body && !d.body.dataset.left
      && d.querySelector('.place') && [...d.images].every((i) => i.complete);
  });
}

test('every location page fits the main pane at 1280x800 and 1024x700', () => withGame(async ({ page, dir }) => {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // Money for the three journeys; a ticket to the city the character is in shows its station.
  makeSave(dir, 'Землемер', '--credits', '50');
  await login(page, 'Землемер');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  for (const [width, height] of [[1280, 800], [1024, 700]]) {
    await page.setViewportSize({ width, height });
    for (const city of [0, 1]) {
      await show(page, city === 1 ? 'capmain' : 'demmain');
      for (const place of PLACES[city]) {
        await show(page, place);
        const m = await mainFrame(page).evaluate(() => {
          const s = document.scrollingElement;
          const tallest = [...document.body.querySelectorAll('*')]
            .filter((e) => e.getBoundingClientRect().bottom > innerHeight)
            .map((e) => `${e.tagName}.${e.className}`).slice(0, 5).join(' ');
          return { sh: s.scrollHeight, ih: innerHeight, sw: s.scrollWidth, iw: innerWidth, tallest };
        });
        const where = `${place} at ${width}x${height}`;
        assert.ok(m.sh <= m.ih, `${where}: ${m.sh} high in ${m.ih} (${m.tallest})`);
        assert.ok(m.sw <= m.iw, `${where}: ${m.sw} wide in ${m.iw}`);
      }
    }
    const chat = await paneFrame(page, 'wb2').evaluate(() => {
      const style = getComputedStyle(document.body);
      return { height: innerHeight, line: parseFloat(style.lineHeight) };
    });
    assert.ok(chat.height >= 10 * chat.line, `${width}x${height}: the chat is ${chat.height} px for lines of ${chat.line} px`);
  }
  // Their scripts ran without an error (the health bar's among them, every second).
  await page.waitForTimeout(1500);
  assert.deepEqual(errors, []);
}));

test('after the about box\'s gift the station shows the new money and an affordable fare', () => withGame(async ({ page }) => {
  await enter(page, 'Счастливчик');
  await navigatePane(page, 'wb', 'vokz');
  await waitForPaneText(page, 'wb', 'отправления');
  // With no money the fare is shown in red.
  assert.equal(await mainFrame(page).evaluate(() => !!document.querySelector('font[color="red"]')), true);
  await menu(page, '?', 'about');
  await page.locator('#win-about').waitFor({ state: 'visible' });
  await page.keyboard.press('s');
  const box = await waitForBox(page);
  assert.match(box.text, /ты получаешь 10 кр/);
  await answerBox(page, 'ОК');
  await page.locator('#win-about button.default').click();
  // The station page is drawn again: 10 кр. pay the fare of 8.2.
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.body && d.body.innerText.includes('отправления') && !d.querySelector('font[color="red"]');
  });
}));

// 9.06 кр. less the 8.2 кр. fare is 0.86 кр., as every page of CapitalCity says; the journey
// was paid by the ticket, so reaching it again by a typed address charges nothing.
test('a ticket leaves money that shows as money, and the journey is paid once', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Путник', '--credits', '9.06');
  await login(page, 'Путник');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'vokz');
  await waitForPaneText(page, 'wb', 'отправления');
  await mainFrame(page).locator('input[value="купить билет"]').click();
  const arrived = await waitForPaneText(page, 'wb', 'Дворцовая площадь');
  assert.match(arrived, /Деньги: 0\.86 кр\./);
  // Typed journeys without a ticket, and a ticket to the city the character is in, end at the
  // station of CapitalCity with the money as it was.
  for (const [command, shows] of [['capmainper', 'DedodaZoze'], ['demmainper', 'DedodaZoze'],
    ['capmain', 'DedodaZoze'], ['glavncap', 'Дворцовая площадь']]) {
    await mainFrame(page).evaluate(() => { window.__seen = true; });
    await navigatePane(page, 'wb', command);
    await page.waitForFunction(() => {
      const pane = document.getElementById('wb').contentWindow;
      return pane && !pane.__seen && pane.document.readyState === 'complete';
    });
    const text = await paneText(page);
    assert.match(text, new RegExp(shows), command);
    assert.match(text, /Деньги: 0\.86 кр\./, command);
  }
}));

test('raising a stat asks in the game\'s own box, naming the stat in the accusative', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Растущий', '--free-stats', '1');
  let dialogs = 0;
  page.on('dialog', (d) => { dialogs += 1; d.dismiss(); });
  await login(page, 'Растущий');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'riseParams');
  await waitForPaneText(page, 'wb', 'Возможных увеличений: 1');
  const up = () => mainFrame(page).locator('a[href*="riseStat=strength"]').click();
  await up();
  let box = await waitForBox(page);
  assert.equal(box.kind, 'yesno');
  assert.equal(box.text, 'Вы действительно хотите увеличить силу ?');
  await answerBox(page, 'Нет');
  await waitForPaneText(page, 'wb', 'Возможных увеличений: 1');
  await up();
  box = await waitForBox(page);
  await answerBox(page, 'Да');
  const after = await waitForPaneText(page, 'wb', 'Возможных увеличений: 0');
  assert.match(after, /Сила: 4/);
  assert.equal(dialogs, 0, 'no browser dialog');
}));

test('the character sheet is a page of the game with the figure, the worn shirt drawn once and every picture', () => withGame(async ({ page, context }) => {
  await enter(page, 'Анкетёр');
  // The starting shirt, worn: it takes the armour's place on the figure.
  await navigatePane(page, 'wb', 'putOn=1;');
  await waitForPaneText(page, 'wb', 'Рюкзак');
  const opened = context.waitForEvent('page');
  await mainFrame(page).locator('input[value="Анкета"]').click();
  const sheet = await opened;
  await sheet.waitForLoadState('load');
  const seen = await sheet.evaluate(() => ({
    title: document.querySelector('h1')?.textContent,
    who: document.querySelector('.who')?.textContent,
    broken: [...document.images].filter((i) => !i.naturalWidth).map((i) => i.getAttribute('src')),
    shirts: [...document.querySelectorAll('.equip img')].filter((i) => /shirt/.test(i.getAttribute('src'))).length,
    slots: document.querySelectorAll('.equip img.slot').length,
    text: document.body.innerText,
  }));
  assert.equal(seen.title, 'Анкета персонажа');
  assert.match(seen.who, /Анкетёр \[0\]/);
  assert.deepEqual(seen.broken, []);
  assert.equal(seen.slots, 14);
  assert.equal(seen.shirts, 1);
  assert.match(seen.text, /Снаряжение[\s\S]*Долговечность[\s\S]*Побед: 0, поражений: 0, ничьих: 0/);
}));

// The raising page lists one stat a line, with or without raise links, in both cities: on the
// stats tab (the stats and the weapon skills) and on the magic tab.
const NONE = ['--free-stats', '0', '--free-skills', '0'];
const RAISING = [
  { city: '0', points: NONE, command: 'riseParams' },
  { city: '0', points: [...NONE, '--free-stats', '2'], command: 'riseParams' },
  { city: '0', points: [...NONE, '--free-skills', '1'], command: 'riseParams' },
  { city: '1', points: NONE, command: 'riseParamscap' },
  { city: '1', points: ['--free-stats', '1', '--free-skills', '1'], command: 'riseParamscap' },
];
for (const { city, points, command } of RAISING) {
  test(`the raising page "${command}" keeps one stat a line with ${points.join(' ')}`, () => withGame(async ({ page, dir }) => {
    makeSave(dir, 'Ученик', '--city', city, ...points);
    await login(page, 'Ученик');
    await navigatePane(page, 'wb', command);
    await waitForPaneText(page, 'wb', 'Возможных увеличений');
    for (const tab of ['L1', 'L2']) {
      await mainFrame(page).evaluate((t) => setlevel(t), tab);
      // Where each "•" is drawn: every one on a line of its own, one under the other.
      const bullets = await mainFrame(page).evaluate((t) => {
        const out = [];
        const walk = document.createTreeWalker(document.getElementById(t), NodeFilter.SHOW_TEXT);
        for (let n = walk.nextNode(); n; n = walk.nextNode()) {
          for (let i = n.data.indexOf('•'); i >= 0; i = n.data.indexOf('•', i + 1)) {
            const r = document.createRange();
            r.setStart(n, i);
            r.setEnd(n, i + 1);
            const box = r.getBoundingClientRect();
            out.push({ top: Math.round(box.top), left: Math.round(box.left) });
          }
        }
        return out;
      }, tab);
      const where = `${command} ${points.join(' ')} ${tab}`;
      assert.equal(bullets.length, tab === 'L1' ? 9 : 7, where);
      for (let i = 1; i < bullets.length; i++) {
        assert.ok(bullets[i].top > bullets[i - 1].top, `${where}: line ${i + 1} at ${JSON.stringify(bullets[i])} after ${JSON.stringify(bullets[i - 1])}`);
        assert.equal(bullets[i].left, bullets[0].left, `${where}: line ${i + 1} does not start the line`);
      }
    }
  }));
}

// Every question of leaving presets "Нет": Enter keeps the game, in each way of leaving.
test('Enter in the exit question keeps the game', () => withGame(async ({ page, process: child }) => {
  await enter(page, 'Осторожный');
  const ways = [
    () => paneFrame(page, 'wb1').locator('input[value="Выход"]').click(),
    () => menu(page, 'Файл', 'vihod'),
    () => navigatePane(page, 'wb', 'close'),
  ];
  for (const leave of ways) {
    await leave();
    await waitForBox(page);
    // The shell moves the focus to the preset button in the frame after the box shows.
    await waitForFocus(page, 'box-no');
    await answerBoxWithKey(page, 'Enter');
    await page.locator('#box').waitFor({ state: 'hidden' });
    assert.equal(child.exitCode, null);
  }
  await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
  // Other questions keep "Да" as their preset.
  await navigatePane(page, 'wb', 'riseParams');
  await waitForPaneText(page, 'wb', 'Возможных увеличений: 3');
  await mainFrame(page).locator('a[href*="riseStat=strength"]').click();
  await waitForBox(page, { text: 'Вы действительно хотите увеличить силу ?' });
  await waitForFocus(page, 'box-yes');
  await answerBoxWithKey(page, 'Enter');
  await waitForPaneText(page, 'wb', 'Возможных увеличений: 2');
}));

// After a restart the login offers the character last played: one created and saved, then
// one loaded; settings.set keeps its one text.
test('the login offers the character last played after a restart', async () => {
  const first = await startGame();
  const dir = first.dir;
  try {
    // The login window's field is filled when the program opens the window.
    await first.page.locator('#win-vhod').waitFor({ state: 'visible' });
    await expectPoll(() => first.page.locator('#vhod-name').inputValue(), 'Игрок');
    await enter(first.page, 'Памятливый');
    await menu(first.page, 'Файл', 'Save');
    await waitForBox(first.page);
    await answerBox(first.page, 'ОК');
    makeSave(dir, 'Второй');
  } finally {
    await first.stop({ keepFolder: true });
  }
  const second = await startGame({ dir });
  try {
    const name = second.page.locator('#vhod-name');
    await second.page.locator('#win-vhod').waitFor({ state: 'visible' });
    await expectPoll(() => name.inputValue(), 'Памятливый');
    await name.fill('Второй');
    await second.page.locator('#win-vhod .pic-button.enter').click();
    await waitForPaneText(second.page, 'wb', 'Центральная площадь');
  } finally {
    await second.stop({ keepFolder: true });
  }
  const third = await startGame({ dir });
  try {
    await third.page.locator('#win-vhod').waitFor({ state: 'visible' });
    await expectPoll(() => third.page.locator('#vhod-name').inputValue(), 'Второй');
    assert.equal(fs.readFileSync(path.join(dir, 'settings.set'), 'latin1'), 'checked=0-0-0');
  } finally {
    await third.stop();
  }
});

// CapitalCity offers "+ Способности" only with points to spend, like DedodaZoze; the bank,
// shared by both cities, names its way back for the square it leads to.
const PANEL = [
  { city: '0', points: ['--free-stats', '0', '--free-skills', '0'], link: false, square: 'Центральная площадь' },
  { city: '0', points: ['--free-stats', '1', '--free-skills', '0'], link: true, square: 'Центральная площадь' },
  { city: '1', points: ['--free-stats', '0', '--free-skills', '0'], link: false, square: 'Дворцовая площадь' },
  { city: '1', points: ['--free-stats', '0', '--free-skills', '1'], link: true, square: 'Дворцовая площадь' },
];
for (const { city, points, link, square } of PANEL) {
  test(`in city ${city} with ${points.join(' ')} the panel and the bank agree with the city`, () => withGame(async ({ page, dir }) => {
    makeSave(dir, 'Горожанин', '--city', city, ...points);
    await login(page, 'Горожанин');
    await navigatePane(page, 'wb', 'bank');
    await waitForPaneText(page, 'wb', 'Хотите открыть свой счёт?');
    const frame = mainFrame(page);
    assert.equal(await frame.locator('.gparam a', { hasText: '+ Способности' }).count(), link ? 1 : 0);
    const back = frame.locator('.nav a', { hasText: 'площадь' });
    assert.equal(await back.textContent(), square);
    await back.click();
    // The page it leads to is that square.
    await page.waitForFunction((name) => {
      const h = document.getElementById('wb').contentDocument?.querySelector('h1');
      return h && h.textContent === name;
    }, square);
  }));
}

// At both sizes the room list shows whole rows only: the last row in sight is not cut.
test('the room list never cuts its last row', () => withGame(async ({ page }) => {
  await enter(page, 'Считающий');
  for (const [width, height] of [[1280, 800], [1024, 700], [1280, 900]]) {
    await page.setViewportSize({ width, height });
    // The list fits its rows again when the pane's size changes.
    const measure = () => paneFrame(page, 'wb3').evaluate(() => {
      const list = document.querySelector('.list').getBoundingClientRect();
      const rows = [...document.querySelectorAll('.who')].map((r) => r.getBoundingClientRect());
      const cut = rows.filter((r) => r.top < list.bottom && r.bottom > list.bottom + 0.5);
      const shown = rows.filter((r) => r.bottom <= list.bottom + 0.5);
      return { cut: cut.length, shown: shown.length, all: rows.length, bottom: list.bottom, height: innerHeight };
    });
    const m = await pollUntil(measure, (v) => v.cut === 0 && v.shown >= 8 && v.bottom <= v.height)
      .catch(() => measure());
    const where = `${width}x${height}`;
    assert.equal(m.cut, 0, `${where}: a row is cut at ${m.bottom} of ${m.height}`);
    assert.ok(m.shown >= 8, `${where}: ${m.shown} rows shown`);
    assert.ok(m.bottom <= m.height, `${where}: the list ends at ${m.bottom} below ${m.height}`);
  }
}));

// The open account at 1024x700: the sums and the buttons stay on one line each.
test('the open bank account does not break its sums or buttons in a narrow window', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Вкладчик', '--credits', '47');
  await login(page, 'Вкладчик');
  await navigatePane(page, 'wb', 'bankotkrit');
  const offer = await waitForPaneText(page, 'wb', 'Запишите номер вашего счёта');
  const number = offer.match(/Запишите номер вашего счёта: (\d+)/)[1];
  await mainFrame(page).locator('input[name=passschet]').fill('ключ');
  await mainFrame(page).locator('input[value="    Открыть счёт    "]').click();
  await waitForPaneText(page, 'wb', `Ваш счёт: ${number}`);
  await mainFrame(page).locator('input[name=schet]').fill(number);
  await mainFrame(page).locator('input[name=passschet]').fill('ключ');
  await mainFrame(page).locator('input[value="Войти"]').click();
  await waitForPaneText(page, 'wb', 'Управление счётом');
  for (const [width, height] of [[1024, 700], [1280, 800]]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(300);
    const m = await mainFrame(page).evaluate(() => {
      const lineHeight = (el) => parseFloat(getComputedStyle(el).lineHeight) || 14;
      const cash = [...document.querySelectorAll('table.bank td')].find((td) => /кр\., .* \.екр/.test(td.textContent) && !td.querySelector('td'));
      const buttons = [...document.querySelectorAll('table.bank input[type=submit], table.bank input[type=button]')]
        .map((b) => ({ value: b.value, height: b.getBoundingClientRect().height, width: b.getBoundingClientRect().width,
          right: b.getBoundingClientRect().right, box: b.closest('fieldset').getBoundingClientRect().right }));
      return { cash: cash && cash.getBoundingClientRect().height / lineHeight(cash), text: cash && cash.textContent, buttons };
    });
    const where = `${width}x${height}`;
    assert.equal(m.text, '44 кр., 0 .екр');  // 3 кр. paid for the account
    assert.ok(m.cash < 1.6, `${where}: the cash takes ${m.cash} lines`);
    for (const b of m.buttons) {
      assert.ok(b.height < 30, `${where}: "${b.value}" is ${b.height} px high`);
      assert.ok(b.right <= b.box, `${where}: "${b.value}" leaves its box`);
    }
  }
}));
