// The healer, played in a real browser: the form sends the chosen pair of stats, and a move the
// money does not cover is refused.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  answerBox, createCharacter, mainFrame, navigatePane, waitForBox, waitForPaneText, withGame,
} from './support/game.mjs';

test('the healer form moves the chosen point only for its price', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Пациент');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  // A stat of 4 can give a point.
  await navigatePane(page, 'wb', 'about:riseStat=strength;');
  await waitForBox(page, { text: 'Вы действительно хотите увеличить силу ?' });
  await answerBox(page, 'Да');
  await waitForPaneText(page, 'wb', 'Характеристики');
  await navigatePane(page, 'wb', 'about:heal');
  const healer = await waitForPaneText(page, 'wb', 'Перенести очко');
  assert.match(healer, /Сила: 4/);
  const frame = mainFrame(page);
  assert.deepEqual(await frame.locator('#from option').allTextContents(), ['сила']);
  await frame.locator('#to').selectOption('dexterity');
  assert.equal(await frame.locator('#to option:checked').textContent(), 'ловкость за 16 кр.');
  await frame.locator('input[value="Перенести"]').click();
  const box = await waitForBox(page, { text: 'У вас не достаточно денег.' });
  assert.equal(box.text, 'У вас не достаточно денег.');
  await answerBox(page, 'ОК');
  assert.match(await waitForPaneText(page, 'wb', 'Перенести очко'), /Сила: 4/);
}));
