// The portrait gallery, played in a real browser: a click on a portrait puts it on the figure.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCharacter, mainFrame, waitForPaneText, withGame } from './support/game.mjs';

test('a portrait chosen in the gallery shows on the figure', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Модель');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await mainFrame(page).locator('a', { hasText: 'Портретная галерея' }).click();
  await waitForPaneText(page, 'wb', 'Художник напишет ваш портрет');
  const pictures = mainFrame(page).locator('.gallery img');
  assert.equal(await pictures.count(), 12);
  await mainFrame(page).locator('.gallery img[src$="/o5.gif"]').click();
  await waitForPaneText(page, 'wb', 'Рюкзак');
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && [...d.querySelectorAll('.portrait img')].some((i) => /\/o5\.gif$/.test(i.getAttribute('src')));
  });
}));
