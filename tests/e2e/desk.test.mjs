// Closing the game's page the browser's way (its window's or tab's close): with unsaved play
// and no auto-save the browser asks its own leave question first, as "Выход" asks with the
// game's box; with the auto-save ticked it closes without a word.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCharacter, menu, withGame } from './support/game.mjs';

// Closes the page as the user would and says whether the browser asked first; the question
// is answered "stay" so that the page is still there afterwards.
async function closeAsks(page) {
  let asked = false;
  const dialog = new Promise((resolve) => {
    page.once('dialog', async (d) => {
      asked = d.type() === 'beforeunload';
      await d.dismiss();
      resolve();
    });
  });
  const closed = page.close({ runBeforeUnload: true });
  await Promise.race([dialog, page.waitForEvent('close', { timeout: 3000 }).catch(() => {})]);
  await closed;
  return asked && !page.isClosed();
}

async function inTown(page) {
  await page.waitForFunction(() => {
    const d = document.getElementById('wb').contentDocument;
    return d && d.body && d.body.innerHTML.trim().length > 0;
  });
}

test('closing the page with unsaved play asks the browser\'s own question', () =>
  withGame(async ({ page }) => {
    await createCharacter(page, 'Несохранённый');
    await inTown(page);
    // The program has told the page that leaving would lose play.
    await page.waitForFunction(() => document.body.dataset.leaveAsks === 'yes');
    assert.equal(await closeAsks(page), true);
  }));

test('with the auto-save ticked the page closes without asking', () =>
  withGame(async ({ page }) => {
    await createCharacter(page, 'Автосохранный');
    await inTown(page);
    await menu(page, 'Разное', 'Nastoyki');
    const win = page.locator('#win-nastr');
    await win.waitFor({ state: 'visible' });
    await win.locator('input[data-box="avtosohr"]').check();
    await win.locator('.buttons button', { hasText: 'Закрыть' }).click();
    await win.waitFor({ state: 'hidden' });
    await page.waitForFunction(() => document.body.dataset.leaveAsks === 'no');
    // Nothing to lose now: no question, the page goes.
    let asked = false;
    page.on('dialog', async (d) => { asked = true; await d.dismiss(); });
    await page.close({ runBeforeUnload: true });
    await page.waitForEvent('close', { timeout: 5000 }).catch(() => {});
    assert.equal(asked, false);
    assert.equal(page.isClosed(), true);
  }));
