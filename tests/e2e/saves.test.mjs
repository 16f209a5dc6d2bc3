// A save file is its character's, and nothing played is lost by a click: the shell's close
// button and loading a save ask first, as "Выход" does; a new character whose save exists asks
// before it takes that save's place; a renamed copy of another character's save does not load.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, createCharacter, makeSave, menu, navigatePane, paneFrame, takeTheGift, waitForBox,
  waitForPaneText, withGame,
} from './support/game.mjs';

const LEAVE_QUESTION = 'Выйти из игры? Несохранённые изменения будут потеряны.';

async function enter(page, name) {
  await createCharacter(page, name);
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
}

// The shell moves the focus into a box in the frame after it shows it: wait for it to arrive.
async function waitForFocus(page, id) {
  await page.waitForFunction((want) => document.activeElement && document.activeElement.id === want, id);
}

test('the close button asks before unsaved play is lost, "Нет" preset', () => withGame(async ({ page, process: child, exited }) => {
  await enter(page, 'Забывчивый');
  await page.locator('#close-game').click();
  const box = await waitForBox(page, { text: LEAVE_QUESTION });
  assert.equal(box.kind, 'yesno');
  assert.equal(box.title, 'Зарвик');
  await waitForFocus(page, 'box-no');
  await page.keyboard.press('Enter');
  await page.locator('#box').waitFor({ state: 'hidden' });
  // Still playing.
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  assert.equal(child.exitCode, null);

  await page.locator('#close-game').click();
  await waitForBox(page, { text: LEAVE_QUESTION });
  await answerBox(page, 'Да');
  const end = await exited;
  assert.equal(end.code, 0);
  await page.locator('#notice', { hasText: 'Игра закрыта' }).waitFor({ state: 'visible' });
}));

test('a game just saved is left by the close button at once', () => withGame(async ({ page, exited }) => {
  await enter(page, 'Аккуратный');
  await menu(page, 'Файл', 'Save');
  await waitForBox(page);
  await answerBox(page, 'ОК');
  await page.locator('#box').waitFor({ state: 'hidden' });
  await page.locator('#close-game').click();
  const end = await exited;
  assert.equal(end.code, 0);
}));

// Loads a save from the menu, from the station's page: the city's square that the load returns
// to comes after the load, or after its question was answered.
async function loadFromMenu(page, file) {
  await navigatePane(page, 'wb', 'vokz');
  await waitForPaneText(page, 'wb', 'отправления');
  await menu(page, 'Файл', 'load');
  await page.locator('#chooser').waitFor({ state: 'visible' });
  await page.locator('#chooser .file', { hasText: file }).click();
  await page.locator('#chooser-open').click();
  await page.locator('#chooser').waitFor({ state: 'hidden' });
}
const SQUARE = 'Сердце DedodaZoze';
const LOAD_QUESTION = 'Загрузить "Сохранённый.rgsav"? Несохранённые изменения будут потеряны.';

test('loading a save over unsaved play asks first, and "Нет" keeps the character', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Сохранённый', '--credits', '777');
  await enter(page, 'Новенький');

  await loadFromMenu(page, 'Сохранённый.rgsav');
  const box = await waitForBox(page, { text: LOAD_QUESTION });
  assert.equal(box.kind, 'yesno');
  assert.equal(box.title, 'Зарвик');
  await waitForFocus(page, 'box-no');
  await page.keyboard.press('Enter');
  await page.locator('#box').waitFor({ state: 'hidden' });
  const kept = await waitForPaneText(page, 'wb', SQUARE);
  assert.ok(kept.includes('Новенький') && !kept.includes('Сохранённый'), kept);

  // Asked again, "Да" loads.
  await loadFromMenu(page, 'Сохранённый.rgsav');
  await waitForBox(page, { text: LOAD_QUESTION });
  await answerBox(page, 'Да');
  const loaded = await waitForPaneText(page, 'wb', SQUARE);
  assert.ok(loaded.includes('Сохранённый') && loaded.includes('Деньги: 777 кр.'), loaded);

  // Just loaded, nothing is lost: loading the same save again asks nothing (a question would
  // hold the square back).
  await loadFromMenu(page, 'Сохранённый.rgsav');
  await waitForPaneText(page, 'wb', SQUARE);
  assert.ok(await page.locator('#box').isHidden());

  // Changed since (the about box's 10 кр.), the same save asks too.
  await takeTheGift(page);
  await loadFromMenu(page, 'Сохранённый.rgsav');
  await waitForBox(page, { text: LOAD_QUESTION });
  await answerBox(page, 'Нет');
  assert.ok((await waitForPaneText(page, 'wb', SQUARE)).includes('Деньги: 787 кр.'));
}));

test('a new character whose save exists asks before taking its place, "Нет" preset', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Даритель', '--credits', '1000');
  const file = path.join(dir, 'Даритель.rgsav');
  const saved = fs.readFileSync(file);
  // Windows's folders take a name in other capitals for the same file.
  const typed = process.env.RISTGRAD_BINARY.endsWith('.exe') ? 'даритель' : 'Даритель';
  const question = `Сохранение "Даритель.rgsav" уже есть в папке игры. Новый персонаж "${typed}" при первом же сохранении запишется на его место, и прежний персонаж пропадёт. Создать нового персонажа?`;

  await page.locator('#win-vhod .pic-button.new').click();
  const edit = page.locator('#regpl-name');
  await edit.click();
  await edit.pressSequentially(typed);
  await page.locator('#win-regpl .pic-button.create').click();
  const box = await waitForBox(page, { text: question });
  assert.equal(box.kind, 'yesno');
  assert.equal(box.title, 'Регистрация');
  await waitForFocus(page, 'box-no');
  await page.keyboard.press('Enter');
  await page.locator('#box').waitFor({ state: 'hidden' });
  // The creation window stays over the login, and the save is as it was.
  await page.locator('#win-regpl').waitFor({ state: 'visible' });
  assert.ok(await page.locator('#win-vhod').isVisible());
  assert.deepEqual(fs.readFileSync(file), saved);

  await page.locator('#win-regpl .pic-button.create').click();
  await waitForBox(page, { text: question });
  await answerBox(page, 'Да');
  await page.locator('#win-regpl').waitFor({ state: 'hidden' });
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}));

test('a renamed copy of another character\'s save does not log in', () => withGame(async ({ page, dir }) => {
  makeSave(dir, 'Даритель', '--credits', '1000');
  fs.copyFileSync(path.join(dir, 'Даритель.rgsav'), path.join(dir, 'Гость.rgsav'));
  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#vhod-name').fill('Гость');
  await page.locator('#win-vhod .pic-button.enter').click();
  const box = await waitForBox(page, {
    text: 'В файле "Гость.rgsav" сохранён персонаж "Даритель", а его сохранение называется "Даритель.rgsav". Загрузить его нельзя: персонаж сохранялся бы в чужой файл. Игра не изменилась.',
  });
  assert.equal(box.kind, 'warning');
  await answerBox(page, 'ОК');
  await page.locator('#box').waitFor({ state: 'hidden' });
  // The login stays open for another name.
  assert.ok(await page.locator('#win-vhod').isVisible());
}));
