// The spine of the game in a real browser: the shell, the login and creation windows, the clock
// in the caption, commands in the main pane, boxes that wait while the game goes on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, navigatePane, waitForBox, waitForCaption,
  waitForPaneText, withGame,
} from './support/game.mjs';

const CAPTION = /^Минут: \d+, секунд: \d+$/;

test('the shell opens with the menu bar and the login window', () => withGame(async ({ page }) => {
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#vhod-name').inputValue(), 'Игрок');
  const labels = await page.locator('#win-vhod .vhod-label').allTextContents();
  assert.deepEqual(labels, ['Логин:', '.rgsav']);
  assert.deepEqual(await page.locator('#menubar .menu-title').allTextContents(), ['Файл', 'Разное', '?']);
  // The token has left the address bar.
  assert.equal(new URL(page.url()).search, '');
  // While the login window is open the main window takes no clicks.
  assert.equal(await page.evaluate(() => document.getElementById('main').inert), true);
}));

test('creating a character shows the city page in the main pane', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  const frame = mainFrame(page);
  await page.waitForFunction(() => {
    const f = document.getElementById('wb').contentDocument;
    return f && f.body && f.body.innerHTML.trim().length > 0;
  });
  assert.equal(new URL(frame.url()).pathname, '/p/wb/');
  // The page's command links lead into the main pane's router.
  const links = await frame.evaluate(() => [...document.querySelectorAll('a[href]')].map((a) => a.getAttribute('href')));
  assert.ok(links.some((h) => h.startsWith('/p/wb/')), `links: ${links}`);
  assert.ok(!links.some((h) => h.startsWith('about:') && h !== 'about:blank'), `links: ${links}`);
  assert.equal(await page.evaluate(() => document.getElementById('main').inert), false);
}));

test('the caption is the play clock and it ticks', () => withGame(async ({ page }) => {
  const first = await waitForCaption(page, CAPTION);
  await page.waitForFunction((t) => document.title !== t, first, { timeout: 5000 });
  assert.match(await page.title(), CAPTION);
}));

test('an unknown command leaves the page as it was', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  const frame = mainFrame(page);
  await page.waitForFunction(() => document.getElementById('wb').contentDocument.body.innerHTML.length > 0);
  await frame.evaluate(() => { window.stillHere = true; });
  const before = await frame.evaluate(() => document.body.innerHTML);
  const answered = page.waitForResponse((r) => r.url().includes('/p/wb/zzunknown'));
  await navigatePane(page, 'wb', 'about:zzunknown=1;');
  assert.equal((await answered).status(), 204);
  await page.waitForTimeout(300);
  assert.equal(await frame.evaluate(() => window.stillHere === true), true);
  assert.equal(await frame.evaluate(() => document.body.innerHTML), before);
}));

test('a box with a redirect ends on the redirect page while the clock ticks behind it', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  await waitForCaption(page, CAPTION);
  await navigatePane(page, 'wb', 'about:capmain');
  const box = await waitForBox(page, { text: 'Недостаточно денег для переезда' });
  assert.equal(box.title, 'Ристград');
  assert.equal(box.kind, 'info');
  assert.equal(await page.locator('#box-ok').textContent(), 'ОК');
  // The main window is disabled behind the box, and the clock goes on.
  assert.equal(await page.evaluate(() => document.getElementById('main').inert), true);
  const shown = await page.title();
  await page.waitForFunction((t) => document.title !== t, shown, { timeout: 5000 });
  assert.ok(await page.locator('#box').isVisible());
  await answerBox(page, 'ОК');
  await page.locator('#box').waitFor({ state: 'hidden' });
  // The station page: its timetable offers the train to the capital.
  await waitForPaneText(page, 'wb', 'CapitalCity');
  assert.equal(await page.evaluate(() => document.getElementById('main').inert), false);
}));

test('four boxes waiting at once in a second tab can all be answered', () => withGame(async (game) => {
  const first = game.page;
  await createCharacter(first, 'Тестер');
  const second = await game.openTab();
  // One tab plays: the first one is told that another has taken over.
  await first.locator('#notice').waitFor({ state: 'visible' });
  assert.match(await first.locator('#notice-title').textContent(), /другой вкладке/);

  const statuses = second.evaluate(() => Promise.all([1, 2, 3, 4].map(() =>
    fetch('/p/wb/capmain', { credentials: 'same-origin' }).then((r) => r.status))));
  await second.waitForFunction(() => document.body.dataset.boxes === '4');
  for (let waiting = 4; waiting > 0; --waiting) {
    await second.waitForFunction((n) => document.body.dataset.boxes === String(n), waiting);
    assert.equal((await waitForBox(second)).text, 'Недостаточно денег для переезда');
    await answerBox(second, 'ОК');
  }
  await second.locator('#box').waitFor({ state: 'hidden' });
  // No request held a connection while its box waited.
  assert.deepEqual(await statuses, [204, 204, 204, 204]);
  await waitForPaneText(second, 'wb', 'CapitalCity');
}));

test('going back after a command does not run it again', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  await page.waitForFunction(() => document.getElementById('wb').contentDocument.body.innerHTML.length > 0);
  const commands = [];
  page.on('request', (r) => {
    const p = new URL(r.url()).pathname;
    const rest = p.startsWith('/p/wb/') ? p.slice('/p/wb/'.length) : '';
    // Commands, not the pictures and style sheets of the pages.
    if (rest && !rest.split('=')[0].includes('/')) commands.push(p);
  });
  await navigatePane(page, 'wb', 'about:vokz');
  await waitForPaneText(page, 'wb', 'CapitalCity');
  assert.deepEqual(commands, ['/p/wb/vokz']);
  // The Back of the browser: the step back happens inside the pane.
  const back = page.waitForRequest((r) => new URL(r.url()).pathname === '/p/wb/');
  await page.evaluate(() => history.back());
  await back;
  await page.waitForTimeout(500);
  assert.deepEqual(commands, ['/p/wb/vokz']);
  // Going back shows the pane as it is now.
  await waitForPaneText(page, 'wb', 'CapitalCity');
}));

test('a reloaded tab gets the waiting box again', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  await navigatePane(page, 'wb', 'about:capmain');
  await waitForBox(page, { text: 'Недостаточно денег для переезда' });
  await page.reload();
  await waitForBox(page, { text: 'Недостаточно денег для переезда' });
  await answerBox(page, 'ОК');
  await page.locator('#box').waitFor({ state: 'hidden' });
  await waitForPaneText(page, 'wb', 'CapitalCity');
}));
