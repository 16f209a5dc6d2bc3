// The spine of the game in a real browser: the shell, the login and creation windows, the clock
// in the caption, commands in the main pane, boxes that wait while the game goes on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, navigatePane, waitForBox, waitForCaption, waitForPaneText,
  withGame,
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
  await page.waitForFunction(() => (document.getElementById('wb').contentDocument?.body?.innerHTML.length ?? 0) > 0);
  await frame.evaluate(() => { window.stillHere = true; });
  const before = await frame.evaluate(() => document.body.innerHTML);
  const answered = page.waitForResponse((r) => r.url().includes('/p/wb/zzunknown'));
  await navigatePane(page, 'wb', 'about:zzunknown=1;');
  // A 204 leaves the pane's document as it is: nothing else is loaded after it.
  assert.equal((await answered).status(), 204);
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

// A box is modal: of four commands sent at once, the first opens its box and the three that
// reach the game while it waits are refused; none of the requests holds its connection.
test('four commands at once in a second tab open one box and the others are refused', () => withGame(async (game) => {
  const first = game.page;
  await createCharacter(first, 'Тестер');
  const second = await game.openTab();
  // One tab plays: the first one is told that another has taken over.
  await first.locator('#notice').waitFor({ state: 'visible' });
  assert.match(await first.locator('#notice-title').textContent(), /другой вкладке/);

  const statuses = second.evaluate(() => Promise.all([1, 2, 3, 4].map(() =>
    fetch('/p/wb/capmain', { credentials: 'same-origin' }).then((r) => r.status))));
  await second.waitForFunction(() => document.body.dataset.boxes === '1');
  assert.equal((await waitForBox(second)).text, 'Недостаточно денег для переезда');
  // No request held a connection while the box waited.
  assert.deepEqual(await statuses, [204, 204, 204, 204]);
  assert.equal(await second.evaluate(() => document.body.dataset.boxes), '1');
  await answerBox(second, 'ОК');
  await second.locator('#box').waitFor({ state: 'hidden' });
  await waitForPaneText(second, 'wb', 'CapitalCity');
  await second.waitForTimeout(500);
  assert.equal(await second.evaluate(() => document.body.dataset.boxes), '0');
}));

test('going back after a command does not run it again', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  await page.waitForFunction(() => (document.getElementById('wb').contentDocument?.body?.innerHTML.length ?? 0) > 0);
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
  const back = page.waitForResponse((r) => new URL(r.url()).pathname === '/p/wb/');
  await page.evaluate(() => history.back());
  await back;
  // Going back shows the pane as it is now, and no command ran for it.
  await waitForPaneText(page, 'wb', 'CapitalCity');
  await mainFrame(page).waitForLoadState('load');
  assert.deepEqual(commands, ['/p/wb/vokz']);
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

test('the login and creation pictures show at their drawn size, the field inside its inset', () => withGame(async ({ page }) => {
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  const drawnSize = (sel) => page.locator(sel).evaluate(async (img) => {
    await img.decode();
    return [img.width, img.height, img.naturalWidth, img.naturalHeight];
  });
  for (const sel of ['#win-vhod .pic-button.enter', '#win-vhod .pic-button.new']) {
    const [w, h, nw, nh] = await drawnSize(sel);
    assert.deepEqual([w, h], [nw, nh], sel);
  }
  await page.locator('#win-vhod .pic-button.new').click();
  await page.locator('#win-regpl').waitFor({ state: 'visible' });
  const [w, h, nw, nh] = await drawnSize('#win-regpl .pic-button.create');
  assert.deepEqual([w, h], [nw, nh]);
  // The background picture draws a panel at 40..485 x 116..208 for the name and the button.
  const inWindow = await page.evaluate(() => {
    const win = document.getElementById('win-regpl').getBoundingClientRect();
    return ['#regpl-name', '#win-regpl .pic-button.create'].map((sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return [r.left - win.left, r.top - win.top, r.right - win.left, r.bottom - win.top];
    });
  });
  for (const [left, top, right, bottom] of inWindow) {
    assert.ok(left >= 40 && right <= 485 && top >= 116 && bottom <= 208, `${[left, top, right, bottom]}`);
  }
}));

test('a document the game opens comes up in a new tab without the fallback notice', () => withGame(async ({ page, context }) => {
  await createCharacter(page, 'Тестер');
  const opened = context.waitForEvent('page');
  await page.locator('.menu[data-menu=misc] .menu-title').click();
  await page.locator('[data-action=bonusi]').click();
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(new URL(tab.url()).pathname, '/bonusi.htm');
  // The notice is decided when the tab opens: it shows only for a tab the browser kept closed.
  assert.equal(await page.locator('#doc-toast').isVisible(), false);
}));

test('the tray menu\'s exit asks in a box above the tray', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  await page.locator('.menu[data-menu=file] .menu-title').click();
  await page.locator('[data-action=svernut]').click();
  await page.locator('#tray').waitFor({ state: 'visible' });
  await page.locator('#tray-icon').click({ button: 'right' });
  await page.locator('[data-tray="tray.exit"]').click();
  const box = await waitForBox(page, { text: 'Вы действительно хотите выйти ?' });
  assert.equal(box.kind, 'yesno');
  // What the user sees at the box's centre is the box, not the tray.
  const hit = await page.evaluate(() => {
    const r = document.getElementById('box').getBoundingClientRect();
    const el = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return !!el && !!el.closest('#box');
  });
  assert.equal(hit, true);
  await page.locator('#box-no').click();
  await page.locator('#box').waitFor({ state: 'hidden' });
  assert.equal(await page.locator('#tray').isVisible(), true);
  await page.locator('#tray-icon').click();
  await page.locator('#tray').waitFor({ state: 'hidden' });
}));

test('in the 9x look the style entries read as enabled while their submenu is open', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Тестер');
  const misc = page.locator('.menu[data-menu=misc] .menu-title');
  await misc.click();
  await page.locator('.menu[data-menu=misc] .submenu').hover();
  await page.locator('[data-action=style9x]').click();
  await page.waitForFunction(() => document.body.classList.contains('style-9x'));
  await misc.click();
  await page.locator('.menu[data-menu=misc] .submenu').hover();
  await page.locator('[data-action=xpstyler]').waitFor({ state: 'visible' });
  // The open "Стиль" entry is drawn white on navy; its submenu keeps the menu's dark text.
  const colours = await page.evaluate(() => ['.submenu', '[data-action=xpstyler]'].map((sel) =>
    getComputedStyle(document.querySelector(`.menu[data-menu=misc] ${sel}`)).color));
  assert.equal(colours[0], 'rgb(255, 255, 255)');
  assert.notEqual(colours[1], 'rgb(255, 255, 255)');
}));
