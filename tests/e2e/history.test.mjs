// The battle history "Мои бои" in a real browser: a long history with a damaged line read from
// the game folder, its totals, charts, filter, pages and log links, fitting the main pane at
// 1280x800 and 1024x700; and a battle fought to its end that appears there, reached from the
// character sheet.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  createCharacter, follow, mainFrame, paneText, toCp1251, waitForPaneText, withGame,
} from './support/game.mjs';

const SHOTS = process.env.RISTGRAD_SCREENSHOTS;
const HEADER = 'date\tcity\tkind\tarms\topponents\tresult\tdamage\texp_gained\tmoney_gained\tlevel\texp\tmoney\tlog';

const two = (n) => String(n).padStart(2, '0');

// 130 battles over ten days, oldest first: two wins to a loss, every seventh a fist fight.
function historyText() {
  const lines = [HEADER];
  for (let i = 0; i < 130; i++) {
    const day = 10 + Math.floor(i / 13);
    const date = `2026-12-${two(day)} ${two(8 + (i % 13))}:00:00`;
    const result = i % 3 === 2 ? 'loss' : 'win';
    const foe = i === 129 ? '<b>Жирный</b> [3]' : `Противник ${i} [${1 + Math.floor(i / 30)}]`;
    const log = i === 129 ? `2026-12-${two(day)}_${two(8 + (i % 13))}-00-00.html` : '';
    lines.push([date, i % 2 ? 'CapitalCity' : 'DedodaZoze', i % 5 ? 'single' : 'group',
      i % 7 ? 'armed' : 'fist', foe, result, 20 + i, result === 'win' ? 10 : 0,
      result === 'win' ? 0.5 : 0, 1 + Math.floor(i / 30), 100 + 10 * i, (5 + i * 0.25).toFixed(2), log].join('\t'));
    if (i === 60) lines.push('2026-12-14 12:00:00\tDedo');  // a line cut short
  }
  return lines.join('\n') + '\n';
}

async function shot(page, name) {
  if (!SHOTS) return;
  fs.mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
}

async function rows(page) {
  return mainFrame(page).locator('table.history tr[bgcolor]').allInnerTexts();
}

// Whether the main pane's page is wider than the pane (a horizontal scrollbar).
async function overflowsSideways(page) {
  return mainFrame(page).evaluate(() =>
    document.documentElement.scrollWidth > document.documentElement.clientWidth);
}

test('the history lists its battles with totals, charts, a filter and pages', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await createCharacter(page, 'Летописец');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  const folder = path.join(dir, 'logs', 'Летописец');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'history.tsv'), historyText());
  fs.writeFileSync(path.join(folder, '2026-12-19_20-00-00.html'),
    toCp1251('<html><body><h1>Бой: Летописец, 19.12.2026 20:00:00</h1><div class="log">Победила команда 1.</div></body></html>'));

  await follow(page, 'Бойцовский зал', 'Бои новичков');
  const text = await follow(page, 'Мои бои', 'Боёв:');
  assert.match(text, /Файл истории повреждён: пропущено строк — 1\./);
  assert.match(text, /Боёв: 130\s+Побед: 87\s+Поражений: 43\s+Ничьих: 0\s+Побед в процентах: 67%\s+Опыта получено: 870\s+Денег заработано: 43\.5 кр\./);
  assert.match(text, /Страница 1 из 3/);
  const first = await rows(page);
  assert.equal(first.length, 50);
  // Newest first; a name from the file is shown as text, never as markup.
  assert.match(first[0], /^19\.12\.2026 20:00/);
  assert.match(first[0], /<b>Жирный<\/b> \[3\]/);
  assert.equal(await mainFrame(page).locator('table.history b', { hasText: 'Жирный' }).count(), 0);
  assert.match(first[49], /^16\.12\.2026 10:00/);
  // Three charts with a text alternative each.
  const titles = await mainFrame(page).locator('svg.chart > title').allTextContents();
  assert.equal(titles.length, 3);
  assert.match(titles[0], /^Опыт и уровень по боям: опыт от 100 до 1390, уровень от 1 до 5, боёв: 130\.$/);
  assert.match(titles[1], /19\.12 — побед 9, поражений 4, ничьих 0\.$/);
  assert.match(titles[2], /^Деньги после каждого боя: от 5 до 37\.25 кр\./);
  assert.equal(await mainFrame(page).locator('.chartbox table.chartnums').count(), 3);

  for (const [width, height] of [[1280, 800], [1024, 700]]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(200);
    assert.equal(await overflowsSideways(page), false, `${width}x${height}`);
    // The charts stay readable: each at least 200 pixels wide.
    const widths = await mainFrame(page).locator('svg.chart').evaluateAll((s) => s.map((e) => e.getBoundingClientRect().width));
    assert.ok(widths.every((w) => w >= 200), widths.join(' '));
    await shot(page, `history-${width}`);
  }

  // The kept log of a row opens as the end view's link opens it.
  const [logPage] = await Promise.all([
    page.context().waitForEvent('page'),
    mainFrame(page).locator('table.history a', { hasText: 'Лог' }).first().click(),
  ]);
  await logPage.waitForLoadState();
  assert.match(await logPage.evaluate(() => document.body.innerText), /Бой: Летописец/);
  await logPage.close();

  // The filter chooses what the list and the totals count.
  await mainFrame(page).locator('#hresult').selectOption('loss');
  const losses = await waitForPaneText(page, 'wb', 'Побед: 0');
  assert.match(losses, /Боёв: 43\s+Побед: 0\s+Поражений: 43/);
  assert.ok((await rows(page)).every((r) => r.includes('Поражение')));
  await mainFrame(page).locator('#hkind').selectOption('fist');
  const fist = await waitForPaneText(page, 'wb', 'Боёв: 6');
  assert.doesNotMatch(fist, /Страница/);
  assert.ok((await rows(page)).every((r) => r.includes('кулачный') && r.includes('Поражение')));

  // The older pages.
  await mainFrame(page).locator('#hkind').selectOption('all');
  await waitForPaneText(page, 'wb', 'Боёв: 43');
  await mainFrame(page).locator('#hresult').selectOption('all');
  await waitForPaneText(page, 'wb', 'Боёв: 130');
  await follow(page, 'старее »', 'Страница 2 из 3');
  assert.match((await rows(page))[0], /^16\.12\.2026 09:00/);
  const last = await follow(page, '3', 'Страница 3 из 3');
  assert.doesNotMatch(last, /старее/);
  assert.equal((await rows(page)).length, 30);
  await follow(page, 'Бойцовский зал', 'Бои новичков');
}));

// Draws are a series of their own in the chart of the days, and a group battle names every
// opponent in its row: the first three, the rest counted, all of them in the row's tooltip.
test('the chart of the days draws the draws, and a group battle names all its opponents', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await createCharacter(page, 'Миротворец');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  const folder = path.join(dir, 'logs', 'Миротворец');
  fs.mkdirSync(folder, { recursive: true });
  const foes = ['Змей [3]', 'Кощей [4]', 'Леший [2]', 'Водяной [5]', 'Баба Яга [6]'].join('|');
  const line = (date, result, opponents = 'Велес [2]') =>
    [date, 'DedodaZoze', 'group', 'armed', opponents, result, 5, 0, 0, 2, 100, 5, ''].join('\t');
  fs.writeFileSync(path.join(folder, 'history.tsv'), [HEADER,
    line('2026-12-19 10:00:00', 'win'), line('2026-12-19 11:00:00', 'draw'),
    line('2026-12-19 12:00:00', 'loss'), line('2026-12-20 10:00:00', 'draw'),
    line('2026-12-20 11:00:00', 'draw'), line('2026-12-20 12:00:00', 'draw', foes)].join('\n') + '\n');

  await follow(page, 'Бойцовский зал', 'Бои новичков');
  const text = await follow(page, 'Мои бои', 'Боёв:');
  assert.match(text, /Ничьих: 4/);
  const frame = mainFrame(page);
  const chart = frame.locator('figure.chartbox').nth(1);
  assert.equal(await chart.locator('svg.chart > title').textContent(),
    'Победы, поражения и ничьи по дням: 19.12 — побед 1, поражений 1, ничьих 1; ' +
    '20.12 — побед 0, поражений 0, ничьих 3.');
  // The draws' bars are drawn (the last day's reach the top), and the key names them.
  const grey = await chart.locator('rect[fill="#7a7468"]').evaluateAll(
    (rs) => rs.map((r) => r.getBoundingClientRect().height));
  assert.equal(grey.length, 3, 'two bars and the key');
  assert.ok(grey[1] > 2 * grey[0] && grey[0] > 0, grey.join(' '));
  assert.match(await chart.locator('svg.chart').innerHTML(), />ничьи<\/text>/);
  await chart.locator('summary').click();
  assert.deepEqual(await chart.locator('table.chartnums tr').allInnerTexts(),
    ['День\tПобед\tПоражений\tНичьих', '19.12\t1\t1\t1', '20.12\t0\t0\t3']);
  await shot(page, 'history-draws-1024');

  const newest = frame.locator('table.history tr[bgcolor]').first().locator('td.opp');
  assert.equal((await newest.innerText()).trim(), 'Змей [3], Кощей [4], Леший [2] и ещё 2');
  assert.equal(await newest.getAttribute('title'),
    'Змей [3], Кощей [4], Леший [2], Водяной [5], Баба Яга [6]');
}));

// A beginners' battle, from the square to its end view, struck with the mouse.
async function fightABeginnersBattle(page) {
  await follow(page, 'Бойцовский зал', 'Бои новичков');
  await follow(page, 'Бои новичков', 'Подать заявку на бой');
  await mainFrame(page).locator('input[value="Начать бой"]').click();
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');
  for (let i = 0; i < 150 && !(await paneText(page)).includes('Бой окончен'); i++) {
    const frame = mainFrame(page);
    try {
      await frame.locator(`#a0_${(i % 5) + 1}`).click({ timeout: 2000 });
      await frame.locator(`#b_${((i + 1) % 5) + 1}`).click({ timeout: 2000 });
      await frame.locator(`#b_${((i + 3) % 5) + 1}`).click({ timeout: 2000 });
      await frame.locator('#hitButton').click({ timeout: 2000 });
    } catch (_) { /* the page changed under the click: the next round looks again */ }
    await page.waitForTimeout(100);
  }
  return waitForPaneText(page, 'wb', 'Бой окончен');
}

test('a battle fought to its end is in the history, reached from the character sheet', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await createCharacter(page, 'Рекрут');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  const end = await fightABeginnersBattle(page);
  const result = /Бой окончен\. (Победа!|Поражение|Ничья)/.exec(end)[1];
  const damage = /Нанесено урона: (\d+)\./.exec(end)[1];

  const file = fs.readFileSync(path.join(dir, 'logs', 'Рекрут', 'history.tsv'), 'utf8').split('\n');
  assert.equal(file[0], HEADER);
  assert.equal(file.length, 3);
  assert.equal(file[2], '');
  const fields = file[1].split('\t');
  assert.equal(fields.length, 13);
  assert.deepEqual(fields.slice(1, 4), ['DedodaZoze', 'beginners', 'armed']);
  assert.equal(fields[5], { 'Победа!': 'win', 'Поражение': 'loss', 'Ничья': 'draw' }[result]);
  assert.equal(fields[6], damage);

  await mainFrame(page).locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await follow(page, 'Инвентарь', 'Рюкзак');
  const [sheet] = await Promise.all([
    page.context().waitForEvent('page'),
    mainFrame(page).locator('input[value="Анкета"]').click(),
  ]);
  await sheet.waitForLoadState();
  await sheet.setViewportSize({ width: 1024, height: 700 });
  // The sheet is a tab of its own: its "Мои бои" shows the history there, and the game's tab
  // keeps its page.
  const section = sheet.locator('#boi');
  assert.equal(await section.isVisible(), false);
  await sheet.locator('a', { hasText: 'Мои бои' }).click();
  await section.waitFor({ state: 'visible' });
  const list = await section.innerText();
  assert.match(list, /Боёв: 1\b/);
  assert.match(list, /новички/);
  const only = await section.locator('table.history tr[bgcolor]').allInnerTexts();
  assert.equal(only.length, 1);
  assert.match(only[0], { 'Победа!': /Победа/, 'Поражение': /Поражение/, 'Ничья': /Ничья/ }[result]);
  assert.equal(await sheet.locator('svg.chart').count(), 3);
  assert.equal(await sheet.evaluate(() =>
    document.documentElement.scrollWidth > document.documentElement.clientWidth), false);
  await shot(sheet, 'history-sheet-1024');
  assert.match(await paneText(page), /Рюкзак/);
  assert.doesNotMatch(await paneText(page), /Боёв:/);
  await sheet.locator('.sheetboi a', { hasText: 'Скрыть' }).click();
  await section.waitFor({ state: 'hidden' });
}));
