// The shell's own windows in a real browser: saving from the menu and logging in with the save
// after the program has been started again, the settings window surviving a restart, and the
// about box's one-time bonus.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { answerBox, createCharacter, menu, waitForBox, withGame } from './support/game.mjs';

// The main pane has shown its first page.
async function mainPaneReady(page) {
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.body && d.body.innerHTML.trim().length > 0;
  });
}

// The box shows the line break of the bonus text ("\n\r") as one break.
const BONUS_TEXT = 'Поздравляю ты нашёл способ заработать кр, \nты получаешь 10 кр !';

async function pressSInAbout(page) {
  await menu(page, '?', 'about');
  await page.locator('#win-about').waitFor({ state: 'visible' });
  await page.keyboard.press('s');
}

test('a character saved from the menu logs in again after a restart', async () => {
  let saved;
  await withGame(async ({ page, dir }) => {
    await createCharacter(page, 'Сохранённый');
    await mainPaneReady(page);
    // Something only this character has: the about box's bonus flag.
    await pressSInAbout(page);
    await waitForBox(page, { text: BONUS_TEXT });
    await answerBox(page, 'ОК');
    await page.locator('#win-about .buttons button').click();
    await page.locator('#win-about').waitFor({ state: 'hidden' });

    await menu(page, 'Файл', 'Save');
    const box = await waitForBox(page, { text: 'Игра успешно сохранена в "Сохранённый.rgsav" .' });
    assert.equal(box.kind, 'info');
    await answerBox(page, 'ОК');
    saved = fs.readFileSync(path.join(dir, 'Сохранённый.rgsav'));
  });
  assert.ok(saved.length > 0);

  await withGame(async ({ page, dir }) => {
    fs.writeFileSync(path.join(dir, 'Сохранённый.rgsav'), saved);
    await page.reload();
    await page.locator('#win-vhod').waitFor({ state: 'visible' });
    // A name without a save is refused and the login window stays.
    await page.locator('#vhod-name').fill('Никто');
    await page.locator('#win-vhod .pic-button.enter').click();
    await waitForBox(page, { text: 'Файл не найден.' + ' '.repeat(13) });
    await answerBox(page, 'ОК');
    assert.ok(await page.locator('#win-vhod').isVisible());

    await page.locator('#vhod-name').fill('Сохранённый');
    await page.locator('#win-vhod .pic-button.enter').click();
    await page.locator('#win-vhod').waitFor({ state: 'hidden' });
    await mainPaneReady(page);
    // The loaded character already had its bonus.
    await pressSInAbout(page);
    await waitForBox(page, { text: 'Халява кончилась =)' });
    await answerBox(page, 'ОК');
  });
});

test('the settings window keeps its boxes across a restart', async () => {
  let settings;
  await withGame(async ({ page, dir }) => {
    await createCharacter(page, 'Настройщик');
    await mainPaneReady(page);
    await menu(page, 'Разное', 'Nastoyki');
    const win = page.locator('#win-nastr');
    await win.waitFor({ state: 'visible' });
    for (const box of ['autorun', 'avtosohr', 'sohrmin'])
      assert.equal(await win.locator(`input[data-box="${box}"]`).isChecked(), false);
    await win.locator('input[data-box="avtosohr"]').check();
    await win.locator('input[data-box="sohrmin"]').check();
    const file = path.join(dir, 'settings.set');
    await waitFor(() => fs.existsSync(file) && fs.readFileSync(file, 'latin1') === 'checked=0-2-3');
    await win.locator('.buttons button', { hasText: 'Закрыть' }).click();
    await win.waitFor({ state: 'hidden' });
    settings = fs.readFileSync(file);
  });

  await withGame(async ({ page, dir }) => {
    fs.writeFileSync(path.join(dir, 'settings.set'), settings);
    await createCharacter(page, 'Настройщик');
    await mainPaneReady(page);
    await menu(page, 'Разное', 'Nastoyki');
    const win = page.locator('#win-nastr');
    await win.waitFor({ state: 'visible' });
    assert.equal(await win.locator('input[data-box="autorun"]').isChecked(), false);
    assert.equal(await win.locator('input[data-box="avtosohr"]').isChecked(), true);
    assert.equal(await win.locator('input[data-box="sohrmin"]').isChecked(), true);
    // Unticking writes the file at once.
    await win.locator('input[data-box="sohrmin"]').uncheck();
    const file = path.join(dir, 'settings.set');
    await waitFor(() => fs.readFileSync(file, 'latin1') === 'checked=0-2-0');
  });
});

test('the about box gives its bonus once', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Везунчик');
  await mainPaneReady(page);
  await pressSInAbout(page);
  const first = await waitForBox(page, { text: BONUS_TEXT });
  assert.equal(first.title, 'Зарвик');
  await answerBox(page, 'ОК');
  await page.locator('#box').waitFor({ state: 'hidden' });
  await page.keyboard.press('x');
  await page.keyboard.press('S');
  const second = await waitForBox(page, { text: 'Халява кончилась =)' });
  assert.equal(second.title, 'Зарвик');
  await answerBox(page, 'ОК');
}));

async function waitFor(check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (!check()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await new Promise((r) => setTimeout(r, 50));
  }
}

test('the help and bonus pages open in a new tab', () => withGame(async ({ page, context }) => {
  await createCharacter(page, 'Читатель');
  await mainPaneReady(page);
  for (const [action, heading] of [['bonusi', 'Бонусы Ристграда'], ['help', 'Как играть в Ристград']]) {
    const opened = context.waitForEvent('page');
    await menu(page, action === 'help' ? '?' : 'Разное', action);
    const tab = await opened;
    await tab.waitForLoadState();
    assert.equal(await tab.locator('h1').textContent(), heading);
    if (action === 'bonusi') {
      // The free points of a step as the experience table gives them (the window "Таблица
      // опыта" shows the table).
      const row = await tab.locator('tr', { hasText: 'Свободные увеличения характеристик' }).innerText();
      assert.match(row, /от 1 до 2\s+от 3 до 80/);
    }
    await tab.close();
  }
}));

