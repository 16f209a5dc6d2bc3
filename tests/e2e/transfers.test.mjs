// A transfer, played in a real browser: credits typed into the page's question go to another
// character of the player, picked in the file chooser, and arrive in that character's save file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, navigatePane, pollUntil, takeTheGift, waitForBox,
  waitForPaneText, withGame,
} from './support/game.mjs';

// The fields of a save file: each byte was lowered by its 1-based position mod 13 plus 7, the
// text is Windows-1251 and its fields end with "|".
function saveFields(file) {
  const bytes = fs.readFileSync(file);
  for (let i = 0; i < bytes.length; i++) bytes[i] = (bytes[i] + ((i + 1) % 13) + 7) & 0xff;
  return new TextDecoder('windows-1251').decode(bytes).split('|');
}
const NAME = 2;
const TRANSFERS = 6;
const CREDITS = 15;

test('credits given to another saved character reach its file', () => withGame(async (game) => {
  const { page, dir } = game;
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, 'Получатель'], { stdio: 'inherit' });
  const file = path.join(dir, 'Получатель.rgsav');
  const before = saveFields(file);
  assert.equal(before[NAME], 'Получатель');

  await createCharacter(page, 'Даритель');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await takeTheGift(page);
  await navigatePane(page, 'wb', 'about:pered');
  await waitForPaneText(page, 'wb', 'Вещи из рюкзака');

  page.once('dialog', (d) => d.accept('4'));
  await mainFrame(page).locator('input[type=button][value="Передать"]').click();
  await page.locator('#chooser').waitFor({ state: 'visible' });
  await page.locator('#chooser .file', { hasText: 'Получатель.rgsav' }).click();
  await page.locator('#chooser-open').click();
  const box = await waitForBox(page, { text: '4 кр был(о) успешно передан(о) "Получатель"' });
  assert.equal(box.kind, 'info');
  await answerBox(page, 'ОК');
  await waitForPaneText(page, 'wb', 'Деньги: 6 кр.');

  const after = saveFields(file);
  assert.equal(Number(after[CREDITS]), Number(before[CREDITS]) + 4);
  assert.equal(Number(after[TRANSFERS]), 1);
  const own = saveFields(path.join(dir, 'Даритель.rgsav'));
  assert.equal(Number(own[CREDITS]), 6);
  assert.equal(Number(own[TRANSFERS]), 1);
}));

// A box is modal: a command that reaches the game while the file chooser waits (from another
// pane or tab) is refused and changes nothing, and the transfer gives exactly the knife picked.
test('a sale sent while the chooser waits changes nothing and one knife is given', () => withGame(async (game) => {
  const { page, dir } = game;
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, 'Получатель'], { stdio: 'inherit' });
  execFileSync(process.env.RISTGRAD_MAKE_SAVE, [dir, 'Аня', 'armor7', 'knife1', 'knife1', 'knife1'],
    { stdio: 'inherit' });
  const own = path.join(dir, 'Аня.rgsav');
  const other = path.join(dir, 'Получатель.rgsav');
  const knives = (fields) => fields.filter((f) => f === 'knife1').length;
  const credits = Number(saveFields(own)[CREDITS]);
  assert.equal(knives(saveFields(own)), 3);

  await page.locator('#win-vhod').waitFor({ state: 'visible' });
  await page.locator('#vhod-name').fill('Аня');
  await page.locator('#win-vhod .pic-button.enter').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'about:pered');
  await waitForPaneText(page, 'wb', 'Вещи из рюкзака');
  const last = mainFrame(page).locator('a[href$="peredachavesch=5;"]');
  assert.equal(await last.count(), 1);
  await last.click();
  await page.locator('#chooser').waitFor({ state: 'visible' });

  // The sale of that very knife, as another tab would send it.
  const status = await page.evaluate(async () => (await fetch('/p/wb/dropItemprod=5;1;')).status);
  assert.equal(status, 204);

  await page.locator('#chooser .file', { hasText: 'Получатель.rgsav' }).click();
  await page.locator('#chooser-open').click();
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  // The transfer writes both files once the chooser is answered, one after the other: both are
  // read until the change has reached them.
  const moved = await pollUntil(() => ({ own: saveFields(own), other: saveFields(other) }),
    (f) => knives(f.other) > 0 && knives(f.own) < 3, { what: 'the two save files' });

  // Both files: one knife moved, none was sold.
  assert.equal(knives(moved.own), 2);
  assert.equal(Number(moved.own[CREDITS]), credits);
  assert.equal(knives(moved.other), 1);
}));
